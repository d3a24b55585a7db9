// pultino-woerter-pruefen: checks a word list of the drag exercise and names, line by line, what keeps
// it from loading or from being played to its end. Exit status 0 only for a file that plays through.

#include "woerter.h"
#include "woerter_pruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr auto kAufruf = "Aufruf: pultino-woerter-pruefen [DATEI]";

QString hilfe(const std::vector<ziehen::WoerterOrt>& orte)
{
    QString text =
        QString::fromLatin1(kAufruf) +
        QStringLiteral("\n"
                       "\n"
                       "Prüft eine Wortliste (Woerter.dat) für die Übung „Ziehen“ aus Pultino und nennt jedes Problem\n"
                       "mit seiner Zeile: was das Laden verhindert und was die Übung vor dem Ende anhält.\n"
                       "\n"
                       "Ohne DATEI wird die Wortliste geprüft, die Ziehen lesen würde. Ziehen nimmt die erste, die es\n"
                       "findet, in dieser Reihenfolge:\n");
    for (std::size_t i = 0; i < orte.size(); ++i)
        text += QStringLiteral("  %1. %2  (%3)\n").arg(i + 1).arg(orte[i].pfad, ziehen::beschreibung(orte[i].art));
    text +=
        QStringLiteral("\n"
                       "Optionen:\n"
                       "  -h, --help   diese Hilfe zeigen\n"
                       "\n"
                       "Rückgabewert: 0, wenn sich die Übung mit der Datei bis zum Ende spielen lässt; 1, wenn nicht;\n"
                       "2 bei einem falschen Aufruf.\n");
    return text;
}

// Wrong use: what is wrong, then how to call it.
int falscherAufruf(const QString& was)
{
    QTextStream(stderr) << was << '\n' << kAufruf << "   (mehr mit --help)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList argumente = app.arguments().mid(1);
    // Ziehen runs from the checker's own folder: the build tree, a copied folder, or the installed
    // programs' folder, which the command on the path links to (the link is resolved).
    const std::vector<ziehen::WoerterOrt> orte = ziehen::woerterOrte(QCoreApplication::applicationDirPath());
    for (const QString& argument : argumente) {
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            aus << hilfe(orte);
            return 0;
        }
        if (argument.startsWith(u'-'))
            return falscherAufruf(QStringLiteral("Unbekannte Option „%1“.").arg(argument));
    }
    if (argumente.size() > 1)
        return falscherAufruf(
            QStringLiteral("Es lässt sich nur eine Datei auf einmal prüfen, angegeben sind %1.").arg(argumente.size()));

    QString pfad;
    if (argumente.isEmpty()) {
        pfad = ziehen::woerterDatei(orte);
        if (pfad.isEmpty()) {
            aus << ziehen::nichtGefundenMeldung(orte) << '\n';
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
