#include "doppelklick_window.h"

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>
#include <pultino/widgets/window_placement.h>

#include <QMenuBar>
#include <QPainter>

namespace doppelklick {

namespace {

// Left and top edges of the tile grid in twips. The steps alternate between 1280 and 1270 so that,
// rounded edge by edge, the tiles make seamless 85-pixel squares over the photo box.
constexpr std::array<double, 5> kSpalteLinks{1560, 2840, 4110, 5390, 6660};
constexpr std::array<double, 5> kZeileOben{240, 1520, 2790, 4060, 5340};
constexpr double kKachelGroesse = 1275;

} // namespace

Foto::Foto(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void Foto::paintEvent(QPaintEvent* event)
{
    const QRect ziel = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const QSize geraetepixel = (QSizeF(ziel.size()) * ratio).toSize();
    if (skaliert_.size() != geraetepixel && !geraetepixel.isEmpty()) {
        // The square photo is larger than the box at 200 %, so it is only ever made smaller; should the
        // box stop being square, the photo is cut to fit around its middle rather than squeezed.
        const QImage foto = pultino::readImage(QStringLiteral(":/doppelklick/foto-quadrat.jpg"), "jpeg");
        const QImage gefuellt = foto.scaled(geraetepixel, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QRect mitte(QPoint(0, 0), geraetepixel);
        mitte.moveCenter(gefuellt.rect().center());
        skaliert_ = QPixmap::fromImage(gefuellt.copy(mitte));
        skaliert_.setDevicePixelRatio(ratio);
    }
    {
        QPainter painter(this);
        painter.drawPixmap(ziel.topLeft(), skaliert_);
    }
    QFrame::paintEvent(event);
}

QString fotoNachweis()
{
    return QStringLiteral("Foto: „aitzgorri“ von Aitzol Berasategi, lizenziert unter CC BY 4.0 "
                          "(https://creativecommons.org/licenses/by/4.0/); quadratisch zugeschnitten und "
                          "auf 1024 × 1024 Pixel verkleinert.");
}

DoppelklickFenster::DoppelklickFenster(QWidget* parent)
    : QMainWindow(parent)
    , uebung_(aussenwelt())
{
    using namespace pultino;

    setObjectName(QStringLiteral("doppelklickFenster"));
    setWindowTitle(QStringLiteral("Doppelklick"));
    setWindowIcon(pngIcon(QStringLiteral(":/doppelklick/image-x-generic-32.png")));
    setBackColor(this, colors::kButtonFace);
    addInfoMenu(this);
    addPictureCredit(fotoNachweis(), QStringLiteral("Foto: „aitzgorri“ von Aitzol Berasategi, CC BY 4.0, "
                                                    "zugeschnitten und verkleinert."));

    // The client area below the menu bar; the controls sit at fixed places and keep them on resizing.
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    setBackColor(flaeche, colors::kButtonFace);
    setCentralWidget(flaeche);

    auto* trennlinie = new QWidget(flaeche);
    trennlinie->setObjectName(QStringLiteral("trennlinie"));
    trennlinie->setGeometry(0, 0, px(9480), 1);
    setBackColor(trennlinie, colors::kWindowText);

    foto_ = new Foto(flaeche);
    foto_->setObjectName(QStringLiteral("foto"));
    setTwipsGeometry(foto_, 1560, 240, 6375, 6375);
    foto_->setAccessibleName(QStringLiteral("Foto"));
    foto_->setAccessibleDescription(fotoNachweis());
    pultino::setAccessibleRole(foto_, QAccessible::Graphic);

    // Created after the photo, so they lie above it.
    for (int nummer = 1; nummer <= DoppelklickUebung::kKachelzahl; ++nummer) {
        const auto zeile = std::size_t((nummer - 1) / 5);
        const auto spalte = std::size_t((nummer - 1) % 5);
        auto* kachel =
            makeLabel<ClickLabel>(flaeche, QStringLiteral("kachel%1").arg(nummer), QString(), kSpalteLinks[spalte],
                                  kZeileOben[zeile], kKachelGroesse, kKachelGroesse, LabelLook{.border = true});
        // The tiles have no text; a screen reader tells them apart by number.
        kachel->setAccessibleName(QStringLiteral("Kachel %1").arg(nummer));
        connect(kachel, &ClickLabel::doubleClicked, this,
                [this, nummer] { aendern([nummer](DoppelklickUebung& u) { u.kachelDoppelklick(nummer); }); });
        kacheln_[std::size_t(nummer - 1)] = kachel;
    }

    const QSize clientSize = pxSize(kFensterGroesse.clientWidth, kFensterGroesse.clientHeight);
    const int menuHeight = std::max(menuBar()->sizeHint().height(), menuBar()->heightForWidth(clientSize.width()));
    resize(clientSize.width(), clientSize.height() + menuHeight);
    centreOnScreen(this);
}

pultino::Aussenwelt DoppelklickFenster::aussenwelt()
{
    // The praise comes with the whole photo on the screen, the last tile already gone, and stands beside
    // the photo, so the learner sees the reward while the message waits.
    pultino::Aussenwelt welt = pultino::plattformAussenwelt();
    welt.meldung = [this](const QString& text, const QString& titel) {
        pultino::messageBoxBeside(text, titel, QRect(foto_->mapToGlobal(QPoint(0, 0)), foto_->size()));
    };
    return pultino::zeigenVorMeldung(std::move(welt), [this] { zeigeKacheln(); });
}

void DoppelklickFenster::zeigeKacheln()
{
    for (int nummer = 1; nummer <= DoppelklickUebung::kKachelzahl; ++nummer)
        kacheln_[std::size_t(nummer - 1)]->setVisible(uebung_.kachelSichtbar(nummer));
}

} // namespace doppelklick
