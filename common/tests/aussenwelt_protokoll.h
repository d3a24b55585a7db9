#pragma once

#include <pultino/core/aussenwelt.h>

#include <QStringList>
#include <deque>
#include <functional>

namespace pultino::testing {

// What a rules test hands an exercise as its outside world: every message box ("meldung:TEXT", or
// "meldung[TITLE]:TEXT" when a title is passed), the end ("ende") and every random draw ("zufall") is
// written down in order; random numbers come from `zahlen`, 0.5 once it has run dry.
struct AussenweltProtokoll {
    QStringList calls;
    std::deque<double> zahlen;
    std::function<void()> beiMeldung; // looks at the state while the message is open

    Aussenwelt aussenwelt()
    {
        Aussenwelt welt;
        welt.meldung = [this](const QString& text, const QString& titel) {
            if (beiMeldung)
                beiMeldung();
            calls << (titel.isEmpty() ? QStringLiteral("meldung:") : QStringLiteral("meldung[%1]:").arg(titel)) + text;
        };
        welt.beenden = [this] { calls << QStringLiteral("ende"); };
        welt.zufall = [this] {
            calls << QStringLiteral("zufall");
            if (zahlen.empty())
                return 0.5;
            const double r = zahlen.front();
            zahlen.pop_front();
            return r;
        };
        return welt;
    }
};

} // namespace pultino::testing
