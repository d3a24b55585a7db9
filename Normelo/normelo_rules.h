#pragma once

#include <guided_input/guided_input_rules.h>

namespace normelo {

// The written forms of DIN 5008: 24 phrases in words, each to be typed in its correct written form,
// with a hint. Adds the reveal of the solution.
class NormeloUebung : private guided_input::Zusatz {
public:
    explicit NormeloUebung(pultino::Aussenwelt welt = {});

    guided_input::EingabeUebung& kurs() { return kurs_; }
    const guided_input::EingabeUebung& kurs() const { return kurs_; }

    // "?": writes the solution into the box for the learner to look at and puts the focus on
    // "Eingabe wiederholen". "Weiter" waits until the learner has repeated the input and typed it,
    // also on a following item; before the first item it does nothing.
    void loesungZeigen();
    bool loesungGezeigt() const { return loesungGezeigt_; }

    static QString anleitung();
    // The 24 tasks: the phrase in words that is shown, its written form under DIN 5008 as the target,
    // and the rule as the hint.
    static QList<guided_input::Aufgabe> tabelle();

private:
    void aufgabeBegonnen(const guided_input::Aufgabe&) override { loesungInDieserAufgabe_ = false; }
    void geprueft(guided_input::Eingabestand) override {}
    void wiederholt() override { loesungGezeigt_ = false; }
    bool weiterZurueckhalten() const override { return loesungGezeigt_; }
    void ergebnisErgaenzen(pultino::Ergebnis& ergebnis) const override
    {
        ergebnis.loesungGezeigt = loesungInDieserAufgabe_;
    }

    guided_input::EingabeUebung kurs_;
    bool loesungGezeigt_ = false;
    // Shown at any time during the current item, also before a repeat.
    bool loesungInDieserAufgabe_ = false;
};

} // namespace normelo
