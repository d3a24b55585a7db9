#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace guided_input {

// The keys of the main block of a German keyboard (105 keys, the German arrangement), row by row from
// the digit row down to the row of the space bar, each row from left to right.
// clang-format off
enum class Taste {
    // digit row
    Zirkumflex, Eins, Zwei, Drei, Vier, Fuenf, Sechs, Sieben, Acht, Neun, Null, Eszett, Akut, Ruecktaste,
    // top letter row
    Tabulator, Q, W, E, R, T, Z, U, I, O, P, Ue, Plus, Eingabe,
    // home row
    Feststell, A, S, D, F, G, H, J, K, L, Oe, Ae, Raute,
    // bottom letter row
    UmschaltLinks, Kleiner, Y, X, C, V, B, N, M, Komma, Punkt, Minus, UmschaltRechts,
    // row of the space bar
    StrgLinks, WindowsLinks, Alt, Leertaste, AltGr, WindowsRechts, Menue, StrgRechts,
};
// clang-format on

// The finger of the ten-finger system that presses a key; the thumbs share the keys beside the space
// bar, and the Windows and menu keys belong to no finger.
enum class Finger {
    KleinLinks,
    RingLinks,
    MittelLinks,
    ZeigeLinks,
    Daumen,
    ZeigeRechts,
    MittelRechts,
    RingRechts,
    KleinRechts,
    Keiner
};

// One key of the main block: what it is called, who presses it, and the signs printed on its cap.
struct TastenKappe {
    Taste taste;
    QString name; // for a screen reader: "Q", "Umschalttaste links", "Zirkumflex"
    Finger finger;
    QString unten;         // without a further key (a letter key: its small letter)
    QString oben;          // with Shift
    QString altGr;         // with Alt Gr, printed at the bottom right
    bool totUnten = false; // the sign comes only with the next key
    bool totOben = false;
};

// Every key of the main block, in the order of the enum.
const QList<TastenKappe>& tastenKappen();
const TastenKappe& kappe(Taste taste);

// Keys held down together: modifiers first, the key that types last.
using Anschlag = QList<Taste>;
// The strokes that type one character, one after another: one stroke for most signs, two for the
// signs of the dead keys ("^" is the circumflex key, then the space bar).
using Tastenfolge = QList<Anschlag>;

// The strokes that type a character on a German keyboard, or none when no key makes it. A sign of the
// second level is typed with the Shift key of the other hand.
std::optional<Tastenfolge> tastenFuer(QChar zeichen);

// The strokes in words: "Alt Gr und Q", "Zirkumflex, dann Leertaste".
QString inWorten(const Tastenfolge& folge);

// What the learner has to type next to get closer to the target.
struct NaechsterSchritt {
    // The first character at which the input stops being a beginning of the target; empty when the
    // input is complete, or when it runs on past the end of the target.
    std::optional<QChar> zeichen;
    bool eingabeFalsch = false;
    // The keys for that character; for an input past the end, the backspace key.
    Tastenfolge folge;
    // The same in words, for a screen reader and for the line under the picture.
    QString beschreibung;
};
NaechsterSchritt naechsterSchritt(const QString& ziel, const QString& eingabe);

// The desktop's keyboard layout as the X keyboard extension names it ("de", "us", "ch"): German and
// Austrian German share the keyboard; Swiss German does not.
bool istDeutscheBelegung(const QString& layout);
// The layout in plain German ("Englisch (USA)"), or the code itself in quotation marks.
QString belegungsName(const QString& layout);
// The notice for a layout that is not German: where the signs are and where to change it.
QString hinweisFremdeBelegung(const QString& layout);

} // namespace guided_input
