#include "guided_input_window.h"

#include <application.h>
#include <colors.h>
#include <controls.h>
#include <fonts.h>
#include <icons.h>
#include <info_dialog.h>
#include <services.h>
#include <twips.h>

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace guided_input {

namespace {

const QString kNaechsteAufgabe = QStringLiteral("nächste Aufgabe");
const QString kNochEinmal = QStringLiteral("Noch einmal üben!");
const QString kInfoTipp = QStringLiteral("Informationen und rechtlicher Hinweis");
const QString kHinweiszeile = QStringLiteral("Pultino – freie Übungsprogramme, www.pultino.example");
// The room a button's frame and padding take from its width.
constexpr int kButtonRand = 8;
const QString kKontakt = QStringLiteral("Kontakt: kontakt@pultino.example");

// A face: its name in the layout, its picture, and what a screen reader says of it.
struct GesichtArt {
    QString name;
    QString bild;
    QString ansage;
    QString bedeutung;
};
const GesichtArt kLachen{QStringLiteral("Lachen"), QStringLiteral(":/guided_input/lachen.svg"),
                         QStringLiteral("Lachendes Gesicht"), QStringLiteral("Eingabe richtig")};
const GesichtArt kTrauer{QStringLiteral("Trauer"), QStringLiteral(":/guided_input/trauer.svg"),
                         QStringLiteral("Trauriges Gesicht"), QStringLiteral("Eingabe falsch")};
// The text box's name for a screen reader; its description is the item to type.
const QString kEingabeName = QStringLiteral("Eingabe");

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

pultino::CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                                   double top, double width, double height, const QString& toolTip,
                                   const QFont& font = pultino::defaultFont())
{
    auto* button = new pultino::CommandButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pultino::pxRect(left, top, width, height));
    button->setFont(font);
    button->setToolTip(toolTip);
    return button;
}

// A face, drawn from its SVG at the screen's pixel density so that it stays sharp at any scale. The
// picture is made at the first paint: the faces are hidden until the first check, so the window opens
// without drawing either.
class Gesicht : public QLabel {
public:
    Gesicht(const QString& bild, QWidget* parent)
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
QLabel* makeFace(QWidget* parent, const GesichtArt& art, double left, double top)
{
    auto* face = new Gesicht(art.bild, parent);
    face->setObjectName(art.name);
    face->setGeometry(pultino::pxRect(left, top, 480, 480));
    face->setAutoFillBackground(false);
    face->setAccessibleName(art.ansage);
    face->setAccessibleDescription(art.bedeutung);
    face->hide();
    return face;
}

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

pultino::LabelLook transparent(const QFont& font)
{
    pultino::LabelLook look;
    look.font = font;
    look.backColor.reset();
    return look;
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

    void zeige(const QString& text)
    {
        pultino::setCaption(this, text);
        QFont font = schrift_;
        for (int px = schrift_.pixelSize(); px > kKleinsteSchrift && !passt(font); --px)
            font.setPixelSize(px - 1);
        if (font != this->font())
            setFont(font);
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
};

Vorlage* makeVorlage(QWidget* parent, double left, double top, double width, double height, const QFont& font)
{
    auto* vorlage = new Vorlage(font, parent);
    vorlage->setObjectName(QStringLiteral("Anzeige"));
    vorlage->setGeometry(pultino::pxRect(left, top, width, height));
    pultino::applyLabelLook(vorlage, pultino::LabelLook{.font = font});
    return vorlage;
}

Form1::Form1(Gestalt gestalt, std::unique_ptr<Uebungsablauf> ablauf, QWidget* parent)
    : QWidget(parent)
    , gestalt_(gestalt)
    , ablauf_(std::move(ablauf))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/guided_input/input-keyboard-32.png")));
    pultino::setBackColor(this, pultino::colors::kButtonFace);

    if (gestalt_ == Gestalt::Texlauf)
        baueTexlauf();
    else
        baueZeichoraNormelo();
    verbinden();

    ablauf_->setAufrufe(Aufrufe{
        .meldung =
            [this](const QString& prompt, const QString& title) {
                // The window shows every step taken before the message while the message is open.
                zeigen();
                pultino::messageBox(prompt, title);
            },
        .beenden = [] { pultino::endProgram(); },
    });
    ablauf_->Form_Load();
    zeigen();
    // The first button in the tab order has the focus when the window opens, with its frame shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
    command1_->setFocus();
    pultino::centreOnScreen(this);
}

Form1::~Form1() = default;

void Form1::baueTexlauf()
{
    resize(pultino::pxSize(7890, 4080));
    const QFont arial12 = pultino::layoutFont(QStringLiteral("Arial"), 12);

    anzeige_ = makeVorlage(this, 120, 120, 7600, 1455, arial12);

    feld_ = new Textfeld(this);
    feld_->setObjectName(QStringLiteral("Eingabe"));
    feld_->setGeometry(pultino::pxRect(120, 1680, 7695, 1455));
    feld_->setFont(arial12);
    feld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    feld_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next control; Enter stays a line break, which the check then finds wrong.
    feld_->setTabChangesFocus(true);
    feld_->setEnabled(false);
    feld_->setAccessibleName(kEingabeName);
    eingabe_ = feld_;

    command1_ =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("Start"), 120, 3360, 1455, 375, kNaechsteAufgabe);
    anzahl_ = pultino::makeLabel(this, QStringLiteral("Anzahl"), QString(), 1800, 3360, 1455, 255);
    trauer_ = makeFace(this, kTrauer, 2640, 3240);
    lachen_ = makeFace(this, kLachen, 2640, 3240);
    zeit_ = pultino::makeLabel(this, QStringLiteral("Zeit"), QString(), 3360, 3360, 2175, 375);
    command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Eingabe wiederholen"), 5520, 3360, 1695,
                           375, kNochEinmal);
    command3_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Info"), 7320, 3360, 495, 375, kInfoTipp,
                           pultino::layoutFont(QStringLiteral("Arial"), 8.25));
    label1_ = pultino::makeLabel(this, QStringLiteral("Label1"), kHinweiszeile, 120, 3840, 6855, 255);
    label1_->setToolTip(kKontakt);

    setTabOrder(command1_, feld_);
    setTabOrder(feld_, command2_);
    setTabOrder(command2_, command3_);
}

void Form1::baueZeichoraNormelo()
{
    resize(pultino::pxSize(6600, 4305));
    const bool normelo = gestalt_ == Gestalt::Normelo;
    const QFont arial18 = pultino::layoutFont(QStringLiteral("Arial"), 18);

    label1_ = pultino::makeLabel(this, QStringLiteral("Label1"), QString(), 360, 240, 5175, 1815,
                                 transparent(pultino::layoutFont(QStringLiteral("Arial"), 12, true)));
    if (normelo) {
        anzeige_ = makeVorlage(this, 240, 1440, 5295, 1575, arial18);
        // The task box reaches up under the instruction; the instruction stays readable above it.
        label1_->raise();
        command4_ = makeButton(this, QStringLiteral("Command4"), QStringLiteral("?"), 5640, 240, 855, 735,
                               QStringLiteral("Lösung wird angezeigt. Klicken Sie danach auf Eingabe wiederholen!"),
                               pultino::layoutFont(QStringLiteral("Arial"), 15.75));
        // "?" alone tells a screen reader's user nothing.
        command4_->setAccessibleName(QStringLiteral("Lösung zeigen"));
    } else {
        label2_ = pultino::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Geben Sie folgenden Text ein:"),
                                     480, 2160, 2415, 375, transparent(pultino::defaultFont()));
        label2_->hide();
        anzeige_ = makeVorlage(this, 600, 2400, 4935, 615, arial18);
    }

    trauer_ = makeFace(this, kTrauer, 0, 3120);
    lachen_ = makeFace(this, kLachen, 0, 3120);

    zeile_ = new QLineEdit(this);
    zeile_->setObjectName(QStringLiteral("Eingabe"));
    zeile_->setGeometry(pultino::pxRect(480, 3120, 5055, 615));
    zeile_->setFont(pultino::layoutFont(QStringLiteral("Arial"), 21.75));
    zeile_->setEnabled(false);
    zeile_->setAccessibleName(kEingabeName);
    eingabe_ = zeile_;

    // The narrow button shows its caption on several lines; the caption itself stays one text.
    const QString wiederholen = QStringLiteral("Eingabe wieder- holen");
    command2_ = makeButton(this, QStringLiteral("Command2"), wiederholen, 5640, 3000, 855, 735, kNochEinmal);
    command2_->setText(umbrochen(wiederholen, command2_->font(), command2_->width() - kButtonRand));
    command2_->setProperty("caption", wiederholen);
    command2_->setAccessibleName(wiederholen);
    command1_ =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("Start"), 600, 3840, 1455, 375, kNaechsteAufgabe);
    anzahl_ = pultino::makeLabel(this, QStringLiteral("Anzahl"), QString(), 2400, 3840, 1695, 255);
    command3_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Info"), 5880, 3840, 495, 375, kInfoTipp,
                           pultino::layoutFont(QStringLiteral("Arial"), 8.25));

    setTabOrder(command1_, zeile_);
    setTabOrder(zeile_, command2_);
    setTabOrder(command2_, command3_);
    if (command4_)
        setTabOrder(command3_, command4_);
}

void Form1::verbinden()
{
    connect(command1_, &QPushButton::clicked, this, [this] {
        ablauf_->Naechste();
        zeigen();
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        ablauf_->Wiederholen();
        zeigen();
    });
    connect(command3_, &QPushButton::clicked, this, [] { pultino::showInfoDialog(); });
    if (command4_)
        connect(command4_, &QPushButton::clicked, this, [this] {
            ablauf_->Aufdecken();
            zeigen();
        });
    if (zeile_)
        connect(zeile_, &QLineEdit::textChanged, this, [this] { eingabeGeaendert(); });
    if (feld_)
        connect(feld_, &QPlainTextEdit::textChanged, this, [this] { eingabeGeaendert(); });
}

QString Form1::eingabeText() const
{
    if (zeile_)
        return zeile_->text();
    // Exactly what was typed: toPlainText() would pass a no-break space off as a space.
    QString text = feld_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void Form1::setzeEingabeText(const QString& text)
{
    if (eingabeText() == text)
        return;
    if (zeile_)
        zeile_->setText(text);
    else
        feld_->setPlainText(text);
}

void Form1::eingabeGeaendert()
{
    // The window writing the operation's own text back raises Change too; the operation has seen
    // that text already.
    if (zeigt_)
        return;
    ablauf_->Eingabe_Change(eingabeText());
    zeigen();
}

QWidget* Form1::fokusWidget(FokusZiel ziel) const
{
    switch (ziel) {
    case FokusZiel::Eingabe:
        return eingabe_;
    case FokusZiel::Command1:
        return command1_;
    case FokusZiel::Command2:
        return command2_;
    case FokusZiel::Keiner:
        break;
    }
    return nullptr;
}

void Form1::zeigen()
{
    const Ansicht& a = ablauf_->ansicht();
    zeigt_ = true;
    setWindowTitle(a.Form1_Caption);
    anzeige_->zeige(a.Anzeige_Caption);
    // The copy is typed in the size the text is shown in, so that it wraps as the text does and the
    // whole of it fits the box.
    if (feld_ && feld_->font() != anzeige_->font())
        feld_->setFont(anzeige_->font());
    eingabe_->setAccessibleDescription(anzeige_->text());
    if (gestalt_ != Gestalt::Texlauf)
        pultino::setCaption(label1_, a.Label1_Caption);
    if (label2_)
        label2_->setVisible(a.Label2_Visible);
    pultino::setCaption(anzahl_, a.Anzahl_Caption);
    if (zeit_)
        pultino::setCaption(zeit_, a.Zeit_Caption);

    setzeEingabeText(a.Eingabe_Text);
    pultino::setForeColor(eingabe_, a.Eingabe_ForeColor);
    eingabe_->setEnabled(a.Eingabe_Enabled);

    lachen_->setVisible(a.Lachen_Visible);
    trauer_->setVisible(a.Trauer_Visible);

    command1_->setText(a.Command1_Caption);
    command1_->setVisible(a.Command1_Visible);

    if (a.Fokuswechsel != angewandterFokuswechsel_) {
        angewandterFokuswechsel_ = a.Fokuswechsel;
        if (QWidget* ziel = fokusWidget(a.Fokus)) {
            // The style draws the focus frame only after a focus change from the keyboard; a beginner
            // must see where Return goes also when the exercise has moved the focus.
            setAttribute(Qt::WA_KeyboardFocusChange);
            ziel->setFocus(Qt::OtherFocusReason);
        }
    }
    zeigt_ = false;
}

} // namespace guided_input
