/*
 * Starts Ziehen. The window factory turns on progress recording, then takes the first word list
 * found along the search places and reads it. If no list is found, or the found one fails to load,
 * the program shows a message and ends with code 1. The message names every place searched, or the
 * file and its failing line. Otherwise the window is built from the read settings and the word
 * table, which is moved into it.
 */
#include "woerter.h"
#include "ziehen_window.h"
#include <fortschritt/aufzeichnen.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/run_program.h>
#include <pultino/widgets/services.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Ziehen"), QStringLiteral("Maus"), ziehen::kFensterGroesse,
                               []() -> std::unique_ptr<QWidget> {
                                   fortschritt::fortschrittAufzeichnen(QStringLiteral("Ziehen"));
                                   // The user's own list, else one beside the programs, else the system's, else the
                                   // sample.
                                   const std::vector<ziehen::WoerterOrt> orte =
                                       ziehen::woerterOrte(QCoreApplication::applicationDirPath());
                                   const QString pfad = ziehen::woerterDatei(orte);
                                   if (pfad.isEmpty()) {
                                       pultino::messageBox(ziehen::nichtGefundenMeldung(orte));
                                       pultino::endProgramNow(1);
                                   }
                                   ziehen::Leseergebnis daten = ziehen::woerterDateiLesen(pfad);
                                   // Only the first error is shown; ladefehlerMeldung puts the
                                   // path in front of it, with the line number when the error has
                                   // one.
                                   if (!daten.geladen()) {
                                       pultino::messageBox(ziehen::ladefehlerMeldung(pfad, daten.fehler.front()));
                                       pultino::endProgramNow(1);
                                   }
                                   return std::make_unique<ziehen::ZiehenFenster>(
                                       daten.einstellungen, std::move(daten.woerter), pultino::plattformAussenwelt());
                               });
}
