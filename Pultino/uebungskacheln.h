#pragma once

#include <QString>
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
inline constexpr std::array<Uebungskachel, PULTINO_KACHEL_ANZAHL> kKacheln{{
#include "kacheln_daten.inc"
}};

inline constexpr auto kWebAdresse = u"www.pultino.example";

} // namespace auswahl
