#include "texlauf_window.h"

#include <pultino/widgets/ansage.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

namespace texlauf {

namespace {

guided_input::Gestalt gestalt()
{
    const QFont arial12 = pultino::layoutFont(QStringLiteral("Arial"), 12);
    return {
        .titel = QStringLiteral("Schreibtraining"),
        .breite = kFensterGroesse.clientWidth,
        .hoehe = kFensterGroesse.clientHeight,
        .symbol = QStringLiteral(":/texlauf/text-with-clock-32.png"),
        .vorlage = {120, 120, 7600, 1455},
        .vorlageSchrift = arial12,
        .eingabe = {120, 1680, 7695, 1455},
        .eingabeSchrift = arial12,
        .mehrzeilig = true,
        .weiter = {120, 3360, 1455, 375},
        .restAnzahl = {1800, 3360, 1455, 255},
        .gesicht = {2640, 3240, 480, 480},
        .wiederholen = {5520, 3360, 1695, 375},
        .info = {7320, 3360, 495, 375},
        .infoSchrift = pultino::layoutFont(QStringLiteral("Arial"), 8.25),
    };
}

} // namespace

TexlaufFenster::TexlaufFenster(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt, QWidget* parent)
    : EingabeFenster(gestalt(), parent)
    , uebung_(std::move(aufgaben), mitAnzeige(std::move(welt)))
{
    setObjectName(QStringLiteral("texlaufFenster"));
    zeit_ = pultino::makeLabel(this, QStringLiteral("zeit"), QString(), 3360, 3360, 2175, 375);
    // Its last pixel column lies under "Eingabe wiederholen".
    zeit_->stackUnder(wiederholenKnopf());
    auto* impressum = pultino::makeLabel(this, QStringLiteral("impressum"),
                                         QStringLiteral("Pultino – freie Übungsprogramme, www.pultino.example"), 120,
                                         3840, 6855, 255);
    impressum->setToolTip(QStringLiteral("Kontakt: kontakt@pultino.example"));
}

void TexlaufFenster::zusatzZeigen()
{
    setWindowTitle(uebung_.fenstertitel());
    pultino::setCaption(zeit_, uebung_.bewertungsText());
    // The title shows the new count; a screen reader hears it at once, after "Eingabe falsch".
    if (uebung_.fehler() != angesagteFehler_) {
        angesagteFehler_ = uebung_.fehler();
        if (angesagteFehler_ > 0)
            pultino::ansagen(this, fehlerText());
    }
}

QString TexlaufFenster::fehlerText() const
{
    return QString::number(uebung_.fehler()) + QStringLiteral(" Fehler");
}

QString TexlaufFenster::ergebnisAnsage() const
{
    // The result as the window shows it: the rating beside the buttons, the errors in the title.
    return uebung_.bewertungsText() + QStringLiteral(", ") +
           (uebung_.fehler() > 0 ? fehlerText() : QStringLiteral("keine Fehler"));
}

QString TexlaufFenster::zusatzBeschreibung() const
{
    // The errors of the attempt, which the window title shows: a screen reader hears of a title's change
    // only while it reads the title.
    return uebung_.fehler() > 0 ? fehlerText() : QString();
}

} // namespace texlauf
