#include "application.h"
#include "aussenwelt.h"
#include "services.h"
#include "woerter.h"
#include "ziehen_window.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    return pultino::runProgram(
        argc, argv, QStringLiteral("Ziehen"), QStringLiteral("Maus"), []() -> std::unique_ptr<QWidget> {
            // The word list lies beside the program.
            const QString pfad =
                QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/Woerter.dat"));
            ziehen::Leseergebnis daten = ziehen::woerterDateiLesen(pfad);
            if (!daten.geladen()) {
                pultino::messageBox(ziehen::ladefehlerMeldung(pfad, daten.fehler.front()));
                pultino::endProgramNow(1);
            }
            return std::make_unique<ziehen::ZiehenFenster>(daten.einstellungen, std::move(daten.woerter),
                                                           pultino::plattformAussenwelt());
        });
}
