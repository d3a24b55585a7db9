/*
 * Builds Normelo's window on the guided input window: gestalt() gives the title, icon, fonts and
 * the twip places of every control, and the constructor adds the "?" button that reveals the
 * solution. The exercise lives in uebung_ and is reached through kurs(). A click runs
 * loesungZeigen, announces the solution while a task runs, and then calls zeigen so the window
 * shows the new state of box, face, "Weiter" and focus.
 */
#include "normelo_window.h"

#include <pultino/widgets/ansage.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

namespace normelo {

namespace {

// All places are in twips; width and height come from kFensterGroesse, so the window matches the
// room fitted to the screen.
guided_input::Gestalt gestalt()
{
    return {
        .titel = QStringLiteral("Übungen zur DIN 5008"),
        .breite = kFensterGroesse.clientWidth,
        .hoehe = kFensterGroesse.clientHeight,
        .symbol = QStringLiteral(":/normelo/accessories-text-editor-32.png"),
        .vorlage = {240, 1440, 5295, 1575},
        .vorlageSchrift = pultino::layoutFont(QStringLiteral("Arial"), 18),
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

NormeloFenster::NormeloFenster(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt, QWidget* parent)
    : EingabeFenster(gestalt(), parent)
    , uebung_(std::move(aufgaben), mitAnzeige(std::move(welt)))
{
    setObjectName(QStringLiteral("normeloFenster"));
    auto* loesungKnopf =
        guided_input::makeKnopf(this, QStringLiteral("loesungKnopf"), QStringLiteral("?"), {5640, 240, 855, 735},
                                QStringLiteral("Lösung wird angezeigt. Klicken Sie danach auf Eingabe wiederholen!"),
                                pultino::layoutFont(QStringLiteral("Arial"), 15.75));
    // "?" alone tells a screen reader's user nothing.
    loesungKnopf->setAccessibleName(QStringLiteral("Lösung zeigen"));
    // Puts "?" right after "Info", the last stop in the tab order, as the window test checks.
    setTabOrder(infoKnopf(), loesungKnopf);
    connect(loesungKnopf, &QPushButton::clicked, this, [this] {
        uebung_.loesungZeigen();
        // Said before the focus moves to "Eingabe wiederholen", whose name the screen reader reads next.
        if (kurs().aufgabeLaeuft())
            pultino::ansagen(this, QStringLiteral("Lösung: ") + kurs().aufgabe().ziel +
                                       QStringLiteral(". Klicken Sie auf Eingabe wiederholen."));
        // Runs after the reveal, so the view shows the solution in the box and the focus on
        // "Eingabe wiederholen".
        zeigen();
    });
}

} // namespace normelo
