#pragma once

// For a typing exercise's main(): its texts or items at start, from the first usable file of the places
// in their order. The learner is told in one sentence when an earlier file could not be used, and when
// none can, the program ends after that sentence. Only for programs with the widgets (message boxes).

#include <lehrstoff/lehrstoff.h>
#include <pultino/widgets/services.h>

#include <QCoreApplication>

namespace lehrstoff {

inline QList<guided_input::Aufgabe> aufgabenFuerDenStart(Uebung uebung)
{
    Geladen geladen = laden(uebung, QCoreApplication::applicationDirPath());
    if (geladen.aufgaben.isEmpty()) {
        pultino::messageBox(nichtsGefundenSatz(uebung));
        pultino::endProgramNow(1);
    }
    if (geladen.ersatz)
        pultino::messageBox(ersatzSatz(uebung));
    return std::move(geladen.aufgaben);
}

} // namespace lehrstoff
