#pragma once

#include <guided_input/guided_input_rules.h>

#include <QStringList>

namespace zeichora {

// Where the letters and signs of the German keyboard are, and where spaces belong: short items to be
// typed exactly as shown, each with a hint (from Zeichora.txt). Adds the prompt above the shown item,
// which appears with the first item and stays.
class ZeichoraUebung {
public:
    explicit ZeichoraUebung(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt = {});

    guided_input::EingabeUebung& kurs() { return kurs_; }
    const guided_input::EingabeUebung& kurs() const { return kurs_; }
    // "Geben Sie folgenden Text ein:" is shown.
    bool aufforderungSichtbar() const { return kurs_.aufgabeNr() >= 0; }

    static QString anleitung();

private:
    guided_input::EingabeUebung kurs_;
};

} // namespace zeichora
