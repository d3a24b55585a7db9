// The reader with the largest settings a file can give: the table takes memory only for the entries a
// word is filed in, so 30000 levels of 30000 entries read at once and in little memory.

#include "woerter.h"

#include <QElapsedTimer>
#include <QTest>
#include <malloc.h>

using namespace ziehen;

class WoerterPerfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void grosseEinstellungenBrauchenKaumSpeicherUndZeit()
    {
        const QStringList zeilen = {"30000", "100", "3", "30000", "Fenster", "Flugzeug", "Kartoffel"};
        const std::size_t vorher = mallinfo2().uordblks;
        QElapsedTimer uhr;
        uhr.start();
        const Leseergebnis ergebnis = woerterLesen(zeilen);
        const qint64 ms = uhr.elapsed();
        const std::size_t nachher = mallinfo2().uordblks;

        QVERIFY(ergebnis.geladen());
        QCOMPARE(ergebnis.woerter.levelAnzahl(), 30000);
        QCOMPARE(ergebnis.woerter.worteJeLevel(), 30000);
        QCOMPARE(ergebnis.woerter.wort(3, 1), QStringLiteral("Kartoffel"));
        QCOMPARE(ergebnis.woerter.wort(30000, 30000), QString()); // an empty entry reads as an empty word
        QCOMPARE(ergebnis.woerter.wort(1, 29999), QString());
        QVERIFY2(ms < 200, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QVERIFY2(nachher < vorher || nachher - vorher < 4 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes").arg(nachher - vorher)));
    }
};

QTEST_GUILESS_MAIN(WoerterPerfTest)
#include "test_woerter_perf.moc"
