#pragma once

#include "texlauf_rules.h"

#include <guided_input/guided_input_window.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/screen_fit.h>

class QLabel;

namespace texlauf {

// The window's client area in twips and the keyboard panel it adds at "Start": the room the program fits
// to the screen.
inline constexpr pultino::WindowLayout kFensterGroesse = guided_input::mitTastatur(7890, 4080, 12);

// The window of Texlauf: the guided input window at Texlauf's places, with the rating, the counts in the
// window title and the maker's notice line.
class TexlaufFenster : public guided_input::EingabeFenster {
    Q_OBJECT
public:
    explicit TexlaufFenster(QList<guided_input::Aufgabe> aufgaben,
                            pultino::Aussenwelt welt = pultino::plattformAussenwelt(), QWidget* parent = nullptr);

    const TexlaufUebung& uebung() const { return uebung_; }
    guided_input::EingabeUebung& kurs() override { return uebung_.kurs(); }

private:
    void zusatzZeigen() override;
    QString zusatzBeschreibung() const override;
    QString ergebnisAnsage() const override;
    QString fehlerText() const;

    TexlaufUebung uebung_;
    QLabel* zeit_ = nullptr;
    int angesagteFehler_ = 0;
};

} // namespace texlauf
