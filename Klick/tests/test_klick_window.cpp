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

    QPushButton* button(KlickFenster& w) { return w.findChild<QPushButton*>(QStringLiteral("klickKnopf")); }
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

    void jumpsFollowTheFixedStartState()
    {
        // The program's generator is at the start state every run has.
        pultino::Random fresh;
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(w.zustand().knopfLinks, std::floor(fresh.next() * 10000));
        QCOMPARE(w.zustand().knopfOben, std::floor(fresh.next() * 7000));
    }

    void startsAsDesigned()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Übung"));
        QCOMPARE(background(w)->size(), pultino::pxSize(11880, 8130));
        QCOMPARE(button(w)->geometry(), pultino::pxRect(5000, 3500, 1000, 1000));
        QCOMPARE(button(w)->text(), QStringLiteral("Klick mich!"));
        QCOMPARE(background(w)->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(button(w)->hasFocus());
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
        QCOMPARE(button(w)->geometry(), pultino::pxRect(w.zustand().knopfLinks, w.zustand().knopfOben, 985, 985));
        QCOMPARE(button(w)->text(), QStringLiteral("10"));

        QTest::keyClick(button(w), Qt::Key_Space);
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Training - Versuch Nr. 2"));
        QVERIFY(calls_.isEmpty());

        // A click on the free background, away from the button, is a miss.
        const QRect b = button(w)->geometry();
        const QPoint free =
            b.left() > 40 ? QPoint(5, 5) : QPoint(background(w)->width() - 5, background(w)->height() - 5);
        QVERIFY(!b.contains(free));
        QTest::mouseClick(background(w), Qt::LeftButton, {}, free);
        QCOMPARE(calls_,
                 QStringList{QStringLiteral(
                     "meldung[Klick]:Leider haben Sie das Ziel verfehlt!\rTreffer: 2\rMögliche Klickanzahl: 50")});
        QCOMPARE(w.zustand().treffer, 0);
        QCOMPARE(button(w)->geometry(), pultino::pxRect(w.zustand().knopfLinks, w.zustand().knopfOben, 1000, 1000));
        QCOMPARE(button(w)->text(), QStringLiteral("10"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Maus-Klick-Training - Versuch Nr. 2"));
    }

    void ticksGoOnWhileThePraiseIsOpen()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 49; ++i)
            QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(background(w)->palette().color(QPalette::Window), QColor(192, 255, 192));

        QString titleShown;
        QStringList facesDuringMessage;
        pultino::setMessageHandler([&](const QString& prompt, const QString&) {
            calls_ << QStringLiteral("meldung:") + prompt;
            titleShown = w.windowTitle();
            // While the box is open the timer still ticks (100 ms): the face counts down.
            const QString before = button(w)->text();
            QTRY_VERIFY_WITH_TIMEOUT(button(w)->text() != before, 2000);
            facesDuringMessage << before << button(w)->text();
        });
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(titleShown, QStringLiteral("Maus-Klick-Training abgeschlossen!"));
        QCOMPARE(calls_,
                 (QStringList{QStringLiteral("meldung:Gratulation! Sie können perfekt mit dem Mausklick umgehen!"),
                              QStringLiteral("ende")}));
        QCOMPARE(facesDuringMessage.size(), 2);
    }

    void infoDialogIsOneAndComesBackAtItsPlace()
    {
        KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* info = w.menuBar()->actions().first();

        info->trigger();
        QWidget* dialog = pultino::infoDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->pos(), pultino::pxPoint(2400, 1000));
        QCOMPARE(dialog->size(), pultino::pxSize(7110, 5265));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Information"));
        QVERIFY(!dialog->parentWidget());
        QVERIFY(!dialog->isModal());
        // Fixed in size: no maximise button.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

        auto* version = dialog->findChild<QLabel*>(QStringLiteral("version"));
        QVERIFY(version);
        QCOMPARE(pultino::caption(version),
                 QStringLiteral(
                     "Pultino\rVersions-Nr.: QV7RN35\rBei Rückfragen bitte stets angeben!\rWindows 95/98/ME/XP/Vista"));

        // A second Info only raises the open dialog: same object, same place after the user moved it.
        dialog->move(dialog->pos() + QPoint(40, 30));
        const QPoint moved = dialog->pos();
        info->trigger();
        QCOMPARE(pultino::infoDialog(), dialog);
        QCOMPARE(dialog->pos(), moved);
        int infoWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            infoWindows += top->objectName() == QStringLiteral("infoFenster") && top->isVisible();
        QCOMPARE(infoWindows, 1);

        // Closed and opened again, it is loaded afresh at its fixed place.
        dialog->close();
        QTRY_VERIFY(!pultino::infoDialog());
        info->trigger();
        QVERIFY(pultino::infoDialog());
        QCOMPARE(pultino::infoDialog()->pos(), pultino::pxPoint(2400, 1000));

        // The exercise goes on beside the open dialog.
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(w.zustand().treffer, 1);

        // Escape closes it, as it closes any dialog; the exercise's window stays.
        pultino::infoDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pultino::infoDialog()));
        QTest::keyClick(pultino::infoDialog(), Qt::Key_Escape);
        QTRY_VERIFY(!pultino::infoDialog());
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(KlickWindowTest)
#include "test_klick_window.moc"
