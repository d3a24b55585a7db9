// The keyboard window beside a guided input window of a small course of its own: where it appears,
// that the keys still go into the exercise, that it follows the input, and how it goes and comes back.
#include <guided_input/guided_input_window.h>
#include <guided_input/tastatur_fenster.h>

#include <pultino/widgets/fonts.h>
#include <pultino/widgets/plattform_aussenwelt.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using guided_input::TastaturFenster;
using guided_input::Taste;

namespace {

// The exercise window's layout: its size and each control's place as left, top, width and height,
// in the units Gestalt takes, the same in every test.
guided_input::Gestalt gestalt()
{
    return {
        .titel = QStringLiteral("Probe"),
        .breite = 6000,
        .hoehe = 4000,
        .vorlage = {600, 2400, 4935, 615},
        .vorlageSchrift = pultino::layoutFont(QStringLiteral("Arial"), 18),
        .eingabe = {480, 3120, 4000, 615},
        .eingabeSchrift = pultino::layoutFont(QStringLiteral("Arial"), 21.75),
        .weiter = {600, 3600, 1455, 375},
        .restAnzahl = {2400, 3600, 1695, 255},
        .gesicht = {0, 3120, 480, 480},
        .wiederholen = {5000, 3000, 855, 735},
        .info = {4500, 3600, 495, 375},
        .infoSchrift = pultino::layoutFont(QStringLiteral("Arial"), 8.25),
    };
}

// A guided input window that owns its exercise; mitAnzeige wraps the platform's outside world so
// that the window shows its current state before any message appears.
class Fenster : public guided_input::EingabeFenster {
public:
    Fenster()
        : EingabeFenster(gestalt())
        , uebung_(probeKurs(), mitAnzeige(pultino::plattformAussenwelt()))
    {
    }
    // The window asks this for everything it shows and passes each input change to it.
    guided_input::EingabeUebung& kurs() override { return uebung_; }

    // One item, "Ka@", whose three characters need three kinds of keys: Shift with K, a plain A,
    // and AltGr with Q.
    static guided_input::Kurs probeKurs()
    {
        guided_input::Kurs k;
        k.aufgaben = {{.vorlage = QStringLiteral("Ka@"), .ziel = QStringLiteral("Ka@"), .hinweis = QString()}};
        return k;
    }

private:
    guided_input::EingabeUebung uebung_;
};

// The window makes its keyboard window as a child only once the first item runs, so this is null
// before "Start".
TastaturFenster* tastatur(QWidget& fenster)
{
    return fenster.findChild<TastaturFenster*>();
}

// The exercise at the top left of the screen, shown and active, then "Start".
void gestartet(Fenster& w)
{
    w.show();
    w.move(0, 0);
    w.activateWindow();
    // Only an active window receives the keys the tests type.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!tastatur(w));
    // "Start" begins the first item, which creates the keyboard window.
    w.findChild<QPushButton*>(QStringLiteral("weiterKnopf"))->click();
    QVERIFY(tastatur(w));
    // The keyboard window may appear only after events are processed, so the check retries until
    // it does.
    QTRY_VERIFY(tastatur(w)->isVisible());
}

// Gathers the lit keys in order into a list that QCOMPARE can compare and print.
QList<Taste> leuchtend(TastaturFenster* t)
{
    QList<Taste> tasten;
    for (const auto& anschlag : t->bild()->leuchtend())
        tasten << anschlag;
    return tasten;
}

} // namespace

class TastaturFensterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test's window lives on its stack and is gone at its end; this waits until no top-level
    // widget is left, the keyboard window included, so that no window carries over into the next
    // test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void appearsAtStartBelowTheExercise()
    {
        Fenster w;
        gestartet(w);
        TastaturFenster* t = tastatur(w);
        QCOMPARE(t->windowTitle(), QStringLiteral("Tastatur – mit F2 wieder öffnen"));
        // Frame geometries count the title bar and border, so the two windows do not touch even
        // with their frames.
        QVERIFY(t->frameGeometry().top() > w.frameGeometry().bottom());
        QVERIFY(!t->frameGeometry().intersects(w.frameGeometry()));
        // Level with the exercise, not somewhere else on the screen.
        QVERIFY(t->frameGeometry().left() < w.frameGeometry().right());
        QVERIFY(t->frameGeometry().right() > w.frameGeometry().left());
    }

    void typingStillGoesIntoTheInput()
    {
        Fenster w;
        gestartet(w);
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ka"));
        QCOMPARE(w.eingabeText(), QStringLiteral("Ka"));
        QVERIFY(!tastatur(w)->isActiveWindow());
    }

    void theLitKeyFollowsTheInput()
    {
        Fenster w;
        gestartet(w);
        TastaturFenster* t = tastatur(w);
        // The first character, "K", needs the left Shift and K together.
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::UmschaltLinks, Taste::K}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("Umschalttaste links und K"));
        QTest::keyClicks(w.eingabe(), QStringLiteral("K"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::A}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("A"));
        // A wrong key: the key that should have come stays lit, now as a mistake.
        QTest::keyClicks(w.eingabe(), QStringLiteral("s"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::A}));
        QVERIFY(t->bild()->leuchtetFalsch());
        // Backspace removes the wrong "s"; after "a" the next character, "@", needs AltGr with Q.
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QTest::keyClicks(w.eingabe(), QStringLiteral("a"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::AltGr, Taste::Q}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("Alt Gr und Q"));
    }

    void closingTheExerciseLeavesNoWindow()
    {
        Fenster w;
        gestartet(w);
        w.close();
        // Closing the exercise takes its keyboard window with it, and no other window stays
        // visible.
        QTRY_VERIFY(!tastatur(w)->isVisible());
        for (QWidget* fenster : QApplication::topLevelWidgets())
            QVERIFY2(!fenster->isVisible(), qPrintable(fenster->windowTitle()));
    }

    void f2BringsItBack()
    {
        Fenster w;
        gestartet(w);
        TastaturFenster* t = tastatur(w);
        // F2 is to bring the window back at this same place.
        const QRect platz = t->frameGeometry();
        t->close();
        QVERIFY(!t->isVisible());
        // F2 goes to the input, which keeps the focus, and reaches the window's shortcut from
        // there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTRY_VERIFY(t->isVisible());
        QCOMPARE(t->frameGeometry(), platz);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
    }

    void followsTheExerciseWhenItMoves()
    {
        Fenster w;
        gestartet(w);
        TastaturFenster* t = tastatur(w);
        w.move(100, 40);
        // A QRect's bottom is its last row, top + height − 1, so bottom + 1 is the first row
        // directly under the exercise.
        QTRY_COMPARE(t->frameGeometry().top(), w.frameGeometry().bottom() + 1);
        QVERIFY(!t->frameGeometry().intersects(w.frameGeometry()));
    }

    // Row 1: the space below starts at y 400 and x is 300 + (400 − 500) / 2 = 250. Row 2: centring
    // gives x −100, kept at 0. Row 3: below leaves 100 rows, so it goes right at x 400. Row 5:
    // above has most room, 150 rows; the width scales to 500 × 150 / 200 = 375, centred at 250 +
    // 62 = 312.
    void placeBesideTheExercise_data()
    {
        QTest::addColumn<QRect>("uebung");
        QTest::addColumn<QRect>("platz");
        const QSize wunsch(500, 200);
        // Screen 1000 × 800.
        QTest::newRow("below, centred under it") << QRect(300, 100, 400, 300) << QRect(QPoint(250, 400), wunsch);
        QTest::newRow("below, kept on the screen") << QRect(0, 100, 300, 300) << QRect(QPoint(0, 400), wunsch);
        QTest::newRow("no room below: right of it") << QRect(0, 300, 400, 400) << QRect(QPoint(400, 300), wunsch);
        QTest::newRow("no room below or right: left of it")
            << QRect(500, 300, 480, 400) << QRect(QPoint(0, 300), wunsch);
        QTest::newRow("room nowhere: smaller, on the side with the most room")
            << QRect(250, 150, 500, 600) << QRect(312, 0, 375, 150);
    }
    void placeBesideTheExercise()
    {
        QFETCH(QRect, uebung);
        QFETCH(QRect, platz);
        const QRect frei(0, 0, 1000, 800);
        // Besides the exact place, the checks below hold for every row: the result never covers
        // the exercise and stays within the free screen.
        const QRect ergebnis = guided_input::platzNeben(frei, uebung, QSize(500, 200));
        QCOMPARE(ergebnis, platz);
        QVERIFY(!ergebnis.intersects(uebung));
        QVERIFY(frei.contains(ergebnis));
    }
};

QTEST_MAIN(TastaturFensterTest)
#include "test_tastatur_fenster.moc"
