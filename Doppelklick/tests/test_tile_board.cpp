/*
 * Tests a board of 25 numbered tiles through isVisible, hide and allHidden, following the
 * exercise's rule tests but with no outside world to record. The helpers turn the board into
 * ascending lists of visible numbers. The cases cover the full start, hiding only the named tiles,
 * numbers outside 1..25, and whether allHidden turns true exactly when the last distinct tile
 * goes.
 */
#include "tile_board.h"

#include <QList>
#include <QTest>
#include <algorithm>

namespace {

// Checks 1 to 25 in turn, so the list is ascending and compares directly with range or
// allTilesBut.
QList<int> visibleTiles(const TileBoard& board) {
    QList<int> visible;
    for (int index = 1; index <= TileBoard::kTileCount; ++index)
        if (board.isVisible(index))
            visible.append(index);
    return visible;
}

// Numbers outside 1..25 in hidden never match, so rows with stray numbers work unchanged.
QList<int> allTilesBut(const QList<int>& hidden) {
    QList<int> rest;
    for (int index = 1; index <= TileBoard::kTileCount; ++index)
        if (!hidden.contains(index))
            rest.append(index);
    return rest;
}

QList<int> range(int from, int to) {
    QList<int> numbers;
    for (int index = from; index <= to; ++index)
        numbers.append(index);
    return numbers;
}

} // namespace

class TestTileBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithEveryTileVisible() {
        const TileBoard board;
        QCOMPARE(visibleTiles(board), range(1, 25));
        QVERIFY(!board.allHidden());
    }

    void hidesOnlyTheTilesNamed_data() {
        QTest::addColumn<QList<int>>("hides");
        QTest::addColumn<QList<int>>("hidden");

        QTest::newRow("the centre tile alone") << QList<int>{13} << QList<int>{13};
        QTest::newRow("first and last tile") << QList<int>{1, 25} << QList<int>{1, 25};
        QTest::newRow("a hidden tile hidden again stays as it was") << QList<int>{7, 7, 7} << QList<int>{7};
        QTest::newRow("numbers that name no tile change nothing")
            << QList<int>{0, -1, 26, 32767, -32768} << QList<int>{};
        QTest::newRow("no tile beside a stray number is touched") << QList<int>{0, 5, 26} << QList<int>{5};
    }

    void hidesOnlyTheTilesNamed() {
        QFETCH(QList<int>, hides);
        QFETCH(QList<int>, hidden);

        TileBoard board;
        for (int index : hides)
            board.hide(index);
        QCOMPARE(visibleTiles(board), allTilesBut(hidden));
        // No row hides all 25, so allHidden must stay false after every one.
        QVERIFY(!board.allHidden());
    }

    void numbersOutsideTheBoardAreNeverVisible() {
        const TileBoard board;
        for (int index : {0, -1, 26, 32767, -32768})
            QVERIFY2(!board.isVisible(index), qPrintable(QString::number(index)));
    }

    // The board is empty exactly when the last of the 25 goes, in whatever order they go.
    void allHiddenComesWithTheLastTile_data() {
        QTest::addColumn<QList<int>>("order");

        QTest::newRow("in order") << range(1, 25);
        QList<int> backwards = range(1, 25);
        std::reverse(backwards.begin(), backwards.end());
        QTest::newRow("backwards") << backwards;
        QTest::newRow("scattered, centre last") << QList<int>{25, 1, 21, 5, 7,  19, 3,  23, 11, 15, 2,  24, 6,
                                                              20, 4, 22, 8, 18, 9,  17, 10, 16, 12, 14, 13};
        QTest::newRow("repeats in between")
            << QList<int>{1,  1,  2,  3,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                          13, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    }

    void allHiddenComesWithTheLastTile() {
        QFETCH(QList<int>, order);

        TileBoard board;
        QList<int> hiddenSoFar;
        // Unlike the exercise test, this loop plays every step and checks allHidden after each. In
        // "repeats in between", step 28 is the first with all 25 distinct tiles gone.
        for (qsizetype step = 0; step < order.size(); ++step) {
            board.hide(order[step]);
            if (!hiddenSoFar.contains(order[step]))
                hiddenSoFar.append(order[step]);
            // hiddenSoFar counts distinct tiles only, so repeated numbers cannot make a step count
            // as the last one too early.
            const bool last = hiddenSoFar.size() == TileBoard::kTileCount;
            QVERIFY2(board.allHidden() == last, qPrintable(QStringLiteral("after step %1").arg(step + 1)));
        }
        // After the last step no number from 1 to 25 may still be visible.
        QCOMPARE(visibleTiles(board), QList<int>{});
    }
};

QTEST_GUILESS_MAIN(TestTileBoard)
#include "test_tile_board.moc"
