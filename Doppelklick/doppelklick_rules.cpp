/*
 * Keeps each of the 25 tiles' visibility in sichtbar_ and counts double-clicks that take nothing
 * away. The double-click that clears the last tile reports the run (mistakes and, with a clock,
 * the time), then shows the praise and ends the program.
 */
#include "doppelklick_rules.h"

#include <QString>
#include <algorithm>

namespace doppelklick {

DoppelklickUebung::DoppelklickUebung(pultino::Aussenwelt aussenwelt)
    : aussenwelt_(
          pultino::gepruefteAussenwelt(std::move(aussenwelt), "Doppelklick", {.meldung = true, .beenden = true}))
{
    sichtbar_.fill(true);
    anfang_ = aussenwelt_.uhr ? aussenwelt_.uhr() : 0;
}

void DoppelklickUebung::kachelDoppelklick(int nummer)
{
    // Both an out-of-range number and a tile already gone count as a fehlklick. For example,
    // clicks 7, 7, 0 hide tile 7 and leave fehlklicks_ at 2.
    if (kachelSichtbar(nummer))
        sichtbar_[std::size_t(nummer - 1)] = false;
    else
        ++fehlklicks_;
    if (!fotoAufgedeckt())
        return;
    if (aussenwelt_.ergebnis) {
        pultino::Ergebnis lauf{.aufgabe = QString::number(kKachelzahl) + QStringLiteral(" Kacheln"),
                               .fehler = fehlklicks_};
        // Without a clock, dauer stays unset.
        if (aussenwelt_.uhr)
            lauf.dauer = aussenwelt_.uhr() - anfang_;
        aussenwelt_.ergebnis(lauf);
    }
    // No title of its own: the box bears the program's title.
    aussenwelt_.meldung(QStringLiteral("Gut gemacht !"), QString());
    aussenwelt_.beenden();
}

bool DoppelklickUebung::kachelSichtbar(int nummer) const
{
    return istKachel(nummer) && sichtbar_[std::size_t(nummer - 1)];
}

bool DoppelklickUebung::fotoAufgedeckt() const
{
    return std::none_of(sichtbar_.begin(), sichtbar_.end(), [](bool sichtbar) { return sichtbar; });
}

} // namespace doppelklick
