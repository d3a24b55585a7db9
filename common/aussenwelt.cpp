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

} // namespace pultino
