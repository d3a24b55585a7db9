#include "klick_rules.h"

#include <QTest>
#include <deque>

using klick::Aufrufe;
using klick::KlickUebung;

namespace {

// Records every call out in order and feeds random numbers from a list (0.5 when it runs dry).
struct Protokoll {
    QStringList calls;
    std::deque<double> zahlen;

    Aufrufe aufrufe()
    {
        return {
            .meldung = [this](const QString& p) { calls << QStringLiteral("meldung:") + p; },
            .beenden = [this] { calls << QStringLiteral("ende"); },
            .zufallszahl =
                [this] {
                    calls << QStringLiteral("zufall");
                    if (zahlen.empty())
                        return 0.5;
                    const double r = zahlen.front();
                    zahlen.pop_front();
                    return r;
                },
        };
    }
};

void treffe(KlickUebung& u, int n)
{
    for (int i = 0; i < n; ++i)
        u.Klick_Click();
}

} // namespace

class KlickRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadSetsCountersAndKeepsDesign()
    {
        Protokoll p;
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        const auto& z = u.zustand();
        QCOMPARE(z.Zaehler, 11);
        QCOMPARE(z.Treffer, 0);
        QCOMPARE(z.Klick_Caption, QStringLiteral("Klick mich!"));
        QCOMPARE(z.Form1_Caption, QStringLiteral("Maus-Klick-Übung"));
        QCOMPARE(z.Timer1_Interval, 1000);
        QCOMPARE(z.Klick_Left, 5000.0);
        QCOMPARE(z.Klick_Top, 3500.0);
        QVERIFY(p.calls.isEmpty());
    }

    void hitsShrinkAndSpeedUp_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("interval");
        QTest::addColumn<double>("size");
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
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        treffe(u, hits);
        QCOMPARE(u.zustand().Treffer, hits);
        QCOMPARE(u.zustand().Timer1_Interval, interval);
        QCOMPARE(u.zustand().Klick_Width, size);
        QCOMPARE(u.zustand().Klick_Height, size);
        QCOMPARE(u.zustand().Zaehler, 10);
    }

    void backgroundFollowsHits_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("missFirst");
        QTest::addColumn<quint32>("color");
        QTest::newRow("9 hits: still white") << 9 << false << quint32(0x00FFFFFF);
        QTest::newRow("10 hits: light red") << 10 << false << quint32(0x00C0C0FF);
        QTest::newRow("11 hits keep light red") << 11 << false << quint32(0x00C0C0FF);
        QTest::newRow("20 hits: light orange") << 20 << false << quint32(0x00C0E0FF);
        QTest::newRow("30 hits: light yellow") << 30 << false << quint32(0x00C0FFFF);
        QTest::newRow("40 hits: light green") << 40 << false << quint32(0x00C0FFC0);
        QTest::newRow("10 hits after a miss at 30: light red again") << 10 << true << quint32(0x00C0C0FF);
    }
    void backgroundFollowsHits()
    {
        QFETCH(int, hits);
        QFETCH(bool, missFirst);
        QFETCH(quint32, color);
        Protokoll p;
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        if (missFirst) {
            treffe(u, 30);
            u.Form_Click();
            QCOMPARE(u.zustand().Form1_BackColor, quint32(0x00FFFFFF));
        }
        treffe(u, hits);
        QCOMPARE(u.zustand().Form1_BackColor, color);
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
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        treffe(u, hits);
        const QString titleBefore = u.zustand().Form1_Caption;
        const QString faceBefore = u.zustand().Klick_Caption;
        p.calls.clear();
        p.zahlen = {0.25, 0.5};
        u.Form_Click();

        const QString expected = QStringLiteral("Leider haben Sie das Ziel verfehlt!\rTreffer: ") + QString::number(hits)
                                 + QStringLiteral("\rMögliche Klickanzahl: 50");
        QCOMPARE(p.calls, (QStringList{QStringLiteral("meldung:") + expected, QStringLiteral("zufall"),
                                       QStringLiteral("zufall")}));
        const auto& z = u.zustand();
        QCOMPARE(z.Treffer, 0);
        QCOMPARE(z.Klick_Width, 1000.0);
        QCOMPARE(z.Klick_Height, 1000.0);
        QCOMPARE(z.Form1_BackColor, quint32(0x00FFFFFF));
        QCOMPARE(z.Zaehler, 10);
        QCOMPARE(z.Timer1_Interval, 1000);
        QCOMPARE(z.Klick_Left, 2500.0);
        QCOMPARE(z.Klick_Top, 3500.0);
        QCOMPARE(z.Form1_Caption, titleBefore);
        QCOMPARE(z.Klick_Caption, faceBefore);
    }

    void missStopsTimerBeforeItsMessage()
    {
        int intervalSeen = -1;
        KlickUebung* u = nullptr;
        KlickUebung uebung({
            .meldung = [&](const QString&) { intervalSeen = u->zustand().Timer1_Interval; },
            .beenden = [] {},
            .zufallszahl = [] { return 0.0; },
        });
        u = &uebung;
        uebung.Form_Load();
        uebung.Form_Click();
        QCOMPARE(intervalSeen, 0);
    }

    void hitAfterMissCountsFromOne()
    {
        Protokoll p;
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        treffe(u, 49);
        u.Form_Click();
        u.Klick_Click();
        QCOMPARE(u.zustand().Form1_Caption, QStringLiteral("Maus-Klick-Training - Versuch Nr. 1"));
        QCOMPARE(u.zustand().Timer1_Interval, 982);
    }

    void countdownFaces()
    {
        Protokoll p;
        p.zahlen = {0.1234, 0.9999};
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        QStringList faces;
        for (int i = 0; i < 10; ++i) {
            u.Timer1_Timer();
            faces << u.zustand().Klick_Caption;
        }
        QCOMPARE(faces, (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        // The jump comes on the tick that shows "1": two numbers, left first.
        QCOMPARE(p.calls, (QStringList{"zufall", "zufall"}));
        QCOMPARE(u.zustand().Klick_Left, 1234.0);
        QCOMPARE(u.zustand().Klick_Top, 6999.0);
        QCOMPARE(u.zustand().Zaehler, 11);
        u.Timer1_Timer();
        QCOMPARE(u.zustand().Klick_Caption, QStringLiteral("10"));
    }

    void hitKeepsFaceUntilNextTick()
    {
        Protokoll p;
        KlickUebung u(p.aufrufe());
        u.Form_Load();
        u.Timer1_Timer();
        u.Timer1_Timer(); // face "9"
        u.Klick_Click();
        QCOMPARE(u.zustand().Klick_Caption, QStringLiteral("9"));
        QCOMPARE(u.zustand().Form1_Caption, QStringLiteral("Maus-Klick-Training - Versuch Nr. 1"));
        u.Timer1_Timer();
        QCOMPARE(u.zustand().Klick_Caption, QStringLiteral("9"));
    }

    void fiftiethHitPraisesThenEnds()
    {
        QString titleAtMessage;
        int intervalAtMessage = -1;
        QStringList calls;
        KlickUebung* u = nullptr;
        KlickUebung uebung({
            .meldung =
                [&](const QString& prompt) {
                    titleAtMessage = u->zustand().Form1_Caption;
                    intervalAtMessage = u->zustand().Timer1_Interval;
                    calls << QStringLiteral("meldung:") + prompt;
                },
            .beenden = [&] { calls << QStringLiteral("ende"); },
            .zufallszahl = [&] {
                calls << QStringLiteral("zufall");
                return 0.0;
            },
        });
        u = &uebung;
        uebung.Form_Load();
        treffe(uebung, 49);
        calls.clear();
        uebung.Klick_Click();
        QCOMPARE(calls, (QStringList{"zufall", "zufall",
                                     "meldung:Gratulation! Sie können perfekt mit dem Mausklick umgehen!", "ende"}));
        QCOMPARE(titleAtMessage, QStringLiteral("Maus-Klick-Training abgeschlossen!"));
        // The timer keeps running at its fastest while the praise is shown.
        QCOMPARE(intervalAtMessage, 100);
        QCOMPARE(uebung.zustand().Klick_Width, 250.0);
    }

    void jumpsStayInsideTheirRanges_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
        QTest::newRow("just below one") << 0.99999999 << 9999.0 << 6999.0;
        QTest::newRow("whole part, not rounded") << 0.00019 << 1.0 << 1.0;
    }
    void jumpsStayInsideTheirRanges()
    {
        QFETCH(double, r);
        QFETCH(double, left);
        QFETCH(double, top);
        KlickUebung u({.meldung = [](const QString&) {}, .beenden = [] {}, .zufallszahl = [r] { return r; }});
        u.Zufall();
        QCOMPARE(u.zustand().Klick_Left, left);
        QCOMPARE(u.zustand().Klick_Top, top);
    }
};

QTEST_GUILESS_MAIN(KlickRulesTest)
#include "test_klick_rules.moc"
