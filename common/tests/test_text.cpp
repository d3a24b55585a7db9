/*
 * Checks the core text helpers without a window: binding word groups with no-break spaces, reading
 * a leading number, rounding ties to even, the 16-bit range, the single-byte code page, byte
 * decoding, line splitting, reading a missing file and the repeatable random generator. Most
 * checks are table-driven. A _data slot fills named rows, and the slot of the same name fetches
 * each row and compares one call's result with it. Nothing here shares state between slots except
 * that the two default-built random generators must start alike.
 */
#include <pultino/core/random.h>
#include <pultino/core/text.h>
#include <pultino/core/textfile.h>

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepTogether_data()
    {
        QTest::addColumn<QString>("text");
        // Underscores mark the no-break spaces, which the check turns into U+00A0 before
        // comparing.
        QTest::addColumn<QString>("shown"); // "_" stands for a no-break space
        QTest::newRow("key names, and a short last word") << "Dieses Zeichen finden Sie mit [Alt Gr] und [M]."
                                                          << "Dieses Zeichen finden Sie mit [Alt_Gr] und_[M].";
        QTest::newRow("a norm and its number") << "Die DIN 676 (Geschäftsbriefvordrucke) gilt"
                                               << "Die DIN_676 (Geschäftsbriefvordrucke)_gilt";
        QTest::newRow("licences") << "unter der GNU GPL 3.0 oder später. Foto: CC BY 4.0, zugeschnitten"
                                  << "unter der GNU_GPL_3.0 oder später. Foto: CC_BY_4.0, zugeschnitten";
        QTest::newRow("numbers and units") << "bei 5 °C, 67,89 € und 60 km/h sowie 4,5 Meter hoch"
                                           << "bei 5_°C, 67,89_€ und 60_km/h sowie 4,5_Meter_hoch";
        QTest::newRow("legal references") << "nach § 3 Abs. 2 Satz 1 BGB"
                                          << "nach §_3 Abs._2 Satz_1_BGB";
        // A number or a capitalised abbreviation before an ordinary word stays breakable. In these
        // rows only units, norms, licences, key names and references are bound.
        QTest::newRow("a number and a word") << "Schaffen Sie 50 Klicks auf einen Button"
                                             << "Schaffen Sie 50 Klicks auf einen Button";
        QTest::newRow("capitals before a word") << "Der PC mit Tastatur"
                                                << "Der PC mit Tastatur";
        // Line ends are kept as they are, and whatever binding happens stays within one line.
        QTest::newRow("each line its own") << "eins zwei\rdrei vier\nfünf sechs"
                                           << "eins_zwei\rdrei_vier\nfünf sechs";
        QTest::newRow("one word") << "Start"
                                  << "Start";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Only spaces change: the text keeps its length and every other character.
    void keepTogether()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(pultino::keepTogether(text), QString(shown).replace(u'_', QChar(0x00A0)));
    }

    // A number prefix is read after leading blanks, with sign, fraction and exponent. An exponent
    // needs digits ("2e" gives 2), and text with no leading number gives 0, as "", "abc" and "."
    // show.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "5" << 5.0;
        QTest::newRow("leading blanks") << "   100" << 100.0;
        QTest::newRow("fraction") << "3.5" << 3.5;
        QTest::newRow("letters after digits") << "12abc" << 12.0;
        QTest::newRow("blank line") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("sign") << "-7" << -7.0;
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        QTest::newRow("e without digits") << "2e" << 2.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(pultino::leadingNumber(text), value);
    }

    // "9e999" is beyond the range of double; whatever leadingNumber returns for it, fitsInt16 must
    // reject it with either sign.
    void hugeExponentIsOutOfEveryRange()
    {
        QVERIFY(!pultino::fitsInt16(pultino::leadingNumber(QStringLiteral("9e999"))));
        QVERIFY(!pultino::fitsInt16(pultino::leadingNumber(QStringLiteral("-9e999"))));
    }

    // Ties go to the even neighbour, also below zero (-2.5 gives -2) and at 0.5 (gives 0); 2.51 is
    // past the half and goes up to 3.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("3.5 up to even") << 3.5 << 4.0;
        QTest::newRow("2.5 down to even") << 2.5 << 2.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.51") << 2.51 << 3.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(pultino::roundHalfEven(in), out);
    }

    // Both bounds are inclusive: -32768 through 32767 fit, one beyond either does not.
    void int16RangeEndsAt32767()
    {
        QVERIFY(pultino::fitsInt16(32767));
        QVERIFY(pultino::fitsInt16(-32768));
        QVERIFY(!pultino::fitsInt16(32768));
        QVERIFY(!pultino::fitsInt16(-32769));
    }

    // Characters the code page lacks fall back to 63, as the last row shows.
    void ansiCodes_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << "A" << 65;
        QTest::newRow("a umlaut") << "ä" << 228;
        QTest::newRow("section") << "§" << 167;
        QTest::newRow("euro") << "€" << 128;
        QTest::newRow("micro") << "µ" << 181;
        QTest::newRow("low quote") << "„" << 132;
        QTest::newRow("not in the code page") << "→" << 63;
    }
    void ansiCodes()
    {
        QFETCH(QString, ch);
        QFETCH(int, code);
        QCOMPARE(pultino::ansiCode(ch.at(0)), code);
    }

    // charFromAnsi and ansiCode are inverse over all 256 byte values, so no byte decodes to a
    // character that encodes back to a different byte.
    void everyAnsiByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b)
            QCOMPARE(pultino::ansiCode(pultino::charFromAnsi(std::uint8_t(b))), b);
    }

    // Valid UTF-8 is read as UTF-8, with a leading BOM dropped. Any invalid sequence (broken,
    // overlong or cut off at the end) makes the whole input read as Windows-1252, not only the bad
    // part.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1252 umlaut") << QByteArray("M\xe4use") << QStringLiteral("Mäuse");
        QTest::newRow("Windows-1252 euro") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("UTF-8 multi-byte") << QByteArray("M\xc3\xa4use") << QStringLiteral("Mäuse");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf"
                                                      "abc")
                                        << QStringLiteral("abc");
        QTest::newRow("broken UTF-8 reads as 1252") << QByteArray("\xc3\xa4\xe4") << QStringLiteral("Ã¤ä");
        QTest::newRow("plain ASCII") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("overlong form is no UTF-8") << QByteArray("\xc0\xaf") << QStringLiteral("À¯");
        QTest::newRow("truncated sequence at the end") << QByteArray("a\xe2\x82") << QStringLiteral("aâ‚");
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Only the decoded text is compared; other members of the result are not checked here.
        QCOMPARE(pultino::decodeTextChecked(bytes).text, text);
    }

    // CR LF, CR and LF each end a line, and LF followed by CR counts as two ends. A final end adds
    // no empty line, but an empty line before it stays, and empty text gives no lines.
    void lineSplitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("lone LF") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("empty line before the end") << "a\r\n\r\n" << QStringList{"a", ""};
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("no final end") << "a\r\nb" << QStringList{"a", "b"};
    }
    void lineSplitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(pultino::splitLines(text), lines);
    }

    // The reader reports failure and writes a German reason into why, which names the file as not
    // found.
    void missingFileSaysSo()
    {
        QString why;
        QVERIFY(!pultino::readTextLines(QStringLiteral("/nonexistent/Woerter.dat"), &why));
        QVERIFY(why.contains(QStringLiteral("nicht gefunden")));
    }

    // Two generators built the default way yield the same 10000 values, each in [0, 1).
    void randomRepeatsFromItsStartStateAndStaysInRange()
    {
        pultino::Random a, b;
        for (int i = 0; i < 10000; ++i) {
            const double x = a.next();
            QCOMPARE(x, b.next());
            QVERIFY(x >= 0.0 && x < 1.0);
        }
        pultino::Random c;
        c.reseedFromClock();
        pultino::Random d;
        // Two draws are compared so that one equal draw by chance does not fail the test; ||
        // evaluates the second pair only when the first is equal.
        QVERIFY(c.next() != d.next() || c.next() != d.next());
    }
};

// GUI-less main: the text helpers need no window system.
QTEST_GUILESS_MAIN(TextTest)
#include "test_text.moc"
