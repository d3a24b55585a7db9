// Coverage-guided fuzzing of the word file reader: any bytes must load or fail with a reason, never
// crash, hang or leak; what loads must be safe to play, and what the checker passes plays to its end.

#include "spieler.h"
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

// Plays a loaded table as a test does (tests/spieler.h), for a bounded number of words: the tiles of
// every word start inside the playing area, and the only messages are the level's and a last one,
// "Gut gemacht!" or, where a level has no word, the sentence that says so. True when the exercise
// reached its end with "Gut gemacht!".
bool spielen(const Leseergebnis& daten, int hoechstens)
{
    const testing::Spiel spiel = testing::spielen(daten, 1, hoechstens, [](const ZiehenUebung& u) {
        const int n = u.wortlaenge();
        pruefe(n >= 0 && n <= kMaxWortlaenge);
        for (int i = 1; i <= n; ++i) {
            const Buchstabenquadrat& k = u.kachel(i);
            pruefe(k.links >= 100 && k.links <= 8799 && k.oben >= 100 && k.oben <= 3399);
        }
    });
    for (qsizetype i = 0; i + 1 < spiel.meldungen.size(); ++i)
        pruefe(spiel.meldungen[i] == ZiehenUebung::levelMeldung());
    if (spiel.meldungen.isEmpty())
        return false;
    const QString& letzte = spiel.meldungen.last();
    const int level = spiel.meldungen.size(); // the level messages before it, plus the level it ends in
    pruefe(letzte == ZiehenUebung::levelMeldung() || letzte == ZiehenUebung::schlussMeldung() ||
           letzte == ZiehenUebung::keinWortMeldung(level));
    return spiel.beendet && letzte == ZiehenUebung::schlussMeldung();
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
        // One failure, with a reason; the checker finds the same one first (unless it found the settings
        // moved, which it names instead) and never calls it playable.
        pruefe(streng.fehler.size() == 1 && !streng.fehler.front().text.isEmpty());
        pruefe(!alle.fehler.empty() &&
               (alle.einstellungenVerschoben || gleich(alle.fehler.front(), streng.fehler.front())));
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
            // (Unless the checker found the settings moved: then it reads the words with none of them.)
            pruefe(alle.einstellungenVerschoben || t.wort(level, eintrag) == alle.woerter.wort(level, eintrag));
        }
    }
    // A file the checker passes plays to its end (checked where that takes few words).
    const int woerter = e.levelAnzahl * std::max<int>(e.rundenJeLevel, 1);
    const bool ende = spielen(streng, std::min(woerter, 100));
    pruefe(!bericht.spielbar() || woerter > 100 || ende);
    return 0;
}
