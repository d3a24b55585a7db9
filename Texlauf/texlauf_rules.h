#pragma once

#include <guided_input_rules.h>

#include <functional>

namespace texlauf {

// Copy typing: 21 texts to be typed exactly. Each attempt counts its errors, and its time turns the
// keystrokes the text needs into an estimate of keystrokes per minute.
class TexlaufAblauf : public guided_input::Uebungsablauf {
public:
    // Seconds on a clock that never turns back; attempts are timed by their true duration, also
    // across midnight.
    using Uhr = std::function<double()>;

    explicit TexlaufAblauf(guided_input::Aufrufe aufrufe = {}, Uhr uhr = {});

    void setUhr(Uhr uhr) { uhr_ = std::move(uhr); }
    const Uhr& uhr() const { return uhr_; }

    int Anschlaege() const { return anschlaege_; }
    int Fehler() const { return fehler_; }
    int Fehlerstatus() const { return fehlerstatus_; }
    double Anfang() const { return anfang_; }
    double Ende() const { return ende_; }

    // Counts the keystrokes of the current text and shows them in the window caption.
    void Anschlagzahl();

    // True for the characters that need Shift or AltGr on the German keyboard and count twice.
    static bool istZweitaste(int ansiCode);
    static int anschlaegeVon(const QString& text);
    // Keystrokes per minute, a multiple of 60; the attempt counts at least one whole second.
    static int bewertung(int anschlaege, double anfang, double ende);
    static QString zeitText(int proMinute);

protected:
    QList<guided_input::Aufgabe> tabelle() const override;
    QString startAnzeige() const override;
    bool mitHinweisen() const override { return false; }

    void nachLeerenBeiNaechste() override;
    void amEndeVonNaechste() override;
    void beiFalscherEingabe() override;
    void beiRichtigemAnfang() override;
    void vorWeiter() override;
    void nachFokusBeiWiederholen() override;

private:
    QString titelMitAnschlaegen() const;

    Uhr uhr_;
    int anschlaege_ = 0;
    int fehler_ = 0;
    int fehlerstatus_ = 0;
    double anfang_ = 0;
    double ende_ = 0;
};

} // namespace texlauf
