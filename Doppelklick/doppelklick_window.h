#pragma once

#include "doppelklick_rules.h"
#include <pultino/widgets/screen_fit.h>

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>

class QLabel;

namespace doppelklick {

// The window's client area in twips, under the menu bar: the room the program fits to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse{9480, 6795, true};

// The credit line for the photo, as its licence asks; the window gives it to the information dialog.
QString fotoNachweis();

// The picture under the tiles: the square photo filling the box inside a flat single-line border.
// The photo is decoded on the first paint only, so starting the program costs nothing for it (while
// the tiles cover the box it is not painted at all).
class Foto : public QFrame {
public:
    explicit Foto(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap skaliert_; // the photo at the box's size in device pixels
};

// The window of the double-click exercise: the photo under its 25 tiles, each tile shown exactly
// while the exercise holds it visible.
class DoppelklickFenster : public QMainWindow {
public:
    explicit DoppelklickFenster(QWidget* parent = nullptr);

    const DoppelklickUebung& uebung() const { return uebung_; }

private:
    pultino::Aussenwelt aussenwelt();
    // Every change of the exercise goes through here: the rules' operation, then their state onto the
    // controls, so no handler can leave the window showing an old state.
    template <class Operation> void aendern(Operation operation)
    {
        std::invoke(operation, uebung_);
        zeigeKacheln();
    }
    void zeigeKacheln();

    DoppelklickUebung uebung_;
    Foto* foto_ = nullptr;
    std::array<QLabel*, DoppelklickUebung::kKachelzahl> kacheln_{};
};

} // namespace doppelklick
