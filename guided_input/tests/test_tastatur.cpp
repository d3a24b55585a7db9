// What the keyboard picture lights for an input against its target, and which desktop layouts count
// as German.
#include <guided_input/tastatur.h>

#include <QTest>

using guided_input::naechsterSchritt;

class TastaturTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextKeysForTheInput_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("zeichen"); // the next character, empty for none
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<QString>("beschreibung");
        // Target: "Kä^6".
        QTest::newRow("empty: the first character")
            << QString() << QStringLiteral("K") << false << QStringLiteral("Umschalttaste links und K");
        QTest::newRow("a beginning: the character after it")
            << QStringLiteral("K") << QStringLiteral("ä") << false << QStringLiteral("Ä");
        QTest::newRow("dead key: both strokes in order")
            << QStringLiteral("Kä") << QStringLiteral("^") << false << QStringLiteral("Zirkumflex, dann Leertaste");
        QTest::newRow("wrong: the character that should have come")
            << QStringLiteral("Ka") << QStringLiteral("ä") << true << QStringLiteral("Ä");
        QTest::newRow("wrong further on: still where it went wrong")
            << QStringLiteral("Kax^") << QStringLiteral("ä") << true << QStringLiteral("Ä");
        QTest::newRow("the superscript six a dead key makes is wrong")
            << QStringLiteral("Kä⁶") << QStringLiteral("^") << true << QStringLiteral("Zirkumflex, dann Leertaste");
        QTest::newRow("complete: nothing") << QStringLiteral("Kä^6") << QString() << false << QString();
        QTest::newRow("past the end: the backspace key")
            << QStringLiteral("Kä^6 ") << QString() << true << QStringLiteral("Rücktaste");
    }
    void nextKeysForTheInput()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, zeichen);
        QFETCH(bool, falsch);
        QFETCH(QString, beschreibung);
        const auto schritt = naechsterSchritt(QStringLiteral("Kä^6"), eingabe);
        QCOMPARE(schritt.zeichen ? QString(*schritt.zeichen) : QString(), zeichen);
        QCOMPARE(schritt.eingabeFalsch, falsch);
        QCOMPARE(schritt.beschreibung, beschreibung);
        QCOMPARE(schritt.folge.isEmpty(), beschreibung.isEmpty());
    }

    void aSignWithoutAKeyIsSaid()
    {
        const auto schritt = naechsterSchritt(QStringLiteral("a–b"), QStringLiteral("a"));
        QVERIFY(schritt.folge.isEmpty());
        QVERIFY(schritt.beschreibung.contains(QStringLiteral("„–“")));
    }

    void germanLayouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("German") << QStringLiteral("de") << true;
        QTest::newRow("Austrian German") << QStringLiteral("at") << true;
        QTest::newRow("Swiss German") << QStringLiteral("ch") << false;
        QTest::newRow("English (US)") << QStringLiteral("us") << false;
    }
    void germanLayouts()
    {
        QFETCH(QString, layout);
        QFETCH(bool, deutsch);
        QCOMPARE(guided_input::istDeutscheBelegung(layout), deutsch);
    }

    void noticeNamesTheLayoutInGerman()
    {
        const QString us = guided_input::hinweisFremdeBelegung(QStringLiteral("us"));
        QVERIFY(us.contains(QStringLiteral("Englisch (USA)")));
        QVERIFY(us.contains(QStringLiteral("Umlaute")));
        // A layout without a German name is named by its code.
        QVERIFY(guided_input::hinweisFremdeBelegung(QStringLiteral("sk")).contains(QStringLiteral("„sk“")));
    }
};

QTEST_GUILESS_MAIN(TastaturTest)
#include "test_tastatur.moc"
