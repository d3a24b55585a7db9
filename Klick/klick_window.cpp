/*
 * Shows the click exercise in a Qt main window and feeds the user's input to its rules. Clicks on
 * the free background, clicks on the button and the timer's ticks each call one KlickUebung
 * operation through aendern, which then copies the whole state onto the controls with
 * zeigeZustand. The outside world built in aussenwelt runs the same repaint, so a message opens
 * over a window that already shows the new state.
 */
#include "klick_window.h"

#include <pultino/widgets/controls.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/twips.h>
#include <pultino/widgets/window_placement.h>

#include <QMenuBar>

namespace klick {

namespace {

// The background's colours, as colour values (0x00BBGGRR).
std::uint32_t farbwert(Hintergrund hintergrund)
{
    // Red sits in the lowest byte: 0x00C0C0FF is red FF, green C0, blue C0, which the window test
    // reads back as QColor(255, 192, 192).
    switch (hintergrund) {
    case Hintergrund::Hellrot:
        return 0x00C0C0FF;
    case Hintergrund::Hellorange:
        return 0x00C0E0FF;
    case Hintergrund::Hellgelb:
        return 0x00C0FFFF;
    case Hintergrund::Hellgruen:
        return 0x00C0FFC0;
    case Hintergrund::Weiss:
        break;
    }
    return pultino::colors::kWhite;
}

} // namespace

KlickFenster::KlickFenster(QWidget* parent)
    : QMainWindow(parent)
    , uebung_(aussenwelt())
{
    setObjectName(QStringLiteral("klickFenster"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/klick/input-mouse-32.png")));
    pultino::addInfoMenu(this);

    // The client area: a Click on its free background is a miss.
    flaeche_ = new pultino::ClickLabel(this);
    flaeche_->setObjectName(QStringLiteral("flaeche"));
    flaeche_->setAccessibleName(QStringLiteral("Übungsfläche"));
    connect(flaeche_, &pultino::ClickLabel::clicked, this, [this] { aendern(&KlickUebung::fehlklick); });
    setCentralWidget(flaeche_);

    klickKnopf_ = new pultino::CommandButton(QString(), flaeche_);
    klickKnopf_->setObjectName(QStringLiteral("klickKnopf"));
    // The caption turns into a bare count-down, so a screen reader gets a name that stays.
    klickKnopf_->setAccessibleName(QStringLiteral("Klick-Knopf"));
    connect(klickKnopf_, &QPushButton::clicked, this, [this] { aendern(&KlickUebung::treffer); });

    takt_.setObjectName(QStringLiteral("takt"));
    connect(&takt_, &QTimer::timeout, this, [this] { aendern(&KlickUebung::tick); });

    resize(pultino::pxSize(kFensterGroesse.clientWidth, kFensterGroesse.clientHeight) +
           QSize(0, menuBar()->sizeHint().height()));
    // Runs laden and the first repaint, which puts the button at 5000/3500 twips and starts the
    // timer at 1000 ms because it is not yet active.
    aendern(&KlickUebung::laden);
    // With the focus on the button, the space bar also counts as a hit.
    klickKnopf_->setFocus();
    pultino::centreOnScreen(this);
}

pultino::Aussenwelt KlickFenster::aussenwelt()
{
    return pultino::zeigenVorMeldung(pultino::plattformAussenwelt(), [this] { zeigeZustand(); });
}

void KlickFenster::zeigeZustand()
{
    // A miss passes through 0 before ending at 1000: the repaint during its message stops the
    // timer, and the one after restarts it because it is inactive. A plain tick keeps the
    // interval, so its period runs on.
    const Zustand& z = uebung_.zustand();
    setWindowTitle(z.fenstertitel);
    pultino::setBackColor(flaeche_, farbwert(z.hintergrund));
    klickKnopf_->setText(z.knopfText);
    klickKnopf_->setAccessibleDescription(z.knopfText);
    pultino::setTwipsGeometry(klickKnopf_, z.knopfLinks, z.knopfOben, z.knopfBreite, z.knopfHoehe);
    // Writing the interval starts a new period; 0 stops the timer.
    if (z.intervallMs <= 0)
        takt_.stop();
    else if (!takt_.isActive() || takt_.interval() != z.intervallMs)
        takt_.start(z.intervallMs);
}

} // namespace klick
