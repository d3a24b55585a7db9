/*
 * Lays out Zeichora's guided input window and adds the prompt label above the shown item. The base
 * window is built from gestalt() first, then the exercise from the items and the outer world
 * wrapped by mitAnzeige. zusatzZeigen keeps the prompt's visibility in step with the course: it is
 * hidden until the first item stands and stays shown after that.
 */
#include "zeichora_window.h"

#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

namespace zeichora {

namespace {

// Width and height come from kFensterGroesse, so the laid-out area and the room fitted to the
// screen are the same.
guided_input::Gestalt gestalt()
{
    const QFont arial18 = pultino::layoutFont(QStringLiteral("Arial"), 18);
    return {
        .titel = QStringLiteral("Tastatur kennen lernen"),
        .breite = kFensterGroesse.clientWidth,
        .hoehe = kFensterGroesse.clientHeight,
        .symbol = QStringLiteral(":/zeichora/input-keyboard-32.png"),
        .vorlage = {600, 2400, 4935, 615},
        .vorlageSchrift = arial18,
        .eingabe = {480, 3120, 5055, 615},
        .eingabeSchrift = pultino::layoutFont(QStringLiteral("Arial"), 21.75),
        .hinweis = guided_input::Platz{360, 240, 5175, 1815},
        .hinweisSchrift = pultino::layoutFont(QStringLiteral("Arial"), 12, true),
        .weiter = {600, 3840, 1455, 375},
        .restAnzahl = {2400, 3840, 1695, 255},
        .gesicht = {0, 3120, 480, 480},
        .wiederholen = {5640, 3000, 855, 735},
        .wiederholenText = QStringLiteral("Eingabe wieder- holen"),
        .info = {5880, 3840, 495, 375},
        .infoSchrift = pultino::layoutFont(QStringLiteral("Arial"), 8.25),
    };
}

} // namespace

ZeichoraFenster::ZeichoraFenster(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt, QWidget* parent)
    : EingabeFenster(gestalt(), parent)
    , uebung_(std::move(aufgaben), mitAnzeige(std::move(welt)))
{
    setObjectName(QStringLiteral("zeichoraFenster"));
    // With backColor reset, the prompt label paints no background of its own.
    pultino::LabelLook durchsichtig;
    durchsichtig.backColor.reset();
    aufforderung_ =
        pultino::makeLabel(this, QStringLiteral("aufforderung"), QStringLiteral("Geben Sie folgenden Text ein:"), 480,
                           2160, 2415, 375, durchsichtig);
    // The shown item lies over the prompt's lower edge.
    aufforderung_->stackUnder(vorlage());
    // Hidden until the first Start, when zusatzZeigen shows it.
    aufforderung_->hide();
}

void ZeichoraFenster::zusatzZeigen()
{
    aufforderung_->setVisible(uebung_.aufforderungSichtbar());
}

} // namespace zeichora
