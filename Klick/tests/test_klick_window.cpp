/*
 * Drives the real KlickFenster with simulated mouse clicks and keys and checks the widgets, not
 * only the state. init records the outside world's messages and endings into calls_ and resets the
 * program's random generator, so each test sees the button's places of a fresh start; cleanup
 * stops the recording. The cases cover the opening look, hits by mouse and space bar, a miss on
 * the free background, the background shades and the ticks that go on under the final praise.
 */
#include "klick_window.h"

#include <call_recorder.h>
#include <pultino/core/random.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using klick::KlickFenster;

class KlickWindowTest : public QObject {
    Q_OBJECT

    QStringList calls_;

    // Finds the button by the object name the window gives it.
    QPushButton* button(KlickFenster& w) { return w.findChild<QPushButton*>(QStringLiteral("klickKnopf")); }
    // The central widget is the ClickLabel whose clicks count as misses.
    QWidget* background(KlickFenster& w) { return w.centralWidget(); }

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("Klick"));
    }

    void init()
    {
        pultino::testing::recordCalls(calls_);
        // Every test starts where a freshly started program starts: the jumps of one test must not
        // move the button's places in the next.
        pultino::randomGenerator() = pultino::Random();
    }

    void cleanup() { pultino::testing::stopRecording(); }

    // The program's generator starts from the same state on every start, so two runs jump alike.
    void everyStartJumpsTheSameWay()
    {
        const auto placesOfThreeHits = [] {
            // Reset inside the lambda as well, so the second call starts from the same generator
            // state as the first.
            pultino::randomGenerator() = pultino::Random();
            KlickFenster w;
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                return QList<QRect>{};
            QList<QRect> places;
            auto* knopf = w.findChild<QPushButton*>(QStringLiteral("klickKnopf"));
            for (int i = 0; i < 3; ++i) {
                QTest::mouseClick(knopf, Qt::LeftButton);
                places << knopf->geometry();
            }
            return places;
        };
        const QList<QRect> first = placesOfThreeHits();
        QCOMPARE(first.size(), 3);
        QCOMPARE(placesOfThreeHits(), first);
        // The places must also change from hit to hit, or two equal runs would prove nothing.
        QVERIFY(first[0] != first[1] && first[1] != first[2]);
    }

    void opensWithTheButtonOnWhiteAndFocused()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Übung"));
        // 11880 × 8130 twips is the client area alone; the window's resize adds the menu bar's
        // height on top.
        QCOMPARE(background(w)->size(), pultino::pxSize(11880, 8130));
        QCOMPARE(button(w)->geometry(), pultino::pxRect(5000, 3500, 1000, 1000));
        QCOMPARE(button(w)->text(), QStringLiteral("Klick mich!"));
        QCOMPARE(background(w)->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(button(w)->hasFocus());
        // The only menu is the one addInfoMenu adds.
        QCOMPARE(w.menuBar()->actions().size(), 1);
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("&Info"));
    }

    void mouseHitMissAndSpaceBar()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The button arrives at its new place with its new count on its face, before any tick.
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Training - Versuch Nr. 1"));
        // 985 = 1000 - 15 after one hit; the place is read from the state because it is random.
        QCOMPARE(button(w)->geometry(), pultino::pxRect(w.zustand().knopfLinks, w.zustand().knopfOben, 985, 985));
        QCOMPARE(button(w)->text(), QStringLiteral("10"));

        // Space on the focused button clicks it: a second hit.
        QTest::keyClick(button(w), Qt::Key_Space);
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Training - Versuch Nr. 2"));
        // Hits raise no message.
        QVERIFY(calls_.isEmpty());

        // A click on the free background, away from the button, is a miss.
        const QRect b = button(w)->geometry();
        // (5, 5) lies left of the button when the button starts more than 40 px in; otherwise the
        // opposite corner is used, and the check below confirms the point is free.
        const QPoint free =
            b.left() > 40 ? QPoint(5, 5) : QPoint(background(w)->width() - 5, background(w)->height() - 5);
        QVERIFY(!b.contains(free));
        QTest::mouseClick(background(w), Qt::LeftButton, {}, free);
        // The message reports the two hits before they are reset.
        QCOMPARE(calls_,
                 QStringList{QStringLiteral(
                     "meldung[Klick]:Leider haben Sie das Ziel verfehlt!\nTreffer: 2\nMögliche Klickanzahl: 50")});
        QCOMPARE(w.zustand().treffer, 0);
        // Back to 1000 twips after the miss.
        QCOMPARE(button(w)->geometry(), pultino::pxRect(w.zustand().knopfLinks, w.zustand().knopfOben, 1000, 1000));
        QCOMPARE(button(w)->text(), QStringLiteral("10"));
        // The title still names the last attempt.
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Training - Versuch Nr. 2"));
    }

    // The background lightens at every tenth hit and turns white again after a miss.
    void backgroundShadesFollowTheHits()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each shade is the window's colour value read with red in the lowest byte: 0x00C0C0FF
        // shows as 255, 192, 192.
        const QList<std::pair<int, QColor>> shades = {{10, QColor(255, 192, 192)},
                                                      {20, QColor(255, 224, 192)},
                                                      {30, QColor(255, 255, 192)},
                                                      {40, QColor(192, 255, 192)}};
        int hits = 0;
        for (const auto& [after, shade] : shades) {
            // hits carries over between shades, so each pass adds only the ten clicks up to the
            // next mark.
            for (; hits < after; ++hits)
                QTest::mouseClick(button(w), Qt::LeftButton);
            QCOMPARE(background(w)->palette().color(QPalette::Window), shade);
        }
        const QRect b = button(w)->geometry();
        const QPoint free =
            b.left() > 40 ? QPoint(5, 5) : QPoint(background(w)->width() - 5, background(w)->height() - 5);
        QTest::mouseClick(background(w), Qt::LeftButton, {}, free);
        // The single call is the miss's message: forty hits raise none.
        QCOMPARE(calls_.size(), 1);
        QCOMPARE(background(w)->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void ticksGoOnWhileThePraiseIsOpen()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 49; ++i)
            QTest::mouseClick(button(w), Qt::LeftButton);
        // 49 hits leave the shade of the fortieth.
        QCOMPARE(background(w)->palette().color(QPalette::Window), QColor(192, 255, 192));

        QString titleShown;
        QStringList facesDuringMessage;
        // Takes over the message for the praise, logs it itself and looks at the window while the
        // message is open.
        pultino::setMessageHandler([&](const QString& prompt, const QString&) {
            calls_ << QStringLiteral("meldung:") + prompt;
            titleShown = w.windowTitle();
            // While the box is open the timer still ticks (100 ms): the face counts down.
            const QString before = button(w)->text();
            // Spins the event loop for up to 2000 ms until a tick changes the face; at 100 ms a
            // tick comes long before that.
            QTRY_VERIFY_WITH_TIMEOUT(button(w)->text() != before, 2000);
            facesDuringMessage << before << button(w)->text();
        });
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(titleShown, QStringLiteral("Maus-Klick-Training abgeschlossen!"));
        QCOMPARE(calls_,
                 (QStringList{QStringLiteral("meldung:Gratulation! Sie können perfekt mit dem Mausklick umgehen!"),
                              QStringLiteral("ende")}));
        // Two entries show that the handler ran to its end: a failed wait returns from the lambda
        // before they are added.
        QCOMPARE(facesDuringMessage.size(), 2);
    }
};

// QTEST_MAIN makes a QApplication, which the widgets need.
QTEST_MAIN(KlickWindowTest)
#include "test_klick_window.moc"
