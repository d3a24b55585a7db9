// Copy typing: keystroke count, speed rating, error count and the window caption.
#include "texlauf_rules.h"

#include <clock.h>

#include <QTest>

using guided_input::FokusZiel;
using texlauf::TexlaufAblauf;

namespace {

struct Lauf {
    Lauf()
        : a({}, [this] { return uhr; })
    {
        a.Form_Load();
    }
    void tippe(const QString& text)
    {
        for (const QChar c : text)
            a.Eingabe_Change(a.ansicht().Eingabe_Text + c);
    }
    void loesche(int zeichen)
    {
        for (int i = 0; i < zeichen; ++i)
            a.Eingabe_Change(a.ansicht().Eingabe_Text.chopped(1));
    }
    QString text() const { return a.aufgaben().at(a.AufgabeNr()).ziel; }
    QString titel() const { return a.ansicht().Form1_Caption; }

    double uhr = 5000;
    TexlaufAblauf a;
};

} // namespace

class TexlaufRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keystrokes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anschlaege");
        QTest::newRow("A ä §") << QStringLiteral("Aä§") << 4;
        QTest::newRow("# + < ^ one each") << QStringLiteral("#+<^") << 4;
        QTest::newRow("> @ \\ _ ~ two each") << QStringLiteral(">@\\_~") << 10;
        QTest::newRow("euro ² ³ µ one each") << QStringLiteral("€²³µ") << 4;
        QTest::newRow("capital umlauts one each") << QStringLiteral("ÄÖÜ") << 3;
        QTest::newRow("space and small letters") << QStringLiteral(" az") << 3;
        QTest::newRow("empty") << QString() << 0;
    }
    void keystrokes()
    {
        QFETCH(QString, text);
        QFETCH(int, anschlaege);
        QCOMPARE(TexlaufAblauf::anschlaegeVon(text), anschlaege);
    }

    // The edges of every range of two-keystroke codes.
    void twoKeystrokeCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("zwei");
        const QList<std::pair<int, bool>> rows = {
            {32, false},   {33, true},    {34, true},    {35, false}, {36, true},  {42, true},   {43, false},
            {46, false},   {47, true},    {48, false},   {57, false}, {58, true},  {59, true},   {60, false},
            {61, true},    {64, true},    {65, true},    {90, true},  {93, true},  {94, false},  {95, true},
            {96, false},   {97, false},   {122, false},  {123, true}, {126, true}, {127, false}, {0x80, false},
            {0xA7, false}, {0xC4, false}, {0xFF, false},
        };
        for (const auto& [code, zwei] : rows)
            QTest::addRow("%d", code) << code << zwei;
    }
    void twoKeystrokeCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, zwei);
        QCOMPARE(TexlaufAblauf::istZweitaste(code), zwei);
    }

    void rating_data()
    {
        QTest::addColumn<int>("anschlaege");
        QTest::addColumn<double>("anfang");
        QTest::addColumn<double>("ende");
        QTest::addColumn<int>("proMinute");
        QTest::newRow("320 in 107.6 s") << 320 << 1000.0 << 1107.6 << 120;
        QTest::newRow("343 in 85.2 s") << 343 << 1000.0 << 1085.2 << 240;
        QTest::newRow("300 in 60 s") << 300 << 1000.0 << 1060.0 << 300;
        QTest::newRow("320 in 321 s") << 320 << 1000.0 << 1321.0 << 0;
        QTest::newRow("just under two seconds is one") << 320 << 1000.0 << 1001.99 << 19200;
        // Pasted within the first second: counted as one whole second, no division by zero.
        QTest::newRow("under one second") << 320 << 1000.0 << 1000.4 << 19200;
        QTest::newRow("no time at all") << 320 << 1000.0 << 1000.0 << 19200;
        // The clock never turns back; across midnight it simply goes on counting.
        QTest::newRow("across midnight") << 320 << 86350.0 << 86460.0 << 120;
    }
    void rating()
    {
        QFETCH(int, anschlaege);
        QFETCH(double, anfang);
        QFETCH(double, ende);
        QFETCH(int, proMinute);
        QCOMPARE(TexlaufAblauf::bewertung(anschlaege, anfang, ende), proMinute);
        QCOMPARE(TexlaufAblauf::zeitText(proMinute),
                 QStringLiteral("ca. ") + QString::number(proMinute) + QStringLiteral(" Anschläge pro min"));
    }

    void attemptsAreTimedOnAClockThatNeverTurnsBack()
    {
        // The program's own clock, not the time of day, which starts again at midnight.
        TexlaufAblauf a;
        using Fn = double (*)();
        const Fn* fn = a.uhr().target<Fn>();
        QVERIFY(fn);
        QVERIFY(*fn == &pultino::monotonicSeconds);
    }

    void startShowsTextZeroWithItsKeystrokes()
    {
        Lauf l;
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining"));
        QCOMPARE(l.a.ansicht().Eingabe_ForeColor, 0x00000000u);
        l.a.Naechste();
        QCOMPARE(l.a.Anschlaege(), 320);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(l.a.ansicht().Anzahl_Caption, QStringLiteral("...noch 20"));
        QVERIFY(l.a.ansicht().Zeit_Caption.isEmpty());
        QCOMPARE(l.a.Anfang(), 5000.0);
        QCOMPARE(l.a.Fehler(), 0);
        QCOMPARE(l.a.Fehlerstatus(), 0);
    }

    void countsAnErrorOncePerSlip()
    {
        Lauf l;
        l.a.Naechste();
        l.tippe(QStringLiteral("Das x"));
        QCOMPARE(l.a.ansicht().Eingabe_ForeColor, guided_input::kRot);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        l.tippe(QStringLiteral("yz"));
        QCOMPARE(l.a.Fehler(), 1);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));

        // Put right again: the caption keeps the count, the next slip counts anew.
        l.loesche(3);
        QCOMPARE(l.a.Fehlerstatus(), 0);
        QVERIFY(l.a.ansicht().Lachen_Visible);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        l.tippe(QStringLiteral("q"));
        QCOMPARE(l.a.Fehler(), 2);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 2 Fehler"));

        // The Enter key gives a line break, which no text holds: another error.
        l.loesche(1);
        l.tippe(QStringLiteral("\n"));
        QCOMPARE(l.a.Fehler(), 3);
        QVERIFY(l.a.ansicht().Trauer_Visible);
    }

    void repeatStartsTheAttemptAgain()
    {
        Lauf l;
        l.a.Naechste();
        l.uhr = 5107.6;
        l.tippe(l.text());
        QCOMPARE(l.a.ansicht().Zeit_Caption, QStringLiteral("ca. 120 Anschläge pro min"));
        l.tippe(QStringLiteral("x"));
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));

        l.uhr = 6000;
        l.a.Wiederholen();
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(l.a.Fehler(), 0);
        QCOMPARE(l.a.Fehlerstatus(), 0);
        QCOMPARE(l.a.Anfang(), 6000.0);
        QCOMPARE(l.a.Anschlaege(), 320);
        QCOMPARE(l.a.ansicht().Zeit_Caption, QStringLiteral("ca. 120 Anschläge pro min"));
        QVERIFY(!l.a.ansicht().Command1_Visible);

        // The next rating is taken against the new start.
        l.uhr = 6085.0;
        l.tippe(l.text());
        QCOMPARE(l.a.ansicht().Zeit_Caption, QStringLiteral("ca. 180 Anschläge pro min"));
    }

    void completedSpoiltAndCompletedAgain()
    {
        Lauf l;
        l.a.Naechste();
        l.uhr = 5107.6;
        l.tippe(l.text());
        QCOMPARE(l.a.Ende(), 5107.6);
        QCOMPARE(l.a.ansicht().Zeit_Caption, QStringLiteral("ca. 120 Anschläge pro min"));
        QVERIFY(l.a.ansicht().Command1_Visible);
        QCOMPARE(l.a.ansicht().Fokus, FokusZiel::Command1);
        const int wechsel = l.a.ansicht().Fokuswechsel;

        l.uhr = 5200;
        l.tippe(QStringLiteral("."));
        QVERIFY(l.a.ansicht().Trauer_Visible);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        QVERIFY(l.a.ansicht().Command1_Visible);
        QCOMPARE(l.a.Ende(), 5107.6);

        l.loesche(1);
        QCOMPARE(l.a.Ende(), 5200.0);
        QCOMPARE(l.a.ansicht().Zeit_Caption, QStringLiteral("ca. 60 Anschläge pro min"));
        QCOMPARE(l.a.ansicht().Fokuswechsel, wechsel + 1);
        QCOMPARE(l.a.ansicht().Fokus, FokusZiel::Command1);
    }

    void nextTextResetsErrorsAndCountsItsKeystrokes()
    {
        Lauf l;
        l.a.Naechste();
        l.tippe(QStringLiteral("x"));
        l.a.Eingabe_Change(l.text());
        QCOMPARE(l.a.Fehler(), 1);
        l.uhr = 7000;
        l.a.Naechste();
        QCOMPARE(l.a.Fehler(), 0);
        QCOMPARE(l.a.Fehlerstatus(), 0);
        QCOMPARE(l.a.Anfang(), 7000.0);
        QCOMPARE(l.a.Anschlaege(), TexlaufAblauf::anschlaegeVon(l.text()));
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining %1 Anschläge").arg(l.a.Anschlaege()));
        // The rating of the last completion stays until the next one.
        QVERIFY(!l.a.ansicht().Zeit_Caption.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TexlaufRulesTest)
#include "test_texlauf_rules.moc"
