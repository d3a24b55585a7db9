/*
 * Starts Zeichora. runProgram gets the program's names and the window size to fit to the screen,
 * plus a factory that turns on progress recording and then builds the window from the course's
 * items for Zeichora.
 */
#include "zeichora_window.h"

#include <fortschritt/aufzeichnen.h>
#include <lehrstoff/start.h>
#include <pultino/widgets/run_program.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Zeichora"), QStringLiteral("Zeichora"),
                               zeichora::kFensterGroesse, [] {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Zeichora"));
                                   return std::make_unique<zeichora::ZeichoraFenster>(
                                       lehrstoff::aufgabenFuerDenStart(lehrstoff::Uebung::Zeichora));
                               });
}
