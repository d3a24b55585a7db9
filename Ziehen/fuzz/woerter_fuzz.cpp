// Coverage-guided fuzzing of the word file reader: any bytes must load or fail with a reason, never
// crash, hang or leak; what loads must be safe to play, and what the checker passes plays to its end.

#include "woerter.h"
#include "woerter_pruefung.h"
#include "ziehen_rules.h"
#include <pultino/core/random.h>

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

// Plays a loaded table: every tile onto its own slot, word after word, for a bounded number of words.
// True when the exercise reached its end.
bool spielen(const Leseergebnis& daten, int hoechstens)
{
    pultino::Random zufall(1);
    bool ende = false;
    pultino::Aussenwelt welt{.meldung =
                                 [](const QString& text, const QString&) {
                                     pruefe(text == ZiehenUebung::levelMeldung() ||
                                            text == ZiehenUebung::schlussMeldung());
                                 },
                             .beenden = [&ende] { ende = true; },
                             .zufall = [&zufall] { return zufall.next(); },
                             .zufallNeuSaeen = [] {}};
    ZiehenUebung u(daten.einstellungen, daten.woerter, std::move(welt));
    u.laden();
    for (int wort = 0; wort < hoechstens && !ende; ++wort) {
        const int n = u.wortlaenge();
        pruefe(n >= 0 && n <= kMaxWortlaenge);
        if (n == 0)
            return false; // an empty word holds the exercise
        const auto stand = std::pair{u.level(), u.runde()};
        for (int i = 1; i <= n && !ende && std::pair{u.level(), u.runde()} == stand; ++i) {
            const Feld& k = u.kachel(i);
            const Feld& z = u.ziel(i);
            pruefe(k.left >= 100 && k.left <= 8799 && k.top >= 100 && k.top <= 3399);
            u.kachelBewegt(i, kLinks, z.left - k.left + k.seite / 2, z.top - k.top + k.seite / 2);
            u.kachelBewegt(i, 0, 1, 1);
            if (ende || u.wortlaenge() == 0)
                break;
        }
        if (daten.einstellungen.fangweite < 1)
            return false; // nothing ever snaps
    }
    return ende;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Leseergebnis streng = woerterBytesLesen(bytes);
    const Leseergebnis alle = woerterBytesLesen(bytes, Lesemodus::AlleFehler);
    const Pruefbericht bericht = woerterPruefen(alle);
    pruefe(!berichtZeilen(bericht).isEmpty());
    for (const Befund& hinweis : bericht.hinweise)
        pruefe(hinweis.zeile > 0);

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
    pruefe(e.worteJeLevel >= 1 && e.levelAnzahl >= 1);
    const WortTabelle& t = streng.woerter;
    pruefe(t.levelAnzahl() == e.levelAnzahl && t.worteJeLevel() == e.worteJeLevel);
    for (int level = 1; level <= std::min(t.levelAnzahl(), 16); ++level) {
        pruefe(t.belegt(level) <= t.worteJeLevel());
        for (int eintrag = 1; eintrag <= std::min(t.worteJeLevel(), 64); ++eintrag) {
            pruefe(zeichenzahl(t.wort(level, eintrag)) <= kMaxWortlaenge);
            pruefe(t.wort(level, eintrag) == alle.woerter.wort(level, eintrag));
        }
    }
    // A file the checker passes plays to its end (checked where that takes few words).
    const int woerter = e.levelAnzahl * std::max<int>(e.rundenJeLevel, 1);
    const bool ende = spielen(streng, std::min(woerter, 100));
    pruefe(!bericht.spielbar() || woerter > 100 || ende);
    return 0;
}
