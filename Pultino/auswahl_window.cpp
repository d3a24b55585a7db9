#include "auswahl_window.h"

#include "kacheln.h"

#include <pultino/widgets/controls.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/launch.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QMenuBar>
#include <QPainter>

namespace auswahl {

namespace {

constexpr std::uint32_t kHellgelb = 0x00C0FFFF;

// The screenshot of a tile, stored at twice the box's size so that it stays sharp at 200 %, and made
// smaller to the box's size in device pixels. The picture is read when it is first painted, so the
// window is on the screen before any picture is decoded.
class Bildfeld : public QWidget {
public:
    Bildfeld(const QString& datei, QWidget* parent)
        : QWidget(parent)
        , datei_(datei)
    {
        pultino::setBackColor(this, pultino::colors::kWindowBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal dichte = devicePixelRatioF();
        const QSize geraetepixel = (QSizeF(size()) * dichte).toSize();
        if (bild_.size() != geraetepixel && !geraetepixel.isEmpty()) {
            const QImage gelesen = pultino::readImage(datei_, "jpeg");
            bild_ =
                QPixmap::fromImage(gelesen.size() == geraetepixel
                                       ? gelesen
                                       : gelesen.scaled(geraetepixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            bild_.setDevicePixelRatio(dichte);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, bild_);
    }

private:
    QString datei_;
    QPixmap bild_;
};

} // namespace

AuswahlFenster::AuswahlFenster(Starter starter, QWidget* parent)
    : QMainWindow(parent)
    , starter_(starter ? std::move(starter)
                       : Starter([](const QString& p, QString* why) { return pultino::startSibling(p, why); }))
{
    setObjectName(QStringLiteral("auswahlFenster"));
    setWindowTitle(QStringLiteral("ZERBO-Übungsprogramme - Auswahl"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/pultino-auswahl/computer-32.png")));
    pultino::addInfoMenu(this);

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    pultino::setBackColor(flaeche, kHellgelb);
    setCentralWidget(flaeche);

    const pultino::LabelLook gelb{.backColor = kHellgelb};
    pultino::LabelLook startLook = gelb;
    startLook.font = pultino::layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false, true);

    for (const Kachel& k : kKacheln) {
        const QString programm = QString::fromLatin1(k.programm);
        const QString titel = QString::fromUtf16(k.titel);
        auto* kachel = pultino::makeFrame(flaeche, QStringLiteral("kachel") + programm, titel, k.links, k.oben, 3135,
                                          3855, kHellgelb);
        pultino::makeLabel(kachel, QStringLiteral("ueberschrift") + programm, QString::fromUtf16(k.ueberschrift), 120,
                           360, 2895, 255, gelb);
        pultino::makeLabel(kachel, QStringLiteral("beschreibung") + programm, QString::fromUtf16(k.beschreibung), 120,
                           720, 2895, k.beschreibungHoehe, gelb);
        auto* bild =
            new Bildfeld(QStringLiteral(":/pultino-auswahl/screenshots/") + programm + QStringLiteral(".jpg"), kachel);
        bild->setObjectName(QStringLiteral("bild") + programm);
        bild->setAccessibleName(QStringLiteral("Bildschirmfoto: ") + titel);
        // The box takes the size of its picture: 176 × 112 pixels.
        pultino::setTwipsGeometry(bild, 240, 1560, 176 * pultino::kTwipsPerPixel, 112 * pultino::kTwipsPerPixel);

        auto* start = pultino::makeLabel<pultino::ClickLabel>(kachel, QStringLiteral("start") + programm,
                                                              QStringLiteral("Programm starten"), k.startLinks, 3360,
                                                              1335, 255, startLook);
        start->setCursor(Qt::PointingHandCursor);
        // All six read "Programm starten"; a screen reader also names the tile.
        start->setAccessibleName(QStringLiteral("Programm starten: ") + titel);
        connect(start, &pultino::ClickLabel::clicked, this, [this, programm] { starte(programm); });
    }

    pultino::makeLabel(flaeche, QStringLiteral("fusszeile"),
                       QStringLiteral("Weitere Lerninhalte finden Sie unter ") + QString::fromUtf16(kWebAdresse), 120,
                       8040, 7215, 255, {.backColor = std::nullopt});

    resize(pultino::pxSize(kFensterGroesse.clientWidth, kFensterGroesse.clientHeight) +
           QSize(0, menuBar()->sizeHint().height()));
}

void AuswahlFenster::starte(const QString& programm)
{
    QString warumNicht;
    // A program that cannot be started is reported; the launcher stays open for the other tiles.
    if (!starter_(programm, &warumNicht))
        pultino::messageBox(warumNicht);
}

} // namespace auswahl
