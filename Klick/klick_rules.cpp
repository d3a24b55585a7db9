#include "klick_rules.h"

#include <cmath>

namespace klick {

namespace {

constexpr int kIntervallSchritt = 18;
constexpr double kGroessenSchritt = 15;
constexpr int kStartIntervall = 1000;
constexpr double kStartGroesse = 1000;
constexpr int kZaehlerNachKlick = 10;
constexpr int kZaehlerNachSprung = 11;
constexpr double kLinksGrenze = 10000;
constexpr double kObenGrenze = 7000;

const QChar kNeueZeile = QChar(13);

} // namespace

KlickUebung::KlickUebung(Aufrufe aufrufe)
    : aufrufe_(std::move(aufrufe))
{
}

void KlickUebung::Form_Load()
{
    z_.Zaehler = kZaehlerNachSprung;
    z_.Treffer = 0;
}

void KlickUebung::Timer1_Timer()
{
    z_.Zaehler -= 1;
    z_.Klick_Caption = QString::number(z_.Zaehler);
    if (z_.Zaehler == 1) {
        Zufall();
        z_.Zaehler = kZaehlerNachSprung;
    }
}

void KlickUebung::Klick_Click()
{
    z_.Treffer += 1;
    z_.Form1_Caption = QStringLiteral("Maus-Klick-Training - Versuch Nr. ") + QString::number(z_.Treffer);
    z_.Zaehler = kZaehlerNachKlick;
    z_.Timer1_Interval -= kIntervallSchritt;
    z_.Klick_Width -= kGroessenSchritt;
    z_.Klick_Height -= kGroessenSchritt;
    Zufall();
    if (z_.Treffer == 10)
        z_.Form1_BackColor = 0x00C0C0FF;
    if (z_.Treffer == 20)
        z_.Form1_BackColor = 0x00C0E0FF;
    if (z_.Treffer == 30)
        z_.Form1_BackColor = 0x00C0FFFF;
    if (z_.Treffer == 40)
        z_.Form1_BackColor = 0x00C0FFC0;
    if (z_.Treffer == kTrefferZiel) {
        z_.Form1_Caption = QStringLiteral("Maus-Klick-Training abgeschlossen!");
        // The timer keeps ticking while the praise is on the screen.
        aufrufe_.meldung(QStringLiteral("Gratulation! Sie können perfekt mit dem Mausklick umgehen!"));
        aufrufe_.beenden();
    }
}

QString KlickUebung::fehlschlagMeldung(int treffer)
{
    return QStringLiteral("Leider haben Sie das Ziel verfehlt!") + kNeueZeile + QStringLiteral("Treffer: ")
           + QString::number(treffer) + kNeueZeile + QStringLiteral("Mögliche Klickanzahl: ")
           + QString::number(kTrefferZiel);
}

void KlickUebung::Form_Click()
{
    // No tick may move the button while the user reads the message.
    z_.Timer1_Interval = 0;
    aufrufe_.meldung(fehlschlagMeldung(z_.Treffer));
    z_.Treffer = 0;
    z_.Klick_Width = kStartGroesse;
    z_.Klick_Height = kStartGroesse;
    z_.Form1_BackColor = 0x00FFFFFF;
    z_.Zaehler = kZaehlerNachKlick;
    z_.Timer1_Interval = kStartIntervall;
    Zufall();
}

void KlickUebung::Zufall()
{
    z_.Klick_Left = std::floor(aufrufe_.zufallszahl() * kLinksGrenze);
    z_.Klick_Top = std::floor(aufrufe_.zufallszahl() * kObenGrenze);
}

} // namespace klick
