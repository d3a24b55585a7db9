// Renders each exercise window offscreen at 200 %, a moment into its exercise, and writes the reduced
// screenshots that the launcher shows on its tiles (boxes of 176 × 112 pixels, stored at twice that,
// 352 × 224, so that they stay sharp on a screen scaled to 200 %; JPEG).
// Usage: make_screenshots OUTPUT_FOLDER WORD_FILE
#include <beispiele.h>
#include <pultino/core/random.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/services.h>

#include <uebungsfenster.h>
#include <uebungskacheln.h>
#include <woerter.h>
#include <ziehen_rules.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The windows are drawn at this scale, and the pictures stored at it.
constexpr int kDichte = 2;
const QSize kBildgroesse = QSize(176, 112) * kDichte;

// The picture of a window in device pixels, kDichte to a pixel of the window.
QImage aufnahme(QWidget& fenster)
{
    fenster.show();
    QCoreApplication::processEvents();
    return fenster.grab().toImage();
}

// Shrinks the window's picture to cover the tile's box and keeps its middle.
QImage verkleinert(QWidget& fenster)
{
    const QImage ganz = aufnahme(fenster);
    const QImage skaliert = ganz.scaled(kBildgroesse, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint ecke((skaliert.width() - kBildgroesse.width()) / 2, (skaliert.height() - kBildgroesse.height()) / 2);
    return skaliert.copy(QRect(ecke, kBildgroesse));
}

// The part of the window around `mitte` that fills the tile's box at the given scale, kept inside
// the window: for a window whose point lies in something small, such as a button with its caption.
QImage ausschnitt(QWidget& fenster, QPoint mitte, double skala)
{
    const QImage ganz = aufnahme(fenster);
    const QSize groesse = (QSizeF(kBildgroesse) / skala).toSize();
    QRect bereich(QPoint(0, 0), groesse);
    bereich.moveCenter(mitte * kDichte);
    bereich.moveLeft(std::clamp(bereich.left(), 0, ganz.width() - groesse.width()));
    bereich.moveTop(std::clamp(bereich.top(), 0, ganz.height() - groesse.height()));
    return ganz.copy(bereich).scaled(kBildgroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The whole width of the window in the tile's box, on the window's own background above and below:
// for a window whose lines of text run from edge to edge, so no word is cut.
QImage ganzeBreite(QWidget& fenster)
{
    const QImage ganz = aufnahme(fenster);
    const QImage skaliert = ganz.scaled(kBildgroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage bild(kBildgroesse, QImage::Format_RGB32);
    bild.fill(ganz.pixelColor(0, 0));
    QPainter maler(&bild);
    maler.drawImage((kBildgroesse.width() - skaliert.width()) / 2, (kBildgroesse.height() - skaliert.height()) / 2,
                    skaliert);
    return bild;
}

bool speichere(const QImage& bild, const QString& ordner, const QString& name)
{
    const QString pfad = QDir(ordner).filePath(name + QStringLiteral(".jpg"));
    if (bild.size() != kBildgroesse || !bild.save(pfad, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
    return true;
}

// Runs the event loop until the condition holds, at most ten seconds.
bool warteBis(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 10'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void tippe(QWidget& fenster, const QString& text)
{
    fenster.findChild<QPushButton*>(QStringLiteral("weiterKnopf"))->click();
    if (auto* zeile = fenster.findChild<QLineEdit*>(QStringLiteral("eingabe")))
        zeile->insert(text);
    else if (auto* feld = fenster.findChild<QPlainTextEdit*>(QStringLiteral("eingabe")))
        feld->insertPlainText(text);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kDichte));
    QApplication app(argc, argv);
    pultino::setUpLook(app);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshots OUTPUT_FOLDER WORD_FILE\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    // The pictures show the exercises under way; nothing may wait for a user or end the tool.
    pultino::setMessageHandler([](const QString&, const QString&) {});
    pultino::setEndHandler([] {});
    bool gut = true;
    const auto mache = [&](const QImage& bild, const QString& programm) { gut &= speichere(bild, ordner, programm); };

    // How an exercise is posed for its picture, a moment into it; an exercise not named here is shown
    // as it opens. False when the exercise did not get there.
    const QHash<QString, std::function<bool()>> aufnahmen{
        {QStringLiteral("Klick"),
         [&] {
             // A few hits in: the button is still large, has jumped and counts down on its face.
             klick::KlickFenster fenster;
             auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("klickKnopf"));
             fenster.show();
             for (int i = 0; i < 3; ++i)
                 knopf->click();
             if (!warteBis([knopf] { return knopf->text() == u"7"; })) {
                 std::fprintf(stderr, "the Klick button did not count down\n");
                 return false;
             }
             const QPoint mitte = knopf->mapTo(&fenster, knopf->rect().center());
             mache(ausschnitt(fenster, mitte, 1.0), QStringLiteral("Klick"));
             return true;
         }},
        {QStringLiteral("Doppelklick"),
         [&] {
             doppelklick::DoppelklickFenster fenster;
             for (int nummer : {7, 8, 12, 13, 14, 19}) {
                 QWidget* kachel = fenster.findChild<QWidget*>(QStringLiteral("kachel%1").arg(nummer));
                 const QPointF mitte = QRectF(kachel->rect()).center();
                 QMouseEvent doppel(QEvent::MouseButtonDblClick, mitte, kachel->mapToGlobal(mitte), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
                 QCoreApplication::sendEvent(kachel, &doppel);
             }
             mache(verkleinert(fenster), QStringLiteral("Doppelklick"));
             return true;
         }},
        {QStringLiteral("Ziehen"),
         [&] {
             ziehen::Leseergebnis daten = ziehen::woerterDateiLesen(QString::fromLocal8Bit(argv[2]));
             if (!daten.geladen()) {
                 std::fprintf(stderr, "the word file does not load\n");
                 return false;
             }
             // A fixed generator, so the picture comes out the same every time.
             auto zahlen = std::make_shared<pultino::Random>();
             pultino::Aussenwelt welt = pultino::plattformAussenwelt();
             welt.zufall = [zahlen] { return zahlen->next(); };
             welt.zufallNeuSaeen = [] {};
             ziehen::ZiehenFenster fenster(daten.einstellungen, std::move(daten.woerter), std::move(welt));
             mache(verkleinert(fenster), QStringLiteral("Ziehen"));
             return true;
         }},
        {QStringLiteral("Zeichora"),
         [&] {
             auto fenster =
                 std::make_unique<zeichora::ZeichoraFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora));
             tippe(*fenster, QStringLiteral("wissbeg"));
             mache(verkleinert(*fenster), QStringLiteral("Zeichora"));
             return true;
         }},
        {QStringLiteral("Normelo"),
         [&] {
             auto fenster =
                 std::make_unique<normelo::NormeloFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo));
             tippe(*fenster, QStringLiteral("Schulze ./"));
             mache(verkleinert(*fenster), QStringLiteral("Normelo"));
             return true;
         }},
        {QStringLiteral("Texlauf"),
         [&] {
             auto fenster =
                 std::make_unique<texlauf::TexlaufFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf));
             tippe(*fenster, QStringLiteral("Das ist der erste Beispieltext. Schreiben Sie"));
             mache(ganzeBreite(*fenster), QStringLiteral("Texlauf"));
             return true;
         }},
    };

    // A picture for every tile of programme.txt: a tile without one would show an old one, or none.
    for (const auswahl::Uebungskachel& kachel : auswahl::kUebungskacheln) {
        const QString programm = QString::fromLatin1(kachel.programm);
        if (const auto aufnahme = aufnahmen.constFind(programm); aufnahme != aufnahmen.cend()) {
            if (!(*aufnahme)())
                return 1;
            continue;
        }
        const auto* uebung =
            std::find_if(std::begin(programme::kUebungsfenster), std::end(programme::kUebungsfenster),
                         [&](const programme::Uebungsfenster& u) { return programm == QLatin1String(u.programm); });
        if (uebung == std::end(programme::kUebungsfenster) || !uebung->bauen) {
            std::fprintf(stderr, "no screenshot can be made for the tile of %s\n", kachel.programm);
            gut = false;
            continue;
        }
        const std::unique_ptr<QWidget> fenster = uebung->bauen();
        mache(verkleinert(*fenster), programm);
    }
    return gut ? 0 : 1;
}
