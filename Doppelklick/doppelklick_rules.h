#pragma once

#include <pultino/core/aussenwelt.h>

#include <array>

namespace doppelklick {

// The double-click exercise: 25 tiles cover a photo, numbered 1..25 row by row from the top left.
// A double-click takes its tile away for good; when the last one is gone the user is praised and
// the program ends. It uses meldung and beenden of the outside world.
class DoppelklickUebung {
public:
    static constexpr int kKachelzahl = 25;

    explicit DoppelklickUebung(pultino::Aussenwelt aussenwelt);

    // The tile `nummer` was double-clicked: it goes (a tile already gone stays gone; numbers outside
    // 1..25 name no tile), and if none is left the praise is shown and the program ends.
    void kachelDoppelklick(int nummer);

    // False for numbers outside 1..25: there is no such tile to see.
    bool kachelSichtbar(int nummer) const;

    // True once every tile is gone and the whole photo shows.
    bool fotoAufgedeckt() const;

private:
    static bool istKachel(int nummer) { return nummer >= 1 && nummer <= kKachelzahl; }

    std::array<bool, kKachelzahl> sichtbar_;
    pultino::Aussenwelt aussenwelt_;
    // The run kept for the learner's progress: from the window's start to the last tile, with the
    // double-clicks that took no tile away.
    double anfang_ = 0;
    int fehlklicks_ = 0;
};

} // namespace doppelklick
