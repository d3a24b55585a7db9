/*
 * Tests the Ziehen word file reader: the four settings lines and the words that fill the level
 * table, the load errors with their lines, files in several encodings and line endings, the order
 * of places where a list is looked for, and the checker's report. woerterLesen takes lines and
 * woerterDateiLesen takes a path. woerterPruefen works on a reading made with
 * Lesemodus::AlleFehler. The helpers flatten a table and the settings into lists, so each case
 * fits in one data row.
 */
#include "woerter.h"
#include "woerter_pruefung.h"
#include "wort_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ziehen;
using ziehen::testing::zeilenVon;

namespace {

// The four settings lines in file order: words per level, reach, rounds per level and number of
// levels. These are also the values an empty file yields.
const QStringList kStandard = {"5", "100", "3", "7"};

// The head is taken by value, so the caller's list is not changed by the append.
QStringList mit(QStringList kopf, const QStringList& woerter)
{
    kopf.append(woerter);
    return kopf;
}

// The filled entries of a table as "level/entry=word", in order.
QStringList inhalt(const WortTabelle& t)
{
    // An entry counts as filled when its source line is nonzero, so an empty word still shows, as
    // in "1/3=". Levels and entries beyond 20 are not looked at.
    QStringList eintraege;
    for (int level = 1; level <= std::min(t.levelAnzahl(), 20); ++level)
        for (int eintrag = 1; eintrag <= std::min(t.worteJeLevel(), 20); ++eintrag)
            if (t.zeile(level, eintrag) != 0)
                eintraege.append(QStringLiteral("%1/%2=%3").arg(level).arg(eintrag).arg(t.wort(level, eintrag)));
    return eintraege;
}

// Settings in file order, to compare with a data row's list.
QList<int> einstellungen(const Einstellungen& e)
{
    return {e.worteJeLevel, e.fangweite, e.rundenJeLevel, e.levelAnzahl};
}

} // namespace

class WoerterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void fehler_data();
    void fehler();
    void datei_data();
    void datei();
    void fehlendeDateiUndMeldung();
    void orteInDieserReihenfolge();
    void pruefen_data();
    void pruefen();
};

void WoerterTest::lesen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QList<int>>("einstellungen");
    QTest::addColumn<QStringList>("tabelle");

    // With no lines, every setting keeps its default and the table has 7 empty levels of 5
    // entries.
    QTest::newRow("leere Datei: Standardwerte, alles leer")
        << QStringList() << QList<int>{5, 100, 3, 7} << QStringList();
    QTest::newRow("nur die vier Einstellungen") << kStandard << QList<int>{5, 100, 3, 7} << QStringList();
    QTest::newRow("zwei Zeilen 8 und 50") << QStringList{"8", "50"} << QList<int>{8, 50, 3, 7} << QStringList();
    // Rounding is half to even, so 3.5 becomes 4 and 2.5 becomes 2; text after the digits is
    // dropped and leading spaces are allowed.
    QTest::newRow("3.5 -> 4, 2.5 -> 2, 12abc -> 12")
        << QStringList{"3.5", "2.5", "12abc", "  7"} << QList<int>{4, 2, 12, 7} << QStringList();
    QTest::newRow("leere Zeile ergibt 0, auf Zeile 2 und 3 erlaubt")
        << QStringList{"5", "", "Text", "7"} << QList<int>{5, 0, 0, 7} << QStringList();
    // -32768.5 rounds to the even -32768, the lowest 16-bit value, and 32767 is the highest.
    QTest::newRow("Grenzen des 16-Bit-Bereichs, halb zur geraden Zahl")
        << QStringList{"1.5", "-32768.5", "32767", "4.5"} << QList<int>{2, -32768, 32767, 4} << QStringList();

    // A word's level is its length minus 6, but the level never goes back. Teppich has 7
    // characters yet follows an 8-character word, so it takes level 2's next entry.
    QTest::newRow("7, 7, 8, 7 Zeichen: das letzte gehört zu Level 2")
        << mit(kStandard, {"Fenster", "Schrank", "Flugzeug", "Teppich"}) << QList<int>{5, 100, 3, 7}
        << QStringList{"1/1=Fenster", "1/2=Schrank", "2/1=Flugzeug", "2/2=Teppich"};
    // With 5 entries per level, a sixth word of the same level overwrites the fifth entry instead
    // of opening a new one.
    QTest::newRow("sechs Wörter: das sechste ersetzt den fünften Eintrag")
        << mit(kStandard, {"Wort001", "Wort002", "Wort003", "Wort004", "Wort005", "Wort006"})
        << QList<int>{5, 100, 3, 7}
        << QStringList{"1/1=Wort001", "1/2=Wort002", "1/3=Wort003", "1/4=Wort004", "1/5=Wort006"};
    // A line that is exactly # ends the list, and the lines after it are not read.
    QTest::newRow("Wörter nach # zählen nicht") << mit(kStandard, {"Fenster", "#", "Schrank", "Flugzeug"})
                                                << QList<int>{5, 100, 3, 7} << QStringList{"1/1=Fenster"};
    // With a space, # is an ordinary word of 2 characters. Since it is not the first word, it is
    // filed in the current level.
    QTest::newRow("# mit Leerzeichen ist ein Wort aus zwei Zeichen")
        << mit(kStandard, {"Fenster", " #", "# "}) << QList<int>{5, 100, 3, 7}
        << QStringList{"1/1=Fenster", "1/2= #", "1/3=# "};
    // After the first word, an empty line is an empty word in the current level's next entry.
    QTest::newRow("leere Zeile am Ende füllt den nächsten Eintrag")
        << mit(kStandard, {"Fenster", "Schrank", ""}) << QList<int>{5, 100, 3, 7}
        << QStringList{"1/1=Fenster", "1/2=Schrank", "1/3="};
    // Level 1 has 2 entries, both filled, so the empty word overwrites the second.
    QTest::newRow("leere Zeile am Ende eines vollen Levels ersetzt den letzten")
        << mit({"2"}, {"100", "3", "7", "Fenster", "Schrank", ""}) << QList<int>{2, 100, 3, 7}
        << QStringList{"1/1=Fenster", "1/2="};
    // Kartoffel has 9 characters and goes straight to level 3, so level 2 gets nothing.
    QTest::newRow("ein Level ohne Wörter bleibt leer")
        << mit(kStandard, {"Fenster", "Kartoffel"}) << QList<int>{5, 100, 3, 7}
        << QStringList{"1/1=Fenster", "3/1=Kartoffel"};
    // After the four settings lines, a line of digits is a word, not a number.
    QTest::newRow("sieben Ziffern als erstes Wort: ein Wort aus 7 Zeichen")
        << mit(kStandard, {"1234567"}) << QList<int>{5, 100, 3, 7} << QStringList{"1/1=1234567"};
    // The first word may start above level 1: 13 characters give level 7.
    QTest::newRow("13 Zeichen in Level 7")
        << mit(kStandard, {"Schmetterling"}) << QList<int>{5, 100, 3, 7} << QStringList{"7/1=Schmetterling"};
}

void WoerterTest::lesen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QList<int>, einstellungen);
    QFETCH(QStringList, tabelle);

    const Leseergebnis ergebnis = woerterLesen(zeilen);
    QVERIFY2(ergebnis.geladen(), qPrintable(ergebnis.fehler.empty() ? QString() : ergebnis.fehler.front().text));
    QCOMPARE(::einstellungen(ergebnis.einstellungen), einstellungen);
    QCOMPARE(ergebnis.woerter.levelAnzahl(), einstellungen[3]);
    QCOMPARE(ergebnis.woerter.worteJeLevel(), einstellungen[0]);
    QCOMPARE(inhalt(ergebnis.woerter), tabelle);
}

void WoerterTest::fehler_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("grund");

    QTest::newRow("0 Wörter je Level") << QStringList{"0"} << 1 << "mindestens 1";
    // Rounding comes before the check, so 0.5 rounds to the even 0 and is refused.
    QTest::newRow("0.5 wird 0") << QStringList{"0.5", "100"} << 1 << "mindestens 1";
    QTest::newRow("0 Level") << QStringList{"5", "100", "3", "0"} << 4 << "mindestens 1";
    QTest::newRow("negativ") << QStringList{"5", "100", "3", "-2"} << 4 << "mindestens 1";
    // 32767.5 rounds to 32768, one past the 16-bit range.
    QTest::newRow("Überlauf 32767.5") << QStringList{"32767.5"} << 1 << "Überlauf";
    QTest::newRow("Überlauf -32769") << QStringList{"5", "-32769"} << 2 << "Überlauf";
    QTest::newRow("Überlauf 1e300") << QStringList{"5", "100", "1e300"} << 3 << "Überlauf";
    QTest::newRow("Überlauf vor zu kleinem Wert") << QStringList{"0", "100", "3", "99999"} << 4 << "Überlauf";
    // -40000 is outside 16 bits, but for a setting that needs at least 1 the message gives the
    // allowed range rather than an overflow.
    QTest::newRow("zu klein für 16 Bit, aber mindestens 1 verlangt")
        << QStringList{"-40000"} << 1 << "„-40000“, erlaubt ist 1 bis 32767";
    QTest::newRow("erstes Wort mit 4 Zeichen: zu kurz, kein Level")
        << mit(kStandard, {"Haus"}) << 5 << "Das Wort „Haus“ hat nur 4 Zeichen. Die Wortliste muss mit Wörtern aus 7";
    // An empty line before any word is an error, though after a word it is an empty entry.
    QTest::newRow("leere erste Zeile der Liste")
        << mit(kStandard, {""}) << 5 << "Eine leere Zeile steht vor dem ersten Wort.";
    // A 14-character word needs level 8, beyond the 7 levels set.
    QTest::newRow("14 Zeichen bei 7 Level (Level 8)")
        << mit(kStandard, {"Fenster", "Weihnachtsbaum"}) << 6 << "Level 8";
    // With 8 levels, level 8 exists, but a word over 13 characters is still refused.
    QTest::newRow("14 Zeichen bei 8 Level: zu viele Kacheln")
        << mit({"5", "100", "3", "8"}, {"Fenster", "Weihnachtsbaum"}) << 6 << "höchstens 13";
    // A line of 32768 characters is refused as too long before its level is considered.
    QTest::newRow("Zeile mit 32768 Zeichen")
        << mit({"5", "100", "3", "32767"}, {"Fenster", QString(32768, u'x')}) << 6 << "zu lang";
    // 32767 characters pass the length limit and are then refused by level: 32767 minus 6 gives
    // level 32761.
    QTest::newRow("Zeile mit 32767 Zeichen liegt außerhalb der Tabelle")
        << mit(kStandard, {"Fenster", QString(32767, u'x')}) << 6 << "Level 32761";
}

void WoerterTest::fehler()
{
    QFETCH(QStringList, zeilen);
    QFETCH(int, zeile);
    QFETCH(QString, grund);

    const Leseergebnis ergebnis = woerterLesen(zeilen);
    // In the default reading mode the reader stops at its first error.
    QCOMPARE(ergebnis.fehler.size(), std::size_t(1));
    QCOMPARE(ergebnis.fehler.front().zeile, zeile);
    QVERIFY2(ergebnis.fehler.front().text.contains(grund), qPrintable(ergebnis.fehler.front().text));
    // No level below 1 is ever named: the teacher's file has none.
    QVERIFY2(!ergebnis.fehler.front().text.contains(QStringLiteral("Level -")),
             qPrintable(ergebnis.fehler.front().text));
}

// Each file has the four default settings and one word, and the expected level is the word's
// character count minus 6.
void WoerterTest::datei_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("wort"); // the only word, filed by its length
    QTest::addColumn<int>("level");

    const QByteArray kopf = "5\r\n100\r\n3\r\n7\r\n";
    // Only the word before # is read.
    QTest::newRow("Windows-1252, CR LF") << kopf + "Sch\xFCssel\r\n#\r\nErkl\xE4rung\r\n"
                                         << "Schüssel" << 2;
    QTest::newRow("Windows-1252, nur CR") << QByteArray("5\r100\r3\r7\rSch\xFCssel\r") << "Schüssel" << 2;
    QTest::newRow("UTF-8 mit BOM, LF") << QByteArray("\xEF\xBB\xBF"
                                                     "5\n100\n3\n7\nFenster\n")
                                       << "Fenster" << 1;
    QTest::newRow("UTF-8 ohne BOM, Umlaut zählt als ein Zeichen")
        << QByteArray("5\n100\n3\n7\nSch\xC3\xBCssel\n") << "Schüssel" << 2;
    // A letter followed by a combining mark counts as one character, so the word has 7 characters
    // and goes to level 1.
    QTest::newRow("UTF-8 zerlegt (a + Trema) zählt als ein Zeichen") << QByteArray("5\n100\n3\n7\nMa\xCC\x88"
                                                                                   "dchen\n")
                                                                     << "Mädchen" << 1;
    // A character outside the basic plane also counts as one: Tiger, the sign and x make 7
    // characters, level 1.
    QTest::newRow("UTF-8 Zeichen außerhalb der Grundebene zählt einfach")
        << QByteArray("5\n100\n3\n7\nTiger\xF0\x9F\x90\xAFx\n") << "Tiger🐯x" << 1;
    // The last line may lack a line end.
    QTest::newRow("gemischte Zeilenenden") << QByteArray("5\r\n100\r3\n7\r\nFenster") << "Fenster" << 1;
}

void WoerterTest::datei()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, wort);
    QFETCH(int, level);

    // The bytes go into a real file so that woerterDateiLesen does its own decoding and line
    // splitting.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Woerter.dat"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
    datei.close();

    const Leseergebnis ergebnis = woerterDateiLesen(pfad);
    QVERIFY2(ergebnis.geladen(), qPrintable(ergebnis.fehler.empty() ? QString() : ergebnis.fehler.front().text));
    QCOMPARE(einstellungen(ergebnis.einstellungen), (QList<int>{5, 100, 3, 7}));
    QCOMPARE(inhalt(ergebnis.woerter), QStringList{QStringLiteral("%1/1=%2").arg(level).arg(wort)});
    // zeichenzahl and zeichenVon must both count the characters as the level implies, for example
    // 8 characters at level 2.
    QCOMPARE(zeichenzahl(ergebnis.woerter.wort(level, 1)), level + 6);
    QCOMPARE(zeichenVon(wort).size(), level + 6);
}

void WoerterTest::fehlendeDateiUndMeldung()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Woerter.dat"));
    const Leseergebnis fehlt = woerterDateiLesen(pfad);
    QCOMPARE(fehlt.fehler.size(), std::size_t(1));
    QCOMPARE(fehlt.fehler.front().zeile, 0);
    QVERIFY(fehlt.fehler.front().text.contains(QStringLiteral("nicht gefunden")));
    const QString ohneZeile = ladefehlerMeldung(pfad, fehlt.fehler.front());
    QVERIFY(ohneZeile.contains(pfad));
    QVERIFY(!ohneZeile.contains(QStringLiteral("Zeile")));

    const Leseergebnis kurz = woerterLesen(mit(kStandard, {"Haus"}));
    const QString meldung = ladefehlerMeldung(QStringLiteral("C:\\Ziehen\\Woerter.dat"), kurz.fehler.front());
    QVERIFY(meldung.startsWith(QStringLiteral("Die Wortliste kann nicht geladen werden.")));
    QVERIFY(meldung.contains(QStringLiteral("Datei: C:\\Ziehen\\Woerter.dat")));
    QVERIFY(meldung.contains(QStringLiteral("\nZeile 5: Das Wort „Haus“ hat nur 4 Zeichen. Die Wortliste muss mit "
                                            "Wörtern aus 7 Zeichen beginnen")));
    // The message contains no CR, so its line breaks are plain LF.
    QVERIFY(!meldung.contains(QChar(13)));
}

// Points the XDG config variables at a temporary tree and checks the search order: the user's
// config, beside the programs, each system folder in order, then the sample.
void WoerterTest::orteInDieserReihenfolge()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString programm = tmp.filePath(QStringLiteral("suite/lib/pultino"));
    const QString benutzer = tmp.filePath(QStringLiteral("home/.config"));
    const QString system1 = tmp.filePath(QStringLiteral("etc/xdg"));
    const QString system2 = tmp.filePath(QStringLiteral("usr/etc/xdg"));
    const QString beispiel = tmp.filePath(QStringLiteral("suite/etc/xdg/pultino"));
    QVERIFY(QDir().mkpath(programm));
    QVERIFY(QDir().mkpath(beispiel));
    // The old values are kept and restored by the scope guard. A null value means the variable was
    // unset, so it is unset again.
    const QByteArray alteHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray alteDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", benutzer.toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (system1 + u':' + system2).toLocal8Bit());
    const auto zurueck = qScopeGuard([&] {
        for (const auto& [name, wert] :
             {std::pair{"XDG_CONFIG_HOME", alteHome}, std::pair{"XDG_CONFIG_DIRS", alteDirs}})
            wert.isNull() ? qunsetenv(name) : qputenv(name, wert);
    });

    // The sample's folders as the build gives them: one that exists under this suite, one that does
    // not (the build folder's, seen from an installed suite), and one that is the system's as well.
    const QStringList beispielOrdner = {QStringLiteral("../../etc/xdg/pultino"), QStringLiteral("../etc/xdg/pultino"),
                                        system2 + QStringLiteral("/pultino")};
    QVERIFY(QDir().mkpath(system2 + QStringLiteral("/pultino")));
    using Art = WoerterOrt::Art;
    const std::vector<std::pair<Art, QString>> erwartet = {
        {Art::Benutzer, benutzer + QStringLiteral("/pultino/Woerter.dat")},
        {Art::BeiDenProgrammen, programm + QStringLiteral("/Woerter.dat")},
        {Art::System, system1 + QStringLiteral("/pultino/Woerter.dat")},
        {Art::System, system2 + QStringLiteral("/pultino/Woerter.dat")},
        {Art::Beispiel, beispiel + QStringLiteral("/Woerter.dat")}};
    // Relative sample folders resolve from the program folder. From suite/lib/pultino,
    // ../../etc/xdg/pultino exists and is kept, while ../etc/xdg/pultino does not exist and is
    // left out. The third sample folder is already the second system place, so it appears only
    // once.
    const std::vector<WoerterOrt> orte = woerterOrte(programm, beispielOrdner);
    QCOMPARE(orte.size(), erwartet.size());
    for (std::size_t i = 0; i < orte.size(); ++i) {
        QCOMPARE(orte[i].art, erwartet[i].first);
        QCOMPARE(orte[i].pfad, erwartet[i].second);
    }
    // No file exists yet, so nothing is chosen, and the message lists every place with its
    // description.
    QCOMPARE(woerterDatei(orte), QString());
    const QString keine = nichtGefundenMeldung(orte);
    for (const auto& [art, ort] : erwartet)
        QVERIFY2(keine.contains(ort + QStringLiteral("  (") + beschreibung(art) + u')'), qPrintable(keine));

    // Each list present; taking them away from the front leaves the next in line.
    for (const auto& [art, ort] : erwartet) {
        // Creates an empty list file at every place.
        QVERIFY(QDir().mkpath(QFileInfo(ort).path()));
        QFile f(ort);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder of that name is no word list.
    const QString ordner = tmp.filePath(QStringLiteral("ordner"));
    QVERIFY(QDir().mkpath(ordner + QStringLiteral("/Woerter.dat")));
    // The user's list is chosen first even when the program folder holds a directory named
    // Woerter.dat.
    QCOMPARE(woerterDatei(woerterOrte(ordner, {})), erwartet[0].second);
    // Each removal from the front leaves the next remaining place as the choice.
    for (const auto& [art, ort] : erwartet) {
        QCOMPARE(woerterDatei(woerterOrte(programm, beispielOrdner)), ort);
        QVERIFY(QFile::remove(ort));
    }
    // With every file removed, the choice is empty again.
    QCOMPARE(woerterDatei(woerterOrte(programm, beispielOrdner)), QString());
}

void WoerterTest::pruefen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QList<int>>("problemZeilen"); // 0: a finding about a level, not a line
    QTest::addColumn<QStringList>("stichwoerter"); // one per problem, in order
    QTest::addColumn<int>("hinweise");

    // voll holds two words of each length from 7 to 13, so with 2 words per level all 7 levels are
    // filled exactly.
    QStringList voll;
    for (int laenge = 7; laenge <= 13; ++laenge)
        for (int i = 0; i < 2; ++i)
            voll.append(QString(laenge, QChar(u'a' + i)));
    const QStringList kopf = {"2", "100", "3", "7"};

    QTest::newRow("vollständige Liste") << mit(kopf, voll) << QList<int>{} << QStringList{} << 0;
    // A third 7-character word overwrites level 1's second entry, which is only a hint, not a
    // problem.
    QTest::newRow("ersetztes Wort ist nur ein Hinweis")
        << mit(kopf, mit({voll[0], voll[1], "ccccccc"}, voll.mid(2))) << QList<int>{} << QStringList{} << 1;
    // 105 overwriting words give 100 hints plus one summing hint, 101 in all.
    QTest::newRow("viele ersetzte Wörter: 100 Hinweise und eine Summe")
        << mit(kopf, mit({voll[0], voll[1]}, mit(QStringList(105, "ccccccc"), voll.mid(2)))) << QList<int>{}
        << QStringList{} << 101;
    QTest::newRow("leere Datei: sieben leere Level")
        << QStringList() << QList<int>{0, 0, 0, 0, 0, 0, 0}
        << QStringList{"Level 1 ", "Level 2 ", "Level 3 ", "Level 4 ", "Level 5 ", "Level 6 ", "Level 7 "} << 0;
    QTest::newRow("alle Ladefehler auf einmal")
        << mit({"2", "99999", "3", "7", "Haus"}, mit(voll.mid(0, 13), {"Weihnachtsbaum", voll[13]}))
        << QList<int>{2, 5, 19} << QStringList{"Überlauf", "„Haus“ hat nur 4 Zeichen", "Level 8"} << 0;
    QTest::newRow("Einstellungen ohne Ende") << mit({"2", "0", "-1", "8"}, voll) << QList<int>{2, 3, 4}
                                             << QStringList{"Fangweite", "Runden", "Level 8"} << 0;
    QTest::newRow("kürzeres Wort nach längerem ist ein Hinweis, leeres Wort ein Problem")
        << mit(kopf, mit(voll.mid(0, 3), mit({"bbbbbbb"}, mit(voll.mid(4, 9), {""})))) << QList<int>{18}
        << QStringList{"leere Zeile"} << 1;
    QTest::newRow("abgelehnte Einstellungen: nichts über Level aus Standardwerten")
        << mit({"0", "100", "3", "-5"}, {"Haus"}) << QList<int>{1, 4, 5}
        << QStringList{"Wörter je Level ist 0", "Anzahl der Level ist -5", "„Haus“ hat nur 4 Zeichen"} << 0;
    QTest::newRow("abgelehnte Level-Anzahl: ein Wort über 13 Zeichen bleibt ein Fehler")
        << mit({"2", "100", "3", "0"}, mit(voll, {"Weihnachtsbaum"})) << QList<int>{4, 19}
        << QStringList{"mindestens 1", "höchstens 13 Zeichen"} << 0;
    // A refused reach gives only its overflow, with no further finding about that setting.
    QTest::newRow("abgelehnte Fangweite wird nicht weiter beurteilt")
        << mit({"2", "1e9", "3", "7"}, voll) << QList<int>{2} << QStringList{"Überlauf"} << 0;
}

void WoerterTest::pruefen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QList<int>, problemZeilen);
    QFETCH(QStringList, stichwoerter);
    QFETCH(int, hinweise);

    const Pruefbericht bericht = woerterPruefen(woerterLesen(zeilen, Lesemodus::AlleFehler));
    QCOMPARE(zeilenVon(bericht.probleme), problemZeilen);
    QCOMPARE(bericht.probleme.size(), std::size_t(stichwoerter.size()));
    for (std::size_t i = 0; i < bericht.probleme.size(); ++i)
        QVERIFY2(bericht.probleme[i].text.contains(stichwoerter[qsizetype(i)]), qPrintable(bericht.probleme[i].text));
    QCOMPARE(int(bericht.hinweise.size()), hinweise);
    // The list is playable exactly when there is no problem; hints do not count.
    QCOMPARE(bericht.spielbar(), problemZeilen.isEmpty());
    // A file that the program refuses is never called playable.
    if (!woerterLesen(zeilen).geladen())
        QVERIFY(!bericht.spielbar());
}

QTEST_GUILESS_MAIN(WoerterTest)
#include "test_woerter.moc"
