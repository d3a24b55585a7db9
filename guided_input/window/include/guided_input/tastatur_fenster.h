#pragma once

#include <guided_input/tastatur_bild.h>

#include <QWidget>
#include <optional>

class QLabel;

namespace guided_input {

// A window of its own below the exercise window that shows the keyboard with the next key lit. It
// never takes the focus, so every key still goes into the exercise; it follows the exercise window
// when that is moved, and it closes with it. The learner may close it; F2 in the exercise brings it
// back.
class TastaturFenster : public QWidget {
    Q_OBJECT
public:
    // The exercise window is the parent: the keyboard window lives and ends with it.
    explicit TastaturFenster(QWidget* uebung);

    // The target of the current item and what is in the box now.
    void eingabeGeaendert(const QString& ziel, const QString& eingabe);
    // Shows the window at its place beside the exercise.
    void anzeigen();

    TastaturBild* bild() const { return bild_; }

    static QString titel();
    // The desktop's keyboard layout ("de", "us"), where the platform tells it.
    static std::optional<QString> desktopBelegung();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void platzieren();
    static QString zeile(const NaechsterSchritt& schritt);

    QWidget* uebung_;
    TastaturBild* bild_;
    QLabel* zeile_;
    QLabel* belegungsHinweis_;
    bool platziert_ = false;
    bool mitVersteckt_ = false; // hidden together with the exercise, to come back with it
};

// Where a window of the wished size (frame included) goes beside the exercise's frame within the free
// area of the screen: below it, else right of it, left of it, above it; never over it. Where no side has
// room for the whole window, the side with the most room gets it, made smaller in proportion.
QRect platzNeben(const QRect& frei, const QRect& uebung, const QSize& wunsch);

} // namespace guided_input
