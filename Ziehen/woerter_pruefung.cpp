#include "woerter_pruefung.h"

#include <algorithm>

namespace ziehen {

namespace {

// Tiles move in whole pixels of 15 twips, and the pointer holds a tile by its middle, an odd number
// of half twips from its corner: on each axis the best pixel leaves the corner 0.5 to 7.5 twips from a
// slot's, depending on where the tile lay. From 8 on, a tile let go on the right pixel always snaps;
// below that, only by chance.
constexpr int kKleinsteFangweite = 8;

// "4", "4 und 6", "4 bis 30000", "2, 4 bis 9 und 12"; long lists are cut short.
QString bereiche(const std::vector<std::pair<int, int>>& vonBis)
{
    // Beyond six ranges the rest becomes "weitere", so
    // [(1,1),(3,3),(5,5),(7,7),(9,9),(11,11),(13,13)] reads "1, 3, 5, 7, 9, 11 und weitere".
    // Callers pass at least one range.
    constexpr std::size_t kHoechstens = 6;
    QStringList teile;
    for (std::size_t i = 0; i < std::min(vonBis.size(), kHoechstens); ++i) {
        const auto [von, bis] = vonBis[i];
        teile.append(von == bis ? QString::number(von) : QStringLiteral("%1 bis %2").arg(von).arg(bis));
    }
    if (vonBis.size() > kHoechstens)
        teile.append(QStringLiteral("weitere"));
    // A single range needs no "und".
    if (teile.size() == 1)
        return teile.front();
    const QString letzter = teile.takeLast();
    return teile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

// The first control character of a word, named; an empty text when there is none.
QString steuerzeichen(const QString& wort)
{
    for (const QChar c : wort) {
        // Tab and null are tested before the category because both are Other_Control too and
        // should get their own names.
        if (c == u'\t')
            return QStringLiteral("ein Tabulatorzeichen");
        if (c == u'\0')
            return QStringLiteral("ein Nullzeichen (Byte 0)");
        // The code is shown as four upper-case hex digits, so 0x1B becomes "U+001B".
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("ein Steuerzeichen (U+%1)")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    }
    return QString();
}

void nachZeile(std::vector<Befund>& befunde)
{
    std::stable_sort(befunde.begin(), befunde.end(),
                     [](const Befund& a, const Befund& b) { return a.zeile < b.zeile; });
}

} // namespace

Pruefbericht woerterPruefen(const Leseergebnis& gelesen)
{
    Pruefbericht bericht;
    bericht.probleme = gelesen.fehler;
    // Taken from the reader's failures alone, before befunde are appended: findings do not stop a
    // load.
    bericht.laedt = gelesen.geladen();
    bericht.probleme.insert(bericht.probleme.end(), gelesen.befunde.begin(), gelesen.befunde.end());
    // The reader's abweichungen match the befunde appended just above; the level checks below add
    // their own.
    bericht.abweichungen = gelesen.abweichungen;
    bericht.hinweise = gelesen.ersetzt;
    bericht.hinweise.insert(bericht.hinweise.end(), gelesen.hinweise.begin(), gelesen.hinweise.end());
    // Only the first kMaxErsetzt replacements carry their own line; the rest are summed up once.
    // For example, 130 replacements with 100 noted give "30 weitere" at ersetztBisZeile.
    if (gelesen.ersetztAnzahl > int(gelesen.ersetzt.size()))
        bericht.hinweise.push_back(
            {gelesen.ersetztBisZeile,
             QStringLiteral("Bis zu dieser Zeile ersetzen noch %1 weitere Wörter je ein früheres.")
                 .arg(gelesen.ersetztAnzahl - int(gelesen.ersetzt.size()))});
    // A file that could not be read has nothing more to look at.
    if (!gelesen.inhaltGelesen)
        return bericht;

    // A refused setting has been reported; what its default would do is not the teacher's file.
    const Einstellungen& e = gelesen.einstellungen;
    // Both Fangweite messages share the same remedy text, which names the line and the smallest
    // value that always snaps.
    const int fangweiteZeile = zeileDer(Einstellung::Fangweite);
    const QString fangweiteAbhilfe = QStringLiteral("Schreiben Sie in Zeile %1 eine Zahl ab %2; üblich ist 100.")
                                         .arg(fangweiteZeile)
                                         .arg(kKleinsteFangweite);
    // Below 1 nothing can snap, which is worse than "rarely": the first branch takes it, so only
    // one of the two is reported.
    if (gelesen.gilt(Einstellung::Fangweite) && e.fangweite < 1)
        bericht.probleme.push_back(
            {fangweiteZeile, QStringLiteral("Die Fangweite ist %1: Keine Kachel rastet ein, schon das erste Wort lässt "
                                            "sich nicht fertig legen. %2")
                                 .arg(e.fangweite)
                                 .arg(fangweiteAbhilfe)});
    else if (gelesen.gilt(Einstellung::Fangweite) && e.fangweite < kKleinsteFangweite)
        bericht.probleme.push_back(
            {fangweiteZeile, QStringLiteral("Die Fangweite ist %1: Damit rastet eine Kachel nur selten ein, oft "
                                            "lässt sich ein Wort nicht fertig legen. %2")
                                 .arg(e.fangweite)
                                 .arg(fangweiteAbhilfe)});
    // A round count below 1 is never equal to the round, which starts at 1 and only rises, so the
    // level never advances.
    if (gelesen.gilt(Einstellung::RundenJeLevel) && e.rundenJeLevel < 1)
        bericht.probleme.push_back({zeileDer(Einstellung::RundenJeLevel),
                                    QStringLiteral("Runden je Level ist %1: Das Level steigt nie, die Übung "
                                                   "endet nicht.")
                                        .arg(e.rundenJeLevel)});
    // Levels above kHoechstesLevel have no words and no tile sizes; the table loop below also
    // stops at kHoechstesLevel.
    if (gelesen.gilt(Einstellung::LevelAnzahl) && e.levelAnzahl > kHoechstesLevel)
        bericht.probleme.push_back(
            {zeileDer(Einstellung::LevelAnzahl),
             QStringLiteral("Die Anzahl der Level ist %1, Wörter gibt es aber nur für die Level 1 bis %2 (7 bis %3 "
                            "Zeichen): Bei Level %4 sagt Ziehen, dass es kein Wort gibt, und die Übung endet dort.")
                 .arg(e.levelAnzahl)
                 .arg(kHoechstesLevel)
                 .arg(kMaxWortlaenge)
                 .arg(kHoechstesLevel + 1)});

    std::vector<Befund> levelProbleme;
    const WortTabelle& woerter = gelesen.woerter;
    // Without valid table dimensions no level is judged at all, since the table was built from a
    // refused default.
    const int levels = gelesen.tabelleGilt() ? std::min(woerter.levelAnzahl(), kHoechstesLevel) : 0;
    for (int level = 1; level <= levels; ++level) {
        std::vector<std::pair<int, int>> leer;
        for (int eintrag = 1; eintrag <= woerter.worteJeLevel(); ++eintrag) {
            const int zeile = woerter.zeile(level, eintrag);
            if (zeile == 0) {
                if (!leer.empty() && leer.back().second == eintrag - 1)
                    leer.back().second = eintrag;
                else
                    leer.push_back({eintrag, eintrag});
                continue;
            }
            const QString wort = woerter.wort(level, eintrag);
            const int laenge = zeichenzahl(wort);
            // An empty line filed as a word has a line, so it is not in leer. It is not counted in
            // mitWort below either, and it is reported on its own line as a playable deviation.
            if (wort.isEmpty()) {
                // Ziehen never draws it; the level has one word fewer than the file means.
                bericht.probleme.push_back(
                    {zeile, QStringLiteral("Eine leere Zeile steht als Wort in Level %1. Ziehen überspringt sie, "
                                           "das Level hat so ein Wort weniger. Löschen Sie die leere Zeile.")
                                .arg(level)});
                ++bericht.abweichungen;
                continue;
            }
            // Shorter words join the level of the longest word before them; they play as well.
            if (laenge < level + 6)
                bericht.hinweise.push_back({zeile, QStringLiteral("Das Wort %1 (%2 Zeichen) steht nach einem längeren "
                                                                  "und kommt deshalb in Level %3 zu den Wörtern mit %4 "
                                                                  "Zeichen.")
                                                       .arg(zitat(wort))
                                                       .arg(laenge)
                                                       .arg(level)
                                                       .arg(level + 6)});
            // The C++17 if-initialiser keeps the name only for this check.
            if (const QString zeichen = steuerzeichen(wort); !zeichen.isEmpty())
                bericht.hinweise.push_back({zeile, QStringLiteral("Das Wort %1 enthält %2; seine Kachel zeigt keinen "
                                                                  "Buchstaben.")
                                                       .arg(zitat(wort), zeichen)});
        }
        // Counts entries with non-empty text, the same test Ziehen uses when drawing, so empty
        // lines filed there do not count.
        int mitWort = 0;
        for (int eintrag = 1; eintrag <= woerter.worteJeLevel(); ++eintrag)
            mitWort += !woerter.wort(level, eintrag).isEmpty();
        // A level without any word ends the game there, so it is a problem but not an abweichung.
        if (mitWort == 0) {
            levelProbleme.push_back({0, QStringLiteral("Level %1 (Wörter mit %2 Zeichen) hat kein Wort: Dort sagt "
                                                       "Ziehen, dass es kein Wort gibt, und die Übung endet. "
                                                       "Schreiben Sie %3 Wörter mit %2 Zeichen an ihren Platz in der "
                                                       "Liste.")
                                            .arg(level)
                                            .arg(level + 6)
                                            .arg(woerter.worteJeLevel())});
            // An all-empty level has no separate "hat X von Y" message.
            continue;
        }
        if (leer.empty())
            continue;
        // The singular form is used only for one range holding one entry.
        const QString eintraege = leer.size() == 1 && leer.front().first == leer.front().second
                                      ? QStringLiteral("Eintrag %1 ist leer").arg(bereiche(leer))
                                      : QStringLiteral("die Einträge %1 sind leer").arg(bereiche(leer));
        levelProbleme.push_back(
            {0, QStringLiteral("Level %1 (Wörter mit %2 Zeichen) hat %3 von %4 Wörtern; %5. Ziehen nimmt dann nur "
                               "die vorhandenen Wörter.")
                    .arg(level)
                    .arg(level + 6)
                    .arg(mitWort)
                    .arg(woerter.worteJeLevel())
                    .arg(eintraege)});
        // Missing entries let the level play with fewer words, so this problem still lets the
        // exercise end.
        ++bericht.abweichungen;
    }

    nachZeile(bericht.probleme);
    nachZeile(bericht.hinweise);
    bericht.probleme.insert(bericht.probleme.end(), levelProbleme.begin(), levelProbleme.end());
    return bericht;
}

QStringList berichtZeilen(const Pruefbericht& bericht)
{
    const auto zeile = [](const Befund& b) {
        return b.zeile > 0 ? QStringLiteral("Zeile %1: %2").arg(b.zeile).arg(b.text) : b.text;
    };
    QStringList zeilen;
    for (const Befund& b : bericht.probleme)
        zeilen.append(zeile(b));
    for (const Befund& b : bericht.hinweise)
        zeilen.append(QStringLiteral("Hinweis – ") + zeile(b));
    const qsizetype n = qsizetype(bericht.probleme.size());
    const QString anzahl = n == 1 ? QStringLiteral("1 Problem") : QStringLiteral("%1 Probleme").arg(n);
    // The verdicts are checked in order of severity. The third case applies when every problem is
    // an abweichung, so the exercise ends but differs from the file.
    if (bericht.spielbar())
        zeilen.append(QStringLiteral("In Ordnung: Die Übung lässt sich mit dieser Datei bis zum Ende spielen."));
    else if (!bericht.laedt)
        zeilen.append(anzahl + QStringLiteral(": Ziehen lädt diese Datei nicht, die Übung startet nicht."));
    else if (!bericht.endetVorzeitig())
        zeilen.append(anzahl + QStringLiteral(": Die Übung lässt sich spielen, aber nicht so, wie die Datei es "
                                              "vorsieht."));
    else
        zeilen.append(anzahl + QStringLiteral(": Die Übung lässt sich mit dieser Datei nicht bis zum Ende spielen."));
    return zeilen;
}

} // namespace ziehen
