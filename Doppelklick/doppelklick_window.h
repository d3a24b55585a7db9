#pragma once

#include "tile_board.h"

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>
#include <array>

class QLabel;

// The picture under the tiles: the photo stretched into the box inside a flat single-line border.
// The photo is decoded on the first paint only, so starting the program costs nothing for it (while
// the tiles cover the box it is not painted at all).
class PhotoBox : public QFrame {
public:
    explicit PhotoBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap scaled_; // the photo at the box's size in device pixels
};

// The double-click exercise: a photo under 25 tiles; every double-click on a tile takes it away, and
// when the last one is gone the user is praised and the program ends.
class Arbeitsform : public QMainWindow {
public:
    explicit Arbeitsform(QWidget* parent = nullptr);

    const TileBoard& board() const { return board_; }

private:
    void Flaeche_DblClick(int index);
    void auswertung();

    TileBoard board_;
    std::array<QLabel*, TileBoard::kTileCount> Flaeche_{};
};
