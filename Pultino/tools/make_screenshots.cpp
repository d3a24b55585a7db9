// Renders each exercise window offscreen, a moment into its exercise, and writes the reduced
// screenshots that the launcher shows on its tiles (176 × 112 pixels, JPEG).
// Usage: make_screenshots OUTPUT_FOLDER WORD_FILE
#include <application.h>
#include <random.h>
#include <services.h>

#include <doppelklick_window.h>
#include <klick_window.h>
#include <normelo_window.h>
#include <texlauf_window.h>
#include <woerter.h>
#include <zeichora_window.h>
#include <ziehen_rules.h>
#include <ziehen_window.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

namespace {

const QSize kBildgroesse(176, 112);

// Shrinks the window's picture to cover the tile's box and keeps its middle.
QImage verkleinert(QWidget& fenster)
{
    fenster.show();
    QCoreApplication::processEvents();
    const QImage ganz = fenster.grab().toImage();
    const QImage skaliert =
        ganz.scaled(kBildgroesse, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint ecke((skaliert.width() - kBildgroesse.width()) / 2, (skaliert.height() - kBildgroesse.height()) / 2);
    return skaliert.copy(QRect(ecke, kBildgroesse));
}

bool speichere(QWidget& fenster, const QString& ordner, const QString& name)
{
    const QString pfad = QDir(ordner).filePath(name + QStringLiteral(".jpg"));
    if (!verkleinert(fenster).save(pfad, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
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

    {
        klick::KlickFenster fenster;
        auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("Klick"));
        for (int i = 0; i < 12; ++i)
            knopf->click();
        gut &= speichere(fenster, ordner, QStringLiteral("Klick"));
    }
    {
        Arbeitsform fenster;
        for (int kachel : {7, 8, 12, 13, 14, 19}) {
            QWidget* feld = fenster.findChild<QWidget*>(QStringLiteral("Flaeche%1").arg(kachel));
            const QPointF mitte = QRectF(feld->rect()).center();
            QMouseEvent doppel(QEvent::MouseButtonDblClick, mitte, feld->mapToGlobal(mitte), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(feld, &doppel);
        }
        gut &= speichere(fenster, ordner, QStringLiteral("Doppelklick"));
    }
    {
        ziehen::Leseergebnis daten = ziehen::woerterDateiLesen(QString::fromLocal8Bit(argv[2]));
        if (!daten.geladen()) {
            std::fprintf(stderr, "the word file does not load\n");
            return 1;
        }
        // A fixed generator, so the picture comes out the same every time.
        auto zahlen = std::make_shared<pultino::Random>();
        ziehen::Form1 fenster(daten.einstellungen, std::move(daten.woerter),
                              ziehen::Zufallsquelle{[zahlen] { return zahlen->next(); }, [] {}});
        gut &= speichere(fenster, ordner, QStringLiteral("Ziehen"));
    }
    {
        auto fenster = std::make_unique<zeichora::ZeichoraFenster>();
        tippe(*fenster, QStringLiteral("wissbeg"));
        gut &= speichere(*fenster, ordner, QStringLiteral("Zeichora"));
    }
    {
        auto fenster = std::make_unique<normelo::NormeloFenster>();
        tippe(*fenster, QStringLiteral("Schulze ./"));
        gut &= speichere(*fenster, ordner, QStringLiteral("Normelo"));
    }
    {
        auto fenster = std::make_unique<texlauf::TexlaufFenster>();
        tippe(*fenster, QStringLiteral("Das ist der erste Beispieltext. Schreiben Sie"));
        gut &= speichere(*fenster, ordner, QStringLiteral("Texlauf"));
    }
    return gut ? 0 : 1;
}
