#include "woerter_pruefung.h"

#include "ziehen_rules.h"

#include <algorithm>

namespace ziehen {

namespace {

constexpr int kLevelMitGeometrie = 7;

// "4", "4 und 6", "4 bis 30000", "2, 4 bis 9 und 12"; long lists are cut short.
QString bereiche(const std::vector<std::pair<int, int>>& von_bis)
{
    constexpr std::size_t kHoechstens = 6;
    QStringList teile;
    for (std::size_t i = 0; i < std::min(von_bis.size(), kHoechstens); ++i) {
        const auto [von, bis] = von_bis[i];
        teile.append(von == bis ? QString::number(von) : QStringLiteral("%1 bis %2").arg(von).arg(bis));
    }
    if (von_bis.size() > kHoechstens)
        teile.append(QStringLiteral("weitere"));
    if (teile.size() == 1)
        return teile.front();
    const QString letzter = teile.takeLast();
    return teile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

} // namespace

Pruefbericht woerterPruefen(const Leseergebnis& gelesen)
{
    Pruefbericht bericht;
    bericht.probleme = gelesen.fehler;
    bericht.hinweise = gelesen.ersetzt;
    if (gelesen.ersetztAnzahl > int(gelesen.ersetzt.size()))
        bericht.hinweise.push_back({0, QStringLiteral("… und %1 weitere Wörter, die ein früheres ersetzen.")
                                           .arg(gelesen.ersetztAnzahl - int(gelesen.ersetzt.size()))});
    // Without the file there is nothing more to look at.
    if (!gelesen.fehler.empty() && gelesen.fehler.front().zeile == 0)
        return bericht;

    const Einstellungen& e = gelesen.einstellungen;
    // A setting at its default is sound, so a setting found here stands on its line of the file.
    const auto zeileDerEinstellung = [](int nummer) { return nummer; };
    if (e.fangweite < 1)
        bericht.probleme.push_back(
            {zeileDerEinstellung(2), QStringLiteral("Die Fangweite ist %1: keine Kachel rastet ein, schon das erste "
                                                    "Wort lässt sich nicht fertig legen.")
                                         .arg(e.fangweite)});
    if (e.runden_je_level < 1)
        bericht.probleme.push_back(
            {zeileDerEinstellung(3), QStringLiteral("Runden je Level ist %1: das Level steigt nie, die Übung "
                                                    "endet nicht.")
                                         .arg(e.runden_je_level)});
    if (e.level_anzahl > kLevelMitGeometrie)
        bericht.probleme.push_back(
            {zeileDerEinstellung(4),
             QStringLiteral("Die Anzahl der Level ist %1, Wörter gibt es aber nur für die Level 1 bis 7 (7 bis 13 "
                            "Zeichen): ab Level 8 kommt ein leeres Wort, und die Übung endet nicht.")
                 .arg(e.level_anzahl)});

    std::vector<Befund> levelProbleme;
    const WortTabelle& woerter = gelesen.woerter;
    const int levels = std::min(woerter.levelAnzahl(), kLevelMitGeometrie);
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
            if (wort.isEmpty())
                bericht.probleme.push_back(
                    {zeile, QStringLiteral("Eine leere Zeile steht als Wort in Level %1: ein leeres Wort hat "
                                           "keine Kacheln und hält die Übung an.")
                                .arg(level)});
            else if (laenge != level + 6)
                bericht.probleme.push_back({zeile, QStringLiteral("%1 hat %2 Zeichen, steht aber in Level %3, "
                                                                  "das Wörter mit %4 Zeichen braucht.")
                                                       .arg(zitat(wort))
                                                       .arg(laenge)
                                                       .arg(level)
                                                       .arg(level + 6)});
        }
        if (leer.empty())
            continue;
        const int belegt = woerter.belegt(level);
        const QString eintraege = leer.size() == 1 && leer.front().first == leer.front().second
                                      ? QStringLiteral("Eintrag %1 ist leer").arg(bereiche(leer))
                                      : QStringLiteral("die Einträge %1 sind leer").arg(bereiche(leer));
        levelProbleme.push_back(
            {0, QStringLiteral("Level %1 (Wörter mit %2 Zeichen) hat %3 von %4 Wörtern; %5. Ein leerer Eintrag "
                               "kann gezogen werden und hält die Übung an.")
                    .arg(level)
                    .arg(level + 6)
                    .arg(belegt)
                    .arg(woerter.worteJeLevel())
                    .arg(eintraege)});
    }

    std::stable_sort(bericht.probleme.begin(), bericht.probleme.end(),
                     [](const Befund& a, const Befund& b) { return a.zeile < b.zeile; });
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
    if (bericht.spielbar())
        zeilen.append(QStringLiteral("In Ordnung: die Übung lässt sich mit dieser Datei bis zum Ende spielen."));
    else
        zeilen.append(bericht.probleme.size() == 1
                          ? QStringLiteral("1 Problem: die Übung lässt sich mit dieser Datei nicht bis zum Ende "
                                           "spielen.")
                          : QStringLiteral("%1 Probleme: die Übung lässt sich mit dieser Datei nicht bis zum Ende "
                                           "spielen.")
                                .arg(bericht.probleme.size()));
    return zeilen;
}

} // namespace ziehen
