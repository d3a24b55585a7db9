// How long a keystroke takes to reach the screen in a typing program with its keyboard panel: from the
// key event to the moment the X server has the repainted input box and keyboard picture. Types the first
// item of Zeichora, or the first text of Texlauf, a key at a time (with a wrong key and its correction in
// between), repeated; prints the median, the 95th percentile and the slowest keystroke in milliseconds.
// Runs on the X11 platform (bench/tastendruck.sh starts it under Xvfb).
// With "ohne" as third argument the keyboard panel is hidden first, for comparison.
// Usage: tastendruck Zeichora|Texlauf [ROUNDS] [ohne]
#include "texlauf_window.h"
#include "zeichora_window.h"

#include <beispiele.h>
#include <guided_input/tastatur_tafel.h>
#include <pultino/widgets/application.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Counts the paint events a widget gets.
class Maler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

void tippe(QWidget* ziel, QChar zeichen, int taste)
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(zeichen));
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(zeichen));
    QApplication::sendEvent(ziel, &druck);
    QApplication::sendEvent(ziel, &los);
}

// Paints what is due and waits until the X server has drawn it: a round trip after the flush.
void aufDemBildschirm(xcb_connection_t* x)
{
    QApplication::processEvents();
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

} // namespace

int main(int argc, char** argv)
{
    const QString programm = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Zeichora");
    pultino::Application app(argc, argv, programm, programm);
    const int runden = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    const bool ohneTastatur = argc > 3 && QByteArray(argv[3]) == "ohne";
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "tastendruck runs on the X11 platform only\n");
        return 1;
    }

    std::unique_ptr<guided_input::EingabeFenster> fenster;
    if (programm == u"Texlauf")
        fenster = std::make_unique<texlauf::TexlaufFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf));
    else
        fenster =
            std::make_unique<zeichora::ZeichoraFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora));
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get()))
        return 1;
    fenster->findChild<QPushButton*>(QStringLiteral("weiterKnopf"))->click();
    guided_input::TastaturTafel* tastatur = fenster->tastatur();
    if (!tastatur)
        return 1;
    Maler maler;
    tastatur->bild()->installEventFilter(&maler);
    if (ohneTastatur)
        fenster->tastaturUmschalten();
    QTest::qWait(200);

    // The keys: the item's text with one wrong key and its correction after the fifth character.
    const QString ziel = fenster->kurs().aufgabe().ziel.left(60);
    QList<std::pair<QChar, int>> tasten;
    for (qsizetype i = 0; i < ziel.size(); ++i) {
        if (i == 5) {
            tasten.append({u'#', Qt::Key_NumberSign});
            tasten.append({QChar(), Qt::Key_Backspace});
        }
        tasten.append({ziel.at(i), ziel.at(i).toUpper().unicode()});
    }

    QList<double> zeiten;
    int ohneBild = 0;
    auto* wiederholen = fenster->findChild<QPushButton*>(QStringLiteral("wiederholenKnopf"));
    for (int r = 0; r < runden; ++r) {
        wiederholen->click();
        aufDemBildschirm(x11->connection());
        for (const auto& [zeichen, taste] : tasten) {
            const int vorher = maler.anzahl;
            QElapsedTimer uhr;
            uhr.start();
            tippe(fenster->eingabe(), zeichen, taste);
            aufDemBildschirm(x11->connection());
            zeiten.append(uhr.nsecsElapsed() / 1e6);
            if (maler.anzahl == vorher)
                ++ohneBild;
        }
    }
    if (fenster->eingabeText() != ziel) {
        std::fprintf(stderr, "the input did not come out as the text\n");
        return 1;
    }
    std::sort(zeiten.begin(), zeiten.end());
    const auto anteil = [&zeiten](double p) { return zeiten.at(qsizetype(p * double(zeiten.size() - 1))); };
    // One frame at 60 Hz.
    const auto imBild = std::count_if(zeiten.cbegin(), zeiten.cend(), [](double ms) { return ms <= 16.0; });
    std::printf("%s%s: %lld keystrokes, median %.2f ms, 95th percentile %.2f ms, slowest %.2f ms, %lld within "
                "16 ms; keyboard picture repainted on %lld of them\n",
                qPrintable(programm), ohneTastatur ? " without the keyboard panel" : "",
                static_cast<long long>(zeiten.size()), anteil(0.5), anteil(0.95), zeiten.last(),
                static_cast<long long>(imBild), static_cast<long long>(zeiten.size() - ohneBild));
    return 0;
}
