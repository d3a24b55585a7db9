#pragma once

#include "klick_rules.h"

#include <pultino/widgets/screen_fit.h>

#include <QMainWindow>
#include <QTimer>
#include <functional>

namespace pultino {
class ClickLabel;
class CommandButton;
} // namespace pultino

namespace klick {

// The window's client area in twips, under the menu bar: the room the program fits to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse{11880, 8130, true};

// The window of the click exercise: a picture of the exercise's state. Every event goes to its
// operation, and the state is then copied onto the controls.
class KlickFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit KlickFenster(QWidget* parent = nullptr);

    const Zustand& zustand() const { return uebung_.zustand(); }

private:
    pultino::Aussenwelt aussenwelt();
    // Every change of the exercise goes through here: the rules' operation, then their state onto the
    // controls, so no handler can leave the window showing an old state.
    template <class Operation> void aendern(Operation operation)
    {
        std::invoke(operation, uebung_);
        zeigeZustand();
    }
    void zeigeZustand();

    KlickUebung uebung_;
    pultino::ClickLabel* flaeche_ = nullptr; // the client area: a click there is a miss
    pultino::CommandButton* klickKnopf_ = nullptr;
    QTimer takt_; // the countdown's ticks
};

} // namespace klick
