#pragma once

#include "ziehen_rules.h"
#include <pultino/widgets/screen_fit.h>

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QFrame;

namespace ziehen {

// The window's client area in twips, under the menu bar: the room the program fits to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse{kFlaecheBreite, kFlaecheHoehe, true};

// A tile or a slot on the screen: a square label with a thin dark border.
class Quadratanzeige : public QLabel {
    Q_OBJECT
public:
    explicit Quadratanzeige(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A letter tile. Every pointer movement over it (also without a button held) is passed on with the
// buttons as a bit set and the position in twips inside the tile; so is every button let go.
class Kachel : public Quadratanzeige {
    Q_OBJECT
public:
    Kachel(QWidget* parent, int index);

    std::function<void(int index, int tasten, float x, float y)> bewegt;
    std::function<void(int index)> losgelassen;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The window of the drag exercise. It is built from words and settings that are already loaded, so it
// can also be shown without the word file (tests, screenshots).
class ZiehenFenster : public QMainWindow {
    Q_OBJECT
public:
    ZiehenFenster(const Einstellungen& einstellungen, WortTabelle woerter, pultino::Aussenwelt welt,
                  QWidget* parent = nullptr);
    ~ZiehenFenster() override;

    const ZiehenUebung& uebung() const { return *uebung_; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void kachelBewegt(int index, int tasten, float x, float y);
    void kachelLosgelassen(int index);
    // Every change of the exercise goes through here: the rules' operation, then their state onto the
    // controls, so no handler can leave the window showing an old state.
    template <class Operation> void aendern(Operation operation)
    {
        std::invoke(operation, *uebung_);
        zeigen();
    }
    // Copies the state of the rules onto the controls.
    void zeigen();

    std::unique_ptr<ZiehenUebung> uebung_;
    QWidget* flaeche_ = nullptr;
    QFrame* trennlinie_ = nullptr;
    std::array<Kachel*, kLaengstesWort> kacheln_{};
    std::array<Quadratanzeige*, kLaengstesWort> ziele_{};
    QLabel* wortAnzeige_ = nullptr;
    int zurueckgeschoben_ = 0;
};

} // namespace ziehen
