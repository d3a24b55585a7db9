// pultino-pruefen: checks the files a teacher gives the exercises (the word list of Ziehen, the texts
// of Texlauf, the items of Zeichora and Normelo) and names, line by line, what is wrong and how to
// mend it. Exit status 0 only when every file checked can be used as it is.

#include <lehrstoff/lehrstoff.h>
#include <woerter.h>
#include <woerter_pruefung.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

constexpr auto kAufruf = "Aufruf: pultino-pruefen [DATEI …]";

// Which exercise reads a file: the word list, or one of the typing exercises.
struct Dateiart {
    QString uebung; // the program's name
    QString name;   // the file name the programs look for
    std::optional<lehrstoff::Uebung> lehrstoff;
};

QList<Dateiart> dateiarten()
{
    QList<Dateiart> arten{{QStringLiteral("Ziehen"), QStringLiteral("Woerter.dat"), std::nullopt}};
    for (const lehrstoff::Uebung u : lehrstoff::kAlleUebungen) {
        const QString name = lehrstoff::dateiname(u);
        arten.append({QFileInfo(name).completeBaseName(), name, u});
    }
    return arten;
}

// A file is checked as what its name says: it begins with the name the programs look for, without
// its ending ("Texlauf-5b.txt" holds texts of Texlauf; "Wörter" also names a word list).
std::optional<Dateiart> artNachName(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    for (const Dateiart& art : dateiarten()) {
        const QString stamm = QFileInfo(art.name).completeBaseName();
        if (name.startsWith(stamm, Qt::CaseInsensitive) ||
            (art.uebung == u"Ziehen" && name.startsWith(QStringLiteral("Wörter"), Qt::CaseInsensitive)))
            return art;
    }
    return std::nullopt;
}

std::vector<pultino::DateiOrt> orteVon(const Dateiart& art)
{
    // The programs run from the checker's own folder: the build tree, a copied folder, or the installed
    // programs' folder, which the command on the path links to (the link is resolved).
    return pultino::dateiOrte(art.name, QCoreApplication::applicationDirPath());
}

// What a place is, for a teacher, in the words of the kind of file.
QString beschreibung(const Dateiart& art, pultino::DateiOrt::Art ort)
{
    if (!art.lehrstoff)
        return ziehen::beschreibung(ort);
    switch (ort) {
    case pultino::DateiOrt::Art::Benutzer:
        return QStringLiteral("Ihre eigene Datei");
    case pultino::DateiOrt::Art::Beispiel:
        return QStringLiteral("die mitgelieferte Beispieldatei");
    default:
        return ziehen::beschreibung(ort);
    }
}

QString hilfe()
{
    QString text =
        QString::fromUtf8(kAufruf) +
        QStringLiteral("\n"
                       "\n"
                       "Prüft die Dateien, mit denen Lehrkräfte die Übungen von Pultino füllen, und nennt\n"
                       "jedes Problem mit seiner Zeile, was dort steht und wie es zu beheben ist:\n"
                       "  Woerter.dat   die Wortliste von „Ziehen“\n"
                       "  Texlauf.txt   die Texte von „Texlauf“\n"
                       "  Zeichora.txt  die Aufgaben von „Zeichora“\n"
                       "  Normelo.txt   die Aufgaben von „Normelo“\n"
                       "Eine angegebene DATEI wird nach ihrem Namen geprüft: Er beginnt wie einer dieser\n"
                       "Namen (etwa Texlauf-Klasse5.txt).\n"
                       "\n"
                       "Ohne DATEI werden die Dateien geprüft, die die Übungen lesen würden. Jede Übung nimmt\n"
                       "die erste, die sie findet, in dieser Reihenfolge:\n");
    for (const Dateiart& art : dateiarten()) {
        text += QStringLiteral("  %1:\n").arg(art.name);
        const std::vector<pultino::DateiOrt> orte = orteVon(art);
        for (std::size_t i = 0; i < orte.size(); ++i)
            text += QStringLiteral("    %1. %2  (%3)\n").arg(i + 1).arg(orte[i].pfad, beschreibung(art, orte[i].art));
    }
    text += QStringLiteral(
        "Eine Datei für Texlauf, Zeichora oder Normelo mit einem Problem übergehen diese Übungen\n"
        "und nehmen die nächste.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help   diese Hilfe zeigen\n"
        "\n"
        "Rückgabewert: 0, wenn sich jede geprüfte Datei so verwenden lässt; 1, wenn nicht oder wenn eine\n"
        "fehlt; 2 bei einem falschen Aufruf.\n");
    return text;
}

int falscherAufruf(const QString& was)
{
    QTextStream(stderr) << was << '\n' << kAufruf << "   (mehr mit --help)\n";
    return 2;
}

QString befundZeile(int zeile, const QString& text)
{
    return zeile > 0 ? QStringLiteral("Zeile %1: %2").arg(zeile).arg(text) : text;
}

// Checks one file as what it is and prints the report; true when it can be used as it is.
bool pruefen(QTextStream& aus, const Dateiart& art, const QString& pfad)
{
    aus << "Datei: " << pfad << "  (" << art.name << " für " << art.uebung << ")\n";
    if (!art.lehrstoff) {
        const ziehen::Pruefbericht bericht =
            ziehen::woerterPruefen(ziehen::woerterDateiLesen(pfad, ziehen::Lesemodus::AlleFehler));
        for (const QString& zeile : ziehen::berichtZeilen(bericht))
            aus << zeile << '\n';
        return bericht.spielbar();
    }
    const lehrstoff::Uebung uebung = *art.lehrstoff;
    const lehrstoff::Aufgabendatei datei = lehrstoff::dateiLesen(uebung, pfad);
    for (const lehrstoff::Befund& b : datei.probleme)
        aus << befundZeile(b.zeile, b.text) << '\n';
    for (const lehrstoff::Befund& b : datei.hinweise)
        aus << "Hinweis – " << befundZeile(b.zeile, b.text) << '\n';
    const qsizetype n = qsizetype(datei.probleme.size());
    if (datei.brauchbar()) {
        aus << QStringLiteral("In Ordnung: %1 nimmt die %2 %3 dieser Datei.\n")
                   .arg(art.uebung)
                   .arg(datei.aufgaben.size())
                   .arg(lehrstoff::inhaltName(uebung));
        return true;
    }
    aus << (n == 1 ? QStringLiteral("1 Problem") : QStringLiteral("%1 Probleme").arg(n))
        << QStringLiteral(": %1 nimmt diese Datei nicht, sondern die nächste, die es findet, und sagt den Lernenden "
                          "das in einem Satz.\n")
               .arg(art.uebung);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList argumente = app.arguments().mid(1);
    for (const QString& argument : argumente) {
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            aus << hilfe();
            return 0;
        }
        if (argument.startsWith(u'-'))
            return falscherAufruf(QStringLiteral("Unbekannte Option „%1“.").arg(argument));
    }

    QList<std::pair<Dateiart, QString>> auftraege;
    for (const QString& argument : argumente) {
        const std::optional<Dateiart> art = artNachName(argument);
        if (!art)
            return falscherAufruf(QStringLiteral("Bei „%1“ ist unklar, welche Übung die Datei liest: Ihr Name muss "
                                                 "mit Woerter, Texlauf, Zeichora oder Normelo beginnen.")
                                      .arg(argument));
        auftraege.append({*art, QDir::toNativeSeparators(QFileInfo(argument).absoluteFilePath())});
    }

    bool gut = true;
    bool erste = true;
    const auto trennen = [&] {
        if (!std::exchange(erste, false))
            aus << '\n';
    };
    if (argumente.isEmpty()) {
        aus << "Geprüft werden die Dateien, die die Übungen lesen würden.\n";
        for (const Dateiart& art : dateiarten()) {
            trennen();
            const std::vector<pultino::DateiOrt> orte = orteVon(art);
            const QString pfad = pultino::ersteVorhandene(orte);
            if (pfad.isEmpty()) {
                aus << QStringLiteral("%1 für %2 wurde nicht gefunden. Gesucht an diesen Stellen, in dieser "
                                      "Reihenfolge:\n")
                           .arg(art.name, art.uebung);
                for (const pultino::DateiOrt& ort : orte)
                    aus << ort.pfad << "  (" << beschreibung(art, ort.art) << ")\n";
                gut = false;
                continue;
            }
            if (!pruefen(aus, art, pfad)) {
                gut = false;
                // Which file the exercise takes instead, so that the teacher knows what the class sees.
                if (art.lehrstoff) {
                    const lehrstoff::Geladen geladen = lehrstoff::laden(*art.lehrstoff, orte);
                    aus << (geladen.aufgaben.isEmpty()
                                ? QStringLiteral("%1 findet keine Datei, die es nehmen kann, und startet nicht.\n")
                                      .arg(art.uebung)
                                : QStringLiteral("%1 nimmt stattdessen: %2\n").arg(art.uebung, geladen.pfad));
                }
            }
        }
    } else {
        for (const auto& [art, pfad] : auftraege) {
            trennen();
            gut = pruefen(aus, art, pfad) && gut;
        }
    }
    return gut ? 0 : 1;
}
