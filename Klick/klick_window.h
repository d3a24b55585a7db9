#pragma once

#include "klick_rules.h"

#include <QMainWindow>
#include <QTimer>

namespace pultino {
class CommandButton;
}

namespace klick {

// The window of the click exercise: a picture of the exercise's state. Every event goes to its
// operation, and the state is then copied onto the controls.
class KlickFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit KlickFenster(QWidget* parent = nullptr);

    const Zustand& zustand() const { return uebung_.zustand(); }

private:
    void zeigeZustand();
    void meldung(const QString& prompt);

    KlickUebung uebung_;
    QWidget* flaeche_ = nullptr;
    pultino::CommandButton* klick_ = nullptr;
    QTimer timer1_;
};

} // namespace klick
