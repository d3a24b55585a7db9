/*
 * Tests the exercise rules without a GUI, against the recording outside world Protokoll, whose
 * calls list logs each message and the end in order. The helpers turn the board into ascending
 * lists of visible numbers, so each case compares whole lists. The cases cover the start state,
 * which double-clicks hide which tiles, numbers outside 1..25, and whether the praise and the end
 * come exactly with the last tile in several orders.
 */
#include "doppelklick_rules.h"

#include <QList>
#include <QStringList>
#include <aussenwelt_protokoll.h>

#include <QTest>
#include <algorithm>
#include <functional>

using doppelklick::DoppelklickUebung;

namespace {

constexpr int kKachelzahl = DoppelklickUebung::kKachelzahl;

using Protokoll = pultino::testing::AussenweltProtokoll;

// Asks kachelSichtbar for each number from 1 to 25 in turn, so the list comes out ascending and
// compares directly with range or allTilesBut.
QList<int> visibleTiles(const DoppelklickUebung& uebung)
{
    QList<int> visible;
    for (int index = 1; index <= kKachelzahl; ++index)
        if (uebung.kachelSichtbar(index))
            visible.append(index);
    return visible;
}

// Builds the expected visible list. Stray numbers in hidden never match 1..25, so rows with them
// need no special case.
QList<int> allTilesBut(const QList<int>& hidden)
{
    QList<int> rest;
    for (int index = 1; index <= kKachelzahl; ++index)
        if (!hidden.contains(index))
            rest.append(index);
    return rest;
}

QList<int> range(int from, int to)
{
    QList<int> numbers;
    for (int index = from; index <= to; ++index)
        numbers.append(index);
    return numbers;
}

} // namespace

class DoppelklickRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithEveryTileVisible()
    {
        Protokoll p;
        const DoppelklickUebung uebung(p.aussenwelt());
        QCOMPARE(visibleTiles(uebung), range(1, 25));
        QVERIFY(!uebung.fotoAufgedeckt());
        // Building the exercise must neither show a message nor end the program.
        QVERIFY(p.calls.isEmpty());
    }

    void doubleClicksHideOnlyTheTilesNamed_data()
    {
        QTest::addColumn<QList<int>>("doubleClicks");
        QTest::addColumn<QList<int>>("hidden");

        QTest::newRow("the centre tile alone") << QList<int>{13} << QList<int>{13};
        QTest::newRow("first and last tile") << QList<int>{1, 25} << QList<int>{1, 25};
        QTest::newRow("a hidden tile hidden again stays as it was") << QList<int>{7, 7, 7} << QList<int>{7};
        QTest::newRow("numbers that name no tile change nothing")
            << QList<int>{0, -1, 26, 32767, -32768} << QList<int>{};
        QTest::newRow("no tile beside a stray number is touched") << QList<int>{0, 5, 26} << QList<int>{5};
    }

    void doubleClicksHideOnlyTheTilesNamed()
    {
        QFETCH(QList<int>, doubleClicks);
        QFETCH(QList<int>, hidden);

        Protokoll p;
        DoppelklickUebung uebung(p.aussenwelt());
        for (int index : doubleClicks)
            uebung.kachelDoppelklick(index);
        QCOMPARE(visibleTiles(uebung), allTilesBut(hidden));
        // No row hides all 25 tiles, so the photo stays covered and nothing is called out.
        QVERIFY(!uebung.fotoAufgedeckt());
        QVERIFY(p.calls.isEmpty());
    }

    void numbersOutsideTheBoardAreNeverVisible()
    {
        Protokoll p;
        const DoppelklickUebung uebung(p.aussenwelt());
        for (int index : {0, -1, 26, 32767, -32768})
            QVERIFY2(!uebung.kachelSichtbar(index), qPrintable(QString::number(index)));
    }

    // The praise, with the program's own title, and then the end come exactly with the last of the 25
    // tiles, in whatever order they go.
    void praiseAndEndComeWithTheLastTile_data()
    {
        QTest::addColumn<QList<int>>("order");

        QTest::newRow("in order") << range(1, 25);
        QList<int> backwards = range(1, 25);
        std::reverse(backwards.begin(), backwards.end());
        QTest::newRow("backwards") << backwards;
        QTest::newRow("scattered, centre last")
            << QList<int>{25, 1, 21, 5, 7, 19, 3, 23, 11, 15, 2, 24, 6, 20, 4, 22, 8, 18, 9, 17, 10, 16, 12, 14, 13};
        QTest::newRow("repeats in between") << QList<int>{1,  1,  2,  3,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                          13, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    }

    void praiseAndEndComeWithTheLastTile()
    {
        QFETCH(QList<int>, order);

        Protokoll p;
        DoppelklickUebung uebung(p.aussenwelt());
        bool uncoveredAtMessage = false;
        // Captures the photo state at the moment the message goes out. This shows the last tile is
        // already hidden when meldung runs.
        p.beiMeldung = [&] { uncoveredAtMessage = uebung.fotoAufgedeckt(); };

        QList<int> hiddenSoFar;
        // Plays every step but the last. In "repeats in between", 27 of the 28 entries run here,
        // and they still hide only 24 distinct tiles (1..24), which the check below requires.
        for (qsizetype step = 0; step + 1 < order.size(); ++step) {
            uebung.kachelDoppelklick(order[step]);
            if (!hiddenSoFar.contains(order[step]))
                hiddenSoFar.append(order[step]);
            QVERIFY2(p.calls.isEmpty(), qPrintable(QStringLiteral("a call out after step %1").arg(step + 1)));
        }
        QCOMPARE(hiddenSoFar.size(), kKachelzahl - 1);
        QVERIFY(!uebung.fotoAufgedeckt());

        uebung.kachelDoppelklick(order.last());
        // The expected entries are the message text after "meldung:" and then "ende", in that
        // order, with no other call.
        QCOMPARE(p.calls, (QStringList{QStringLiteral("meldung:Gut gemacht !"), QStringLiteral("ende")}));
        QVERIFY(uncoveredAtMessage);
        QCOMPARE(visibleTiles(uebung), QList<int>{});
    }
};

QTEST_GUILESS_MAIN(DoppelklickRulesTest)
#include "test_doppelklick_rules.moc"
