#pragma once

#include <guided_input/guided_input_rules.h>

namespace texlauf {

// Copy typing: 21 texts to be typed exactly. Each attempt counts its errors, and its time turns the
// keystrokes the text needs into an estimate of keystrokes per minute. Adds the window title with the
// keystroke and error counts, and the rating.
class TexlaufUebung : private guided_input::Zusatz {
public:
    // Attempts are timed on the outside world's clock, which never turns back.
    explicit TexlaufUebung(pultino::Aussenwelt welt);

    guided_input::EingabeUebung& kurs() { return kurs_; }
    const guided_input::EingabeUebung& kurs() const { return kurs_; }

    const QString& fenstertitel() const { return fenstertitel_; }
    // The rating of the last completed attempt, empty until the first one.
    const QString& bewertungsText() const { return bewertungsText_; }
    int anschlaege() const { return anschlaege_; }
    int fehler() const { return fehler_; }
    // An error has been counted and the input has not been put right since.
    bool fehlerGezaehlt() const { return fehlerGezaehlt_; }
    double anfang() const { return anfang_; }
    double ende() const { return ende_; }

    // The characters that need Shift or AltGr on the German keyboard and count two keystrokes, by
    // their Windows-1252 code.
    static bool istZweitaste(int ansiCode);
    static int anschlaegeVon(const QString& text);
    // Keystrokes per minute, a multiple of 60; the attempt counts at least one whole second.
    static int bewertung(int anschlaege, double anfang, double ende);
    static QString zeitText(int proMinute);

private:
    void aufgabeBegonnen(const guided_input::Aufgabe& aufgabe) override;
    void geprueft(guided_input::Eingabestand stand) override;
    void wiederholt() override;
    void ergebnisErgaenzen(pultino::Ergebnis& ergebnis) const override;
    // A new attempt at the current text: no errors yet, the time runs from now.
    void versuchBeginnen();
    QString titelMitAnschlaegen() const;

    guided_input::EingabeUebung kurs_;
    std::function<double()> uhr_;
    QString fenstertitel_;
    QString bewertungsText_;
    int anschlaege_ = 0;
    int fehler_ = 0;
    bool fehlerGezaehlt_ = false;
    double anfang_ = 0;
    double ende_ = 0;
};

} // namespace texlauf
