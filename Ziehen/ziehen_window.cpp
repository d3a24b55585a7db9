#include "ziehen_window.h"

#include "application.h"
#include "controls.h"
#include "info_dialog.h"
#include "services.h"

#include <QFrame>
#include <QIcon>
#include <icons.h>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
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
    return pultino::layoutFont(QStringLiteral("Courier New"), punkte, true);
}

QFrame* linie(QWidget* parent, const QString& name, double left, double top, double width, int dicke)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setGeometry(pultino::px(left), pultino::px(top), pultino::px(width), dicke);
    pultino::setBackColor(line, pultino::colors::kWindowText);
    line->lower();
    return line;
}

} // namespace

FeldLabel::FeldLabel(QWidget* parent)
    : QLabel(parent)
{
}

void FeldLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(pultino::layoutColor(pultino::colors::kWindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Kachel::Kachel(QWidget* parent, int index)
    : FeldLabel(parent)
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
    int button = 0;
    if (event->buttons() & Qt::LeftButton)
        button |= kLinks;
    if (event->buttons() & Qt::RightButton)
        button |= kRechts;
    if (event->buttons() & Qt::MiddleButton)
        button |= kMitte;
    event->accept();
    if (bewegt)
        bewegt(index_, button, float(event->position().x() * pultino::kTwipsPerPixel),
               float(event->position().y() * pultino::kTwipsPerPixel));
}

Form1::Form1(const Einstellungen& einstellungen, WortTabelle woerter, Zufallsquelle zufall, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Maustraining"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/ziehen/preferences-desktop-font-32.png")));

    QAction* mnuInfo = menuBar()->addAction(QStringLiteral("&Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    connect(mnuInfo, &QAction::triggered, this, [] { pultino::showInfoDialog(); });

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Form1_Flaeche"));
    flaeche_->setFixedSize(pultino::pxSize(9480, 6510));
    pultino::setBackColor(flaeche_, kHintergrund);
    setCentralWidget(flaeche_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pultino::keepFixedSize(this);

    line2_ = linie(flaeche_, QStringLiteral("Line2"), 0, 0, 9480, 1);
    line1_ = linie(flaeche_, QStringLiteral("Line1"), 240, 4200, 9000, 2);
    line1_->hide();

    lbl_Wort_ = pultino::makeLabel(flaeche_, QStringLiteral("lbl_Wort"), QString(), 2760, 5760, 3975, 495,
                                   {.font = pultino::layoutFont(QStringLiteral("Times New Roman"), 18, true),
                                    .backColor = kHintergrund,
                                    .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                    .wordWrap = false});

    // Slots first, so the tiles lie above them.
    for (int i = 1; i <= kFelder; ++i) {
        auto* ziel = new FeldLabel(flaeche_);
        ziel->setObjectName(QStringLiteral("lbl_ziel_%1").arg(i));
        ziel->setProperty("index", i);
        ziel->setAccessibleName(QStringLiteral("Feld %1").arg(i));
        pultino::applyLabelLook(ziel, {.backColor = kZielFarbe});
        ziel->hide();
        lbl_ziel_[std::size_t(i - 1)] = ziel;
    }
    for (int i = 1; i <= kFelder; ++i) {
        auto* kachel = new Kachel(flaeche_, i);
        kachel->setObjectName(QStringLiteral("lbl_start_%1").arg(i));
        kachel->setProperty("index", i);
        pultino::applyLabelLook(kachel, {.font = kachelSchrift(24),
                                         .backColor = kKachelFarbe,
                                         .foreColor = pultino::colors::kWhite,
                                         .alignment = Qt::AlignCenter,
                                         .wordWrap = false});
        QPalette palette = kachel->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, pultino::layoutColor(kGesperrteSchrift));
        kachel->setPalette(palette);
        kachel->hide();
        kachel->bewegt = [this](int index, int button, float x, float y) { lbl_start_MouseMove(index, button, x, y); };
        lbl_start_[std::size_t(i - 1)] = kachel;
    }

    Aussenwelt welt;
    welt.zufall = std::move(zufall);
    // The window shows what the rules set before the message appears over it.
    welt.meldung = [this](const QString& text) {
        zeigen();
        pultino::messageBox(text);
    };
    welt.ende = [this] {
        zeigen();
        pultino::endProgram();
    };
    uebung_ = std::make_unique<ZiehenUebung>(einstellungen, std::move(woerter), std::move(welt));
    uebung_->woerter_laden();
    zeigen();
}

Form1::~Form1() = default;

void Form1::lbl_start_MouseMove(int index, int button, float x, float y)
{
    uebung_->lbl_start_MouseMove(index, button, x, y);
    zeigen();
}

void Form1::zeigen()
{
    const ZiehenUebung& u = *uebung_;
    for (int i = 1; i <= kFelder; ++i) {
        const Feld& k = u.kachel(i);
        Kachel* kachel = lbl_start_[std::size_t(i - 1)];
        kachel->setGeometry(pultino::pxRect(k.left, k.top, k.seite, k.seite));
        if (kachel->font().pixelSize() != kachelSchrift(k.schriftgrad).pixelSize())
            kachel->setFont(kachelSchrift(k.schriftgrad));
        if (kachel->text() != k.text) {
            kachel->setText(k.text);
            kachel->setAccessibleName(QStringLiteral("Buchstabe %1").arg(k.text).trimmed());
        }
        kachel->setEnabled(k.enabled);
        kachel->setVisible(k.sichtbar);

        const Feld& z = u.ziel(i);
        FeldLabel* ziel = lbl_ziel_[std::size_t(i - 1)];
        ziel->setGeometry(pultino::pxRect(z.left, z.top, z.seite, z.seite));
        ziel->setVisible(z.sichtbar);
    }
    for (const Ebene& ebene : u.stapel()) {
        QWidget* w = ebene.art == Ebene::Kachel ? static_cast<QWidget*>(lbl_start_[std::size_t(ebene.index - 1)])
                                                : lbl_ziel_[std::size_t(ebene.index - 1)];
        w->raise();
    }
    if (pultino::caption(lbl_Wort_) != u.wort())
        pultino::setCaption(lbl_Wort_, u.wort());
    line1_->setVisible(u.line1Sichtbar());
}

QPoint Form1::mittigePosition() const
{
    const QScreen* bildschirm = screen();
    if (!bildschirm)
        return pos();
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    // pos() and frameGeometry() differ by the window manager's frame.
    return rahmen.topLeft() + (pos() - frameGeometry().topLeft());
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    move(mittigePosition());
}

void Form1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window stays in the middle of the screen. A window manager that insists on another place
    // gets its way after a few tries, so the two never fight.
    if (!isVisible() || zurueckgeschoben_ >= 3)
        return;
    QTimer::singleShot(0, this, [this] {
        const QPoint soll = mittigePosition();
        if (pos() == soll) {
            zurueckgeschoben_ = 0;
            return;
        }
        ++zurueckgeschoben_;
        move(soll);
    });
}

} // namespace ziehen
