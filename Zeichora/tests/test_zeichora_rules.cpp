// The item table of the keyboard exercise: the forms the items must have, and what the course adds.
#include "zeichora_rules.h"

#include <beispiele.h>
#include <pultino/core/text.h>

#include <QRegularExpression>
#include <QTest>

using zeichora::ZeichoraUebung;

class ZeichoraRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsOneHintPerItem()
    {
        const QList<guided_input::Aufgabe> t = lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora);
        QCOMPARE(t.size(), 31);
        QCOMPARE(t.at(4).hinweis, t.at(5).hinweis);
        QCOMPARE(t.at(4).hinweis, QStringLiteral("Auch bei dieser Abkürzung muss eine Leertaste geschrieben werden."));
        for (int i = 0; i < 31; ++i) {
            const guided_input::Aufgabe& a = t.at(i);
            QVERIFY2(!a.ziel.isEmpty() && !a.hinweis.isEmpty(), qPrintable(QString::number(i)));
            // Each item is typed exactly as it is shown.
            QCOMPARE(a.vorlage, a.ziel);
            // Every character exists in Windows-1252, each sign a single character.
            for (const QChar c : a.ziel + a.hinweis)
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
        const QString vorgabe = lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora).at(item).ziel;
        for (const QChar c : vorgabe)
            actual << pultino::ansiCode(c);
        QCOMPARE(actual, codes);
    }

    void exampleAddressesHaveTheirForm()
    {
        const QList<guided_input::Aufgabe> t = lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora);
        // Item 8: lower-case local part, at sign, one second-level label, ".de".
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]+@[a-z0-9-]+\\.de$")).match(t.at(8).ziel).hasMatch());
        // Item 17: a host of three labels ending in ".de", directly followed by "/home.htm".
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9-]+\\.[a-z0-9-]+\\.de/home\\.htm$"))
                    .match(t.at(17).ziel)
                    .hasMatch());
        // Names a learner recognises as examples, not someone's address.
        QVERIFY(t.at(8).ziel.endsWith(QStringLiteral("@beispiel.de")));
        QVERIFY(t.at(17).ziel.startsWith(QStringLiteral("www.firma.de/")));
    }

    // What Zeichora adds to the course: the instruction first, then each item's hint; the prompt above
    // the item from the first "Start" on.
    void hintFollowsTheItemAndThePromptShowsFromStart()
    {
        ZeichoraUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora)};
        QCOMPARE(u.kurs().ansicht().hinweis, ZeichoraUebung::anleitung());
        QVERIFY(u.kurs().ansicht().vorlage.isEmpty());
        QVERIFY(!u.aufforderungSichtbar());
        u.kurs().weiter();
        QCOMPARE(u.kurs().ansicht().vorlage, QStringLiteral("wissbegierig"));
        QCOMPARE(u.kurs().ansicht().hinweis, lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora).at(0).hinweis);
        QCOMPARE(u.kurs().ansicht().restAnzahl, QStringLiteral("...noch 30"));
        QVERIFY(u.aufforderungSichtbar());
        u.kurs().weiter();
        u.kurs().wiederholen();
        QCOMPARE(u.kurs().ansicht().vorlage, QStringLiteral("Computer"));
        QCOMPARE(u.kurs().ansicht().hinweis,
                 QStringLiteral("Ein großer Buchstabe wird durch Niederhalten der Umschalttaste eingegeben."));
        QVERIFY(u.aufforderungSichtbar());
    }

    // Typed a character at a time: where the input first turns red (0 = never).
    void turnsRedAtTheFirstWrongCharacter_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("rotAb");
        QTest::newRow("small c") << 1 << QStringLiteral("computer") << 1;
        QTest::newRow("1-2 without spaces") << 3 << QStringLiteral("1-2") << 2;
        QTest::newRow("without quotation marks") << 11 << QStringLiteral("Er sagte: Komm her!") << 11;
        QTest::newRow("accents come with their letter") << 20 << QStringLiteral("René, Dekolleté") << 0;
        QTest::newRow("letter e for é") << 20 << QStringLiteral("Rene") << 4;
        QTest::newRow("circumflex comes with the digit") << 29 << QStringLiteral("^6") << 0;
    }
    void turnsRedAtTheFirstWrongCharacter()
    {
        QFETCH(int, item);
        QFETCH(QString, getippt);
        QFETCH(int, rotAb);
        ZeichoraUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Zeichora)};
        while (u.kurs().aufgabeNr() < item)
            u.kurs().weiter();
        int rot = 0;
        for (qsizetype i = 0; i < getippt.size() && rot == 0; ++i) {
            u.kurs().eingabeGeaendert(getippt.left(i + 1));
            if (u.kurs().ansicht().gesicht == guided_input::Gesicht::Traurig)
                rot = int(i + 1);
        }
        QCOMPARE(rot, rotAb);
        if (rotAb == 0)
            QVERIFY(u.kurs().ansicht().weiterSichtbar);
    }
};

QTEST_GUILESS_MAIN(ZeichoraRulesTest)
#include "test_zeichora_rules.moc"
