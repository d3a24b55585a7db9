#pragma once

#include <guided_input/guided_input_rules.h>
#include <guided_input/tastatur.h>

#include <pultino/widgets/screen_fit.h>

#include <QFont>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pultino {
class CommandButton;
}

namespace guided_input {

class Vorlage;
class TastaturTafel;

// A control's place in twips, relative to the window's client area.
struct Platz {
    double links = 0;
    double oben = 0;
    double breite = 0;
    double hoehe = 0;
};

// The places, fonts and captions of a guided input window: each program describes its own. The tool tips and captions
// that all three programs share are the defaults.
struct Gestalt {
    QString titel{};
    double breite = 0; // the client area, in twips
    double hoehe = 0;
    QString symbol{}; // the window icon, a PNG in the program's resources

    Platz vorlage{}; // the shown text
    QFont vorlageSchrift{};

    Platz eingabe{};
    QFont eingabeSchrift{};
    // A multi-line box wraps its text; it takes the size the shown text has, so that it wraps as the
    // text does and holds the whole of it.
    bool mehrzeilig = false;

    // The instruction, then each item's hint: a transparent label, if the window has one.
    std::optional<Platz> hinweis{};
    QFont hinweisSchrift{};

    Platz weiter{}; // "Start", then "Weiter"
    QString weiterTipp = QStringLiteral("nächste Aufgabe");
    Platz restAnzahl{};
    Platz gesicht{}; // both faces lie in the same place
    Platz wiederholen{};
    QString wiederholenText = QStringLiteral("Eingabe wiederholen");
    QString wiederholenTipp = QStringLiteral("Noch einmal üben!");
    Platz info{};
    QFont infoSchrift{};
    QString infoTipp = QStringLiteral("Informationen und rechtlicher Hinweis");
};

// The guided input window: the controls of a Gestalt at their places, every event forwarded to its
// operation of the course, and the course's view copied onto the controls afterwards. A program's
// window derives from it, gives it the course its rules own through kurs(), adds its own controls and
// copies its own fields in zusatzZeigen(). The window shows the course's starting state, takes the
// focus and centres itself when it is first shown, once every part of it is built.
class EingabeFenster : public QWidget {
    Q_OBJECT
public:
    explicit EingabeFenster(const Gestalt& gestalt, QWidget* parent = nullptr);
    ~EingabeFenster() override;

    virtual EingabeUebung& kurs() = 0;

    // The text box: a QLineEdit, or for a multi-line Gestalt a QPlainTextEdit.
    QWidget* eingabe() const { return eingabe_; }
    // The box's text exactly as typed, line breaks as "\n".
    QString eingabeText() const;
    // The keyboard panel below the exercise: made at the first "Start", none before.
    TastaturTafel* tastatur() const { return tastatur_; }
    // F2: hides the keyboard panel, or shows it again; the window shrinks and grows with it.
    void tastaturUmschalten();

protected:
    // Copies the course's view and then the program's own fields onto the controls.
    void zeigen();
    virtual void zusatzZeigen() {}
    // How much of the target the keyboard panel may show: all of it, key by key, by default.
    virtual Loesung tastaturLoesung() const { return Loesung::Vorlage; }
    // What the program adds to the input box's description for a screen reader; none by default.
    virtual QString zusatzBeschreibung() const { return {}; }
    // What a screen reader says after "Eingabe richtig" when an input is complete; none by default.
    virtual QString ergebnisAnsage() const { return {}; }
    // The outside world with its message box showing the window as it is when the message comes.
    pultino::Aussenwelt mitAnzeige(pultino::Aussenwelt welt);

    pultino::CommandButton* wiederholenKnopf() const { return wiederholenKnopf_; }
    pultino::CommandButton* infoKnopf() const { return infoKnopf_; }
    QLabel* vorlage() const;

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void verbinden();
    void fokusrahmenZeigen();
    void eingabeAenderung();
    void setzeEingabeText(const QString& text);
    void beschreibungZeigen(bool falsch);
    QWidget* fokusWidget(FokusZiel ziel) const;
    // The keyboard panel: made at the first "Start", then told of every change of the input.
    void tastaturNachfuehren();
    // What a screen reader hears at once: right and wrong with the keys, the keyboard's words on request,
    // its layout notice, the instruction with "Start".
    void rueckmeldungAnsagen(const Ansicht& a);
    void startAnleitungZeigen(const Ansicht& a);
    void tastenVorlesen();
    void belegungsHinweisAnsagen();
    // The keyboard's words for the next keys.
    QString tastenInWorten();
    QString fehlerAnsage();
    void tastaturZeigen(bool zeigen);
    // The keys' height: at least the input text's, more where the screen has room.
    double tastenHoehe() const;

    QSize uebungsGroesse_; // the exercise's own area, above the keyboard

    bool begonnen_ = false; // the starting state is shown
    Vorlage* vorlage_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* restAnzahl_ = nullptr;
    QLabel* lachen_ = nullptr;
    QLabel* trauer_ = nullptr;
    QLineEdit* zeile_ = nullptr;
    QPlainTextEdit* feld_ = nullptr;
    QWidget* eingabe_ = nullptr;
    pultino::CommandButton* weiterKnopf_ = nullptr;
    pultino::CommandButton* wiederholenKnopf_ = nullptr;
    pultino::CommandButton* infoKnopf_ = nullptr;

    TastaturTafel* tastatur_ = nullptr;

    int angewandterFokuswechsel_ = 0;
    bool zeigt_ = false;
    bool angesagtFalsch_ = false;
    QString angesagterBelegungsHinweis_; // the layout notice a screen reader has heard last
};

// The room a typing exercise's window needs on the screen with its client area in twips and the keyboard
// panel below it, whose keys are at least as tall as a line of the input box's font (points) is high.
constexpr pultino::WindowLayout mitTastatur(double breite, double hoehe, double eingabePunkte)
{
    // A line of Arial is about 1.15 of its size high; 20 twips to the point.
    const double taste = eingabePunkte * 20 * 1.15;
    // The panel's margins (8 pixels each side, 4 between its parts), its three lines of Arial 11 and the
    // line of the default font (8.25 points) about F2.
    const double raender = 3 * 8 * 15 + 3 * 11 * 20 * 1.2 + 8.25 * 20 * 1.3;
    return {breite, hoehe, false, 15 * taste + 2 * 8 * 15, 5 * taste + raender};
}

// A command button at its place in twips, named, with its caption, tool tip and font. A caption too
// wide for the button wraps at word ends onto as many lines as it needs, also when it changes.
pultino::CommandButton* makeKnopf(QWidget* parent, const QString& name, const QString& caption, const Platz& platz,
                                  const QString& tipp, const QFont& font);

} // namespace guided_input
