#pragma once

#include "woerter.h"
#include "ziehen_rules.h"

#include <aussenwelt_protokoll.h>

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <functional>

namespace ziehen::testing {

struct Spiel {
    QStringList meldungen;
    bool beendet = false;
};

// Plays a loaded word table like a person with a mouse: the pointer stands on whole pixels, the tile's
// place on the screen is its twips rounded to pixels, and each tile is let go on the pixel that brings
// it closest to the first free slot of its letter. The random numbers come from a generator seeded
// with `saat`. Stops at the end, after `hoechstens` words, or when no tile of a word can be placed
// (an empty word, a reach of 0). `beiJedemWort` looks at the exercise whenever a new word stands.
inline Spiel spielen(const Leseergebnis& daten, std::uint64_t saat, int hoechstens = 500,
                     const std::function<void(const ZiehenUebung&)>& beiJedemWort = {})
{
    pultino::testing::AussenweltProtokoll welt;
    welt.weitere = pultino::Random(saat);
    ZiehenUebung u(daten.einstellungen, daten.woerter, welt.aussenwelt());
    u.laden();
    for (int wort = 0; wort < hoechstens && !welt.beendet(); ++wort) {
        if (beiJedemWort)
            beiJedemWort(u);
        const auto stand = std::pair{u.level(), u.runde()};
        bool gelegt = true;
        while (gelegt && !welt.beendet() && std::pair{u.level(), u.runde()} == stand) {
            gelegt = false;
            for (int i = 1; i <= u.wortlaenge() && !gelegt; ++i) {
                const Buchstabenquadrat k = u.kachel(i);
                if (!k.aktiv)
                    continue;
                const QStringList buchstaben = zeichenVon(u.wort());
                int j = 1;
                while (j <= u.wortlaenge() && (u.belegt(j) || buchstaben[j - 1] != k.text))
                    ++j;
                if (j > u.wortlaenge())
                    continue;
                const Buchstabenquadrat& z = u.ziel(j);
                // The pointer moves by whole pixels from where it took the tile; the tile's middle follows it.
                const float x = 15.0f * std::round((z.links - k.links + k.seite / 2) / 15.0f);
                const float y = 15.0f * std::round((z.oben - k.oben + k.seite / 2) / 15.0f);
                u.kachelBewegt(i, kLinks, x, y);
                u.kachelBewegt(i, 0, k.seite / 2, k.seite / 2);
                gelegt = !u.kachel(i).aktiv || std::pair{u.level(), u.runde()} != stand || welt.beendet();
            }
        }
        if (!gelegt)
            break;
    }
    return {welt.meldungen(), welt.beendet()};
}

} // namespace ziehen::testing
