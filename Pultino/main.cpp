/*
 * Starts the launcher through pultino::runProgram with its names and window size; the factory
 * builds either the progress window on its own or the tile selection window with the progress menu
 * added.
 */
#include "auswahl_window.h"

#include <fortschritt/fortschritt_fenster.h>
#include <pultino/widgets/run_program.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Pultino"), QStringLiteral("pultino"),
                               auswahl::kFensterGroesse, []() -> std::unique_ptr<QWidget> {
                                   // "pultino --fortschritt": the progress window alone.
                                   if (QCoreApplication::arguments().contains(QStringLiteral("--fortschritt")))
                                       return std::make_unique<fortschritt::FortschrittFenster>();
                                   auto auswahl = std::make_unique<auswahl::AuswahlFenster>();
                                   // The menu is added while the unique_ptr still owns the window,
                                   // which is then handed back to runProgram.
                                   fortschritt::addFortschrittMenue(auswahl.get());
                                   return auswahl;
                               });
}
