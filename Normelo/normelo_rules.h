#pragma once

#include <guided_input/guided_input_rules.h>

namespace normelo {

// One task: the phrase in words that is shown, its written form under DIN 5008, and the rule.
struct Zeile {
    QString aufgabe;
    QString loesung;
    QString hinweis;
};

// The written forms of DIN 5008: 24 phrases in words, each to be typed in its correct written form,
// with a hint and the reveal of the solution.
class NormeloUebung {
public:
    explicit NormeloUebung(pultino::Aussenwelt welt = {});

    guided_input::EingabeUebung& kurs() { return kurs_; }
    const guided_input::EingabeUebung& kurs() const { return kurs_; }

    static QString anleitung();
    static QList<Zeile> tabelle();

private:
    guided_input::EingabeUebung kurs_;
};

} // namespace normelo
