#pragma once

#include <pultino/core/aussenwelt.h>

#include <QList>
#include <QString>

namespace guided_input {

// The controls an operation can move the focus to.
enum class FokusZiel { Keiner, Eingabe, Weiter, Wiederholen };

// The face beside the input box: none before the first check, then laughing or sad.
enum class Gesicht { Keins, Lachend, Traurig };

// Everything the course shows, one field per thing on the screen, so that the window only has to copy
// it and a test can read it after every step.
struct Ansicht {
    QString vorlage;            // the shown text
    QString hinweis;            // the instruction, then the hint of the current item
    QString restAnzahl;         // "...noch " and the number of items after the current one
    QString eingabe;            // the text in the input box
    bool eingabeFalsch = false; // no beginning of the target: the text shows in red
    bool eingabeBereit = false; // the box takes input
    Gesicht gesicht = Gesicht::Keins;
    QString knopfText = QStringLiteral("Start"); // "Start", then "Weiter"
    bool weiterSichtbar = false;

    // Where the last operation put the focus. The counter grows with every move, so the window moves
    // the focus only when an operation did, never because the user has put it elsewhere meanwhile.
    FokusZiel fokus = FokusZiel::Keiner;
    int fokuswechsel = 0;
};

// One item of the table: what is shown, what the input is compared with, and the hint (may be empty).
struct Aufgabe {
    QString vorlage;
    QString ziel;
    QString hinweis;
};

// What a program gives the course: its items and what shows before the first of them.
struct Kurs {
    QList<Aufgabe> aufgaben{};
    QString vorlageVorDemStart{};
    QString hinweisVorDemStart{};
};

// How a check found the input.
enum class Eingabestand {
    Anfang,      // a beginning of the target (the empty input included), not the whole of it
    Falsch,      // no beginning of the target
    Vollstaendig // the whole target, and "Weiter" shown for it
};

// What a program adds to the course. The course tells it at these steps what has happened; the
// program keeps its own fields and has no way to write the course's.
class Zusatz {
public:
    virtual ~Zusatz() = default;
    // "Start" or "Weiter" has shown a new item, with an empty box that has the focus.
    virtual void aufgabeBegonnen(const Aufgabe& aufgabe) = 0;
    // The input has been checked.
    virtual void geprueft(Eingabestand stand) = 0;
    // "Eingabe wiederholen" has emptied the box for a new attempt at the same item.
    virtual void wiederholt() = 0;
    // While this is true, a complete input shows no "Weiter" and does not take the focus there.
    virtual bool weiterZurueckhalten() const { return false; }
    // The item is done: the program adds its own fields to what is kept of it.
    virtual void ergebnisErgaenzen(pultino::Ergebnis& /*ergebnis*/) const {}
};

// The course of a guided input exercise: one item at a time, each change of the input checked
// against the item's target, "Weiter" once it is complete, a closing message after the last item.
class EingabeUebung {
public:
    // The additions are optional; the course does not own them.
    EingabeUebung(Kurs kurs, pultino::Aussenwelt welt, Zusatz* zusatz = nullptr);
    EingabeUebung(const EingabeUebung&) = delete;
    EingabeUebung& operator=(const EingabeUebung&) = delete;

    const Ansicht& ansicht() const { return ansicht_; }
    // −1 before the first "Start", then the index of the current item; it never passes the number of
    // items, as the program ends after the last one.
    int aufgabeNr() const { return aufgabeNr_; }
    const QList<Aufgabe>& aufgaben() const { return kurs_.aufgaben; }
    // The current item; only once an item has been started.
    const Aufgabe& aufgabe() const { return kurs_.aufgaben.at(aufgabeNr_); }

    // "Start", then "Weiter": the next item, or after the last one the closing message and the end.
    void weiter();
    // "Eingabe wiederholen": the same item with an empty box.
    void wiederholen();
    // The box's text has changed (typed, or set by an operation): checked, unless it is the text the
    // box already had.
    void eingabeGeaendert(const QString& text);

    // An item has been started and the program has not ended.
    bool aufgabeLaeuft() const;
    // Puts the focus on a control: for an operation a program adds.
    void fokusAuf(FokusZiel ziel);

    static QString abschlussMeldung();
    static QString abschlussTitel();

private:
    void pruefen(const QString& text);
    // Counts the keystrokes a change of the input brought, each against the target's character at its place.
    void tastenZaehlen(const QString& vorher, const QString& nachher);
    void zeichenZaehlen(const QString& erwartet, const QString& getippt);
    void ergebnisAbgeben();

    Kurs kurs_;
    pultino::Aussenwelt welt_;
    Zusatz* zusatz_;
    Ansicht ansicht_;
    int aufgabeNr_ = -1;

    // What is kept of the current item once its input is complete (the outside world's `ergebnis`):
    // its time, its wrong keystrokes (one per slip, as further keys after a wrong one only add to the
    // same mistake) and per expected character what was typed, over all attempts at the item.
    double aufgabeAnfang_ = 0;
    int fehlerInAufgabe_ = 0;
    QList<pultino::Zeichenzaehlung> zeichen_;
    bool ergebnisAbgegeben_ = false;
};

} // namespace guided_input
