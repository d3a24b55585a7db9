// Word files as teachers write them, each run through the checker and through the loader Ziehen uses:
// a file the checker passes is played to "Gut gemacht!" by the rules, a file it says cannot load is
// refused by the loader with the same line and reason, and every hint names its line.

#include "woerter.h"
#include "woerter_pruefung.h"
#include "wort_fixtures.h"
#include "ziehen_rules.h"
#include <pultino/core/random.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace ziehen;
using ziehen::testing::zeilenVon;

namespace {

enum Urteil {
    kSpielbar = 0,   // loads and plays to its end
    kHaelt = 1,      // loads, but the exercise stops before its end
    kLaedtNicht = 2, // Ziehen refuses it
};

QByteArray datei(const QByteArray& einstellungen, const QList<QByteArray>& woerter, const QByteArray& ende = "\r\n")
{
    QByteArray bytes = einstellungen;
    for (const QByteArray& wort : woerter)
        bytes += wort + ende;
    return bytes;
}

QByteArray utf16(const QString& text, bool bigEndian, bool bom)
{
    QByteArray bytes;
    if (bom)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char hoch = char(c.unicode() >> 8);
        const char tief = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&hoch, 1} + QByteArray{&tief, 1} : QByteArray{&tief, 1} + QByteArray{&hoch, 1};
    }
    return bytes;
}

struct Spiel {
    QStringList meldungen;
    bool beendet = false;
};

// Plays like a person with a mouse: the pointer stands on whole pixels, the tile's place on the
// screen is its twips rounded to pixels, and each tile is let go on the pixel that brings it closest to
// the first free slot of its letter. Stops at the end, or when no tile of a word can be placed.
Spiel spielen(const Leseergebnis& daten, std::uint64_t saat)
{
    Spiel spiel;
    pultino::Random zufall(saat);
    pultino::Aussenwelt welt{.meldung = [&spiel](const QString& text, const QString&) { spiel.meldungen.append(text); },
                             .beenden = [&spiel] { spiel.beendet = true; },
                             .zufall = [&zufall] { return zufall.next(); },
                             .zufallNeuSaeen = [] {}};
    ZiehenUebung u(daten.einstellungen, daten.woerter, std::move(welt));
    u.laden();
    for (int wort = 0; wort < 500 && !spiel.beendet; ++wort) {
        const auto stand = std::pair{u.level(), u.runde()};
        bool gelegt = true;
        while (gelegt && !spiel.beendet && std::pair{u.level(), u.runde()} == stand) {
            gelegt = false;
            for (int i = 1; i <= u.wortlaenge() && !gelegt; ++i) {
                const Feld k = u.kachel(i);
                if (!k.enabled)
                    continue;
                const QStringList buchstaben = zeichenVon(u.wort());
                int j = 1;
                while (j <= u.wortlaenge() && (u.belegt(j) || buchstaben[j - 1] != k.text))
                    ++j;
                if (j > u.wortlaenge())
                    continue;
                const Feld& z = u.ziel(j);
                // The pointer moves by whole pixels from where it took the tile; the tile's middle follows it.
                const float x = 15.0f * std::round((z.left - k.left + k.seite / 2) / 15.0f);
                const float y = 15.0f * std::round((z.top - k.top + k.seite / 2) / 15.0f);
                u.kachelBewegt(i, kLinks, x, y);
                u.kachelBewegt(i, 0, k.seite / 2, k.seite / 2);
                gelegt = !u.kachel(i).enabled || std::pair{u.level(), u.runde()} != stand || spiel.beendet;
            }
        }
        if (!gelegt)
            break;
    }
    return spiel;
}

} // namespace

class TestWoerterDateien : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pruefenUndLaden_data();
    void pruefenUndLaden();
};

void TestWoerterDateien::pruefenUndLaden_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("urteil");
    QTest::addColumn<QList<int>>("problemZeilen"); // 0: a finding about a level or the file as a whole
    QTest::addColumn<QList<int>>("hinweisZeilen");
    QTest::addColumn<QStringList>("stichwoerter"); // each somewhere in the checker's report

    QFile beispiel(QStringLiteral(ZIEHEN_BEISPIEL));
    QVERIFY(beispiel.open(QIODevice::ReadOnly));
    // One word per level, one round per level, two levels: small files that still go through a level.
    const QByteArray kopf = "1\r\n100\r\n1\r\n2\r\n";

    QTest::newRow("die Beispieldatei (UTF-8)")
        << beispiel.readAll() << int(kSpielbar) << QList<int>{} << QList<int>{} << QStringList{"In Ordnung"};
    QTest::newRow("Windows-1252 lädt wie gemeint") << datei(kopf, {"Sch\xFCler", "Gr\xFCnkohl"}) << int(kSpielbar)
                                                   << QList<int>{} << QList<int>{} << QStringList{"In Ordnung"};
    // „Straße“ in Windows-1252 ends in the bytes DF 93, which happen to be a valid UTF-8 pair.
    QTest::newRow("Windows-1252 mit einem zufällig gültigen UTF-8-Paar lädt wie gemeint")
        << datei(kopf, {"Sch\xFCler", "Gr\xFCnkohl", "#", "Zum Beispiel \x84Stra\xDF\x93."}) << int(kSpielbar)
        << QList<int>{} << QList<int>{} << QStringList{"In Ordnung"};
    QTest::newRow("ein Wort in UTF-8 in einer Windows-1252-Datei")
        << datei(kopf, {"Sch\xFCler",
                        "M\xC3\xA4"
                        "dchen",
                        "Gr\xFCnkohl"})
        << int(kLaedtNicht) << QList<int>{6} << QList<int>{}
        << QStringList{"Zeile 6: Diese Zeile sieht nach UTF-8 in einer Windows-1252-Datei (ANSI) aus: „ä“",
                       "erscheint als „Ã¤“", "als „UTF-8“ speichern"};
    QTest::newRow("ein Gedankenstrich in UTF-8 hinter dem Ende der Wortliste")
        << datei(kopf, {"Sch\xFCler", "Gr\xFCnkohl", "#",
                        "Stra\xDF"
                        "e \xE2\x80\x93 Gasse"})
        << int(kLaedtNicht) << QList<int>{8} << QList<int>{} << QStringList{"„–“ ist hier in UTF-8", "„â€““"};
    QTest::newRow("UTF-8 mit BOM lädt wie gemeint")
        << datei("\xEF\xBB\xBF" + kopf, {"Sch\xC3\xBCler", "Gr\xC3\xBCnkohl"}, "\n") << int(kSpielbar) << QList<int>{}
        << QList<int>{} << QStringList{"In Ordnung"};
    QTest::newRow("kürzeres Wort nach längerem: Hinweis, gespielt in Level 2")
        << datei(kopf, {"Fenster", "Flugzeug", "Teppich"}) << int(kSpielbar) << QList<int>{} << QList<int>{7, 7}
        << QStringList{"„Teppich“ (7 Zeichen) steht nach einem längeren", "ersetzt das Wort „Flugzeug“ aus Zeile 6"};
    QTest::newRow("Tab und Nullzeichen im Wort: Hinweise")
        << datei(kopf, {"Fe\tster", QByteArray("Flug\0eug", 8)}) << int(kSpielbar) << QList<int>{} << QList<int>{5, 6}
        << QStringList{"„Fe␉ster“ enthält ein Tabulatorzeichen", "ein Nullzeichen"};
    QTest::newRow("ein Wort ersetzt eine leere Zeile")
        << datei("2\r\n100\r\n1\r\n1\r\n", {"Fenster", "", "Schrank"}) << int(kSpielbar) << QList<int>{}
        << QList<int>{7} << QStringList{"ersetzt die leere Zeile aus Zeile 6"};
    QTest::newRow("Fangweite 8 reicht auf den Bildpunkt genau")
        << datei("1\r\n8\r\n1\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kSpielbar) << QList<int>{} << QList<int>{}
        << QStringList{"In Ordnung"};

    QTest::newRow("Fangweite 7: selten, mit dem, was statt dessen zu schreiben ist")
        << datei("1\r\n7\r\n1\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kHaelt) << QList<int>{2} << QList<int>{}
        << QStringList{"Die Fangweite ist 7: Damit rastet eine Kachel nur selten ein",
                       "Schreiben Sie in Zeile 2 eine Zahl ab 8; üblich ist 100."};
    QTest::newRow("Fangweite 1") << datei("1\r\n1\r\n1\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kHaelt)
                                 << QList<int>{2} << QList<int>{} << QStringList{"nur selten"};
    QTest::newRow("Fangweite 0") << datei("1\r\n0\r\n1\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kHaelt)
                                 << QList<int>{2} << QList<int>{}
                                 << QStringList{"Die Fangweite ist 0: Keine Kachel rastet ein"};
    QTest::newRow("Runden je Level 0") << datei("1\r\n100\r\n0\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kHaelt)
                                       << QList<int>{3} << QList<int>{} << QStringList{"Das Level steigt nie"};
    QTest::newRow("8 Level") << datei("1\r\n100\r\n1\r\n8\r\n", {"Fenster"}) << int(kHaelt)
                             << QList<int>{4, 0, 0, 0, 0, 0, 0} << QList<int>{}
                             << QStringList{"nur für die Level 1 bis 7", "Level 2 (Wörter mit 8 Zeichen) hat 0 von 1"};
    QTest::newRow("leere Zeile als Wort") << datei("2\r\n100\r\n1\r\n1\r\n", {"Fenster", ""}) << int(kHaelt)
                                          << QList<int>{6} << QList<int>{} << QStringList{"Eine leere Zeile steht"};
    QTest::newRow("leere Zeile ersetzt ein Wort")
        << datei(kopf, {"Fenster", "", "Flugzeug"}) << int(kHaelt) << QList<int>{6} << QList<int>{6}
        << QStringList{"Eine leere Zeile ersetzt das Wort „Fenster“ aus Zeile 5"};

    QTest::newRow("UTF-8 mit BOM, aber ein Windows-1252-Byte")
        << datei("\xEF\xBB\xBF" + kopf, {"Fenster", "Sch\xFCssel"}, "\n") << int(kLaedtNicht) << QList<int>{6}
        << QList<int>{} << QStringList{"als UTF-8 gekennzeichnet", "Byte 0xFC", "„ü“"};
    QTest::newRow("UTF-8 mit einem Windows-1252-Byte")
        << datei(kopf, {"Sch\xC3\xBCler", "Gr\xFCnkohl"}) << int(kLaedtNicht) << QList<int>{6} << QList<int>{}
        << QStringList{"in UTF-8 geschrieben", "Byte 0xFC", "einheitlich als „UTF-8“"};
    QTest::newRow("dasselbe mit CR allein als Zeilenende: dieselbe Zeile")
        << datei("1\r100\r1\r2\r", {"Sch\xC3\xBCler", "Gr\xFCnkohl"}, "\r") << int(kLaedtNicht) << QList<int>{6}
        << QList<int>{} << QStringList{"Byte 0xFC"};
    const QString text = QStringLiteral("1\r\n100\r\n1\r\n2\r\nFenster\r\nFlugzeug\r\n");
    QTest::newRow("UTF-16 mit BOM („Unicode“)") << utf16(text, false, true) << int(kLaedtNicht) << QList<int>{1}
                                                << QList<int>{} << QStringList{"UTF-16", "„Unicode“"};
    QTest::newRow("UTF-16 ohne BOM") << utf16(text, false, false) << int(kLaedtNicht) << QList<int>{1} << QList<int>{}
                                     << QStringList{"UTF-16"};
    QTest::newRow("UTF-16 big-endian") << utf16(text, true, true) << int(kLaedtNicht) << QList<int>{1} << QList<int>{}
                                       << QStringList{"UTF-16"};
    QTest::newRow("abgelehnte Einstellung: keine Folgen eines Standardwerts")
        << datei("0\r\n100\r\n3\r\n7\r\n", {"Fenster"}) << int(kLaedtNicht) << QList<int>{1} << QList<int>{}
        << QStringList{"Wörter je Level ist 0, muss aber mindestens 1 sein"};
    QTest::newRow("Überlauf nennt den erlaubten Bereich")
        << datei("99999\r\n-40000\r\n", {}) << int(kLaedtNicht) << QList<int>{1, 2} << QList<int>{}
        << QStringList{"Wörter je Level ist „99999“, erlaubt ist 1 bis 32767",
                       "Die Fangweite ist „-40000“, erlaubt ist -32768 bis 32767"};
    QTest::newRow("zu kurzes erstes Wort") << datei(kopf, {"Haus", "Fenster"}) << int(kLaedtNicht) << QList<int>{5, 0}
                                           << QList<int>{} << QStringList{"„Haus“ hat nur 4 Zeichen"};
    QTest::newRow("zu große Datei") << QByteArray(4 * 1024 * 1024 + 1, 'x') << int(kLaedtNicht) << QList<int>{0}
                                    << QList<int>{} << QStringList{"höchstens 4194304 Bytes (4 MB)"};
}

void TestWoerterDateien::pruefenUndLaden()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, urteil);
    QFETCH(QList<int>, problemZeilen);
    QFETCH(QList<int>, hinweisZeilen);
    QFETCH(QStringList, stichwoerter);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Woerter.dat"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const Pruefbericht bericht = woerterPruefen(woerterDateiLesen(pfad, Lesemodus::AlleFehler));
    const Leseergebnis geladen = woerterDateiLesen(pfad);
    const QString ausgabe = berichtZeilen(bericht).join(u'\n');

    QCOMPARE(zeilenVon(bericht.probleme), problemZeilen);
    QCOMPARE(zeilenVon(bericht.hinweise), hinweisZeilen);
    for (const QString& stichwort : stichwoerter)
        QVERIFY2(ausgabe.contains(stichwort), qPrintable(ausgabe));
    for (const Befund& hinweis : bericht.hinweise)
        QVERIFY2(hinweis.zeile > 0, qPrintable(hinweis.text));
    QVERIFY2(!ausgabe.contains(QStringLiteral("„“")), qPrintable(ausgabe));

    switch (urteil) {
    case kSpielbar: {
        QVERIFY(bericht.spielbar());
        QVERIFY(geladen.geladen());
        // Other words and other starting places of the tiles each time.
        for (std::uint64_t saat = 1; saat <= 5; ++saat) {
            const Spiel spiel = spielen(geladen, saat);
            QVERIFY2(spiel.beendet, qPrintable(spiel.meldungen.join(u'|')));
            QCOMPARE(spiel.meldungen.last(), ZiehenUebung::schlussMeldung());
        }
        break;
    }
    case kHaelt:
        QVERIFY(!bericht.spielbar());
        QVERIFY(ausgabe.endsWith(QStringLiteral("nicht bis zum Ende spielen.")));
        QVERIFY2(geladen.geladen(), qPrintable(geladen.geladen() ? QString() : geladen.fehler.front().text));
        break;
    case kLaedtNicht: {
        QVERIFY(!bericht.spielbar());
        QVERIFY(ausgabe.endsWith(QStringLiteral(": Ziehen lädt diese Datei nicht, die Übung startet nicht.")));
        QVERIFY(!geladen.geladen());
        // Ziehen stops at the first failure, the checker's first finding.
        QCOMPARE(geladen.fehler.front().zeile, bericht.probleme.front().zeile);
        QCOMPARE(geladen.fehler.front().text, bericht.probleme.front().text);
        const QString meldung = ladefehlerMeldung(pfad, geladen.fehler.front());
        QVERIFY2(meldung.contains(QStringLiteral("Datei: ") + pfad), qPrintable(meldung));
        if (geladen.fehler.front().zeile > 0)
            QVERIFY2(meldung.contains(QStringLiteral("Zeile %1: ").arg(geladen.fehler.front().zeile)),
                     qPrintable(meldung));
        break;
    }
    default:
        QFAIL("unknown verdict");
    }
}

QTEST_GUILESS_MAIN(TestWoerterDateien)
#include "test_woerter_dateien.moc"
