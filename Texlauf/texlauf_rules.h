#pragma once

#include <guided_input/guided_input_rules.h>

namespace texlauf {

// Copy typing: texts to be typed exactly (from Texlauf.txt). Each attempt counts its errors, and its time
// turns the text's keystroke count (anschlaegeVon) into an estimate of keystrokes per minute. Adds the
// window title with the keystroke and error counts, and the rating.
class TexlaufUebung : private guided_input::Zusatz {
public:
    // Attempts are timed on the outside world's clock, which never turns back.
    TexlaufUebung(QList<guided_input::Aufgabe> texte, pultino::Aussenwelt welt);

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

    // The keystroke count is a contract: each text's figure in the window title ("Schreibtraining 320
    // Anschläge") and every rating rest on it, so it stays as it is. It weighs each character by its
    // Windows-1252 code: an ASCII sign that a German keyboard types with Shift or Alt Gr held down ("A",
    // "!", "@", "{") counts two, every other character one.
    // It is a weight, not the number of keys a learner presses; those are the key table's
    // (<guided_input/tastatur.h>). The two differ on purpose: a character above 127 counts one even where
    // the keyboard needs Shift or Alt Gr for it ("Ä", "§", "°", "€", "²", "µ"), and the dead-key signs "^"
    // and "`" count one although the space bar follows their key.
    // istZweitaste: whether the character of this Windows-1252 code counts two.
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
