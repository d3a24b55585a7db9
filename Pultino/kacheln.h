#pragma once

#include <QString>
#include <array>

namespace auswahl {

// One tile of the launcher: its frame, texts, screenshot, start label and the program it starts.
struct Kachel {
    const char* frame;
    const char16_t* titel;
    double left, top;
    const char* ueberschriftName;
    const char16_t* ueberschrift;
    const char* beschreibungName;
    const char16_t* beschreibung;
    double beschreibungHoehe;
    const char* bildName;
    const char* bildDatei; // the screenshot in the resources
    const char* startName;
    double startLeft;
    const char* programm;
};

inline constexpr std::array<Kachel, 6> kKacheln{{
    {"Frame1", u"Klicken üben", 120, 120, "Label1", u"Üben Sie den einfachen Mausklick:", "Label2",
     u"Schaffen Sie 50 Klicks auf einen Button, der immer schneller seine Position verändert und dabei immer "
     u"kleiner wird?",
     735, "pctKlick", "Klick.jpg", "Label3", 960, "Klick"},
    {"Frame2", u"Doppelklick", 3360, 120, "Label4", u"Üben Sie den doppelten Mausklick:", "Label5",
     u"Setzen Sie ein Foto per Doppelklick wieder zusammen!", 615, "pctDoppelklick", "Doppelklick.jpg", "Label6",
     960, "Doppelklick"},
    {"Frame3", u"Ziehen", 6600, 120, "Label7", u"Üben Sie das Ziehen mit der Maus:", "Label8",
     u"Setzen Sie Wörter aus den Buchstaben zusammen!", 615, "pctZiehen", "Ziehen.jpg", "Label9", 840, "Ziehen"},
    {"Frame4", u"Tastatur kennen lernen", 120, 4080, "Label12", u"Üben Sie die Tastatureingabe:", "Label11",
     u"Geben Sie nach Vorgabe verschiedene Wörter und Zeichen ein und lernen Sie dabei die Tastatur kennen!", 735,
     "pctZeichora", "Zeichora.jpg", "Label10", 960, "Zeichora"},
    {"Frame5", u"DIN-gerechte Eingaben", 3360, 4080, "Label13", u"Lernen Sie die Normen kennen:", "Label14",
     u"Geben Sie nach Vorgabe verschiedene Wortgruppen normgerecht ein und lernen Sie dabei die DIN kennen!", 735,
     "pctDin", "Normelo.jpg", "Label15", 960, "Normelo"},
    {"Frame6", u"Tippen üben", 6600, 4080, "Label18", u"Verbessern Sie Ihre Tippfähigkeiten:", "Label17",
     u"Geben Sie 20 verschiedene kurze Texte ein und verbessern Sie Ihre Schnelligkeit und Sicherheit!", 735,
     "pctTexlauf", "Texlauf.jpg", "Label16", 960, "Texlauf"},
}};

inline constexpr auto kWebAdresse = u"www.pultino.example";

} // namespace auswahl
