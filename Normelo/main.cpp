/*
 * Starts the Normelo program through runProgram with its layout; the factory turns on progress
 * recording for Normelo and then builds the window from the task list that lehrstoff hands out for
 * the Normelo exercise at start.
 */
#include "normelo_window.h"

#include <fortschritt/aufzeichnen.h>
#include <lehrstoff/start.h>
#include <pultino/widgets/run_program.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Normelo"), QStringLiteral("Normelo"),
                               normelo::kFensterGroesse, [] {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Normelo"));
                                   return std::make_unique<normelo::NormeloFenster>(
                                       lehrstoff::aufgabenFuerDenStart(lehrstoff::Uebung::Normelo));
                               });
}
