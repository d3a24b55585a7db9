/*
 * The window builds a fixed playing area with a top edge line, a hidden separator line, a word
 * label, 13 slot labels and 13 tile labels, then hands all game state to a ZiehenUebung and only
 * mirrors it. Tile mouse events reach the rules through the Kachel callbacks, kachelBewegt or
 * kachelLosgelassen and then aendern, which runs the rules' operation and then zeigen. zeigen
 * copies each tile's and slot's geometry, font, text, enabled state and visibility, then restacks
 * the widgets in the rules' order. The world passed to the rules is wrapped so that a message
 * raised inside them appears over the window's current state.
 */
#include "ziehen_window.h"

#include <pultino/widgets/controls.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/window_placement.h>

#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ziehen {

namespace {

constexpr std::uint32_t kHintergrund = 0x00FFFFC0;
constexpr std::uint32_t kKachelFarbe = 0x00C00000;
constexpr std::uint32_t kZielFarbe = 0x00FF8080;
// A placed tile shows its letter greyed, so it reads as done.
constexpr std::uint32_t kGesperrteSchrift = 0x00A0A0A0;

QFont kachelSchrift(int punkte)
{
    // zeigen builds a fresh font here on each call and compares only its pixel size with the
    // tile's current font.
    return pultino::layoutFont(QStringLiteral("Courier New"), punkte, true);
}

// Position and width are in twips and are converted to pixels, but the thickness dicke is taken in
// pixels as given.
QFrame* linie(QWidget* parent, const QString& name, double left, double top, double width, int dicke)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setGeometry(pultino::px(left), pultino::px(top), pultino::px(width), dicke);
    pultino::setBackColor(line, pultino::colors::kWindowText);
    // Lowering puts the line behind every sibling created so far, so labels that overlap it are
    // drawn over it.
    line->lower();
    return line;
}

} // namespace

Quadratanzeige::Quadratanzeige(QWidget* parent)
    : QLabel(parent)
{
}

void Quadratanzeige::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(pultino::layoutColor(pultino::colors::kWindowText));
    // Drawn after the label's own content; shrinking the rectangle by one pixel keeps the right
    // and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Kachel::Kachel(QWidget* parent, int index)
    : Quadratanzeige(parent)
    , index_(index)
{
    setMouseTracking(true); // movements without a button count too
}

void Kachel::mousePressEvent(QMouseEvent* event)
{
    // Taking the press keeps every movement with the button held on this tile.
    event->accept();
}

void Kachel::mouseMoveEvent(QMouseEvent* event)
{
    // Each held button adds its Maustaste bit, so left and right held together give 1 | 2 = 3. The
    // position is converted from pixels within the tile to twips.
    int tasten = 0;
    if (event->buttons() & Qt::LeftButton)
        tasten |= kLinks;
    if (event->buttons() & Qt::RightButton)
        tasten |= kRechts;
    if (event->buttons() & Qt::MiddleButton)
        tasten |= kMitte;
    event->accept();
    if (bewegt)
        bewegt(index_, tasten, float(pultino::twipsFromPx(event->position().x())),
               float(pultino::twipsFromPx(event->position().y())));
}

void Kachel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the index is passed on; the rules decide what letting go means.
    event->accept();
    if (losgelassen)
        losgelassen(index_);
}

ZiehenFenster::ZiehenFenster(const Einstellungen& einstellungen, WortTabelle woerter, pultino::Aussenwelt welt,
                             QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ziehenFenster"));
    setWindowTitle(QStringLiteral("Maustraining"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/ziehen/preferences-desktop-font-32.png")));

    pultino::addInfoMenu(this);

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("flaeche"));
    flaeche_->setFixedSize(pultino::pxSize(kFlaecheBreite, kFlaecheHoehe));
    pultino::setBackColor(flaeche_, kHintergrund);
    setCentralWidget(flaeche_);
    // The fixed size constraint, together with keepFixedSize, holds the window to the playing area
    // and the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pultino::keepFixedSize(this);

    linie(flaeche_, QStringLiteral("obereKante"), 0, 0, kFlaecheBreite, 1);
    // Between the tiles' scatter area and the slot row.
    trennlinie_ = linie(flaeche_, QStringLiteral("trennlinie"), 240, 4200, 9000, 2);
    // It stays hidden until the rules set trennlinieSichtbar, which zeigen copies onto it.
    trennlinie_->hide();

    wortAnzeige_ = pultino::makeLabel(flaeche_, QStringLiteral("wort"), QString(), 2760, 5760, 3975, 495,
                                      {.font = pultino::layoutFont(QStringLiteral("Times New Roman"), 18, true),
                                       .backColor = kHintergrund,
                                       .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                       .wordWrap = false});

    // Slots first, so the tiles lie above them.
    for (int i = 1; i <= kLaengstesWort; ++i) {
        // Every slot starts hidden; zeigen shows only those that the rules mark as visible.
        auto* ziel = new Quadratanzeige(flaeche_);
        ziel->setObjectName(QStringLiteral("ziel%1").arg(i));
        ziel->setAccessibleName(QStringLiteral("Feld %1").arg(i));
        pultino::applyLabelLook(ziel, {.backColor = kZielFarbe});
        ziel->hide();
        ziele_[std::size_t(i - 1)] = ziel;
    }
    for (int i = 1; i <= kLaengstesWort; ++i) {
        auto* kachel = new Kachel(flaeche_, i);
        kachel->setObjectName(QStringLiteral("kachel%1").arg(i));
        // The tiles start at 24 points, the size for level 1; zeigen changes the font when a level
        // uses another size.
        pultino::applyLabelLook(kachel, {.font = kachelSchrift(24),
                                         .backColor = kKachelFarbe,
                                         .foreColor = pultino::colors::kWhite,
                                         .alignment = Qt::AlignCenter,
                                         .wordWrap = false});
        // This palette entry is used when zeigen disables a tile because the rules have set aktiv
        // to false.
        QPalette palette = kachel->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, pultino::layoutColor(kGesperrteSchrift));
        kachel->setPalette(palette);
        kachel->hide();
        kachel->bewegt = [this](int index, int tasten, float x, float y) { kachelBewegt(index, tasten, x, y); };
        kachel->losgelassen = [this](int index) { kachelLosgelassen(index); };
        kacheln_[std::size_t(i - 1)] = kachel;
    }

    // The window shows what the rules set before the message appears over it.
    welt = pultino::zeigenVorMeldung(std::move(welt), [this] { zeigen(); });
    uebung_ = std::make_unique<ZiehenUebung>(einstellungen, std::move(woerter), std::move(welt));
    // uebung_ must exist before this call, because aendern and zeigen dereference it. Loading runs
    // through aendern, so the first word is shown at once.
    aendern(&ZiehenUebung::laden);
}

ZiehenFenster::~ZiehenFenster() = default;

void ZiehenFenster::kachelBewegt(int index, int tasten, float x, float y)
{
    aendern([&](ZiehenUebung& u) { u.kachelBewegt(index, tasten, x, y); });
}

void ZiehenFenster::kachelLosgelassen(int index)
{
    aendern([index](ZiehenUebung& u) { u.kachelLosgelassen(index); });
}

void ZiehenFenster::zeigen()
{
    const ZiehenUebung& u = *uebung_;
    for (int i = 1; i <= kLaengstesWort; ++i) {
        const Buchstabenquadrat& k = u.kachel(i);
        Kachel* kachel = kacheln_[std::size_t(i - 1)];
        kachel->setGeometry(pultino::pxRect(k.links, k.oben, k.seite, k.seite));
        // The font is replaced only when the size differs, so redrawing at the same level leaves
        // it alone.
        if (kachel->font().pixelSize() != kachelSchrift(k.schriftgrad).pixelSize())
            kachel->setFont(kachelSchrift(k.schriftgrad));
        if (kachel->text() != k.text) {
            kachel->setText(k.text);
            // Trimming removes the trailing space left by an empty text, so a tile without a
            // letter is named "Buchstabe" alone.
            kachel->setAccessibleName(QStringLiteral("Buchstabe %1").arg(k.text).trimmed());
        }
        kachel->setEnabled(k.aktiv);
        kachel->setVisible(k.sichtbar);

        const Buchstabenquadrat& z = u.ziel(i);
        Quadratanzeige* ziel = ziele_[std::size_t(i - 1)];
        ziel->setGeometry(pultino::pxRect(z.links, z.oben, z.seite, z.seite));
        ziel->setVisible(z.sichtbar);
    }
    // Each raise moves a widget to the top, so the last entry ends up in front; a stack of Ziel 1
    // followed by Kachel 1 leaves tile 1 above slot 1.
    for (const Ebene& ebene : u.stapel()) {
        QWidget* w = ebene.art == Ebene::Kachel ? static_cast<QWidget*>(kacheln_[std::size_t(ebene.index - 1)])
                                                : ziele_[std::size_t(ebene.index - 1)];
        w->raise();
    }
    if (pultino::caption(wortAnzeige_) != u.wort())
        pultino::setCaption(wortAnzeige_, u.wort());
    trennlinie_->setVisible(u.trennlinieSichtbar());
}

void ZiehenFenster::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centred on every show, not only the first.
    pultino::centreOnScreen(this);
}

void ZiehenFenster::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window stays in the middle of the screen. A window manager that insists on another place
    // gets its way after a few tries, so the two never fight.
    if (!isVisible() || zurueckgeschoben_ >= 3)
        return;
    // The check is deferred until the current move has been handled. A window found at its centred
    // place resets the count. Once the count reaches 3, moveEvent schedules no more checks, so
    // from then on the window stays where it is put.
    QTimer::singleShot(0, this, [this] {
        const QPoint soll = pultino::centredPosition(this);
        if (pos() == soll) {
            zurueckgeschoben_ = 0;
            return;
        }
        ++zurueckgeschoben_;
        move(soll);
    });
}

} // namespace ziehen
