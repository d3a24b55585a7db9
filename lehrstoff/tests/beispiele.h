#pragma once

// The samples the suite brings, for tests of the exercises: read as the programs read them, so a test
// runs on the texts and items a class without files of its own gets.

#include <lehrstoff/lehrstoff.h>

#include <cstdio>
#include <cstdlib>

namespace lehrstoff::testing {

inline QString beispielPfad(Uebung uebung)
{
    return QStringLiteral(PULTINO_BEISPIELE "/") + dateiname(uebung);
}

inline QList<guided_input::Aufgabe> beispiel(Uebung uebung)
{
    const Aufgabendatei datei = dateiLesen(uebung, beispielPfad(uebung));
    if (!datei.brauchbar()) {
        // Every test that uses it would fail for the same reason: say it once and stop.
        std::fprintf(stderr, "The sample %s cannot be used\n", qPrintable(beispielPfad(uebung)));
        std::abort();
    }
    return datei.aufgaben;
}

} // namespace lehrstoff::testing
