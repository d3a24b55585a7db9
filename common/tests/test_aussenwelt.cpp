// The check of the outside world an exercise is given: a member it needs and lacks is named at once.
#include "aussenwelt_protokoll.h"

#include <QTest>
#include <stdexcept>

using pultino::Aussenwelt;
using pultino::Bedarf;

// Rows are numbered 0 to 4 in the order of the switch below, and each carries the member's name as
// the error message is expected to spell it; any number other than 0 to 3 falls into the default
// case and empties uhr.
class AussenweltTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fehlendesGlied_data()
    {
        QTest::addColumn<int>("glied");
        QTest::addColumn<QString>("name");
        const char* namen[] = {"meldung", "beenden", "zufall", "zufallNeuSaeen", "uhr"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(namen[i]) << i << QString::fromLatin1(namen[i]);
    }
    // One member emptied of a world that is otherwise whole: needed, it is named; not needed, the world
    // passes as it is.
    void fehlendesGlied()
    {
        QFETCH(int, glied);
        QFETCH(QString, name);
        // The test relies on the protocol's world having every member set, since the expected
        // message names only the one member emptied below.
        pultino::testing::AussenweltProtokoll protokoll;
        Aussenwelt welt = protokoll.aussenwelt();
        Bedarf alles{.meldung = true, .beenden = true, .zufall = true, .zufallNeuSaeen = true, .uhr = true};
        // ohne asks for everything except the emptied member, so the second check at the end must
        // pass without throwing.
        Bedarf ohne = alles;
        switch (glied) {
        case 0:
            welt.meldung = {};
            ohne.meldung = false;
            break;
        case 1:
            welt.beenden = {};
            ohne.beenden = false;
            break;
        case 2:
            welt.zufall = {};
            ohne.zufall = false;
            break;
        case 3:
            welt.zufallNeuSaeen = {};
            ohne.zufallNeuSaeen = false;
            break;
        default:
            welt.uhr = {};
            ohne.uhr = false;
            break;
        }
        // With every member required, the check must throw invalid_argument; reaching QFAIL means
        // it returned normally.
        try {
            pultino::gepruefteAussenwelt(welt, "Probe", alles);
            QFAIL("a missing member was not noticed");
        } catch (const std::invalid_argument& fehler) {
            QCOMPARE(QString::fromUtf8(fehler.what()),
                     QStringLiteral("Probe needs the outside world's %1, which it was not given").arg(name));
        }
        // No try here: an exception from this call is not expected and is left to fail the test.
        pultino::gepruefteAussenwelt(welt, "Probe", ohne);
    }

    // An empty world asked for two members names both in one message, separated by a comma and a
    // space, rather than stopping at the first.
    void allesFehlendeGenannt()
    {
        try {
            pultino::gepruefteAussenwelt(Aussenwelt{}, "Probe", {.beenden = true, .uhr = true});
            QFAIL("the missing members were not noticed");
        } catch (const std::invalid_argument& fehler) {
            QCOMPARE(QString::fromUtf8(fehler.what()),
                     QStringLiteral("Probe needs the outside world's beenden, uhr, which it was not given"));
        }
    }
};

QTEST_MAIN(AussenweltTest)
#include "test_aussenwelt.moc"
