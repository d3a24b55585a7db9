// Copy typing: keystroke count, speed rating, error count and the window caption.
#include "texlauf_rules.h"

#include <aussenwelt_protokoll.h>
#include <beispiele.h>
#include <guided_input/tastatur.h>

#include <QTest>

using guided_input::FokusZiel;
using guided_input::Gesicht;
using texlauf::TexlaufUebung;

namespace {

// The exercise on a clock the test sets.
struct Lauf {
    // The clock starts at 5000 seconds, so the first attempt's start reads 5000.0 after the first
    // weiter().
    Lauf() { welt.uhr = 5000; }
    // Feeds the field one character at a time, each call with the whole text so far, so every step
    // of the input is judged as it would be while typing.
    void tippe(const QString& text)
    {
        for (const QChar c : text)
            u.kurs().eingabeGeaendert(v().eingabe + c);
    }
    // Takes one character off the end per call, through the same eingabeGeaendert path as typing.
    void loesche(int zeichen)
    {
        for (int i = 0; i < zeichen; ++i)
            u.kurs().eingabeGeaendert(v().eingabe.chopped(1));
    }
    const guided_input::Ansicht& v() const { return u.kurs().ansicht(); }
    QString text() const { return u.kurs().aufgabe().ziel; }
    QString titel() const { return u.fenstertitel(); }

    // Must stay declared before u: members are built in declaration order, and u takes welt's
    // outside world in its initialiser.
    pultino::testing::AussenweltProtokoll welt;
    TexlaufUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf), welt.aussenwelt()};
};

} // namespace

// Drives TexlaufUebung through kurs() with no window, reading the caption, counters and view after
// each step.
class TexlaufRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A teacher's file of two texts: the counter counts them, each text's keystrokes are its own, and
    // after the second the closing message comes.
    void aFileOfTwoTexts()
    {
        pultino::testing::AussenweltProtokoll welt;
        TexlaufUebung u{
            {{.vorlage = QStringLiteral("Hallo Welt."), .ziel = QStringLiteral("Hallo Welt."), .hinweis = {}},
             {.vorlage = QStringLiteral("Gut!"), .ziel = QStringLiteral("Gut!"), .hinweis = {}}},
            welt.aussenwelt()};
        u.kurs().weiter();
        // restAnzahl counts the texts after the current one: of two texts the first is on screen,
        // one is left.
        QCOMPARE(u.kurs().ansicht().restAnzahl, QStringLiteral("...noch 1"));
        // 13 keystrokes for "Hallo Welt.": H 2, "allo" 4, space 1, W 2, "elt" 3, full stop 1.
        QCOMPARE(u.fenstertitel(), QStringLiteral("Schreibtraining 13 Anschläge"));
        u.kurs().eingabeGeaendert(QStringLiteral("Hallo Welt."));
        u.kurs().weiter();
        QCOMPARE(u.kurs().ansicht().restAnzahl, QStringLiteral("...noch 0"));
        // "Gut!" gives 6: G 2, "ut" 2 and the exclamation mark, code 33, 2; the first text's count
        // does not carry over.
        QCOMPARE(u.fenstertitel(), QStringLiteral("Schreibtraining 6 Anschläge"));
        u.kurs().eingabeGeaendert(QStringLiteral("Gut!"));
        u.kurs().weiter();
        // Only weiter() after the last completed text records the end in the outside world, once.
        QCOMPARE(welt.calls.count(QStringLiteral("ende")), 1);
    }

    void keystrokes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anschlaege");
        // Capital A is 2; ä and § lie above 127 and count 1 each.
        QTest::newRow("A ä §") << QStringLiteral("Aä§") << 4;
        QTest::newRow("# + < ^ one each") << QStringLiteral("#+<^") << 4;
        // The codes 62, 64, 92, 95 and 126 count 2 each.
        QTest::newRow("> @ \\ _ ~ two each") << QStringLiteral(">@\\_~") << 10;
        QTest::newRow("euro ² ³ µ one each") << QStringLiteral("€²³µ") << 4;
        QTest::newRow("capital umlauts one each") << QStringLiteral("ÄÖÜ") << 3;
        QTest::newRow("space and small letters") << QStringLiteral(" az") << 3;
        // A null string has no keystrokes.
        QTest::newRow("empty") << QString() << 0;
    }
    void keystrokes()
    {
        QFETCH(QString, text);
        QFETCH(int, anschlaege);
        QCOMPARE(TexlaufUebung::anschlaegeVon(text), anschlaege);
    }

    // The edges of every range of two-keystroke codes.
    void twoKeystrokeCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("zwei");
        // Each pair is a code and whether it counts two; the true rows mark the ranges 33–34,
        // 36–42, 47, 58–59, 61–93, 95 and 123–126, each with a false row on either side, and
        // nothing from 127 up counts two.
        const QList<std::pair<int, bool>> rows = {
            {32, false},   {33, true},    {34, true},    {35, false}, {36, true},  {42, true},   {43, false},
            {46, false},   {47, true},    {48, false},   {57, false}, {58, true},  {59, true},   {60, false},
            {61, true},    {64, true},    {65, true},    {90, true},  {93, true},  {94, false},  {95, true},
            {96, false},   {97, false},   {122, false},  {123, true}, {126, true}, {127, false}, {0x80, false},
            {0xA7, false}, {0xC4, false}, {0xFF, false},
        };
        // addRow names each row after its code, so a failure shows which code broke.
        for (const auto& [code, zwei] : rows)
            QTest::addRow("%d", code) << code << zwei;
    }
    void twoKeystrokeCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, zwei);
        QCOMPARE(TexlaufUebung::istZweitaste(code), zwei);
    }

    // The count against the keys the key table names for each sign: for ASCII signs a held Shift or
    // Alt Gr is what makes two, the dead-key signs aside; above 127 it never does, even where the
    // keyboard holds one.
    void countAgainstKeyTable()
    {
        using guided_input::Taste;
        const auto mitUmschalttaste = [](QChar c) {
            // A sign missing from the key table stops the test, since there is nothing to compare
            // its count with.
            const std::optional<guided_input::Tastenfolge> folge = guided_input::tastenFuer(c);
            if (!folge)
                qFatal("the key table has no keys for U+%04X", unsigned(c.unicode()));
            const guided_input::Anschlag& erster = folge->first();
            // Only the first stroke is checked, for Shift on either side or Alt Gr.
            return erster.contains(Taste::UmschaltLinks) || erster.contains(Taste::UmschaltRechts) ||
                   erster.contains(Taste::AltGr);
        };
        // Every printable ASCII code from space to tilde; 127 is left out.
        for (char16_t code = 32; code < 127; ++code) {
            const QChar c(code);
            const bool totzeichen = c == u'^' || c == u'`';
            QVERIFY2(TexlaufUebung::istZweitaste(code) == (mitUmschalttaste(c) && !totzeichen),
                     qPrintable(QStringLiteral("'%1'").arg(c)));
        }
        // Signs above 127 that the keyboard reaches with Shift or Alt Gr still count one keystroke
        // each.
        for (const QChar c : QStringLiteral("ÄÖÜ§°€²³µ")) {
            QVERIFY2(mitUmschalttaste(c), qPrintable(QStringLiteral("'%1'").arg(c)));
            QCOMPARE(TexlaufUebung::anschlaegeVon(c), 1);
        }
    }

    void rating_data()
    {
        QTest::addColumn<int>("anschlaege");
        QTest::addColumn<double>("anfang");
        QTest::addColumn<double>("ende");
        QTest::addColumn<int>("proMinute");
        QTest::addColumn<QString>("text");
        // The expected ratings fit whole seconds and whole keystrokes per second, times 60: 107.6
        // s counts as 107, 320 / 107 gives 2, 2 × 60 = 120.
        QTest::newRow("320 in 107.6 s") << 320 << 1000.0 << 1107.6 << 120 << "ca. 120 Anschläge pro min";
        // 85.2 s counts as 85, 343 / 85 gives 4, so 240.
        QTest::newRow("343 in 85.2 s") << 343 << 1000.0 << 1085.2 << 240 << "ca. 240 Anschläge pro min";
        QTest::newRow("300 in 60 s") << 300 << 1000.0 << 1060.0 << 300 << "ca. 300 Anschläge pro min";
        // 320 / 321 gives 0 per second: a slow attempt rates 0, not a fraction.
        QTest::newRow("320 in 321 s") << 320 << 1000.0 << 1321.0 << 0 << "ca. 0 Anschläge pro min";
        // 1.99 s counts as 1 second, so 320 × 60 = 19200.
        QTest::newRow("just under two seconds is one")
            << 320 << 1000.0 << 1001.99 << 19200 << "ca. 19200 Anschläge pro min";
        // Pasted within the first second: counted as one whole second, no division by zero.
        QTest::newRow("under one second") << 320 << 1000.0 << 1000.4 << 19200 << "ca. 19200 Anschläge pro min";
        // Zero seconds is raised to one as well: 320 × 60.
        QTest::newRow("no time at all") << 320 << 1000.0 << 1000.0 << 19200 << "ca. 19200 Anschläge pro min";
        // The highest rating there can be: the longest text (379 keystrokes) pasted at once.
        QTest::newRow("longest text pasted") << 379 << 1000.0 << 1000.0 << 22740 << "ca. 22740 Anschläge pro min";
        // The clock never turns back; across midnight it simply goes on counting.
        QTest::newRow("across midnight") << 320 << 86350.0 << 86460.0 << 120 << "ca. 120 Anschläge pro min";
    }
    void rating()
    {
        QFETCH(int, anschlaege);
        QFETCH(double, anfang);
        QFETCH(double, ende);
        QFETCH(int, proMinute);
        QFETCH(QString, text);
        // bewertung gives the number, zeitText the caption made from it.
        QCOMPARE(TexlaufUebung::bewertung(anschlaege, anfang, ende), proMinute);
        QCOMPARE(TexlaufUebung::zeitText(proMinute), text);
    }

    // A clock that jumps back (the time of day across midnight does) gives no negative rating and no
    // division by zero: the attempt counts one whole second.
    void aClockThatJumpsBackGivesASoundRating()
    {
        Lauf l;
        l.u.kurs().weiter();
        // Ten seconds before the attempt's start at 5000.
        l.welt.uhr = 4990;
        l.tippe(l.text());
        // The end is the clock as it reads, even though it lies before the start; the rating then
        // counts one second, 320 × 60.
        QCOMPARE(l.u.ende(), 4990.0);
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 19200 Anschläge pro min"));
        QVERIFY(l.v().weiterSichtbar);
    }

    void startShowsTextZeroWithItsKeystrokes()
    {
        Lauf l;
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining"));
        QVERIFY(!l.v().eingabeFalsch);
        l.u.kurs().weiter();
        // The first example text has 320 keystrokes, and 20 texts follow it.
        QCOMPARE(l.u.anschlaege(), 320);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(l.v().restAnzahl, QStringLiteral("...noch 20"));
        QVERIFY(l.u.bewertungsText().isEmpty());
        QCOMPARE(l.u.anfang(), 5000.0);
        QCOMPARE(l.u.fehler(), 0);
        // A fresh attempt has no error counted and no slip open.
        QCOMPARE(l.u.fehlerGezaehlt(), false);
    }

    void countsAnErrorOncePerSlip()
    {
        Lauf l;
        l.u.kurs().weiter();
        l.tippe(QStringLiteral("Das x"));
        QVERIFY(l.v().eingabeFalsch);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        // While the input is still wrong, further wrong signs add no error.
        l.tippe(QStringLiteral("yz"));
        QCOMPARE(l.u.fehler(), 1);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));

        // Put right again: the caption keeps the count, the next slip counts anew.
        l.loesche(3);
        // Back at a correct beginning the slip is closed: fehlerGezaehlt turns false and the face
        // laughs, so the next wrong sign counts again.
        QCOMPARE(l.u.fehlerGezaehlt(), false);
        QVERIFY(l.v().gesicht == Gesicht::Lachend);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        l.tippe(QStringLiteral("q"));
        QCOMPARE(l.u.fehler(), 2);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 2 Fehler"));

        // The Enter key gives a line break, which no text holds: another error.
        l.loesche(1);
        l.tippe(QStringLiteral("\n"));
        QCOMPARE(l.u.fehler(), 3);
        // Any wrong input shows the sad face.
        QVERIFY(l.v().gesicht == Gesicht::Traurig);
    }

    void repeatStartsTheAttemptAgain()
    {
        Lauf l;
        l.u.kurs().weiter();
        l.welt.uhr = 5107.6;
        l.tippe(l.text());
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 120 Anschläge pro min"));
        // Wrong typing after a completion still counts an error.
        l.tippe(QStringLiteral("x"));
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));

        l.welt.uhr = 6000;
        // wiederholen() clears the errors and takes the clock as the new start, but keeps the last
        // rating and hides Weiter until the text is completed again.
        l.u.kurs().wiederholen();
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(l.u.fehler(), 0);
        QCOMPARE(l.u.fehlerGezaehlt(), false);
        QCOMPARE(l.u.anfang(), 6000.0);
        QCOMPARE(l.u.anschlaege(), 320);
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 120 Anschläge pro min"));
        QVERIFY(!l.v().weiterSichtbar);

        // The next rating is taken against the new start.
        l.welt.uhr = 6085.0;
        // 6085 − 6000 = 85 s, 320 / 85 gives 3, 3 × 60 = 180.
        l.tippe(l.text());
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 180 Anschläge pro min"));
    }

    void completedSpoiltAndCompletedAgain()
    {
        Lauf l;
        l.u.kurs().weiter();
        l.welt.uhr = 5107.6;
        l.tippe(l.text());
        QCOMPARE(l.u.ende(), 5107.6);
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 120 Anschläge pro min"));
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Weiter);
        const int wechsel = l.v().fokuswechsel;

        l.welt.uhr = 5200;
        // One sign past the end spoils the completed text: an error and the sad face, while Weiter
        // stays shown and the end stays 5107.6.
        l.tippe(QStringLiteral("."));
        QVERIFY(l.v().gesicht == Gesicht::Traurig);
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.u.ende(), 5107.6);

        l.loesche(1);
        // Deleting the extra sign completes the text again and takes a new end: 200 s from 5000,
        // 320 / 200 gives 1, so 60.
        QCOMPARE(l.u.ende(), 5200.0);
        QCOMPARE(l.u.bewertungsText(), QStringLiteral("ca. 60 Anschläge pro min"));
        // Focus is sent to Weiter once more, which fokuswechsel shows as one more change even
        // though the target is the same.
        QCOMPARE(l.v().fokuswechsel, wechsel + 1);
        QCOMPARE(l.v().fokus, FokusZiel::Weiter);
    }

    void nextTextResetsErrorsAndCountsItsKeystrokes()
    {
        Lauf l;
        l.u.kurs().weiter();
        l.tippe(QStringLiteral("x"));
        // The whole text set at once over the wrong input: the text completes, and the earlier
        // error stays counted.
        l.u.kurs().eingabeGeaendert(l.text());
        QCOMPARE(l.u.fehler(), 1);
        l.welt.uhr = 7000;
        // The next text starts a new attempt at the clock's time, with its own keystroke count and
        // no errors.
        l.u.kurs().weiter();
        QCOMPARE(l.u.fehler(), 0);
        QCOMPARE(l.u.fehlerGezaehlt(), false);
        QCOMPARE(l.u.anfang(), 7000.0);
        QCOMPARE(l.u.anschlaege(), TexlaufUebung::anschlaegeVon(l.text()));
        QCOMPARE(l.titel(), QStringLiteral("Schreibtraining %1 Anschläge").arg(l.u.anschlaege()));
        // The rating of the last completion stays until the next one.
        QVERIFY(!l.u.bewertungsText().isEmpty());
    }
};

// Runs without a GUI: the rules need only the outside-world record, no widgets.
QTEST_GUILESS_MAIN(TexlaufRulesTest)
#include "test_texlauf_rules.moc"
