#pragma once

#include <pultino/core/ergebnis.h>

#include <QString>
#include <functional>

namespace pultino {

// Everything an exercise's rules need from outside the rules: the one struct every exercise takes,
// so a test can record the calls and feed fixed numbers. A member a program does not need stays empty.
struct Aussenwelt {
    // Shows a modal message box and returns once the user has confirmed it; an empty title means the
    // program's own title.
    std::function<void(const QString& text, const QString& titel)> meldung{};
    // Ends the program at once; a test's recorder returns.
    std::function<void()> beenden{};
    // The next number of the program's random generator, in [0, 1).
    std::function<double()> zufall{};
    // Seeds the random generator afresh from the clock.
    std::function<void()> zufallNeuSaeen{};
    // Seconds on a clock that never jumps or turns back.
    std::function<double()> uhr{};
    // Keeps a finished item, text or run for the learner's progress. Called only when one ends, never on
    // a single keystroke or click, and before the closing message and the end of the program.
    std::function<void(const Ergebnis&)> ergebnis{};
};

// The members an exercise's rules call. Each exercise checks the outside world it is given against its
// own with `gepruefteAussenwelt` in its constructor, so a member left empty is named there, not found
// as a failed call in the middle of an exercise.
struct Bedarf {
    bool meldung = false;
    bool beenden = false;
    bool zufall = false;
    bool zufallNeuSaeen = false;
    bool uhr = false;
};

// WELT as it is when it has every member BEDARF names; otherwise throws std::invalid_argument that names
// the exercise and the members it lacks.
Aussenwelt gepruefteAussenwelt(Aussenwelt welt, const char* uebung, Bedarf bedarf);

// The same outside world, with `zeigen` run before every message: a window copies the state onto its
// controls first, so the learner sees every step taken before the message while it is open.
Aussenwelt zeigenVorMeldung(Aussenwelt welt, std::function<void()> zeigen);

} // namespace pultino
