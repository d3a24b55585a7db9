// Word files as teachers write them, each run through the checker and through the loader Ziehen uses:
// a file the checker passes is played to "Gut gemacht!" by the rules, a file it says cannot load is
// refused by the loader with the same line and reason, and every hint names its line.

#include "spieler.h"
#include "woerter.h"
#include "woerter_pruefung.h"
#include "wort_fixtures.h"
#include "ziehen_rules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace ziehen;
using ziehen::testing::Spiel;
using ziehen::testing::spielen;
using ziehen::testing::zeilenVon;

namespace {

// The verdict a data row expects; it travels through the data table as an int, and the switch in
// pruefenUndLaden picks the checks that belong to it.
enum Urteil {
    kSpielbar = 0,   // loads and plays to its end
    kHaelt = 1,      // loads, but the exercise stops before its end
    kLaedtNicht = 2, // Ziehen refuses it
    kWeicht = 3,     // loads and plays to its end, but not as the file means it
};

QByteArray datei(const QByteArray& einstellungen, const QList<QByteArray>& woerter, const QByteArray& ende = "\r\n")
{
    QByteArray bytes = einstellungen;
    for (const QByteArray& wort : woerter)
        bytes += wort + ende;
    return bytes;
}

// Writes each UTF-16 code unit of `text` as two bytes, high byte first when bigEndian and low byte
// first otherwise, after an optional byte order mark; for example 'F' (0x0046) little-endian gives
// 46 00.
QByteArray utf16(const QString& text, bool bigEndian, bool bom)
{
    QByteArray bytes;
    if (bom)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        // The shift and the mask split the 16-bit code unit into its two bytes.
        const char hoch = char(c.unicode() >> 8);
        const char tief = char(c.unicode() & 0xFF);
        // Each byte is built with an explicit length of 1, so the zero high byte of an ASCII
        // character is kept rather than ending the array.
        bytes += bigEndian ? QByteArray{&hoch, 1} + QByteArray{&tief, 1} : QByteArray{&tief, 1} + QByteArray{&hoch, 1};
    }
    return bytes;
}

} // namespace

class WoerterDateienTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pruefenUndLaden_data();
    void pruefenUndLaden();
};

// Each row gives the file bytes, the verdict, the line of every problem and every hint in report
// order, and phrases the joined report must contain.
void WoerterDateienTest::pruefenUndLaden_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("urteil");
    QTest::addColumn<QList<int>>("problemZeilen"); // 0: a finding about a level or the file as a whole
    // Every hint must name a line above 0; the test body checks this for every row.
    QTest::addColumn<QList<int>>("hinweisZeilen");
    QTest::addColumn<QStringList>("stichwoerter"); // each somewhere in the checker's report

    // A failed QVERIFY here stops the data function, so no row runs without the sample file.
    QFile beispiel(QStringLiteral(ZIEHEN_BEISPIEL));
    QVERIFY(beispiel.open(QIODevice::ReadOnly));
    // One word per level, one round per level, two levels: small files that still go through a level.
    const QByteArray kopf = "1\r\n100\r\n1\r\n2\r\n";

    // Rows that vary the sample copy it first with QByteArray(muster), because replace works in
    // place and would otherwise change the sample for every later row.
    const QByteArray muster = beispiel.readAll();
    QTest::newRow("die Beispieldatei (UTF-8)")
        << muster << int(kSpielbar) << QList<int>{} << QList<int>{} << QStringList{"In Ordnung"};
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
    // The length 8 keeps the null byte; without it the array would end at "Flug".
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
                             << QStringList{"nur für die Level 1 bis 7",
                                            "Level 2 (Wörter mit 8 Zeichen) hat kein Wort"};
    QTest::newRow("leere Zeile als Wort: übersprungen")
        << datei("2\r\n100\r\n1\r\n1\r\n", {"Fenster", ""}) << int(kWeicht) << QList<int>{6} << QList<int>{}
        << QStringList{"Eine leere Zeile steht als Wort in Level 1. Ziehen überspringt sie"};
    QTest::newRow("leere Zeile ersetzt das einzige Wort eines Levels")
        << datei(kopf, {"Fenster", "", "Flugzeug"}) << int(kHaelt) << QList<int>{6, 0} << QList<int>{6}
        << QStringList{"Eine leere Zeile ersetzt das Wort „Fenster“ aus Zeile 5",
                       "Level 1 (Wörter mit 7 Zeichen) hat kein Wort"};

    // A slip in the sample, named where it is rather than by what follows from it.
    QTest::newRow("ein Leerzeichen hinter einem Wort: an seiner Zeile, vor den Folgen")
        << QByteArray(muster).replace("Teppich\r\n", "Teppich \r\n") << int(kWeicht) << QList<int>{8, 0}
        << QList<int>{9, 13, 14}
        << QStringList{"Zeile 8: Das Wort „Teppich “ endet mit einem Leerzeichen. Man sieht es nicht, aber es zählt "
                       "als Zeichen mit: Das Wort hat so 8 Zeichen",
                       "Level 1 (Wörter mit 7 Zeichen) hat 3 von 5 Wörtern; die Einträge 4 bis 5 sind leer. Ziehen "
                       "nimmt dann nur die vorhandenen Wörter."};
    QTest::newRow("ein Tab vor einem Wort")
        << datei("3\r\n100\r\n1\r\n1\r\n", {"Fenster", "Schrank", "\tTasche"}) << int(kWeicht) << QList<int>{7}
        << QList<int>{7} << QStringList{"Zeile 7: Das Wort „␉Tasche“ beginnt mit einem Tabulatorzeichen"};
    QTest::newRow("eine Einstellungszeile fehlt: das Wort an ihrer Stelle")
        << QByteArray(muster).replace("100\r\n", "") << int(kLaedtNicht) << QList<int>{4} << QList<int>{}
        << QStringList{"Zeile 4: Hier steht „Fenster“, erwartet ist eine Zahl: die Anzahl der Level. Fehlt eine "
                       "Einstellungszeile?"};
    // A word on the rounds line still loads, which is why the verdict is kHaelt rather than
    // kLaedtNicht.
    QTest::newRow("ein Wort auf Zeile 3: Ziehen liest 0 Runden, der Prüfbefehl nennt das Wort")
        << datei("1\r\n100\r\ndrei\r\n2\r\n", {"Fenster", "Flugzeug"}) << int(kHaelt) << QList<int>{3} << QList<int>{}
        << QStringList{"Zeile 3: Hier steht „drei“, erwartet ist eine Zahl: die Anzahl der Runden je Level."};
    QTest::newRow("Leerzeichen und Tab vor einer Zahl: eine Zahl")
        << datei(" 1\r\n100\r\n1\r\n\t2\r\n", {"Fenster", "Flugzeug"}) << int(kSpielbar) << QList<int>{} << QList<int>{}
        << QStringList{"In Ordnung"};
    QTest::newRow("ein Wort auf Zeile 3 und ein Wort über die Level: Ziehen lädt nicht, das wird gesagt")
        << datei("2\r\n50\r\n#1\r\n1\r\n", {"Fenster", "Flugzeug"}) << int(kLaedtNicht) << QList<int>{3, 6}
        << QList<int>{}
        << QStringList{"Zeile 3: Hier steht „#1“, erwartet ist eine Zahl", "Zeile 6: Das Wort „Flugzeug“"};
    QTest::newRow("eine leere erste Zeile")
        << QByteArray("\r\n") + muster << int(kLaedtNicht) << QList<int>{1, 5} << QList<int>{}
        << QStringList{"Zeile 1: Die Zeile ist leer, erwartet ist eine Zahl: die Anzahl der Wörter je Level.",
                       "Zeile 5: Hier steht die Zahl „7“, erwartet ist das erste Wort."};
    QTest::newRow("die Zeile mit # fehlt")
        << QByteArray(muster).replace("\r\n#\r\n", "\r\n") << int(kLaedtNicht) << QList<int>{40} << QList<int>{}
        << QStringList{"Zeile 40: Hier steht ein Satz statt eines Wortes („Erklärung für Lehrkräfte",
                       "Fehlt davor die Zeile, in der nur das Zeichen # steht?"};
    QTest::newRow("die Zeile mit # hat ein Leerzeichen")
        << QByteArray(muster).replace("\r\n#\r\n", "\r\n# \r\n") << int(kLaedtNicht) << QList<int>{41}
        << QList<int>{40, 40}
        << QStringList{"Zeile 41: Hier steht ein Satz statt eines Wortes",
                       "In Zeile 40 steht „# “: Mit dem Leerzeichen dabei beendet es die Liste nicht"};
    QTest::newRow("die Zeile mit # steht zu früh")
        << datei(kopf, {"Fenster", "#", "Flugzeug"}) << int(kHaelt) << QList<int>{0} << QList<int>{7}
        << QStringList{"Level 2 (Wörter mit 8 Zeichen) hat kein Wort",
                       "Zeile 7: Nach der Zeile mit # steht noch das Wort „Flugzeug“"};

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
    // With no words the file holds only two settings lines, whose values lie outside the 16-bit
    // range named in the messages.
    QTest::newRow("Überlauf nennt den erlaubten Bereich")
        << datei("99999\r\n-40000\r\n", {}) << int(kLaedtNicht) << QList<int>{1, 2} << QList<int>{}
        << QStringList{"Wörter je Level ist „99999“, erlaubt ist 1 bis 32767",
                       "Die Fangweite ist „-40000“, erlaubt ist -32768 bis 32767"};
    QTest::newRow("zu kurzes erstes Wort") << datei(kopf, {"Haus", "Fenster"}) << int(kLaedtNicht) << QList<int>{5, 0}
                                           << QList<int>{} << QStringList{"„Haus“ hat nur 4 Zeichen"};
    // One byte over the limit of 4·1024·1024 bytes; the finding is about the whole file, so its
    // line is 0.
    QTest::newRow("zu große Datei") << QByteArray(4 * 1024 * 1024 + 1, 'x') << int(kLaedtNicht) << QList<int>{0}
                                    << QList<int>{} << QStringList{"höchstens 4194304 Bytes (4 MB)"};
}

void WoerterDateienTest::pruefenUndLaden()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, urteil);
    QFETCH(QList<int>, problemZeilen);
    QFETCH(QList<int>, hinweisZeilen);
    QFETCH(QStringList, stichwoerter);

    // The directory and the file in it go away when `ordner` is destroyed at the end of each row.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Woerter.dat"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // The file is read twice: once gathering every error for the checker, once the way the game
    // loads it, so the two results can be held against each other.
    const Pruefbericht bericht = woerterPruefen(woerterDateiLesen(pfad, Lesemodus::AlleFehler));
    const Leseergebnis geladen = woerterDateiLesen(pfad);
    // The report is joined into one string so each phrase can be found anywhere in it.
    const QString ausgabe = berichtZeilen(bericht).join(u'\n');

    QCOMPARE(zeilenVon(bericht.probleme), problemZeilen);
    QCOMPARE(zeilenVon(bericht.hinweise), hinweisZeilen);
    for (const QString& stichwort : stichwoerter)
        QVERIFY2(ausgabe.contains(stichwort), qPrintable(ausgabe));
    for (const Befund& hinweis : bericht.hinweise)
        QVERIFY2(hinweis.zeile > 0, qPrintable(hinweis.text));
    // An empty pair of quotes in the report would mean a value was left out of a message.
    QVERIFY2(!ausgabe.contains(QStringLiteral("„“")), qPrintable(ausgabe));

    switch (urteil) {
    case kSpielbar: {
        QVERIFY(bericht.spielbar());
        QVERIFY(geladen.geladen());
        // Other words and other starting places of the tiles each time.
        for (std::uint64_t saat = 1; saat <= 5; ++saat) {
            // For each seed the loaded exercise is played through; on failure every message is
            // printed, separated by '|'.
            const Spiel spiel = spielen(geladen, saat);
            QVERIFY2(spiel.beendet, qPrintable(spiel.meldungen.join(u'|')));
            QCOMPARE(spiel.meldungen.last(), ZiehenUebung::schlussMeldung());
        }
        break;
    }
    case kHaelt:
        QVERIFY(!bericht.spielbar());
        QVERIFY(ausgabe.endsWith(QStringLiteral("nicht bis zum Ende spielen.")));
        // The ternary reads fehler.front() only when loading failed, because the message argument
        // is evaluated even when the check passes.
        QVERIFY2(geladen.geladen(), qPrintable(geladen.geladen() ? QString() : geladen.fehler.front().text));
        break;
    case kWeicht:
        QVERIFY(!bericht.spielbar());
        QVERIFY(ausgabe.endsWith(
            QStringLiteral("Die Übung lässt sich spielen, aber nicht so, wie die Datei es vorsieht.")));
        QVERIFY(geladen.geladen());
        // Played to the end every time: no empty entry is ever drawn.
        for (std::uint64_t saat = 1; saat <= 5; ++saat) {
            const Spiel spiel = spielen(geladen, saat);
            QVERIFY2(spiel.beendet, qPrintable(spiel.meldungen.join(u'|')));
            QCOMPARE(spiel.meldungen.last(), ZiehenUebung::schlussMeldung());
        }
        break;
    case kLaedtNicht: {
        QVERIFY(!bericht.spielbar());
        QVERIFY(ausgabe.endsWith(QStringLiteral(": Ziehen lädt diese Datei nicht, die Übung startet nicht.")));
        QVERIFY(!geladen.geladen());
        // Ziehen stops at its first failure, which the checker names too: as its first finding, unless
        // a line before it tells the cause (a settings line without a number).
        QVERIFY(std::any_of(bericht.probleme.begin(), bericht.probleme.end(), [&](const Befund& b) {
            // Both line and text must match, so one finding with the right line but other wording
            // does not count.
            return b.zeile == geladen.fehler.front().zeile && b.text == geladen.fehler.front().text;
        }));
        // The file is read a third time only for this flag; when it is unset, the loader's error
        // must be the checker's first problem.
        if (!woerterDateiLesen(pfad, Lesemodus::AlleFehler).einstellungenVerschoben) {
            QCOMPARE(geladen.fehler.front().zeile, bericht.probleme.front().zeile);
            QCOMPARE(geladen.fehler.front().text, bericht.probleme.front().text);
        }
        // The message shown to the user must name the file path and, when the error has a line
        // above 0, that line too; errors about the whole file have none to name.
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

// Runs the test without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(WoerterDateienTest)
#include "test_woerter_dateien.moc"
