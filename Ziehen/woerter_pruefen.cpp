// pultino-woerter-pruefen: checks a word list of the drag exercise and names, line by line, what keeps
// it from loading or from being played to its end. Exit status 0 only for a file that plays through.

#include "woerter.h"
#include "woerter_pruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString hilfe(const QStringList& orte)
{
    QString text =
        QStringLiteral("Aufruf: pultino-woerter-pruefen [DATEI]\n"
                       "\n"
                       "Prüft eine Wortliste (Woerter.dat) für die Übung „Ziehen“ aus Pultino und nennt jedes Problem\n"
                       "mit seiner Zeile: was das Laden verhindert und was die Übung vor dem Ende anhält.\n"
                       "\n"
                       "Ohne DATEI wird die Wortliste geprüft, die Ziehen lesen würde. Ziehen nimmt die erste, die es\n"
                       "findet, in dieser Reihenfolge:\n");
    const QStringList wo = {QStringLiteral("neben dem Programm Ziehen"),
                            QStringLiteral("die eigene Liste des Benutzers")};
    for (qsizetype i = 0; i < orte.size(); ++i)
        text += QStringLiteral("  %1. %2  (%3)\n")
                    .arg(i + 1)
                    .arg(orte[i], i < wo.size() ? wo[i] : QStringLiteral("für alle Benutzer des Rechners"));
    text +=
        QStringLiteral("\n"
                       "Optionen:\n"
                       "  -h, --help   diese Hilfe zeigen\n"
                       "\n"
                       "Rückgabewert: 0, wenn sich die Übung mit der Datei bis zum Ende spielen lässt; 1, wenn nicht;\n"
                       "2 bei einem falschen Aufruf.\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList argumente = app.arguments().mid(1);
    // Ziehen runs from the checker's own folder: the build tree, a copied folder, or the installed
    // programs' folder, which the command on the path links to (the link is resolved).
    const QString ziehenOrdner = QCoreApplication::applicationDirPath();
    const QStringList orte = ziehen::woerterOrte(ziehenOrdner);
    const bool hilfeGefragt = argumente.size() == 1 && (argumente.front() == QStringLiteral("-h") ||
                                                        argumente.front() == QStringLiteral("--help"));
    if (hilfeGefragt) {
        aus << hilfe(orte);
        return 0;
    }
    if (argumente.size() > 1 || (argumente.size() == 1 && argumente.front().startsWith(u'-'))) {
        QTextStream(stderr) << "Aufruf: pultino-woerter-pruefen [DATEI]   (mehr mit --help)\n";
        return 2;
    }

    QString pfad;
    if (argumente.isEmpty()) {
        pfad = ziehen::woerterDatei(ziehenOrdner);
        if (pfad.isEmpty()) {
            aus << QString(ziehen::nichtGefundenMeldung(orte)).replace(QChar(13), u'\n') << '\n';
            return 1;
        }
        aus << "Geprüft wird die Wortliste, die Ziehen lesen würde:\n";
    } else {
        pfad = QDir::toNativeSeparators(QFileInfo(argumente.front()).absoluteFilePath());
    }

    const ziehen::Pruefbericht bericht =
        ziehen::woerterPruefen(ziehen::woerterDateiLesen(pfad, ziehen::Lesemodus::AlleFehler));
    aus << "Datei: " << pfad << '\n';
    for (const QString& zeile : ziehen::berichtZeilen(bericht))
        aus << zeile << '\n';
    return bericht.spielbar() ? 0 : 1;
}
