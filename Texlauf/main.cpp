/*
 * Starts Texlauf through pultino::runProgram; the factory switches on progress recording under the
 * program's name, then builds the exercise window on the tasks lehrstoff gives for the start.
 */
#include "texlauf_window.h"

#include <fortschritt/aufzeichnen.h>
#include <lehrstoff/start.h>
#include <pultino/widgets/run_program.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Texlauf"), QStringLiteral("Texlauf"),
                               texlauf::kFensterGroesse, [] {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Texlauf"));
                                   return std::make_unique<texlauf::TexlaufFenster>(
                                       lehrstoff::aufgabenFuerDenStart(lehrstoff::Uebung::Texlauf));
                               });
}
