#include "auswahl_window.h"

#include "uebungskacheln.h"

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/icons.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/launch.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

namespace auswahl {

namespace {

constexpr std::uint32_t kHellgelb = 0x00C0FFFF;

// A tile: its frame, and around the control in it that has the keyboard focus a frame in the highlight
// colour. The focus frame lies in the gap around the control, so nothing moves when it appears.
class Uebungsrahmen : public pultino::Frame {
public:
    Uebungsrahmen(const QString& name, const QString& titel, double links, double oben, QWidget* parent)
        : pultino::Frame(titel, parent)
    {
        setObjectName(name);
        setGeometry(pultino::pxRect(links, oben, kRahmenBreite, kRahmenHoehe));
        setFont(pultino::defaultFont());
        pultino::setBackColor(this, kHellgelb);
        setAccessibleName(titel);
        pultino::setAccessibleRole(this, QAccessible::Grouping);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        pultino::Frame::paintEvent(event);
        const QWidget* fokus = focusWidget();
        if (!fokus || fokus->parentWidget() != this || !fokus->hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(
            QPen(palette().color(QPalette::Highlight), kFokusBreite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the line: the frame covers the kFokusBreite pixels around the control.
        const qreal halb = kFokusBreite / 2.0;
        painter.drawRect(QRectF(fokus->geometry()).adjusted(-halb, -halb, halb, halb));
    }

private:
    static constexpr int kFokusBreite = 2;
};

// What makes a tile's start label and picture start its program: the left button pressed and let go over it,
// Return, Enter or the space bar while it has the focus, which Tab brings, or a screen reader's press.
class Startbedienung : public QObject {
public:
    Startbedienung(pultino::ClickLabel* bedienteil, std::function<void()> starte)
        : QObject(bedienteil)
        , starte_(std::move(starte))
    {
        bedienteil->setFocusPolicy(Qt::TabFocus);
        bedienteil->installEventFilter(this);
        connect(bedienteil, &pultino::ClickLabel::clicked, this, [this] { starte_(); });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        auto* bedienteil = static_cast<QWidget*>(objekt);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(event);
            const bool startet =
                taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Space;
            const Qt::KeyboardModifiers andere = taste->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
            if (!startet || andere != Qt::NoModifier)
                return false;
            // A key held down starts one program, not one for every repeat.
            if (!taste->isAutoRepeat())
                starte_();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The tile draws the focus frame around the control.
            bedienteil->parentWidget()->update(bedienteil->geometry().adjusted(-4, -4, 4, 4));
            return false;
        default:
            return false;
        }
    }

private:
    std::function<void()> starte_;
};

// The screenshot of a tile, stored at twice the box's size so that it stays sharp at 200 %, and made
// smaller to the box's size in device pixels. The picture is read when it is first painted, so the
// window is on the screen before any picture is decoded.
class Vorschaubild : public pultino::ClickLabel {
public:
    Vorschaubild(const QString& datei, QWidget* parent)
        : pultino::ClickLabel(parent)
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

QString screenshotNachweis()
{
    return QStringLiteral("Bildschirmfoto „Doppelklick“ mit einem Ausschnitt aus dem Foto „aitzgorri“ von Aitzol "
                          "Berasategi, lizenziert unter CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/); "
                          "zugeschnitten und verkleinert.");
}

AuswahlFenster::AuswahlFenster(Starter starter, QWidget* parent)
    : QMainWindow(parent)
    , starter_(starter ? std::move(starter)
                       : Starter([](const QString& p, QString* why) { return pultino::startSibling(p, why); }))
{
    setObjectName(QStringLiteral("auswahlFenster"));
    setWindowTitle(QStringLiteral("ZERBO-Übungsprogramme - Auswahl"));
    setWindowIcon(pultino::pngIcon(QStringLiteral(":/pultino-auswahl/computer-32.png")));
    pultino::addInfoMenu(this);
    // Its screenshot of Doppelklick holds part of the photo: the same short credit as Doppelklick's.
    pultino::addPictureCredit(screenshotNachweis(),
                              QStringLiteral("Foto: „aitzgorri“ von Aitzol Berasategi, CC BY 4.0, zugeschnitten und "
                                             "verkleinert."));

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    pultino::setBackColor(flaeche, kHellgelb);
    setCentralWidget(flaeche);

    const pultino::LabelLook gelb{.backColor = kHellgelb};
    pultino::LabelLook startLook = gelb;
    startLook.font = pultino::layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false, true);

    // Tab goes through the tiles in their order, to each picture and then to its start label.
    for (const Uebungskachel& k : kUebungskacheln) {
        const QString programm = QString::fromLatin1(k.programm);
        const QString titel = QString::fromUtf16(k.titel);
        auto* kachel = new Uebungsrahmen(QStringLiteral("kachel") + programm, titel, k.links, k.oben, flaeche);
        pultino::makeLabel(kachel, QStringLiteral("ueberschrift") + programm, QString::fromUtf16(k.ueberschrift), 120,
                           360, 2895, 255, gelb);
        pultino::makeLabel(kachel, QStringLiteral("beschreibung") + programm, QString::fromUtf16(k.beschreibung), 120,
                           720, 2895, k.beschreibungHoehe, gelb);
        const auto starteProgramm = [this, programm] { starte(programm); };
        // Heading and description take no focus; the controls that do carry them to a screen reader.
        const QString erklaerung = QString::fromUtf16(k.ueberschrift) + u' ' + QString::fromUtf16(k.beschreibung);

        auto* bild = new Vorschaubild(
            QStringLiteral(":/pultino-auswahl/screenshots/") + programm + QStringLiteral(".jpg"), kachel);
        bild->setObjectName(QStringLiteral("bild") + programm);
        // The box takes the size of its picture: 176 × 112 pixels.
        pultino::setTwipsGeometry(bild, 240, 1560, 176 * pultino::kTwipsPerPixel, 112 * pultino::kTwipsPerPixel);
        bild->setAccessibleName(QStringLiteral("Bildschirmfoto: ") + titel);
        bild->setAccessibleDescription(QStringLiteral("Startet das Programm. ") + erklaerung);
        bild->setCursor(Qt::PointingHandCursor);
        new Startbedienung(bild, starteProgramm);
        pultino::setAccessibleRole(bild, QAccessible::Graphic, starteProgramm);

        auto* start = pultino::makeLabel<pultino::ClickLabel>(kachel, QStringLiteral("start") + programm,
                                                              QStringLiteral("Programm starten"), k.startLinks, 3360,
                                                              1335, 255, startLook);
        start->setCursor(Qt::PointingHandCursor);
        // Every start label reads "Programm starten"; a screen reader also names the tile.
        start->setAccessibleName(QStringLiteral("Programm starten: ") + titel);
        start->setAccessibleDescription(erklaerung);
        new Startbedienung(start, starteProgramm);
        pultino::setAccessibleRole(start, QAccessible::Button, starteProgramm);
    }

    pultino::makeLabel(flaeche, QStringLiteral("fusszeile"),
                       QStringLiteral("Weitere Lerninhalte finden Sie unter ") + QString::fromUtf16(kWebAdresse), 120,
                       kFusszeileOben, 7215, 255, {.backColor = std::nullopt});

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
