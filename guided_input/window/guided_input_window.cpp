#include <guided_input/guided_input_window.h>
#include <guided_input/tastatur_fenster.h>

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/colors.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>
#include <pultino/widgets/window_placement.h>

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>

namespace guided_input {

namespace {

// The room a button's frame and padding take from its width.
constexpr int kKnopfRand = 8;

QRect pxRect(const Platz& platz)
{
    return pultino::pxRect(platz.links, platz.oben, platz.breite, platz.hoehe);
}

// A face: its name, its picture, and what a screen reader says of it.
struct GesichtArt {
    QString name;
    QString bild;
    QString ansage;
    QString bedeutung;
};
const GesichtArt kLachen{QStringLiteral("lachen"), QStringLiteral(":/guided_input/lachen.svg"),
                         QStringLiteral("Lachendes Gesicht"), QStringLiteral("Eingabe richtig")};
const GesichtArt kTrauer{QStringLiteral("trauer"), QStringLiteral(":/guided_input/trauer.svg"),
                         QStringLiteral("Trauriges Gesicht"), QStringLiteral("Eingabe falsch")};
// The text box's name for a screen reader. Its description says what a sighted learner sees around it: that
// the input is wrong, what the program adds, the item to type and its hint.
const QString kEingabeName = QStringLiteral("Eingabe");
const QString kEingabeFalsch = QStringLiteral("Eingabe falsch");

// The multi-line box takes at most as many characters as a single-line box does. The box lays out a
// paragraph whole at every change, so a pasted megabyte without line breaks would make every key take
// half a second; anything this long is wrong against any text anyway.
constexpr int kHoechstlaenge = 32767;

class Textfeld : public QPlainTextEdit {
public:
    explicit Textfeld(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        // Five lines of the layout's font take exactly the box's inner height, and the box scrolls as soon
        // as a line touches its last pixel row: the text starts right under the top edge, and the view
        // reaches over the bottom edge, which is drawn again over it. A pixel to either side keeps the
        // text off the frame.
        document()->setDocumentMargin(0);
        setViewportMargins(1, 0, 1, -1);
        // The text wraps, so the box never needs to scroll sideways. A space typed at the end of a full
        // line hangs past the right edge, and following the cursor there would shift the view a few
        // pixels and cut the first letter off every line.
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
                [this] { horizontalScrollBar()->setRange(0, 0); });
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPlainTextEdit::paintEvent(event);
        QPainter painter(viewport());
        painter.translate(-viewport()->geometry().topLeft());
        drawFrame(&painter);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText())
            return;
        const qsizetype platz = kHoechstlaenge - (laenge() - textCursor().selectedText().size());
        if (platz > 0)
            textCursor().insertText(source->text().left(platz));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // A key writes its text unless Ctrl (without Alt, which AltGr brings on Windows) makes it a shortcut.
        const Qt::KeyboardModifiers mods = event->modifiers();
        const bool kurzbefehl = (mods & Qt::ControlModifier && !(mods & Qt::AltModifier)) || mods & Qt::MetaModifier;
        const bool fuegtEin = !kurzbefehl && !event->text().isEmpty() && event->text().at(0).isPrint();
        const bool fuegtZeileEin = !kurzbefehl && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
        if ((fuegtEin || fuegtZeileEin) && !textCursor().hasSelection() && laenge() >= kHoechstlaenge) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    // Characters in the box; the document counts one more for its closing paragraph mark.
    qsizetype laenge() const { return document()->characterCount() - 1; }
};

// A face, drawn from its SVG at the screen's pixel density so that it stays sharp at any scale. The
// picture is made at the first paint: the faces are hidden until the first check, so the window opens
// without drawing either.
class GesichtsBild : public QLabel {
public:
    GesichtsBild(const QString& bild, QWidget* parent)
        : QLabel(parent)
        , bild_(bild)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal dichte = devicePixelRatioF();
        if (gemalt_.isNull() || gemalt_.devicePixelRatio() != dichte || gemalt_.deviceIndependentSize() != size())
            gemalt_ = QIcon(bild_).pixmap(size(), dichte);
        QPainter(this).drawPixmap(rect(), gemalt_);
    }

private:
    QString bild_;
    QPixmap gemalt_;
};

// The two faces lie on top of each other; neither shows before the first check. A screen reader
// hears the face's name and what it means when it appears.
QLabel* makeFace(QWidget* parent, const GesichtArt& art, const Platz& platz)
{
    auto* face = new GesichtsBild(art.bild, parent);
    face->setObjectName(art.name);
    face->setGeometry(pxRect(platz));
    face->setAutoFillBackground(false);
    face->setAccessibleName(art.ansage);
    face->setAccessibleDescription(art.bedeutung);
    pultino::setAccessibleRole(face, QAccessible::Graphic);
    face->hide();
    return face;
}

} // namespace

// The shown text: in the layout's font wherever the text fits its box, else a pixel smaller at a time
// until it does, so that a long text can be read whole instead of losing its last line.
class Vorlage : public QLabel {
public:
    Vorlage(const QFont& font, QWidget* parent)
        : QLabel(parent)
        , schrift_(font)
    {
        setFont(font);
    }

    // Shows the text in the largest size that fits; false when it stands there already.
    bool zeige(const QString& text)
    {
        // The window copies the state after every key; the text and its size change only per item.
        if (gezeigt_ && text == text_)
            return false;
        gezeigt_ = true;
        text_ = text;
        pultino::setCaption(this, text);
        QFont font = schrift_;
        for (int px = schrift_.pixelSize(); px > kKleinsteSchrift && !passt(font); --px)
            font.setPixelSize(px - 1);
        if (font != this->font())
            setFont(font);
        return true;
    }

private:
    // Below this a text would be no easier to read than cut off.
    static constexpr int kKleinsteSchrift = 10;

    bool passt(const QFont& font) const
    {
        const QRect box = contentsRect();
        const QRect text = QFontMetrics(font, this)
                               .boundingRect(QRect(QPoint(0, 0), QSize(box.width(), QWIDGETSIZE_MAX)),
                                             int(alignment()) | Qt::TextWordWrap, this->text());
        return text.width() <= box.width() && text.height() <= box.height();
    }

    QFont schrift_;
    QString text_;
    bool gezeigt_ = false;
};

namespace {

// A caption too wide for its button wraps at word ends onto as many lines as the width needs, as the
// platform's command buttons do; Qt's buttons would cut it off.
QString umbrochen(const QString& caption, const QFont& font, int breite)
{
    const QFontMetrics fm(font);
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString probe = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (!zeile.isEmpty() && fm.horizontalAdvance(probe) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = probe;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen.join(u'\n');
}

Vorlage* makeVorlage(QWidget* parent, const Platz& platz, const QFont& font)
{
    auto* vorlage = new Vorlage(font, parent);
    vorlage->setObjectName(QStringLiteral("vorlage"));
    vorlage->setGeometry(pxRect(platz));
    pultino::applyLabelLook(vorlage, pultino::LabelLook{.font = font});
    return vorlage;
}

} // namespace

pultino::CommandButton* makeKnopf(QWidget* parent, const QString& name, const QString& caption, const Platz& platz,
                                  const QString& tipp, const QFont& font)
{
    auto* knopf = new pultino::CommandButton(caption, parent);
    knopf->setObjectName(name);
    knopf->setGeometry(pxRect(platz));
    knopf->setFont(font);
    knopf->setToolTip(tipp);
    // The caption itself stays one text, for the tests and for a screen reader.
    const QString gezeigt = umbrochen(caption, font, knopf->width() - kKnopfRand);
    if (gezeigt != caption) {
        knopf->setText(gezeigt);
        knopf->setProperty("caption", caption);
        knopf->setAccessibleName(caption);
    }
    return knopf;
}

EingabeFenster::EingabeFenster(const Gestalt& gestalt, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(gestalt.titel);
    if (!gestalt.symbol.isEmpty())
        setWindowIcon(pultino::pngIcon(gestalt.symbol));
    pultino::setBackColor(this, pultino::colors::kButtonFace);
    resize(pultino::pxSize(gestalt.breite, gestalt.hoehe));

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
        feld_ = new Textfeld(this);
        feld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        feld_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab moves on to the next control; Enter stays a line break, which the check then finds wrong.
        feld_->setTabChangesFocus(true);
        eingabe_ = feld_;
    } else {
        zeile_ = new QLineEdit(this);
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
    // The faces lie over the end of the count where a layout lets them reach into it.
    trauer_ = makeFace(this, kTrauer, gestalt.gesicht);
    lachen_ = makeFace(this, kLachen, gestalt.gesicht);
    wiederholenKnopf_ = makeKnopf(this, QStringLiteral("wiederholenKnopf"), gestalt.wiederholenText,
                                  gestalt.wiederholen, gestalt.wiederholenTipp, pultino::defaultFont());
    infoKnopf_ = makeKnopf(this, QStringLiteral("infoKnopf"), QStringLiteral("Info"), gestalt.info, gestalt.infoTipp,
                           gestalt.infoSchrift);

    setTabOrder(weiterKnopf_, eingabe_);
    setTabOrder(eingabe_, wiederholenKnopf_);
    setTabOrder(wiederholenKnopf_, infoKnopf_);
    verbinden();

    // F2 brings back the keyboard window that the learner has closed.
    auto* tastaturTaste = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(tastaturTaste, &QShortcut::activated, this, [this] {
        if (tastatur_)
            tastatur_->anzeigen();
    });
}

EingabeFenster::~EingabeFenster() = default;

QLabel* EingabeFenster::vorlage() const
{
    return vorlage_;
}

void EingabeFenster::anschliessen(EingabeUebung& kurs)
{
    kurs_ = &kurs;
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
        kurs_->weiter();
        zeigen();
    });
    connect(wiederholenKnopf_, &QPushButton::clicked, this, [this] {
        kurs_->wiederholen();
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
    if (zeigt_ || !kurs_)
        return;
    kurs_->eingabeGeaendert(eingabeText());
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
    const Ansicht& a = kurs_->ansicht();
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
    zusatzZeigen();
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
    weiterKnopf_->setText(a.knopfText);
    // The box's text changes only once the focus is where the operation put it: a screen reader follows
    // the focus into the box and reads the new item there, where a change of a box without the focus
    // would have taken it there silently.
    setzeEingabeText(a.eingabe);
    pultino::setForeColor(eingabe_, a.eingabeFarbe);
    zeigt_ = false;
    tastaturNachfuehren();
}

void EingabeFenster::tastaturNachfuehren()
{
    const int nr = kurs_->aufgabeNr();
    // Before the first "Start" there is nothing to type, and the window is not made, so that the
    // exercise opens as fast as without it. After the last item the program ends.
    if (nr < 0 || nr >= kurs_->aufgaben().size())
        return;
    const bool neu = !tastatur_;
    if (neu)
        tastatur_ = new TastaturFenster(this);
    tastatur_->eingabeGeaendert(kurs_->aufgabe().ziel, kurs_->ansicht().eingabe);
    if (neu)
        tastatur_->anzeigen();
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
