#pragma once

#include <guided_input/guided_input_rules.h>
#include <guided_input/tastatur.h>

namespace normelo {

// The written forms of DIN 5008: phrases in words, each to be typed in its correct written form, with
// the rule as a hint (from Normelo.txt). Adds the reveal of the solution.
class NormeloUebung : private guided_input::Zusatz {
public:
    explicit NormeloUebung(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt = {});

    guided_input::EingabeUebung& kurs() { return kurs_; }
    const guided_input::EingabeUebung& kurs() const { return kurs_; }

    // "?": writes the solution into the box for the learner to look at and puts the focus on
    // "Eingabe wiederholen". "Weiter" waits until the learner has repeated the input and typed it,
    // also on a following item; before the first item it does nothing.
    void loesungZeigen();
    bool loesungGezeigt() const { return loesungGezeigt_; }
    // How far the keyboard may show the solution: nothing of it before "?", which is for finding it by
    // the rule; after "?" the way to type it, and once the input is repeated, key by key.
    guided_input::Loesung tastaturLoesung() const;

    static QString anleitung();

private:
    void aufgabeBegonnen(const guided_input::Aufgabe&) override { loesungGesehen_ = false; }
    void geprueft(guided_input::Eingabestand) override {}
    void wiederholt() override { loesungGezeigt_ = false; }
    bool weiterZurueckhalten() const override { return loesungGezeigt_; }
    void ergebnisErgaenzen(pultino::Ergebnis& ergebnis) const override { ergebnis.loesungGezeigt = loesungGesehen_; }

    guided_input::EingabeUebung kurs_;
    bool loesungGezeigt_ = false;
    bool loesungGesehen_ = false; // "?" on the current item
};

} // namespace normelo
