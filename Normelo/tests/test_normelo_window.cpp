// Normelo's window: the "?" button reveals the solution into the box and hands the focus to
// "Eingabe wieder- holen"; before the first task it does nothing.
#include "normelo_window.h"

#include <beispiele.h>
#include <call_recorder.h>
#include <pultino/widgets/colors.h>
#include <pultino/widgets/look.h>

#include <QPushButton>
#include <QTest>

using normelo::NormeloFenster;

class NormeloWindowTest : public QObject {
    Q_OBJECT

    QStringList calls_;

private Q_SLOTS:
    // The look is set once, so the text colour below can be compared with the layout colour.
    void initTestCase() { pultino::setUpLook(*qApp); }
    // Each test records calls from the start; revealsIntoTheBox expects none at its end.
    void init() { pultino::testing::recordCalls(calls_); }
    void cleanup() { pultino::testing::stopRecording(); }

    void revealsIntoTheBox()
    {
        NormeloFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo)};
        QVERIFY(pultino::testing::showActive(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Übungen zur DIN 5008"));
        auto* loesung = w.findChild<QPushButton*>(QStringLiteral("loesungKnopf"));
        auto* weiter = w.findChild<QPushButton*>(QStringLiteral("weiterKnopf"));
        auto* wiederholen = w.findChild<QPushButton*>(QStringLiteral("wiederholenKnopf"));
        QVERIFY(loesung && weiter && wiederholen);
        QCOMPARE(loesung->text(), QStringLiteral("?"));
        QCOMPARE(loesung->toolTip(),
                 QStringLiteral("Lösung wird angezeigt. Klicken Sie danach auf Eingabe wiederholen!"));
        // The last in the tab order, after "Info".
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("infoKnopf"))->nextInFocusChain(), loesung);

        // Before the first task "?" leaves the box empty and the input disabled.
        QTest::mouseClick(loesung, Qt::LeftButton);
        QVERIFY(w.eingabeText().isEmpty());
        QVERIFY(!w.eingabe()->isEnabled());

        // "Weiter" starts the first task; its revealed solution is "Schulze ./. Schmidt".
        QTest::mouseClick(weiter, Qt::LeftButton);
        QTest::mouseClick(loesung, Qt::LeftButton);
        QCOMPARE(w.eingabeText(), QStringLiteral("Schulze ./. Schmidt"));
        // The revealed solution is drawn in the normal text colour, not as wrong, with the
        // laughing face.
        QCOMPARE(w.eingabe()->palette().color(QPalette::Active, QPalette::Text),
                 pultino::layoutColor(pultino::colors::kWindowText));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("lachen"))->isVisible());
        QVERIFY(!weiter->isVisible());
        QCOMPARE(QApplication::focusWidget(), wiederholen);

        // Return on "Eingabe wiederholen" repeats the input; QTRY_VERIFY polls until the box has
        // emptied.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(w.eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        // Typed after repeating, the solution brings "Weiter" back.
        QTest::keyClicks(w.eingabe(), QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(weiter->isVisible());
        // The whole reveal, repeat and typing records no call.
        QVERIFY(calls_.isEmpty());
    }
};

QTEST_MAIN(NormeloWindowTest)
#include "test_normelo_window.moc"
