// Coverage-guided fuzzing of the word file reader: any bytes must load or fail with a reason, never
// crash, hang or leak, and what loads must be safe to play.

#include "random.h"
#include "textfile.h"
#include "woerter.h"
#include "woerter_pruefung.h"
#include "ziehen_rules.h"

#include <cstdint>
#include <cstdlib>

using namespace ziehen;

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        __builtin_trap();
}

bool gleich(const Befund& a, const Befund& b)
{
    return a.zeile == b.zeile && a.text == b.text;
}

// Plays a loaded table: every tile onto its own slot, word after word, for a bounded time.
void spielen(const Leseergebnis& daten)
{
    pultino::Random zufall(1);
    bool ende = false;
    pultino::Aussenwelt welt{
        .meldung = [](const QString& text, const QString&) { pruefe(text.startsWith(QStringLiteral("Gut gemacht!"))); },
        .beenden = [&ende] { ende = true; },
        .zufall = [&zufall] { return zufall.next(); },
        .zufallNeuSaeen = [] {}};
    ZiehenUebung u(daten.einstellungen, daten.woerter, std::move(welt));
    u.laden();
    for (int wort = 0; wort < 40 && !ende; ++wort) {
        const int n = u.wortlaenge();
        pruefe(n >= 0 && n <= kMaxWortlaenge);
        if (n == 0)
            return; // an empty word holds the exercise
        for (int i = 1; i <= n; ++i) {
            const Feld& k = u.kachel(i);
            const Feld& z = u.ziel(i);
            pruefe(k.left >= 100 && k.left <= 8799 && k.top >= 100 && k.top <= 3399);
            u.kachelBewegt(i, kLinks, z.left - k.left + k.seite / 2, z.top - k.top + k.seite / 2);
            u.kachelBewegt(i, 0, 1, 1);
            if (ende || u.wortlaenge() == 0)
                break;
        }
        if (daten.einstellungen.fangweite < 1)
            return; // nothing ever snaps
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList zeilen = pultino::splitLines(pultino::decodeText(bytes));

    const Leseergebnis streng = woerter_lesen(zeilen);
    const Leseergebnis alle = woerter_lesen(zeilen, Lesemodus::AlleFehler);
    const Pruefbericht bericht = woerterPruefen(alle);
    pruefe(!berichtZeilen(bericht).isEmpty());

    if (!streng.geladen()) {
        // One failure, with a reason; the checker finds the same one first and never calls it playable.
        pruefe(streng.fehler.size() == 1 && !streng.fehler.front().text.isEmpty());
        pruefe(!alle.fehler.empty() && gleich(alle.fehler.front(), streng.fehler.front()));
        pruefe(!bericht.spielbar());
        pruefe(!ladefehlerMeldung(QStringLiteral("Woerter.dat"), streng.fehler.front()).isEmpty());
        return 0;
    }
    pruefe(alle.fehler.empty());
    const Einstellungen& e = streng.einstellungen;
    pruefe(e.worte_je_level >= 1 && e.level_anzahl >= 1);
    const WortTabelle& t = streng.woerter;
    pruefe(t.levelAnzahl() == e.level_anzahl && t.worteJeLevel() == e.worte_je_level);
    for (int level = 1; level <= std::min(t.levelAnzahl(), 16); ++level) {
        pruefe(t.belegt(level) <= t.worteJeLevel());
        for (int eintrag = 1; eintrag <= std::min(t.worteJeLevel(), 64); ++eintrag) {
            pruefe(zeichenzahl(t.wort(level, eintrag)) <= kMaxWortlaenge);
            pruefe(t.wort(level, eintrag) == alle.woerter.wort(level, eintrag));
        }
    }
    spielen(streng);
    return 0;
}
