// WoerterPruefen: checks a word file of the drag exercise and lists, line by line, what keeps it from
// loading or from being played to its end. Exit status 0 only for a file that plays through.

#include "woerter.h"
#include "woerter_pruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() > 1 || (argumente.size() == 1 && argumente.front().startsWith(u'-'))) {
        aus << "Aufruf: WoerterPruefen [DATEI]\n"
               "Prüft eine Wortliste für „Ziehen“. Ohne DATEI wird die Woerter.dat neben dem Programm geprüft.\n"
               "Rückgabewert: 0, wenn sich die Übung mit der Datei bis zum Ende spielen lässt, sonst 1.\n";
        return argumente.size() == 1 &&
                       (argumente.front() == QStringLiteral("-h") || argumente.front() == QStringLiteral("--help"))
                   ? 0
                   : 2;
    }
    const QString pfad = QDir::toNativeSeparators(argumente.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                                            QStringLiteral("/Woerter.dat")
                                                                      : argumente.front());

    const ziehen::Pruefbericht bericht =
        ziehen::woerterPruefen(ziehen::woerterDateiLesen(pfad, ziehen::Lesemodus::AlleFehler));
    aus << "Datei: " << pfad << '\n';
    for (const QString& zeile : ziehen::berichtZeilen(bericht))
        aus << zeile << '\n';
    return bericht.spielbar() ? 0 : 1;
}
