#pragma once

#include <guided_input/tastatur_bild.h>

#include <QWidget>

class QLabel;

namespace guided_input {
class TastaturBeobachter;
}

namespace guided_input {

// The keyboard panel at the bottom of a typing exercise's window: the keyboard picture with the keys of
// the next character lit, a line that says them in words, and a notice when the desktop's keyboard
// layout is not the German one. Part of the exercise's window, so it never takes the focus from the
// input box and goes wherever the window goes, on every desktop.
class TastaturTafel : public QWidget {
    Q_OBJECT
public:
    explicit TastaturTafel(QWidget* parent);

    // The target of the current item, what is in the box now, and how much of the target to show.
    void eingabeGeaendert(const QString& ziel, const QString& eingabe, Loesung loesung = Loesung::Vorlage);

    TastaturBild* bild() const { return bild_; }
    // The line under the picture: the next keys in words, or what to do next.
    const QString& satz() const { return satz_; }
    // The notice about the keyboard layout; empty while the layout is German or unknown.
    QString belegungsHinweis() const;

    // The panel's size for keys of the given height (device-independent pixels) at a width of at least
    // mindestBreite: the picture centred, the notice and the line wrapped to the width.
    QSize groesseFuer(double tastenHoehe, int mindestBreite) const;
    // Lays the panel out for keys of that height at its present width.
    void tastenHoeheSetzen(double tastenHoehe);
    double tastenHoehe() const { return tastenHoehe_; }

    // The keyboard as the desktop has it now: Caps Lock, the layout and its variant.
    const Tastaturlage& lage() const { return lage_; }
    // Takes the keyboard's state as given: the desktop's, as the panel hears of it where the platform tells
    // it; elsewhere the German layout with Caps Lock off is taken, and no notice shown.
    void lageUebernehmen(const Tastaturlage& lage);

Q_SIGNALS:
    void satzGeaendert(const QString& satz);
    // The notice has come, changed or gone; the panel's height changes with it.
    void belegungsHinweisGeaendert(const QString& hinweis);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void nachfuehren();
    void anordnen();
    int textHoehe(const QLabel* label, int breite) const;
    int zeilenHoehe() const;

    TastaturBeobachter* beobachter_;
    TastaturBild* bild_;
    QLabel* zeile_;
    QLabel* f2Hinweis_;
    QLabel* belegungsHinweis_;
    double tastenHoehe_ = 34;
    QString satz_;
    QString ziel_;
    QString eingabe_;
    Loesung loesung_ = Loesung::Vorlage;
    Tastaturlage lage_;
};

} // namespace guided_input
