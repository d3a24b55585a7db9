#include <guided_input/guided_input_window.h>

#include "bedienelemente.h"

#include <guided_input/tastatur.h>
#include <guided_input/tastatur_tafel.h>

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/ansage.h>
#include <pultino/widgets/colors.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>
#include <pultino/widgets/window_placement.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <cmath>

namespace guided_input {

namespace {

// The text box's name for a screen reader. Its description says what a sighted learner sees around it: that
// the input is wrong, what the program adds, the item to type and its hint.
const QString kEingabeName = QStringLiteral("Eingabe");
const QString kEingabeFalsch = QStringLiteral("Eingabe falsch");
const QString kEingabeRichtig = QStringLiteral("Eingabe richtig");

// The key that has a screen reader say the keys for the next character, as the keyboard window shows them.
// Orca, the desktop and the window leave it free.
constexpr Qt::Key kTastenVorlesen = Qt::Key_F3;

} // namespace

EingabeFenster::EingabeFenster(const Gestalt& gestalt, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(gestalt.titel);
    if (!gestalt.symbol.isEmpty())
        setWindowIcon(pultino::pngIcon(gestalt.symbol));
    pultino::setBackColor(this, pultino::colors::kButtonFace);
    uebungsGroesse_ = pultino::pxSize(gestalt.breite, gestalt.hoehe);
    resize(uebungsGroesse_);

    if (gestalt.hinweis) {
        pultino::LabelLook look{.font = gestalt.hinweisSchrift};
        look.backColor.reset();
        hinweis_ = pultino::makeLabel(this, QStringLiteral("hinweis"), QString(), gestalt.hinweis->links,
                                      gestalt.hinweis->oben, gestalt.hinweis->breite, gestalt.hinweis->hoehe, look);
    }
    vorlage_ = makeVorlage(this, gestalt.vorlage, gestalt.vorlageSchrift);
    // Where the shown text reaches up under the instruction, the instruction stays readable above it.
    if (hinweis_)
        hinweis_->raise();

    if (gestalt.mehrzeilig) {
        feld_ = makeTextfeld(this);
        feld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        feld_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab moves on to the next control; Enter stays a line break, which the check then finds wrong.
        feld_->setTabChangesFocus(true);
        eingabe_ = feld_;
    } else {
        zeile_ = makeEingabezeile(this);
        // The caret has its place before the box can take the focus: the box would report its first
        // placing as a move, ahead of its focus, and a screen reader would then follow it there silently.
        zeile_->setCursorPosition(0);
        eingabe_ = zeile_;
    }
    eingabe_->setObjectName(QStringLiteral("eingabe"));
    eingabe_->setGeometry(pxRect(gestalt.eingabe));
    eingabe_->setFont(gestalt.eingabeSchrift);
    eingabe_->setEnabled(false);
    eingabe_->setAccessibleName(kEingabeName);

    weiterKnopf_ = makeKnopf(this, QStringLiteral("weiterKnopf"), QStringLiteral("Start"), gestalt.weiter,
                             gestalt.weiterTipp, pultino::defaultFont());
    restAnzahl_ = pultino::makeLabel(this, QStringLiteral("restAnzahl"), QString(), gestalt.restAnzahl.links,
                                     gestalt.restAnzahl.oben, gestalt.restAnzahl.breite, gestalt.restAnzahl.hoehe);
    // The faces lie over the end of the count where their places reach into it.
    trauer_ = makeGesicht(this, Gesicht::Traurig, gestalt.gesicht);
    lachen_ = makeGesicht(this, Gesicht::Lachend, gestalt.gesicht);
    wiederholenKnopf_ = makeKnopf(this, QStringLiteral("wiederholenKnopf"), gestalt.wiederholenText,
                                  gestalt.wiederholen, gestalt.wiederholenTipp, pultino::defaultFont());
    infoKnopf_ = makeKnopf(this, QStringLiteral("infoKnopf"), QStringLiteral("Info"), gestalt.info, gestalt.infoTipp,
                           gestalt.infoSchrift);

    setTabOrder(weiterKnopf_, eingabe_);
    setTabOrder(eingabe_, wiederholenKnopf_);
    setTabOrder(wiederholenKnopf_, infoKnopf_);
    verbinden();

    auto* tastaturTaste = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(tastaturTaste, &QShortcut::activated, this, &EingabeFenster::tastaturUmschalten);
    auto* vorleseTaste = new QShortcut(QKeySequence(kTastenVorlesen), this);
    connect(vorleseTaste, &QShortcut::activated, this, &EingabeFenster::tastenVorlesen);
}

EingabeFenster::~EingabeFenster() = default;

QLabel* EingabeFenster::vorlage() const
{
    return vorlage_;
}

void EingabeFenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (begonnen_)
        return;
    begonnen_ = true;
    // A window of its own, not a part of one, so that a screen reader reads its title. Qt tells a screen
    // reader about an object by its class, which is the program's own only now that it is built.
    pultino::setAccessibleRole(this, QAccessible::Window);
    zeigen();
    // The first button in the tab order has the focus when the window opens, with its frame shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
    weiterKnopf_->setFocus();
    pultino::centreOnScreen(this);
}

void EingabeFenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt gives the focus back to its widget after the window's activation events and counts that as
    // no focus change from the keyboard, which hides the focus frame: on opening, and whenever the
    // learner comes back from another window, "Start" or "Weiter" would look unfocused while Return
    // still presses it. The frame is shown again once the activation is through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(this, &EingabeFenster::fokusrahmenZeigen, Qt::QueuedConnection);
}

void EingabeFenster::fokusrahmenZeigen()
{
    if (!isActiveWindow())
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* fokus = focusWidget())
        fokus->update();
}

pultino::Aussenwelt EingabeFenster::mitAnzeige(pultino::Aussenwelt welt)
{
    return pultino::zeigenVorMeldung(std::move(welt), [this] { zeigen(); });
}

void EingabeFenster::verbinden()
{
    connect(weiterKnopf_, &QPushButton::clicked, this, [this] {
        kurs().weiter();
        zeigen();
    });
    connect(wiederholenKnopf_, &QPushButton::clicked, this, [this] {
        kurs().wiederholen();
        zeigen();
    });
    connect(infoKnopf_, &QPushButton::clicked, this, [] { pultino::showInfoDialog(); });
    if (zeile_)
        connect(zeile_, &QLineEdit::textChanged, this, [this] { eingabeAenderung(); });
    if (feld_)
        connect(feld_, &QPlainTextEdit::textChanged, this, [this] { eingabeAenderung(); });
}

QString EingabeFenster::eingabeText() const
{
    if (zeile_)
        return zeile_->text();
    // Exactly what was typed: toPlainText() would pass a no-break space off as a space.
    QString text = feld_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void EingabeFenster::setzeEingabeText(const QString& text)
{
    if (eingabeText() == text)
        return;
    if (zeile_)
        zeile_->setText(text);
    else
        feld_->setPlainText(text);
}

void EingabeFenster::eingabeAenderung()
{
    // The window writing the operation's own text back into the box raises textChanged too; the
    // operation has seen that text already.
    if (zeigt_ || !begonnen_)
        return;
    kurs().eingabeGeaendert(eingabeText());
    zeigen();
}

QWidget* EingabeFenster::fokusWidget(FokusZiel ziel) const
{
    switch (ziel) {
    case FokusZiel::Eingabe:
        return eingabe_;
    case FokusZiel::Weiter:
        return weiterKnopf_;
    case FokusZiel::Wiederholen:
        return wiederholenKnopf_;
    case FokusZiel::Keiner:
        break;
    }
    return nullptr;
}

void EingabeFenster::zeigen()
{
    const Ansicht& a = kurs().ansicht();
    zeigt_ = true;
    // The copy is typed in the size the text is shown in, so that it wraps as the text does and the whole
    // of it fits the box.
    if (vorlage_->zeige(a.vorlage) && feld_ && feld_->font() != vorlage_->font())
        feld_->setFont(vorlage_->font());
    if (hinweis_)
        pultino::setCaption(hinweis_, a.hinweis);
    pultino::setCaption(restAnzahl_, a.restAnzahl);
    eingabe_->setEnabled(a.eingabeBereit);

    lachen_->setVisible(a.gesicht == Gesicht::Lachend);
    trauer_->setVisible(a.gesicht == Gesicht::Traurig);
    if (a.weiterSichtbar)
        weiterKnopf_->show();
    rueckmeldungAnsagen(a);
    zusatzZeigen();
    startAnleitungZeigen(a);
    // The description is ready before the focus comes, so that a screen reader reads the new item with it.
    beschreibungZeigen(a.gesicht == Gesicht::Traurig);

    // The focus moves where the operation put it before "Start" or "Weiter" disappears: Qt would pass the
    // focus of a hidden button on by itself, as if by Tab, and the box would select its old text first.
    if (a.fokuswechsel != angewandterFokuswechsel_) {
        angewandterFokuswechsel_ = a.fokuswechsel;
        if (QWidget* ziel = fokusWidget(a.fokus)) {
            // The style draws the focus frame only after a focus change from the keyboard; a beginner
            // must see where Return goes also when the exercise has moved the focus.
            setAttribute(Qt::WA_KeyboardFocusChange);
            ziel->setFocus(Qt::OtherFocusReason);
        }
    }
    weiterKnopf_->setVisible(a.weiterSichtbar);
    // "Start" becomes "Weiter" once it has passed the focus on, so that a screen reader does not read the
    // new caption out as the button leaves.
    if (weiterKnopf_->property("caption").toString() != a.knopfText)
        beschriften(weiterKnopf_, a.knopfText);
    // The box's text changes only once the focus is where the operation put it: a screen reader follows
    // the focus into the box and reads the new item there, where a change of a box without the focus
    // would have taken it there silently.
    setzeEingabeText(a.eingabe);
    pultino::setForeColor(eingabe_, a.eingabeFalsch ? pultino::colors::kRed : pultino::colors::kWindowText);
    zeigt_ = false;
    tastaturNachfuehren();
}

void EingabeFenster::tastaturNachfuehren()
{
    // Before the first "Start" there is nothing to type, and the panel is not made, so that the
    // exercise opens as fast as without it. After the last item the program ends.
    if (!kurs().aufgabeLaeuft())
        return;
    const bool neu = !tastatur_;
    if (neu) {
        tastatur_ = new TastaturTafel(this);
        // A notice about the layout that comes or goes changes the panel's height.
        connect(tastatur_, &TastaturTafel::belegungsHinweisGeaendert, this, [this] {
            if (tastatur_->isVisible())
                tastaturZeigen(true);
            belegungsHinweisAnsagen();
        });
    }
    tastatur_->eingabeGeaendert(kurs().aufgabe().ziel, kurs().ansicht().eingabe, tastaturLoesung());
    if (neu)
        if (neu) {
            tastaturZeigen(true);
            belegungsHinweisAnsagen();
        }
}

QString EingabeFenster::tastenInWorten()
{
    // What the keyboard panel says under its picture: the way back after a mistake, the next keys, or
    // what to do next; Normelo's solution stays hidden there until it is asked for.
    if (tastatur_)
        return tastatur_->satz();
    return naechsterSchritt(kurs().aufgabe().ziel, kurs().ansicht().eingabe, {}, tastaturLoesung()).satz;
}

QString EingabeFenster::fehlerAnsage()
{
    return kEingabeFalsch + QStringLiteral(". ") +
           wegZurueckInWorten(kurs().aufgabe().ziel, kurs().ansicht().eingabe,
                              tastatur_ ? tastatur_->lage() : Tastaturlage{}, tastaturLoesung());
}

void EingabeFenster::belegungsHinweisAnsagen()
{
    // The panel shows a notice on a layout that is not German; a screen reader hears each notice once.
    const QString hinweis = tastatur_ ? tastatur_->belegungsHinweis() : QString();
    if (!hinweis.isEmpty() && hinweis != angesagterBelegungsHinweis_)
        pultino::ansagen(this, hinweis);
    angesagterBelegungsHinweis_ = hinweis;
}

void EingabeFenster::tastenVorlesen()
{
    if (kurs().aufgabeLaeuft())
        pultino::ansagen(this, tastenInWorten());
}

void EingabeFenster::rueckmeldungAnsagen(const Ansicht& a)
{
    // Once per change from right to wrong, not at every further wrong key, with the way back.
    if (a.eingabeFalsch != angesagtFalsch_) {
        angesagtFalsch_ = a.eingabeFalsch;
        if (a.eingabeFalsch)
            pultino::ansagen(this, fehlerAnsage());
    }
    // A complete input moves the focus to "Weiter": said before the screen reader reads the button.
    if (a.fokuswechsel != angewandterFokuswechsel_ && a.fokus == FokusZiel::Weiter) {
        const QString ergebnis = ergebnisAnsage();
        pultino::ansagen(this,
                         ergebnis.isEmpty() ? kEingabeRichtig : kEingabeRichtig + QStringLiteral(". ") + ergebnis);
    }
}

void EingabeFenster::startAnleitungZeigen(const Ansicht& a)
{
    // Before the first item the instruction is the description of "Start", which has the focus when the
    // window opens: a screen reader reads it with the button. After that the tool tip describes it again.
    QStringList anleitung;
    if (kurs().aufgabeNr() < 0)
        anleitung << a.hinweis << a.vorlage;
    anleitung.removeAll(QString());
    if (weiterKnopf_->accessibleDescription() != anleitung.join(u' '))
        weiterKnopf_->setAccessibleDescription(anleitung.join(u' '));
}

void EingabeFenster::tastaturUmschalten()
{
    if (tastatur_)
        tastaturZeigen(tastatur_->isHidden());
}

void EingabeFenster::tastaturZeigen(bool zeigen)
{
    if (!zeigen) {
        tastatur_->hide();
        resize(uebungsGroesse_);
        return;
    }
    const double taste = tastenHoehe();
    const QSize tafel = tastatur_->groesseFuer(taste, uebungsGroesse_.width());
    tastatur_->setGeometry(0, uebungsGroesse_.height(), tafel.width(), tafel.height());
    tastatur_->tastenHoeheSetzen(taste);
    tastatur_->show();
    resize(tafel.width(), uebungsGroesse_.height() + tafel.height());
    // Grown downwards, the window may reach past the screen's edge: it moves up and left as far as it
    // must. Where the compositor places the windows (Wayland), it sees to that itself.
    if (const QScreen* bildschirm = screen(); bildschirm && !pultino::onWayland() && isVisible()) {
        const QRect frei = bildschirm->availableGeometry();
        const QMargins rahmen(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                              frameGeometry().right() - geometry().right(),
                              frameGeometry().bottom() - geometry().bottom());
        QRect ziel(frameGeometry().topLeft(), size().grownBy(rahmen));
        ziel.moveRight(std::min(ziel.right(), frei.right()));
        ziel.moveBottom(std::min(ziel.bottom(), frei.bottom()));
        ziel.moveLeft(std::max(ziel.left(), frei.left()));
        ziel.moveTop(std::max(ziel.top(), frei.top()));
        if (ziel.topLeft() != frameGeometry().topLeft())
            move(ziel.topLeft());
    }
}

double EingabeFenster::tastenHoehe() const
{
    // Keys at least as tall as the input text is high, so that their captions read as easily; larger,
    // up to a keyboard somewhat wider than the exercise, where the screen has room for it.
    const double text = QFontMetricsF(eingabe_->font()).height();
    double mindestens = text;
    double taste = std::max(text * 1.3, uebungsGroesse_.width() / 15.0 * 1.4);
    if (const QScreen* bildschirm = screen()) {
        const QSize frei = bildschirm->availableGeometry().size().shrunkBy(pultino::kFrameAllowance);
        const int ohneBild = tastatur_->groesseFuer(0, uebungsGroesse_.width()).height();
        const double raum =
            std::min((frei.width() - 16) / 15.0, (frei.height() - uebungsGroesse_.height() - ohneBild) / 5.0);
        taste = std::min(taste, raum);
        // The layout fits the screen with the keyboard alone; a notice about the keyboard's layout above
        // it, which the learner is to read first, makes the keys smaller for as long as it is there.
        if (!tastatur_->belegungsHinweis().isEmpty())
            mindestens = std::min(mindestens, std::max(raum, mindestens / 2));
    }
    // Whole pixels, so that the keys' edges stay sharp.
    return std::max(std::ceil(mindestens), std::floor(taste));
}

void EingabeFenster::beschreibungZeigen(bool falsch)
{
    QStringList teile;
    if (falsch)
        teile << kEingabeFalsch;
    teile << zusatzBeschreibung() << vorlage_->text();
    if (hinweis_)
        teile << hinweis_->text();
    teile.removeAll(QString());
    const QString beschreibung = teile.join(u'\n');
    // Each change reaches a screen reader, which reads it out while the box has the focus.
    if (eingabe_->accessibleDescription() != beschreibung)
        eingabe_->setAccessibleDescription(beschreibung);
}

} // namespace guided_input
