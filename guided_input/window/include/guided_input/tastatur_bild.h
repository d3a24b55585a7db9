#pragma once

#include <guided_input/tastatur.h>

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QWidget>

namespace guided_input {

// The main block of a German keyboard, drawn at whatever size the widget has and sharp at every scale:
// each key filled with the colour of the finger that presses it (or a colour the caller gives it), with
// the signs of its cap and the home keys F and J marked. Keys can be lit, numbered when they are pressed
// one after another. A picture only: what to light and what to say about it is the caller's.
class TastaturBild : public QWidget {
    Q_OBJECT
public:
    explicit TastaturBild(QWidget* parent = nullptr);

    // Lights the keys of these strokes: dark blue, or dark red for a wrong input. Nothing lit when empty.
    void leuchten(const Tastenfolge& folge, bool falsch = false);
    const Tastenfolge& leuchtend() const { return leuchtend_; }
    bool leuchtetFalsch() const { return falsch_; }

    // A fill of the caller's own for a key instead of its finger's colour (a heat map of the keys most
    // often missed, say); an invalid colour gives the key its finger's colour back. The signs on the cap
    // are drawn dark or white, whichever reads better on the fill.
    void setzeTastenFarbe(Taste taste, const QColor& farbe);
    // Replaces every fill of the caller's own: keys not in the map get their finger's colour.
    void setzeTastenFarben(const QMap<Taste, QColor>& farben);
    // The fill of an unlit key as it is drawn.
    QColor tastenFarbe(Taste taste) const;
    static QColor fingerFarbe(Finger finger);

    // Width over height of the drawn keyboard.
    static constexpr double kSeitenverhaeltnis = 15.0 / 5.0;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;

    // Where a key lies in a picture of the given size, the keyboard centred in it.
    static QRectF tastenRechteck(Taste taste, const QSizeF& groesse);
    // The height of a key of one row in a picture of the given size.
    static double tastenHoehe(const QSizeF& groesse);
    // Whether every caption and sign of every key fits whole on its cap at this size.
    static bool beschriftungenPassen(const QSizeF& groesse);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tastenfolge leuchtend_;
    bool falsch_ = false;
    QMap<Taste, QColor> farben_;
    QPixmap grund_; // the keyboard with no key lit, at the widget's size and pixel density
};

} // namespace guided_input
