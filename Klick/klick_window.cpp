#include "klick_window.h"

#include <application.h>
#include <controls.h>
#include <icons.h>
#include <info_dialog.h>
#include <random.h>
#include <services.h>
#include <twips.h>

#include <QIcon>
#include <QMenuBar>

namespace klick {

KlickFenster::KlickFenster(QWidget* parent)
    : QMainWindow(parent)
    , uebung_(Aufrufe{
          .meldung = [this](const QString& prompt) { meldung(prompt); },
          .beenden = [] { pultino::endProgram(); },
          .zufallszahl = [] { return pultino::randomGenerator().next(); },
      })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/klick/input-mouse-32.png")));

    auto* info = menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("mnuInfo"));
    connect(info, &QAction::triggered, this, [] { pultino::showInfoDialog(); });

    // The client area: a Click on its free background is a miss.
    auto* flaeche = new pultino::ClickLabel(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    flaeche->setAccessibleName(QStringLiteral("Übungsfläche"));
    connect(flaeche, &pultino::ClickLabel::clicked, this, [this] {
        uebung_.Form_Click();
        zeigeZustand();
    });
    flaeche_ = flaeche;
    setCentralWidget(flaeche_);

    klick_ = new pultino::CommandButton(QString(), flaeche_);
    klick_->setObjectName(QStringLiteral("Klick"));
    // The caption turns into a bare count-down, so a screen reader gets a name that stays.
    klick_->setAccessibleName(QStringLiteral("Klick-Knopf"));
    connect(klick_, &QPushButton::clicked, this, [this] {
        uebung_.Klick_Click();
        zeigeZustand();
    });

    timer1_.setObjectName(QStringLiteral("Timer1"));
    connect(&timer1_, &QTimer::timeout, this, [this] {
        uebung_.Timer1_Timer();
        zeigeZustand();
    });

    resize(pultino::pxSize(11880, 8130) + QSize(0, menuBar()->sizeHint().height()));
    uebung_.Form_Load();
    zeigeZustand();
    klick_->setFocus();
    pultino::centreOnScreen(this);
}

void KlickFenster::zeigeZustand()
{
    const Zustand& z = uebung_.zustand();
    setWindowTitle(z.Form1_Caption);
    pultino::setBackColor(flaeche_, z.Form1_BackColor);
    klick_->setText(z.Klick_Caption);
    klick_->setAccessibleDescription(z.Klick_Caption);
    pultino::setTwipsGeometry(klick_, z.Klick_Left, z.Klick_Top, z.Klick_Width, z.Klick_Height);
    // Writing the interval starts a new period; 0 stops the timer.
    if (z.Timer1_Interval <= 0)
        timer1_.stop();
    else if (!timer1_.isActive() || timer1_.interval() != z.Timer1_Interval)
        timer1_.start(z.Timer1_Interval);
}

void KlickFenster::meldung(const QString& prompt)
{
    // The window shows every step taken before the message while the message is open.
    zeigeZustand();
    pultino::messageBox(prompt);
}

} // namespace klick
