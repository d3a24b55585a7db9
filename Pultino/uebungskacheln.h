#pragma once

#include <QString>
#include <algorithm>
#include <array>

namespace auswahl {

// One tile of the launcher. Its controls are named after the program it starts ("kachelKlick",
// "ueberschriftKlick", "beschreibungKlick", "bildKlick", "startKlick"), and its screenshot is
// "<programm>.jpg" in the resources. The tiles themselves stand in programme.txt.
struct Uebungskachel {
    const char* programm;  // the program the picture and the start label start
    const char16_t* titel; // the frame's caption
    double links, oben;    // the frame's place in twips
    const char16_t* ueberschrift;
    const char16_t* beschreibung;
    double beschreibungHoehe; // twips
    double startLinks;        // the start label's left edge in the frame, twips
};

// The tiles, in the order of programme.txt, from which the build makes them.
inline constexpr std::array<Uebungskachel, PULTINO_UEBUNGSKACHEL_ANZAHL> kUebungskacheln{{
#include "uebungskacheln_daten.inc"
}};

// Every tile's frame is this large, in twips.
inline constexpr double kRahmenBreite = 3135;
inline constexpr double kRahmenHoehe = 3855;

// The right and the bottom edge of the tiles together, in twips.
constexpr double rahmenRechts()
{
    double rechts = 0;
    for (const Uebungskachel& k : kUebungskacheln)
        rechts = std::max(rechts, k.links + kRahmenBreite);
    return rechts;
}
constexpr double rahmenUnten()
{
    double unten = 0;
    for (const Uebungskachel& k : kUebungskacheln)
        unten = std::max(unten, k.oben + kRahmenHoehe);
    return unten;
}

inline constexpr auto kWebAdresse = u"www.pultino.example";

} // namespace auswahl
