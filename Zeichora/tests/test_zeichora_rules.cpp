// The item table of the keyboard exercise: the forms the items must have, and what the course adds.
#include "zeichora_rules.h"

#include <text.h>

#include <QRegularExpression>
#include <QTest>

using zeichora::ZeichoraAblauf;

class ZeichoraRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsOneHintPerItem()
    {
        const QStringList v = ZeichoraAblauf::vorgabe();
        const QStringList h = ZeichoraAblauf::hinweis();
        QCOMPARE(v.size(), 31);
        QCOMPARE(h.size(), 31);
        QCOMPARE(h.at(4), h.at(5));
        QCOMPARE(h.at(4), QStringLiteral("Auch bei dieser Abkürzung muss eine Leertaste geschrieben werden."));
        for (int i = 0; i < 31; ++i) {
            QVERIFY2(!v.at(i).isEmpty() && !h.at(i).isEmpty(), qPrintable(QString::number(i)));
            // Every character exists in Windows-1252, each sign a single character.
            for (const QChar c : v.at(i) + h.at(i))
                QVERIFY2(c == u'?' || pultino::ansiCode(c) != '?', qPrintable(QStringLiteral("%1: %2").arg(i).arg(c)));
        }
    }

    // The items whose exact characters are easy to get wrong in a source file.
    void itemsWithSpecialCharacters_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("codes"); // Windows-1252 codes, in order
        QTest::newRow("11 quotation marks") << 11 << QList<int>{69, 114, 32,  115, 97, 103, 116, 101, 58, 32, 34,
                                                                75, 111, 109, 109, 32, 104, 101, 114, 33, 34};
        QTest::newRow("9 euro sign") << 9 << QList<int>{54, 55, 44, 56, 57, 32, 0x80};
        QTest::newRow("13 superscripts") << 13 << QList<int>{109, 0xB2, 32, 109, 0xB3};
        QTest::newRow("18 backslashes") << 18 << QList<int>{99, 58,  92,  116, 101, 120, 116, 101, 92,
                                                            98, 114, 105, 101, 102, 46,  116, 120, 116};
        QTest::newRow("21 degree sign") << 21 << QList<int>{45, 49, 53, 32, 0xB0, 67};
        QTest::newRow("30 micro sign") << 30 << QList<int>{54, 32, 0xB5};
    }
    void itemsWithSpecialCharacters()
    {
        QFETCH(int, item);
        QFETCH(QList<int>, codes);
        QList<int> actual;
        const QString vorgabe = ZeichoraAblauf::vorgabe().at(item);
        for (const QChar c : vorgabe)
            actual << pultino::ansiCode(c);
        QCOMPARE(actual, codes);
    }

    void exampleAddressesHaveTheirForm()
    {
        const QStringList v = ZeichoraAblauf::vorgabe();
        // Item 8: lower-case local part, at sign, one second-level label, ".de".
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]+@[a-z0-9-]+\\.de$")).match(v.at(8)).hasMatch());
        // Item 17: a host of three labels ending in ".de", directly followed by "/home.htm".
        QVERIFY(
            QRegularExpression(QStringLiteral("^[a-z0-9-]+\\.[a-z0-9-]+\\.de/home\\.htm$")).match(v.at(17)).hasMatch());
        // Only reserved example names, never anyone's real address.
        QVERIFY(v.at(8).endsWith(QStringLiteral("@beispiel.de")));
        QVERIFY(v.at(17).contains(QStringLiteral(".beispiel.de/")));
    }

    void hintFollowsTheItemAndLabel2ShowsFromStart()
    {
        ZeichoraAblauf a;
        a.Form_Load();
        QCOMPARE(a.ansicht().Label1_Caption, ZeichoraAblauf::anleitung());
        QVERIFY(!a.ansicht().Label2_Visible);
        a.Naechste();
        QCOMPARE(a.ansicht().Anzeige_Caption, QStringLiteral("wissbegierig"));
        QCOMPARE(a.ansicht().Label1_Caption, ZeichoraAblauf::hinweis().at(0));
        QVERIFY(a.ansicht().Label2_Visible);
        a.Naechste();
        a.Wiederholen();
        QCOMPARE(a.ansicht().Anzeige_Caption, QStringLiteral("Computer"));
        QCOMPARE(a.ansicht().Label1_Caption,
                 QStringLiteral("Ein großer Buchstabe wird durch Niederhalten der Umschalttaste eingegeben."));
        QVERIFY(a.ansicht().Label2_Visible);
        QCOMPARE(a.LoesungGezeigt(), 0);
        // No reveal here: the button of the other exercise changes nothing.
        a.Aufdecken();
        QCOMPARE(a.LoesungGezeigt(), 0);
        QVERIFY(a.ansicht().Eingabe_Text.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ZeichoraRulesTest)
#include "test_zeichora_rules.moc"
