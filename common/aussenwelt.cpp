/*
 * Builds the Aussenwelt of a real program: its members forward to the platform's message box,
 * program end, random generator and clock. It can also wrap a world so that a step runs before
 * every message.
 */
#include "aussenwelt.h"

#include "clock.h"
#include "random.h"
#include "services.h"

namespace pultino {

Aussenwelt plattformAussenwelt()
{
    return Aussenwelt{
        .meldung = [](const QString& text, const QString& titel) { messageBox(text, titel); },
        .beenden = [] { endProgram(); },
        .zufall = [] { return randomGenerator().next(); },
        .zufallNeuSaeen = [] { randomGenerator().reseedFromClock(); },
        .uhr = &monotonicSeconds,
    };
}

Aussenwelt zeigenVorMeldung(Aussenwelt welt, std::function<void()> zeigen)
{
    welt.meldung = [zeigen = std::move(zeigen), meldung = std::move(welt.meldung)](const QString& text,
                                                                                   const QString& titel) {
        zeigen();
        // An empty meldung is skipped, but zeigen still runs.
        if (meldung)
            meldung(text, titel);
    };
    return welt;
}

} // namespace pultino
