/*
 * Starts the Klick program through runProgram with its name, title and window layout; the factory
 * turns on progress recording for Klick before it makes the window.
 */
#include "klick_window.h"

#include <fortschritt/aufzeichnen.h>
#include <pultino/widgets/run_program.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Klick"), QStringLiteral("Klick"), klick::kFensterGroesse,
                               [] {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Klick"));
                                   return std::make_unique<klick::KlickFenster>();
                               });
}
