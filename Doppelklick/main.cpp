/*
 * Starts Doppelklick through pultino::runProgram with the layout kFensterGroesse. The factory
 * lambda starts progress recording for the program and then builds the window.
 */
#include "doppelklick_window.h"
#include <fortschritt/aufzeichnen.h>
#include <pultino/widgets/run_program.h>

#include <memory>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Doppelklick"), QStringLiteral("Doppelklick"),
                               doppelklick::kFensterGroesse, [] {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Doppelklick"));
                                   return std::make_unique<doppelklick::DoppelklickFenster>();
                               });
}
