/*
 * Checks KlickUebung's rules without a window. Each test builds the exercise on a recording
 * outside world: calls logs each use of that world, zahlen supplies the random numbers the jumps
 * read, and beiMeldung runs when a message is shown, so a test can look at the state at that
 * moment. The cases cover loading, the shrinking and speeding up per hit, the background shades, a
 * miss's reset, the countdown's faces, the fiftieth hit and the range of the jumps.
 */
#include "klick_rules.h"

#include <aussenwelt_protokoll.h>

#include <QTest>
#include <deque>
#include <functional>
#include <stdexcept>

using klick::Hintergrund;
using klick::KlickUebung;

namespace {

using Protokoll = pultino::testing::AussenweltProtokoll;

// Calls treffer n times; an n of 0 does nothing.
void treffe(KlickUebung& u, int n)
{
    for (int i = 0; i < n; ++i)
        u.treffer();
}

} // namespace

class KlickRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadStartsTheCountdownWithNoHits()
    {
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        const auto& z = u.zustand();
        // 11, not 10: the first tick lowers it to 10, so the face then reads 10, while the load
        // itself leaves the greeting on the button.
        QCOMPARE(z.zaehler, 11);
        QCOMPARE(z.treffer, 0);
        QCOMPARE(z.knopfText, QStringLiteral("Klick mich!"));
        QCOMPARE(z.fenstertitel, QStringLiteral("Maus-Klick-Übung"));
        QCOMPARE(z.intervallMs, 1000);
        QCOMPARE(z.knopfLinks, 5000.0);
        QCOMPARE(z.knopfOben, 3500.0);
        // Loading draws no random number and shows no message.
        QVERIFY(p.calls.isEmpty());
    }

    // An outside world without the random numbers the jumps need is refused when the exercise is made,
    // naming what is missing, not at the first jump.
    void refusesAWorldWithoutRandomNumbers()
    {
        Protokoll p;
        pultino::Aussenwelt welt = p.aussenwelt();
        welt.zufall = {};
        try {
            KlickUebung u(std::move(welt));
            QFAIL("the exercise took a world without random numbers");
        } catch (const std::invalid_argument& fehler) {
            QCOMPARE(QString::fromUtf8(fehler.what()),
                     QStringLiteral("Klick needs the outside world's zufall, which it was not given"));
        }
    }

    void hitsShrinkAndSpeedUp_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("interval");
        QTest::addColumn<double>("size");
        // Each hit takes 18 ms and 15 twips: after 49 hits, 1000 - 882 = 118 ms and 1000 - 735 =
        // 265; the 50th hit gives 100 ms and 250.
        QTest::newRow("first hit") << 1 << 982 << 985.0;
        QTest::newRow("49th hit") << 49 << 118 << 265.0;
        QTest::newRow("50th hit") << 50 << 100 << 250.0;
    }
    void hitsShrinkAndSpeedUp()
    {
        QFETCH(int, hits);
        QFETCH(int, interval);
        QFETCH(double, size);
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        treffe(u, hits);
        QCOMPARE(u.zustand().treffer, hits);
        QCOMPARE(u.zustand().intervallMs, interval);
        QCOMPARE(u.zustand().knopfBreite, size);
        QCOMPARE(u.zustand().knopfHoehe, size);
        // A hit restarts the count at 10 even with no tick in between.
        QCOMPARE(u.zustand().zaehler, 10);
    }

    void backgroundFollowsHits_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("missFirst");
        QTest::addColumn<Hintergrund>("color");
        QTest::newRow("9 hits: still white") << 9 << false << Hintergrund::Weiss;
        QTest::newRow("10 hits: light red") << 10 << false << Hintergrund::Hellrot;
        QTest::newRow("11 hits keep light red") << 11 << false << Hintergrund::Hellrot;
        QTest::newRow("20 hits: light orange") << 20 << false << Hintergrund::Hellorange;
        QTest::newRow("30 hits: light yellow") << 30 << false << Hintergrund::Hellgelb;
        QTest::newRow("40 hits: light green") << 40 << false << Hintergrund::Hellgruen;
        // The miss resets the hits to 0, so the 10 hits after it are the first ten again and reach
        // Hellrot, not the Hellgruen that 40 would give.
        QTest::newRow("10 hits after a miss at 30: light red again") << 10 << true << Hintergrund::Hellrot;
    }
    void backgroundFollowsHits()
    {
        QFETCH(int, hits);
        QFETCH(bool, missFirst);
        QFETCH(Hintergrund, color);
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        if (missFirst) {
            // Thirty hits reach Hellgelb; the miss must put white back before the count starts
            // anew.
            treffe(u, 30);
            u.fehlklick();
            QCOMPARE(u.zustand().hintergrund, Hintergrund::Weiss);
        }
        treffe(u, hits);
        QCOMPARE(u.zustand().hintergrund, color);
    }

    void missReportsHitsAndStartsOver_data()
    {
        QTest::addColumn<int>("hits");
        QTest::newRow("no hit yet") << 0;
        QTest::newRow("seven hits") << 7;
        QTest::newRow("49 hits") << 49;
    }
    void missReportsHitsAndStartsOver()
    {
        QFETCH(int, hits);
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        treffe(u, hits);
        const QString titleBefore = u.zustand().fenstertitel;
        // Only the miss's own calls are compared, and the random numbers set here are the ones its
        // jump reads.
        p.calls.clear();
        // floor(0.25 × 10000) = 2500 left and floor(0.5 × 7000) = 3500 top.
        p.zahlen = {0.25, 0.5};
        u.fehlklick();

        const QString expected = QStringLiteral("Leider haben Sie das Ziel verfehlt!\nTreffer: ") +
                                 QString::number(hits) + QStringLiteral("\nMögliche Klickanzahl: 50");
        // The message comes before the two random draws, so the button jumps only after the
        // message has been shown.
        QCOMPARE(p.calls, (QStringList{QStringLiteral("meldung:") + expected, QStringLiteral("zufall"),
                                       QStringLiteral("zufall")}));
        const auto& z = u.zustand();
        QCOMPARE(z.treffer, 0);
        QCOMPARE(z.knopfBreite, 1000.0);
        QCOMPARE(z.knopfHoehe, 1000.0);
        QCOMPARE(z.hintergrund, Hintergrund::Weiss);
        QCOMPARE(z.zaehler, 10);
        QCOMPARE(z.intervallMs, 1000);
        QCOMPARE(z.knopfLinks, 2500.0);
        QCOMPARE(z.knopfOben, 3500.0);
        // A miss leaves the title of the last attempt standing.
        QCOMPARE(z.fenstertitel, titleBefore);
        QCOMPARE(z.knopfText, QStringLiteral("10"));
    }

    void missStopsTimerBeforeItsMessage()
    {
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        int intervalSeen = -1;
        // Reads the interval at the moment the message is shown.
        p.beiMeldung = [&] { intervalSeen = u.zustand().intervallMs; };
        u.laden();
        u.fehlklick();
        // 0 at the message shows the countdown was stopped before it; afterwards the interval is
        // back at 1000.
        QCOMPARE(intervalSeen, 0);
    }

    void hitAfterMissCountsFromOne()
    {
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        treffe(u, 49);
        u.fehlklick();
        // The miss reset the pace to 1000, so this first new hit gives 982 and attempt number 1,
        // not 50.
        u.treffer();
        QCOMPARE(u.zustand().fenstertitel, QStringLiteral("Maus-Klick-Training - Versuch Nr. 1"));
        QCOMPARE(u.zustand().intervallMs, 982);
    }

    void countdownFaces()
    {
        Protokoll p;
        // 0.1234 × 10000 gives 1234 left, and 0.9999 × 7000 = 6999.3 floors to 6999 top.
        p.zahlen = {0.1234, 0.9999};
        KlickUebung u(p.aussenwelt());
        u.laden();
        QStringList faces;
        // The load left the count at 11, so ten ticks show 10 down to 1 without a jump.
        for (int i = 0; i < 10; ++i) {
            u.tick();
            faces << u.zustand().knopfText;
        }
        QCOMPARE(faces, (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        QVERIFY(p.calls.isEmpty());
        // The tick after "1" jumps (two numbers, left first) and the new place shows "10" at once.
        u.tick();
        QCOMPARE(p.calls, (QStringList{"zufall", "zufall"}));
        QCOMPARE(u.zustand().knopfLinks, 1234.0);
        QCOMPARE(u.zustand().knopfOben, 6999.0);
        QCOMPARE(u.zustand().knopfText, QStringLiteral("10"));
        u.tick();
        QCOMPARE(u.zustand().knopfText, QStringLiteral("9"));
    }

    // Whatever happens, once counting has begun the face shows the number the exercise counts: no old
    // number after a hit or a miss, no "1" at the place a jump leads to.
    void faceShowsTheCount()
    {
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        u.laden();
        // Compares the face with the count and names the step in the failure text.
        const auto stimmt = [&](const char* nach) {
            QVERIFY2(u.zustand().knopfText == QString::number(u.zustand().zaehler),
                     qPrintable(QStringLiteral("after %1: face %2, count %3")
                                    .arg(QLatin1String(nach), u.zustand().knopfText)
                                    .arg(u.zustand().zaehler)));
        };
        u.tick();
        stimmt("the first tick");
        // Two more ticks bring the count to 8 before the hit resets it to 10.
        u.tick();
        u.tick();
        u.treffer();
        stimmt("a hit");
        QCOMPARE(u.zustand().knopfText, QStringLiteral("10"));
        // From 10, these 25 ticks pass two jumps, at the 10th and the 20th tick, and end on 5.
        for (int i = 0; i < 25; ++i) {
            u.tick();
            stimmt("a tick");
        }
        u.fehlklick();
        stimmt("a miss");
        QCOMPARE(u.zustand().knopfText, QStringLiteral("10"));
    }

    void fiftiethHitPraisesThenEnds()
    {
        Protokoll p;
        KlickUebung u(p.aussenwelt());
        QString titleAtMessage;
        int intervalAtMessage = -1;
        p.beiMeldung = [&] {
            titleAtMessage = u.zustand().fenstertitel;
            intervalAtMessage = u.zustand().intervallMs;
        };
        u.laden();
        treffe(u, 49);
        p.calls.clear();
        u.treffer();
        // The jump draws its two numbers before the praise, and beenden comes last, after the
        // message.
        QCOMPARE(p.calls, (QStringList{"zufall", "zufall",
                                       "meldung:Gratulation! Sie können perfekt mit dem Mausklick umgehen!", "ende"}));
        QCOMPARE(titleAtMessage, QStringLiteral("Maus-Klick-Training abgeschlossen!"));
        // The timer keeps running at its fastest while the praise is shown.
        QCOMPARE(intervalAtMessage, 100);
        QCOMPARE(u.zustand().knopfBreite, 250.0);
    }

    void jumpsStayInsideTheirRanges_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
        // 0.99999999 × 10000 = 9999.9999 and × 7000 = 6999.99993 floor to the top of each range;
        // while r stays below 1, 10000 and 7000 are not reached.
        QTest::newRow("just below one") << 0.99999999 << 9999.0 << 6999.0;
        // 0.00019 gives 1.9 and 1.33; floor keeps 1 for both, where rounding would give 2 and 1.
        QTest::newRow("whole part, not rounded") << 0.00019 << 1.0 << 1.0;
    }
    void jumpsStayInsideTheirRanges()
    {
        QFETCH(double, r);
        QFETCH(double, left);
        QFETCH(double, top);
        Protokoll p;
        p.zahlen = {r, r};
        KlickUebung u(p.aussenwelt());
        // springen works without laden: a jump needs only the two random numbers.
        u.springen();
        QCOMPARE(u.zustand().knopfLinks, left);
        QCOMPARE(u.zustand().knopfOben, top);
    }
};

// Runs without a GUI, since the rules use no widgets.
QTEST_GUILESS_MAIN(KlickRulesTest)
#include "test_klick_rules.moc"
