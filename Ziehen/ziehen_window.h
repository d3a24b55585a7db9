#pragma once

#include "ziehen_rules.h"

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QFrame;

namespace ziehen {

// A tile or a slot: a square label with a thin dark border.
class FeldLabel : public QLabel {
    Q_OBJECT
public:
    explicit FeldLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A letter tile. Every pointer movement over it (also without a button held) is passed on with the
// buttons as a bit set and the position in twips inside the tile.
class Kachel : public FeldLabel {
    Q_OBJECT
public:
    Kachel(QWidget* parent, int index);

    std::function<void(int index, int button, float x, float y)> bewegt;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The window of the drag exercise. It is built from words and settings that are already loaded, so it
// can also be shown without the word file (tests, screenshots).
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(const Einstellungen& einstellungen, WortTabelle woerter, Zufallsquelle zufall, QWidget* parent = nullptr);
    ~Form1() override;

    const ZiehenUebung& uebung() const { return *uebung_; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void lbl_start_MouseMove(int index, int button, float x, float y);
    // Copies the state of the rules onto the controls.
    void zeigen();
    QPoint mittigePosition() const;

    std::unique_ptr<ZiehenUebung> uebung_;
    QWidget* flaeche_ = nullptr;
    QFrame* line1_ = nullptr;
    QFrame* line2_ = nullptr;
    std::array<Kachel*, kFelder> lbl_start_{};
    std::array<FeldLabel*, kFelder> lbl_ziel_{};
    QLabel* lbl_Wort_ = nullptr;
    int zurueckgeschoben_ = 0;
};

} // namespace ziehen
