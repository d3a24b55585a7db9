/*
 * Ties Aussenwelt to the real message box, the program's end, the shared random generator and the
 * monotonic clock, and hands results on to the program's Ergebnisziel.
 */
#include <pultino/widgets/plattform_aussenwelt.h>

#include <pultino/core/clock.h>
#include <pultino/core/ergebnis.h>
#include <pultino/core/random.h>
#include <pultino/widgets/services.h>

namespace pultino {

Aussenwelt plattformAussenwelt()
{
    return Aussenwelt{
        .meldung = [](const QString& text, const QString& titel) { messageBox(text, titel); },
        .beenden =
            [] {
                // Waiting results are written first, since the real end handler never returns.
                if (ergebnisziel().ablegen)
                    ergebnisziel().ablegen();
                endProgram();
            },
        .zufall = [] { return randomGenerator().next(); },
        .zufallNeuSaeen = [] { randomGenerator().reseedFromClock(); },
        .uhr = &monotonicSeconds,
        .ergebnis =
            [](const Ergebnis& ergebnis) {
                if (ergebnisziel().aufnehmen)
                    ergebnisziel().aufnehmen(ergebnis);
            },
    };
}

} // namespace pultino
