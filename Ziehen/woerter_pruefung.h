#pragma once

// Checks a word file for teachers: everything that keeps it from loading, and everything that loads
// but keeps the exercise from being played to its end.

#include "woerter.h"

#include <vector>

namespace ziehen {

struct Pruefbericht {
    std::vector<Befund> probleme; // the file cannot be played to its end while there is one
    std::vector<Befund> hinweise; // worth knowing, but the exercise runs
    bool laedt = true;            // false when Ziehen refuses the file
    // Problems after which the exercise still plays to its end, only not as the file means it (a level
    // with fewer words than it should have, a word with a space at its end): how many of probleme.
    int abweichungen = 0;
    bool endetVorzeitig() const { return int(probleme.size()) > abweichungen; }
    bool spielbar() const { return probleme.empty(); }
};

// Checks what a file read in the mode that finds every failure (see Lesemodus) holds.
Pruefbericht woerterPruefen(const Leseergebnis& gelesen);

// The report as lines of German text, ending with the verdict.
QStringList berichtZeilen(const Pruefbericht& bericht);

} // namespace ziehen
