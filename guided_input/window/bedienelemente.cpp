#include "bedienelemente.h"

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/twips.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>

namespace guided_input {

namespace {

// The room a button's frame and padding take from its width.
constexpr int kKnopfRand = 8;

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

// The multi-line box takes at most as many characters as a single-line box does. The box lays out a
// paragraph whole at every change, so a pasted megabyte without line breaks would make every key take
// half a second; anything this long is wrong against any text anyway.
constexpr int kHoechstlaenge = 32767;

class Textfeld : public QPlainTextEdit {
public:
    explicit Textfeld(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        // Five lines of the shown text's font take exactly the box's inner height, and the box scrolls as soon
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

// A caption too wide for its button wraps at word ends onto as many lines as the width needs ("Eingabe
// wieder- holen" on two lines); Qt's buttons would cut it off.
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

// The caption as it reads aloud: a hyphen that only breaks a word over two lines ("wieder- holen") goes.
// One before "und", "oder" or "bis" stands for a word left out ("Ein- und Ausgabe") and stays.
QString vorgelesen(const QString& caption)
{
    static const QRegularExpression trennung(QStringLiteral("(\\p{L})- (?!(?:und|oder|bis)\\b)(\\p{Ll})"));
    return QString(caption).replace(trennung, QStringLiteral("\\1\\2"));
}

// A single-line input box that keeps what is typed when the focus comes back to it: Qt's box selects all
// of its text when Tab brings the focus, and the next key would replace it. The caret goes to the end,
// where the learner goes on typing.
class Eingabezeile : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const Qt::FocusReason grund = event->reason();
        if (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason && grund != Qt::ShortcutFocusReason) {
            QLineEdit::focusInEvent(event);
            return;
        }
        QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&ohneAuswahl);
        end(false);
    }
};

} // namespace

QRect pxRect(const Platz& platz)
{
    return pultino::pxRect(platz.links, platz.oben, platz.breite, platz.hoehe);
}

Vorlage::Vorlage(const QFont& font, QWidget* parent)
    : QLabel(parent)
    , schrift_(font)
{
    setFont(font);
}

bool Vorlage::zeige(const QString& text)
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

bool Vorlage::passt(const QFont& font) const
{
    const QRect box = contentsRect();
    const QRect text = QFontMetrics(font, this)
                           .boundingRect(QRect(QPoint(0, 0), QSize(box.width(), QWIDGETSIZE_MAX)),
                                         int(alignment()) | Qt::TextWordWrap, this->text());
    return text.width() <= box.width() && text.height() <= box.height();
}

Vorlage* makeVorlage(QWidget* parent, const Platz& platz, const QFont& font)
{
    auto* vorlage = new Vorlage(font, parent);
    vorlage->setObjectName(QStringLiteral("vorlage"));
    vorlage->setGeometry(pxRect(platz));
    pultino::applyLabelLook(vorlage, pultino::LabelLook{.font = font});
    return vorlage;
}

QLineEdit* makeEingabezeile(QWidget* parent)
{
    return new Eingabezeile(parent);
}

QPlainTextEdit* makeTextfeld(QWidget* parent)
{
    return new Textfeld(parent);
}

QLabel* makeGesicht(QWidget* parent, Gesicht gesicht, const Platz& platz)
{
    const GesichtArt& art = gesicht == Gesicht::Lachend ? kLachen : kTrauer;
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

void beschriften(pultino::CommandButton* knopf, const QString& caption)
{
    const QString vorher = knopf->property("caption").toString();
    const QString gezeigt = umbrochen(caption, knopf->font(), knopf->width() - kKnopfRand);
    knopf->setText(gezeigt);
    knopf->setProperty("caption", caption);
    const QString name = vorgelesen(caption);
    if (gezeigt != name)
        knopf->setAccessibleName(name);
    else if (!vorher.isEmpty() && knopf->accessibleName() == vorgelesen(vorher))
        knopf->setAccessibleName(QString());
}

pultino::CommandButton* makeKnopf(QWidget* parent, const QString& name, const QString& caption, const Platz& platz,
                                  const QString& tipp, const QFont& font)
{
    auto* knopf = new pultino::CommandButton(QString(), parent);
    knopf->setObjectName(name);
    knopf->setGeometry(pxRect(platz));
    knopf->setFont(font);
    knopf->setToolTip(tipp);
    beschriften(knopf, caption);
    return knopf;
}

} // namespace guided_input
