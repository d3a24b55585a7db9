#pragma once

#include <pultino/core/aussenwelt.h>

#include <QString>

namespace klick {

// The background's colour: white at the start and after a miss, then a lighter shade at every tenth hit.
enum class Hintergrund { Weiss, Hellrot, Hellorange, Hellgelb, Hellgruen };

// Everything the exercise reads and writes: the two counters, the button's place, size and face, the
// pace of the countdown, and the window's title and background.
struct Zustand {
    int treffer = 0;           // hits since the start or the last miss
    int zaehler = 0;           // the countdown, shown on the button's face from the first tick on
    int intervallMs = 1000;    // time between two ticks; 0 stops the countdown
    double knopfBreite = 1000; // the button, in twips, relative to the client area
    double knopfHoehe = 1000;
    double knopfLinks = 5000;
    double knopfOben = 3500;
    QString knopfText = QStringLiteral("Klick mich!");
    QString fenstertitel = QStringLiteral("Maus-Klick-Übung");
    Hintergrund hintergrund = Hintergrund::Weiss;
};

inline constexpr int kTrefferZiel = 50;

// The click exercise: a button that counts down, jumps, shrinks and speeds up with every hit.
// It uses meldung, beenden and zufall of the outside world.
class KlickUebung {
public:
    explicit KlickUebung(pultino::Aussenwelt aussenwelt);

    const Zustand& zustand() const { return z_; }

    void laden();     // the window is about to be shown
    void tick();      // the countdown's timer has run out once
    void treffer();   // the button was clicked
    void fehlklick(); // the free background was clicked
    void springen();  // the button moves to a new random place

    // The prompt shown after a miss with the given number of hits: three lines.
    static QString fehlschlagMeldung(int treffer);

private:
    Zustand z_;
    pultino::Aussenwelt aussenwelt_;
    // The run kept for the learner's progress: from loading to the last hit, with every miss on the way.
    double laufAnfang_ = 0;
    int fehlklicks_ = 0;
};

} // namespace klick
