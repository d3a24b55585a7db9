// Zeichora's window: its title, the prompt that appears with the first item, and the hints.
#include "zeichora_window.h"

#include <beispiele.h>
#include <call_recorder.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/look.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

using zeichora::ZeichoraFenster;
using zeichora::ZeichoraUebung;

// Drives a shown ZeichoraFenster with mouse and keys, and checks the prompt label, the hint and
// the shown item at each step from before the first Start onward.
class ZeichoraWindowTest : public QObject {
    Q_OBJECT

    QStringList calls_;

private Q_SLOTS:
    void initTestCase() { pultino::setUpLook(*qApp); }
    // Each test records into calls_ and cleanup stops the recording, so the final calls_.isEmpty()
    // covers the whole run of one test.
    void init() { pultino::testing::recordCalls(calls_); }
    void cleanup() { pultino::testing::stopRecording(); }

    void promptAndHintsFollowTheItems()
    {
        ZeichoraFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora)};
        w.show();
        // The visibility checks below need the window exposed, because a child's isVisible stays
        // false while its window is hidden.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tastatur kennen lernen"));
        auto* aufforderung = w.findChild<QLabel*>(QStringLiteral("aufforderung"));
        auto* hinweis = w.findChild<QLabel*>(QStringLiteral("hinweis"));
        auto* vorlage = w.findChild<QLabel*>(QStringLiteral("vorlage"));
        auto* weiter = w.findChild<QPushButton*>(QStringLiteral("weiterKnopf"));
        QVERIFY(aufforderung && hinweis && vorlage && weiter);
        QCOMPARE(pultino::caption(aufforderung), QStringLiteral("Geben Sie folgenden Text ein:"));
        // Before the first Start, aufgabeNr is below 0, so aufforderungSichtbar is false and
        // zusatzZeigen keeps the prompt hidden; the hint label carries the instruction instead.
        QVERIFY(!aufforderung->isVisible());
        QCOMPARE(pultino::caption(hinweis), ZeichoraUebung::anleitung());
        QVERIFY(pultino::caption(vorlage).isEmpty());

        // The first click on weiter is the Start: it shows item 0 with its hint, and the prompt
        // appears with it.
        QTest::mouseClick(weiter, Qt::LeftButton);
        QVERIFY(aufforderung->isVisible());
        QCOMPARE(pultino::caption(vorlage), QStringLiteral("wissbegierig"));
        QCOMPARE(pultino::caption(hinweis), lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora).at(0).hinweis);
        QTest::keyClicks(w.eingabe(), QStringLiteral("wissbegierig"));
        QTest::keyClick(weiter, Qt::Key_Return);
        // QTRY_COMPARE polls until the caption changes rather than expecting the new item right
        // after the key event.
        QTRY_COMPARE(pultino::caption(vorlage), QStringLiteral("Computer"));
        QCOMPARE(pultino::caption(hinweis), lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora).at(1).hinweis);
        // The prompt stays once it has come.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("wiederholenKnopf")), Qt::LeftButton);
        // aufgabeNr stays at 0 or above after wiederholen, so the prompt remains shown.
        QVERIFY(aufforderung->isVisible());
        QVERIFY(calls_.isEmpty());
    }
};

QTEST_MAIN(ZeichoraWindowTest)
#include "test_zeichora_window.moc"
