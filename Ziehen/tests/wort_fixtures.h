#pragma once

#include "woerter.h"

#include <QList>

namespace ziehen::testing {

// The lines the findings name, in their order.
inline QList<int> zeilenVon(const std::vector<Befund>& befunde)
{
    QList<int> zeilen;
    for (const Befund& b : befunde)
        zeilen.append(b.zeile);
    return zeilen;
}

// Settings for a table of one word: one entry per level.
inline Einstellungen einzeln(Einstellungen e = {})
{
    e.worteJeLevel = 1;
    return e;
}

// A table of one level holding just this word.
inline WortTabelle einWort(const QString& wort)
{
    WortTabelle t(1, 1);
    t.ablegen(1, 1, wort, 5);
    return t;
}

} // namespace ziehen::testing
