#pragma once

#include "normelo_rules.h"

#include <guided_input/guided_input_window.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/screen_fit.h>

namespace normelo {

// The window's client area in twips and the keyboard panel it adds at "Start": the room the program fits
// to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse = guided_input::mitTastatur(6600, 4305, 21.75);

// The window of Normelo: the guided input window at Normelo's places, with the "?" button that reveals the
// solution.
class NormeloFenster : public guided_input::EingabeFenster {
    Q_OBJECT
public:
    explicit NormeloFenster(QList<guided_input::Aufgabe> aufgaben,
                            pultino::Aussenwelt welt = pultino::plattformAussenwelt(), QWidget* parent = nullptr);

    const NormeloUebung& uebung() const { return uebung_; }
    guided_input::EingabeUebung& kurs() override { return uebung_.kurs(); }

protected:
    guided_input::Loesung tastaturLoesung() const override { return uebung_.tastaturLoesung(); }

private:
    NormeloUebung uebung_;
};

} // namespace normelo
