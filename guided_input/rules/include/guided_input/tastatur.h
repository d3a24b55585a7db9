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

// The keyboard as the desktop has it set now. Where the platform does not tell, the German layout with
// its dead keys and Caps Lock off.
struct Tastaturlage {
    QString belegung = QStringLiteral("de"); // the layout as the X keyboard extension names it: "de", "us"
    QString variante{};                      // its variant: empty for the standard one, "nodeadkeys"
    bool feststelltaste = false;             // Caps Lock is on
};

// The strokes that type a character on a German keyboard with the given variant and lock state, or none
// when no key makes it there. A sign of the second level is typed with the Shift key of the other hand;
// with Caps Lock on, a letter's capital comes without Shift and its small letter with it.
std::optional<Tastenfolge> tastenFuer(QChar zeichen, const Tastaturlage& lage = {});

// The strokes in words: "Alt Gr und Q", "Zirkumflex, dann Leertaste".
QString inWorten(const Tastenfolge& folge);

// How far the keyboard may show the target to the learner.
enum class Loesung {
    Vorlage,    // the target stands on the screen to be copied: its keys are lit one after another
    Verborgen,  // the learner is to find it by a rule: nothing of it is lit or named
    Aufgedeckt, // it stands in the box to be looked at, and is to be typed anew after the repeat
};

// What the learner has to do next to get closer to the target.
struct NaechsterSchritt {
    // The next character of the target to type, where the input is a beginning of it and the keyboard
    // may name it.
    std::optional<QChar> zeichen;
    bool eingabeFalsch = false;
    // While the input is wrong: how many characters the backspace key has to take away.
    qsizetype zuLoeschen = 0;
    // The keys to light: for that character, or the backspace key.
    Tastenfolge folge;
    // The keys in words, for a screen reader; empty when none are lit.
    QString beschreibung;
    // What the line under the keyboard says: the keys of the next character, or what to do.
    QString satz;
};
NaechsterSchritt naechsterSchritt(const QString& ziel, const QString& eingabe, const Tastaturlage& lage = {},
                                  Loesung loesung = Loesung::Vorlage);
// What a screen reader says after a wrong key, where the line under the keyboard shows only the way back:
// how many characters to delete, then the keys for the expected character (none while the solution is
// hidden). Empty while the input is a beginning of the target.
QString wegZurueckInWorten(const QString& ziel, const QString& eingabe, const Tastaturlage& lage = {},
                           Loesung loesung = Loesung::Vorlage);

// The desktop's keyboard layout as the X keyboard extension names it ("de", "us", "ch"): German and
// Austrian German share the keyboard; Swiss German does not.
bool istDeutscheBelegung(const QString& layout);
// The layout in plain German ("Englisch (USA)", "Deutsch (ohne Akzenttasten)"), or its code in quotation
// marks.
QString belegungsName(const QString& layout, const QString& variante = {});
// The notice for a layout that is not German: where the signs are and where to change it.
QString hinweisFremdeBelegung(const QString& layout);
// The notice above the keyboard for the layout in use: for a layout that is not German, or a German one
// whose accent keys type their signs at once; empty for the German layout as the keyboard shows it.
QString belegungsHinweis(const Tastaturlage& lage);

} // namespace guided_input
