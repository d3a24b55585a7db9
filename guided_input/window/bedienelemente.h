#pragma once

// The controls the guided input window is built from besides Qt's own: the shown text, the multi-line
// input box, the faces and the buttons with wrapped captions. Private to the window library.

#include <guided_input/guided_input_window.h>

#include <QFont>
#include <QLabel>
#include <QRect>

class QLineEdit;
class QPlainTextEdit;

namespace guided_input {

// A control's place in pixels.
QRect pxRect(const Platz& platz);

// The shown text: in the font its Gestalt names wherever the text fits its box, else a pixel smaller at a time
// until it does, so that a long text can be read whole instead of losing its last line.
class Vorlage : public QLabel {
public:
    Vorlage(const QFont& font, QWidget* parent);

    // Shows the text in the largest size that fits; false when it stands there already.
    bool zeige(const QString& text);

private:
    // Below this a text would be no easier to read than cut off.
    static constexpr int kKleinsteSchrift = 10;

    bool passt(const QFont& font) const;

    QFont schrift_;
    QString text_;
    bool gezeigt_ = false;
};

Vorlage* makeVorlage(QWidget* parent, const Platz& platz, const QFont& font);

// The single-line input box: the focus coming back to it by Tab leaves what is typed unselected, with the
// caret at the end.
QLineEdit* makeEingabezeile(QWidget* parent);

// The multi-line input box: it wraps its text, never scrolls sideways and takes at most 32767
// characters.
QPlainTextEdit* makeTextfeld(QWidget* parent);

// The laughing or the sad face at its place, hidden. The two faces lie on top of each other; neither
// shows before the first check. A screen reader hears the face's name and what it means when it appears.
QLabel* makeGesicht(QWidget* parent, Gesicht gesicht, const Platz& platz);

// Writes a caption onto a button, wrapped where it is too wide. The caption itself stays one text
// (property "caption"), for the tests and, where it is wrapped, as the name a screen reader says, without a
// hyphen that only breaks a word over two lines ("Eingabe wieder- holen" is read "Eingabe wiederholen").
void beschriften(pultino::CommandButton* knopf, const QString& caption);

} // namespace guided_input
