#pragma once

#include <QString>
#include <array>

namespace auswahl {

// One tile of the launcher. Its controls are named after the program it starts ("kachelKlick",
// "ueberschriftKlick", "beschreibungKlick", "bildKlick", "startKlick"), and its screenshot is
// "<programm>.jpg" in the resources.
struct Kachel {
    const char* programm;  // the program the picture and the start label start
    const char16_t* titel; // the frame's caption
    double links, oben;    // the frame's place in twips
    const char16_t* ueberschrift;
    const char16_t* beschreibung;
    double beschreibungHoehe; // twips
    double startLinks;        // the start label's left edge in the frame, twips
};

inline constexpr std::array<Kachel, 6> kKacheln{{
    {
        .programm = "Klick",
        .titel = u"Klicken üben",
        .links = 120,
        .oben = 120,
        .ueberschrift = u"Üben Sie den einfachen Mausklick:",
        .beschreibung = u"Schaffen Sie 50 Klicks auf einen Button, der immer schneller seine Position verändert "
                        u"und dabei immer kleiner wird?",
        .beschreibungHoehe = 735,
        .startLinks = 960,
    },
    {
        .programm = "Doppelklick",
        .titel = u"Doppelklick",
        .links = 3360,
        .oben = 120,
        .ueberschrift = u"Üben Sie den doppelten Mausklick:",
        .beschreibung = u"Setzen Sie ein Foto per Doppelklick wieder zusammen!",
        .beschreibungHoehe = 615,
        .startLinks = 960,
    },
    {
        .programm = "Ziehen",
        .titel = u"Ziehen",
        .links = 6600,
        .oben = 120,
        .ueberschrift = u"Üben Sie das Ziehen mit der Maus:",
        .beschreibung = u"Setzen Sie Wörter aus den Buchstaben zusammen!",
        .beschreibungHoehe = 615,
        .startLinks = 840,
    },
    {
        .programm = "Zeichora",
        .titel = u"Tastatur kennen lernen",
        .links = 120,
        .oben = 4080,
        .ueberschrift = u"Üben Sie die Tastatureingabe:",
        .beschreibung = u"Geben Sie nach Vorgabe verschiedene Wörter und Zeichen ein und lernen Sie dabei die "
                        u"Tastatur kennen!",
        .beschreibungHoehe = 735,
        .startLinks = 960,
    },
    {
        .programm = "Normelo",
        .titel = u"DIN-gerechte Eingaben",
        .links = 3360,
        .oben = 4080,
        .ueberschrift = u"Lernen Sie die Normen kennen:",
        .beschreibung = u"Geben Sie nach Vorgabe verschiedene Wortgruppen normgerecht ein und lernen Sie dabei "
                        u"die DIN kennen!",
        .beschreibungHoehe = 735,
        .startLinks = 960,
    },
    {
        .programm = "Texlauf",
        .titel = u"Tippen üben",
        .links = 6600,
        .oben = 4080,
        .ueberschrift = u"Verbessern Sie Ihre Tippfähigkeiten:",
        .beschreibung = u"Geben Sie 20 verschiedene kurze Texte ein und verbessern Sie Ihre Schnelligkeit und "
                        u"Sicherheit!",
        .beschreibungHoehe = 735,
        .startLinks = 960,
    },
}};

inline constexpr auto kWebAdresse = u"www.pultino.example";

} // namespace auswahl
