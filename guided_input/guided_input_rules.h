#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace guided_input {

// The controls an operation can move the focus to.
enum class FokusZiel { Keiner, Eingabe, Command1, Command2 };

inline constexpr std::uint32_t kRot = 0x000000FF;
inline constexpr std::uint32_t kFensterText = 0x80000008;

// Everything the operations write into the window, one field per control property, so that the
// window only has to copy it and a test can read it after every step.
struct Ansicht {
    QString Form1_Caption;
    QString Anzeige_Caption;
    QString Label1_Caption;
    bool Label2_Visible = false;
    QString Anzahl_Caption;
    QString Eingabe_Text;
    std::uint32_t Eingabe_ForeColor = kFensterText;
    bool Eingabe_Enabled = false;
    bool Lachen_Visible = false;
    bool Trauer_Visible = false;
    QString Command1_Caption = QStringLiteral("Start");
    bool Command1_Visible = false;
    QString Zeit_Caption;

    // Where the last operation put the focus. The counter grows with every move, so the window moves
    // the focus only when an operation did, never because the user has put it elsewhere meanwhile.
    FokusZiel Fokus = FokusZiel::Keiner;
    int Fokuswechsel = 0;
};

// What the exercise needs from outside.
struct Aufrufe {
    std::function<void(const QString& prompt, const QString& title)> meldung; // returns once confirmed
    std::function<void()> beenden;                                            // ends the program
};

// One item of the table: what is shown, what the input is compared with, and the hint (if any).
struct Aufgabe {
    QString anzeige;
    QString ziel;
    QString hinweis;
};

// The shared course of the three typing exercises: one item at a time, each change of the input
// checked against the item's target, "Weiter" once it is complete, a closing message after the last.
// The programs plug their additions into the hooks below.
class Uebungsablauf {
public:
    explicit Uebungsablauf(Aufrufe aufrufe = {});
    virtual ~Uebungsablauf() = default;
    Uebungsablauf(const Uebungsablauf&) = delete;
    Uebungsablauf& operator=(const Uebungsablauf&) = delete;

    void setAufrufe(Aufrufe aufrufe) { aufrufe_ = std::move(aufrufe); }

    const Ansicht& ansicht() const { return a_; }
    int AufgabeNr() const { return aufgabeNr_; }
    int LoesungGezeigt() const { return loesungGezeigt_; }
    const QList<Aufgabe>& aufgaben() const { return aufgaben_; }

    void Form_Load();
    void Naechste();    // Command1: "Start", then "Weiter"
    void Wiederholen(); // Command2: "Eingabe wiederholen"
    // Command4 "?": only the DIN exercise reveals its solutions; elsewhere there is no such button.
    virtual void Aufdecken() {}

    // The input box's text has changed (typed, or set by an operation): check it, unless it is the
    // text the box already had.
    void Eingabe_Change(const QString& text);

    void Kontrolle(const QString& s);

    static QString abschlussMeldung();
    static QString abschlussTitel();

protected:
    // The table, filled at load in index order.
    virtual QList<Aufgabe> tabelle() const = 0;
    // What Anzeige shows before the first item.
    virtual QString startAnzeige() const { return {}; }
    virtual bool mitHinweisen() const { return true; }

    // Hooks for the additions of a program, called at the named steps.
    virtual void nachLeerenBeiNaechste() {}
    virtual void amEndeVonNaechste() {}
    virtual void beiFalscherEingabe() {}
    virtual void beiRichtigemAnfang() {}
    virtual void vorWeiter() {}
    virtual void nachFokusBeiWiederholen() {}

    // Sets the input text as code does: a real change runs Kontrolle before the caller goes on.
    void eingabeSetzen(const QString& text);
    void fokusAuf(FokusZiel ziel);
    const Aufgabe& aktuelleAufgabe() const { return aufgaben_.at(aufgabeNr_); }

    Ansicht a_;
    int aufgabeNr_ = -1;
    int loesungGezeigt_ = 0;

private:
    QList<Aufgabe> aufgaben_;
    Aufrufe aufrufe_;
};

} // namespace guided_input
