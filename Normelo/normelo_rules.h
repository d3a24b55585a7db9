#pragma once

#include <guided_input_rules.h>

namespace normelo {

// The written forms of DIN 5008: 24 phrases in words, each to be typed in its correct written form,
// with a hint and a button that reveals the solution.
class NormeloAblauf : public guided_input::Uebungsablauf {
public:
    explicit NormeloAblauf(guided_input::Aufrufe aufrufe = {});

    // "?": writes the solution into the box for the user to look at; "Weiter" then waits until the
    // user has repeated the input and typed it.
    void Aufdecken() override;

    static QString anleitung();
    static QStringList aufgabenstellung();
    static QStringList loesung();
    static QStringList hinweis();

protected:
    QList<guided_input::Aufgabe> tabelle() const override;
};

} // namespace normelo
