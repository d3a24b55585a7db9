#pragma once

#include "uebungskacheln.h"

#include <pultino/widgets/screen_fit.h>

#include <QMainWindow>
#include <functional>

namespace auswahl {

// The footer's top edge in twips: below the lowest tile.
inline constexpr double kFusszeileOben = rahmenUnten() + 105;
// The window's client area in twips, under the menu bar: the room the program fits to the screen. As
// large as the tiles of programme.txt, with a margin of 120 right of them and the footer below them.
inline constexpr pultino::WindowLayout kFensterGroesse{rahmenRechts() + 120, kFusszeileOben + 255 + 75, true};

// The credit for the photo that shows in the tile of "Doppelklick": its screenshot holds part of it.
QString screenshotNachweis();

// Starts a program of the suite; false with a German reason when that is not possible.
using Starter = std::function<bool(const QString& programm, QString* warumNicht)>;

// The launcher: a tile for each exercise of programme.txt, each with a picture and a start label that
// start its exercise, by mouse, by key or by a screen reader; nothing else in a tile starts anything.
class AuswahlFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit AuswahlFenster(Starter starter = {}, QWidget* parent = nullptr);

private:
    void starte(const QString& programm);

    Starter starter_;
};

} // namespace auswahl
