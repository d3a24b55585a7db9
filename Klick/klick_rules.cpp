#include "klick_rules.h"

#include <cmath>

namespace klick {

namespace {

constexpr int kIntervallSchritt = 18;
constexpr double kGroessenSchritt = 15;
constexpr int kStartIntervall = 1000;
constexpr double kStartGroesse = 1000;
// The count the button starts from at every new place, whether a hit, a miss or the end of its count
// sent it there; it shows on the face at once and goes down by one a tick.
constexpr int kZaehlerStart = 10;
// At load the face greets the learner for one tick before the count starts.
constexpr int kZaehlerBeimLaden = kZaehlerStart + 1;
constexpr double kLinksGrenze = 10000;
constexpr double kObenGrenze = 7000;

} // namespace

KlickUebung::KlickUebung(pultino::Aussenwelt aussenwelt)
    : aussenwelt_(pultino::gepruefteAussenwelt(std::move(aussenwelt), "Klick",
                                               {.meldung = true, .beenden = true, .zufall = true}))
{
}

void KlickUebung::laden()
{
    z_.zaehler = kZaehlerBeimLaden;
    z_.treffer = 0;
    laufAnfang_ = aussenwelt_.uhr ? aussenwelt_.uhr() : 0;
    fehlklicks_ = 0;
}

void KlickUebung::tick()
{
    // The face shows the count it holds: 10 down to 1, then the button jumps and starts again at 10.
    if (z_.zaehler <= 1) {
        springen();
        z_.zaehler = kZaehlerStart;
    } else {
        z_.zaehler -= 1;
    }
    z_.knopfText = QString::number(z_.zaehler);
}

void KlickUebung::treffer()
{
    z_.treffer += 1;
    z_.fenstertitel = QStringLiteral("Maus-Klick-Training - Versuch Nr. ") + QString::number(z_.treffer);
    z_.zaehler = kZaehlerStart;
    z_.knopfText = QString::number(z_.zaehler);
    z_.intervallMs -= kIntervallSchritt;
    z_.knopfBreite -= kGroessenSchritt;
    z_.knopfHoehe -= kGroessenSchritt;
    springen();
    if (z_.treffer == 10)
        z_.hintergrund = Hintergrund::Hellrot;
    if (z_.treffer == 20)
        z_.hintergrund = Hintergrund::Hellorange;
    if (z_.treffer == 30)
        z_.hintergrund = Hintergrund::Hellgelb;
    if (z_.treffer == 40)
        z_.hintergrund = Hintergrund::Hellgruen;
    if (z_.treffer == kTrefferZiel) {
        z_.fenstertitel = QStringLiteral("Maus-Klick-Training abgeschlossen!");
        if (aussenwelt_.ergebnis) {
            pultino::Ergebnis lauf{.aufgabe = QString::number(kTrefferZiel) + QStringLiteral(" Treffer"),
                                   .fehler = fehlklicks_};
            if (aussenwelt_.uhr)
                lauf.dauer = aussenwelt_.uhr() - laufAnfang_;
            aussenwelt_.ergebnis(lauf);
        }
        // The timer keeps ticking while the praise is on the screen.
        aussenwelt_.meldung(QStringLiteral("Gratulation! Sie können perfekt mit dem Mausklick umgehen!"), QString());
        aussenwelt_.beenden();
    }
}

QString KlickUebung::fehlschlagMeldung(int treffer)
{
    return QStringLiteral("Leider haben Sie das Ziel verfehlt!\nTreffer: ") + QString::number(treffer) +
           QStringLiteral("\nMögliche Klickanzahl: ") + QString::number(kTrefferZiel);
}

void KlickUebung::fehlklick()
{
    // No tick may move the button while the user reads the message.
    z_.intervallMs = 0;
    ++fehlklicks_;
    aussenwelt_.meldung(fehlschlagMeldung(z_.treffer), QString());
    z_.treffer = 0;
    z_.knopfBreite = kStartGroesse;
    z_.knopfHoehe = kStartGroesse;
    z_.hintergrund = Hintergrund::Weiss;
    z_.zaehler = kZaehlerStart;
    z_.knopfText = QString::number(z_.zaehler);
    z_.intervallMs = kStartIntervall;
    springen();
}

void KlickUebung::springen()
{
    z_.knopfLinks = std::floor(aussenwelt_.zufall() * kLinksGrenze);
    z_.knopfOben = std::floor(aussenwelt_.zufall() * kObenGrenze);
}

} // namespace klick
