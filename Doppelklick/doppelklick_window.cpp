#include "doppelklick_window.h"

#include "application.h"
#include "controls.h"
#include "icons.h"
#include "info_dialog.h"
#include "services.h"
#include "twips.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>

namespace {

// Left and top edges of the tile grid in twips. The steps alternate between 1280 and 1270 so that,
// rounded edge by edge, the tiles make seamless 85-pixel squares over the photo box.
constexpr std::array<double, 5> kColumnLeft{1560, 2840, 4110, 5390, 6660};
constexpr std::array<double, 5> kRowTop{240, 1520, 2790, 4060, 5340};
constexpr double kTileSize = 1275;

} // namespace

PhotoBox::PhotoBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PhotoBox::paintEvent(QPaintEvent* event) {
    const QRect target = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(target.size()) * ratio).toSize();
    if (scaled_.size() != devicePixels && !devicePixels.isEmpty()) {
        // Stretched, not cropped: the whole 4:3 photo goes into the square.
        const QImage photo = pultino::readImage(QStringLiteral(":/doppelklick/foto.jpg"), "jpeg");
        scaled_ =
            QPixmap::fromImage(photo.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    {
        QPainter painter(this);
        painter.drawPixmap(target.topLeft(), scaled_);
    }
    QFrame::paintEvent(event);
}

Arbeitsform::Arbeitsform(QWidget* parent)
    : QMainWindow(parent) {
    using namespace pultino;

    setObjectName(QStringLiteral("Arbeitsform"));
    setWindowTitle(QStringLiteral("Doppelklick"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/doppelklick/image-x-generic-32.png")));
    setBackColor(this, colors::kButtonFace);

    QAction* mnuInfo = menuBar()->addAction(QStringLiteral("&Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    connect(mnuInfo, &QAction::triggered, this, [] { showInfoDialog(); });

    // The client area below the menu bar; the controls sit at fixed places and keep them on resizing.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBackColor(client, colors::kButtonFace);
    setCentralWidget(client);

    auto* Line1 = new QWidget(client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, 0, px(9480), 1);
    setBackColor(Line1, colors::kWindowText);

    auto* Image1 = new PhotoBox(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    setTwipsGeometry(Image1, 1560, 240, 6375, 6375);
    Image1->setAccessibleName(QStringLiteral("Foto"));
    Image1->setAccessibleDescription(photoCredit());

    // Created after the photo, so they lie above it.
    for (int index = 1; index <= TileBoard::kTileCount; ++index) {
        const auto row = std::size_t((index - 1) / 5);
        const auto column = std::size_t((index - 1) % 5);
        auto* tile = makeLabel<ClickLabel>(client, QStringLiteral("Flaeche%1").arg(index), QString(),
                                           kColumnLeft[column], kRowTop[row], kTileSize, kTileSize,
                                           LabelLook{.border = true});
        // The tiles have no text; a screen reader tells them apart by number.
        tile->setAccessibleName(QStringLiteral("Kachel %1").arg(index));
        connect(tile, &ClickLabel::doubleClicked, this, [this, index] { Flaeche_DblClick(index); });
        Flaeche_[std::size_t(index - 1)] = tile;
    }

    const QSize clientSize = pxSize(9480, 6795);
    const int menuHeight =
        std::max(menuBar()->sizeHint().height(), menuBar()->heightForWidth(clientSize.width()));
    resize(clientSize.width(), clientSize.height() + menuHeight);
    centreOnScreen(this);
}

void Arbeitsform::Flaeche_DblClick(int index) {
    board_.hide(index);
    Flaeche_[std::size_t(index - 1)]->setVisible(board_.isVisible(index));
    auswertung();
}

void Arbeitsform::auswertung() {
    if (!board_.allHidden())
        return;
    pultino::messageBox(QStringLiteral("Gut gemacht !"));
    pultino::endProgram();
}
