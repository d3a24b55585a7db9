#pragma once

#include "zeichora_rules.h"

#include <guided_input/guided_input_window.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/screen_fit.h>

class QLabel;

namespace zeichora {

// The window's client area in twips and the keyboard panel it adds at "Start": the room the program fits
// to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse = guided_input::mitTastatur(6600, 4305, 21.75);

// The window of Zeichora: the guided input window at Zeichora's places, with the prompt above the item.
class ZeichoraFenster : public guided_input::EingabeFenster {
    Q_OBJECT
public:
    explicit ZeichoraFenster(QList<guided_input::Aufgabe> aufgaben,
                             pultino::Aussenwelt welt = pultino::plattformAussenwelt(), QWidget* parent = nullptr);

    const ZeichoraUebung& uebung() const { return uebung_; }
    guided_input::EingabeUebung& kurs() override { return uebung_.kurs(); }

private:
    void zusatzZeigen() override;

    ZeichoraUebung uebung_;
    QLabel* aufforderung_ = nullptr;
};

} // namespace zeichora
