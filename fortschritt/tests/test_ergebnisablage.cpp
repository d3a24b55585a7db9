/*
 * Tests the results store on its SQLite file and the evaluation functions built on it: writing and
 * reading back, defaults for empty fields, reading that leaves the disk untouched, damaged files
 * put aside, folders that cannot be made or written, two writers at once, files of a newer schema,
 * deleting, and the summary and CSV of a sample week, also through the command-line tool. Before
 * each test, init empties the one temporary folder, so each test starts without a file. The
 * helpers sqlWert and beispielwocheAnlegen reach the file through their own SQL connection, past
 * the store, to look at it or fill it. Stores are kept in inner blocks so they are gone before the
 * file is looked at or opened again.
 */
#include <fortschritt/auswertung.h>
#include <fortschritt/ergebnisablage.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

using fortschritt::Ergebnisablage;
using pultino::Ergebnis;

namespace {

// An ISO string ending in "Z" gives a QDateTime in UTC, so the test times do not depend on the
// local zone.
QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Runs SQL on the file directly, as another program (or a damaged disk) would.
QVariant sqlWert(const QString& datei, const QString& sql)
{
    // Stays an invalid QVariant when the file cannot be opened, the query fails or it yields no
    // row; callers then get 0 from toInt() or an empty string.
    QVariant wert;
    {
        // The inner block ends the connection and its query before removeDatabase, which is needed
        // for the name "direkt" to be free for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direkt"));
        db.setDatabaseName(datei);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                wert = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direkt"));
    return wert;
}

// The sample of the summary and CSV tests: a few results of each kind, written as a learner's week.
const QStringList kBeispielwoche = {
    QStringLiteral("INSERT INTO ergebnis VALUES (1, '2026-12-01T09:00:00.000Z', 'Texlauf', 'Der Hund bellt.', 40.5, "
                   "2, 95, NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (2, '2026-12-08T09:00:00.000Z', 'Texlauf', 'Die Katze.', 30, 0, 110, "
                   "NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (3, '2026-12-14T10:00:00.000Z', 'Texlauf', 'Ein Satz.', 20.25, 1, "
                   "118, NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (4, '2026-12-14T10:05:00.000Z', 'Zeichora', '+ 1993', 8, 0, NULL, "
                   "NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (5, '2026-12-14T10:06:00.000Z', 'Zeichora', '-5 °C', 9.5, 0, NULL, "
                   "NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (6, '2026-12-14T10:07:00.000Z', 'Zeichora', 'z. B.', 12, 2, NULL, "
                   "NULL, NULL)"),
    QStringLiteral("INSERT INTO zeichen VALUES (6, 'z', 'y', 2)"),
    QStringLiteral("INSERT INTO zeichen VALUES (6, 'z', 'z', 1)"),
    QStringLiteral("INSERT INTO zeichen VALUES (6, '.', '.', 2)"),
    QStringLiteral("INSERT INTO zeichen_summe VALUES ('z', 'y', 2), ('z', 'z', 1), ('.', '.', 2)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (7, '2026-12-14T10:30:00.000Z', 'Normelo', '= 3,73', 15, 0, NULL, 1, "
                   "NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (8, '2026-12-14T11:00:00.000Z', 'Klick', '50 Treffer', 95.4, 2, NULL, "
                   "NULL, NULL)"),
    QStringLiteral("INSERT INTO ergebnis VALUES (9, '2026-12-14T11:10:00.000Z', 'Ziehen', 'Haus', 12, 0, NULL, NULL, "
                   "2)"),
};

// What the teacher gets from the sample week, written down by hand (times in UTC, as the test runs with TZ=UTC).
const QString kBeispielwocheCsv = QStringLiteral(
    "Datum;Programm;Aufgabe;Dauer_s;Fehler;Anschlaege_pro_Minute;Loesung_gezeigt;Stufe;Verwechslungen\r\n"
    "2026-12-01T09:00:00Z;\"Texlauf\";\"Der Hund bellt.\";40,5;2;95;;;\r\n"
    "2026-12-08T09:00:00Z;\"Texlauf\";\"Die Katze.\";30;0;110;;;\r\n"
    "2026-12-14T10:00:00Z;\"Texlauf\";\"Ein Satz.\";20,3;1;118;;;\r\n"
    "2026-12-14T10:05:00Z;\"Zeichora\";\"'+ 1993\";8;0;;;;\r\n"
    "2026-12-14T10:06:00Z;\"Zeichora\";\"'-5 °C\";9,5;0;;;;\r\n"
    "2026-12-14T10:07:00Z;\"Zeichora\";\"z. B.\";12;2;;;;\"„y“ statt „z“ (2-mal)\"\r\n"
    "2026-12-14T10:30:00Z;\"Normelo\";\"'= 3,73\";15;0;;ja;;\r\n"
    "2026-12-14T11:00:00Z;\"Klick\";\"50 Treffer\";95,4;2;;;;\r\n"
    "2026-12-14T11:10:00Z;\"Ziehen\";\"Haus\";12;0;;;2;\r\n");

} // namespace

// Each test function gets the file pultino/ergebnisse.sqlite in a temporary folder; the pultino
// folder is not made beforehand, so a store that needs it must make it.
class ErgebnisablageTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it; init only empties it between tests.
    QTemporaryDir ordner_;
    QString datei() const { return ordner_.filePath(QStringLiteral("pultino/ergebnisse.sqlite")); }

    // Returns an empty string when the sample week is in the file; otherwise the store's error or
    // the SQL of the last statement that failed, as the loop goes on after a failure.
    QString beispielwocheAnlegen()
    {
        {
            // The store in write mode makes the file and its tables, and it is closed before the
            // raw connection inserts rows that must fit its column order.
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            if (!ablage.oeffnen())
                return ablage.fehler();
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(datei());
        QString fehler;
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString& sql : kBeispielwoche)
                if (!q.exec(sql))
                    fehler = sql;
        }
        // The handle must be dropped before removeDatabase, or the connection named "fixture"
        // would still be in use.
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        return fehler;
    }

private Q_SLOTS:
    // Runs before each test function; removing and making the folder again gives every test an
    // empty folder, since the QTemporaryDir itself stays.
    void init()
    {
        QVERIFY(ordner_.isValid());
        QDir(ordner_.path()).removeRecursively();
        QDir().mkpath(ordner_.path());
    }

    // Every field must come back as written, including the optional ones and the list of counted
    // characters; the second task's text looks like SQL and must come back unchanged with the
    // table still in place.
    void einErgebnisKommtWiederHeraus()
    {
        const Ergebnis texlauf{.zeitpunkt = utc("2026-12-14T10:00:00Z"),
                               .programm = QStringLiteral("Texlauf"),
                               .aufgabe = QStringLiteral("Zug um Zug"),
                               .dauer = 12.5,
                               .fehler = 1,
                               .anschlaegeProMinute = 120,
                               .zeichen = {{QStringLiteral("Z"), QStringLiteral("Z"), 2},
                                           {QStringLiteral("z"), QStringLiteral("y"), 1},
                                           {QStringLiteral("z"), QStringLiteral("z"), 1}}};
        const Ergebnis normelo{.zeitpunkt = utc("2026-12-14T10:01:00Z"),
                               .programm = QStringLiteral("Normelo"),
                               .aufgabe = QStringLiteral("'); DROP TABLE ergebnis; --"),
                               .fehler = 0,
                               .loesungGezeigt = true};
        {
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            QVERIFY2(ablage.schreiben(texlauf), qPrintable(ablage.fehler()));
            QVERIFY2(ablage.schreiben(normelo), qPrintable(ablage.fehler()));
        }
        // The schema version is kept in SQLite's user_version.
        QCOMPARE(sqlWert(datei(), QStringLiteral("PRAGMA user_version")).toInt(), Ergebnisablage::kSchemaVersion);
        // The rollback journal, so the file works on a network share.
        QCOMPARE(sqlWert(datei(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));

        // The test expects the results in the order they were written.
        Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
        const QList<Ergebnis> alle = lesen.alle();
        QCOMPARE(alle.size(), 2);
        QCOMPARE(alle.at(0), texlauf);
        QCOMPARE(alle.at(1), normelo);
    }

    // A result with only a task gets the application's name as program and the current time; the
    // check allows one second below the time taken just before the write.
    void leereAngabenBekommenZeitUndProgramm()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Zeichora"));
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
        {
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            QVERIFY(ablage.schreiben({.aufgabe = QStringLiteral("UNESCO")}));
        }
        Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
        const QList<Ergebnis> alle = lesen.alle();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).programm, QStringLiteral("Zeichora"));
        QVERIFY(alle.at(0).zeitpunkt >= vorher);
        // A duration that was never given must stay unset, not become 0.
        QVERIFY(!alle.at(0).dauer.has_value());
    }

    void lesenAendertNichts()
    {
        // No file: no results, no error, and still no file (nor folder) afterwards.
        Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
        // A missing file in read mode is not an error: no results and an empty message.
        QVERIFY(lesen.alle().isEmpty());
        QVERIFY(lesen.fehler().isEmpty());
        // Checks the folder, not just the file, so reading must not even make the folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(datei()).path()));
        // A read-mode store refuses to write and to delete.
        QVERIFY(!lesen.schreiben({.aufgabe = QStringLiteral("x")}));
        QVERIFY(!lesen.loeschen());
    }

    void beschaedigteDateiWirdBeiseitegelegt()
    {
        QDir().mkpath(QFileInfo(datei()).path());
        // 200 copies of a 25-byte sentence, 5000 bytes that do not start like an SQLite file.
        const QByteArray muell = QByteArray("Das ist keine Datenbank. ").repeated(200);
        {
            QFile f(datei());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(muell);
        }
        // Read only: it says the file is damaged and leaves it where it is.
        {
            Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
            QVERIFY(lesen.alle().isEmpty());
            QVERIFY2(lesen.fehler().contains(QStringLiteral("beschädigt")), qPrintable(lesen.fehler()));
        }
        // In write mode the damaged file is renamed and a new one is made, so the result is still
        // kept.
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        QVERIFY2(ablage.schreiben({.programm = QStringLiteral("Klick"), .aufgabe = QStringLiteral("50 Treffer")}),
                 qPrintable(ablage.fehler()));
        const QString beiseite = ablage.beiseiteGelegt();
        QVERIFY(!beiseite.isEmpty());
        // The file put aside is named with the prefix and today's date, next to the new file.
        QVERIFY2(QFileInfo(beiseite).fileName().startsWith(QStringLiteral("ergebnisse-beschaedigt-") +
                                                           QDate::currentDate().toString(Qt::ISODate)),
                 qPrintable(beiseite));
        QFile alt(beiseite);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        // The damaged content is kept byte for byte.
        QCOMPARE(alt.readAll(), muell);
        // The new file holds only the result written after the file was put aside.
        QCOMPARE(ablage.alle().size(), 1);
    }

    // Damaged inside, where opening does not look: the write finds it, and the result goes into a new file.
    void beschaedigtImInnernFindetDasSchreiben()
    {
        {
            // A valid file with one result comes first, so the header is sound and only the inside
            // is damaged.
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            QVERIFY(ablage.schreiben({.programm = QStringLiteral("Klick"), .aufgabe = QStringLiteral("50 Treffer")}));
        }
        {
            // The second page holds the results' table.
            QFile f(datei());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // At offset 4096 the second page starts, taking SQLite's default page size of 4096
            // bytes; filling it with 0xff breaks the table stored there.
            QVERIFY(f.seek(4096));
            f.write(QByteArray(4096, '\xff'));
        }
        // Opening passes the sound header; the write meets the damage, puts the file aside and
        // writes into a new one, so only "Haus" is left.
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        QVERIFY2(ablage.schreiben({.programm = QStringLiteral("Ziehen"), .aufgabe = QStringLiteral("Haus")}),
                 qPrintable(ablage.fehler()));
        QVERIFY(!ablage.beiseiteGelegt().isEmpty());
        const QList<Ergebnis> alle = ablage.alle();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(alle.at(0).aufgabe, QStringLiteral("Haus"));
    }

    void ordnerNichtAnlegbar()
    {
        // A file where the folder should be: it cannot be made, whoever runs the test.
        QFile sperre(ordner_.filePath(QStringLiteral("pultino")));
        // A plain file named pultino stands where the folder should go, so making the folder
        // fails.
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        QVERIFY(!ablage.oeffnen());
        QVERIFY2(ablage.fehler().contains(QStringLiteral("lässt sich nicht anlegen")), qPrintable(ablage.fehler()));
        QVERIFY(!ablage.schreiben({.aufgabe = QStringLiteral("x")}));

        // The exercise's recorder takes the result and goes on; nothing is left behind.
        fortschritt::Ablagedienst dienst(QStringLiteral("Klick"), datei());
        // The recorder is given an end callback; after a result it cannot keep, the end must still
        // reach the exercise.
        bool beendet = false;
        const pultino::Aussenwelt welt = dienst.anschliessen({.beenden = [&beendet] { beendet = true; }});
        welt.ergebnis({.aufgabe = QStringLiteral("50 Treffer")});
        welt.beenden();
        QVERIFY(beendet);
        // The blocking file is still a plain file, neither replaced nor removed.
        QVERIFY(QFileInfo(ordner_.filePath(QStringLiteral("pultino"))).isFile());
    }

    void ordnerNichtBeschreibbar()
    {
        // Permission bits do not stop root, so the test would not fail for it.
        if (geteuid() == 0)
            QSKIP("root may write into any folder");
        const QString pultino = QFileInfo(datei()).path();
        QDir().mkpath(pultino);
        // Read and enter only: the folder can be opened but no file made inside.
        QFile::setPermissions(pultino, QFile::ReadOwner | QFile::ExeOwner);
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        const bool offen = ablage.oeffnen();
        // Permissions are put back before any check, since a failing QVERIFY leaves the function
        // and init could not empty the folder otherwise.
        QFile::setPermissions(pultino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!offen);
        QVERIFY2(ablage.fehler().contains(QStringLiteral("nicht schreiben")), qPrintable(ablage.fehler()));
    }

    void zweiProgrammeSchreibenZugleich()
    {
        {
            // The file and its tables are made first, so the two threads only write results and do
            // not both make the file.
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            QVERIFY(ablage.oeffnen());
        }
        constexpr int kJe = 40;
        std::atomic<int> fehlgeschlagen = 0;
        // Both threads make their store, then wait on this flag, so their 40 writes each overlap
        // in time.
        std::atomic<bool> los = false;
        const auto schreiber = [&](const QString& programm) {
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            while (!los)
                std::this_thread::yield();
            for (int i = 0; i < kJe; ++i)
                if (!ablage.schreiben({.programm = programm,
                                       .aufgabe = QString::number(i),
                                       .zeichen = {{QStringLiteral("a"), QStringLiteral("b"), 1}}}))
                    ++fehlgeschlagen;
        };
        std::thread zeichora(schreiber, QStringLiteral("Zeichora"));
        std::thread texlauf(schreiber, QStringLiteral("Texlauf"));
        los = true;
        zeichora.join();
        texlauf.join();
        // No write may fail because the other thread holds the file.
        QCOMPARE(fehlgeschlagen.load(), 0);
        QCOMPARE(sqlWert(datei(), QStringLiteral("SELECT count(*) FROM ergebnis")).toInt(), 2 * kJe);
        QCOMPARE(sqlWert(datei(), QStringLiteral("SELECT count(*) FROM zeichen")).toInt(), 2 * kJe);
        // Each write counts the pair "a"→"b" once, so the sum row for "a" must reach 40 + 40 = 80.
        QCOMPARE(sqlWert(datei(), QStringLiteral("SELECT anzahl FROM zeichen_summe WHERE erwartet = 'a'")).toInt(),
                 2 * kJe);
    }

    void neuereVersionWirdNichtBeschrieben()
    {
        {
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            QVERIFY(ablage.schreiben({.programm = QStringLiteral("Klick"), .aufgabe = QStringLiteral("50 Treffer")}));
        }
        sqlWert(datei(), QStringLiteral("PRAGMA user_version = %1").arg(Ergebnisablage::kSchemaVersion + 1));
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        // A store must not write into a file of a newer schema, and its message says so.
        QVERIFY(!ablage.schreiben({.aufgabe = QStringLiteral("x")}));
        QVERIFY2(ablage.fehler().contains(QStringLiteral("neueren Pultino-Version")), qPrintable(ablage.fehler()));
        // Reading such a file still gives the result written before.
        Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
        QCOMPARE(lesen.alle().size(), 1);
    }

    void loeschenLeertDieDatei()
    {
        QCOMPARE(beispielwocheAnlegen(), QString());
        Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
        // Deleting clears the results and both character tables, the per-result counts and the
        // sums.
        QVERIFY(ablage.loeschen());
        QVERIFY(ablage.alle().isEmpty());
        QCOMPARE(sqlWert(datei(), QStringLiteral("SELECT count(*) FROM zeichen")).toInt(), 0);
        QCOMPARE(sqlWert(datei(), QStringLiteral("SELECT count(*) FROM zeichen_summe")).toInt(), 0);
    }

    void zusammenfassungUndTabelleDerBeispielwoche()
    {
        QCOMPARE(beispielwocheAnlegen(), QString());
        Ergebnisablage lesen(datei(), Ergebnisablage::Zugriff::Lesen);
        const QList<Ergebnis> alle = lesen.alle();
        // The summary reference time is 15 December, 12:00; one week before is 8 December, 12:00,
        // and the latest text by then is the one of 8 December at 110, shown against the last,
        // 118. Zeichora counts two of three right at first, the ones with 0 errors; Normelo has 0
        // errors but its solution was shown, so it counts 0. Klick's 95.4 seconds show as 95.
        QCOMPARE(alle.size(), 9);
        // A week before 15 December, 12:00, the text of 8 December was the latest.
        QCOMPARE(fortschritt::zusammenfassung(alle, utc("2026-12-15T12:00:00Z")),
                 QStringLiteral("Texlauf: 3 Texte, zuletzt 118 Anschläge pro Minute (vor einer Woche 110).\n"
                                "Zeichora: 3 Aufgaben, 2 beim ersten Versuch richtig.\n"
                                "Normelo: 1 Aufgabe, 0 beim ersten Versuch richtig.\n"
                                "Klick: 1 Durchgang geschafft, zuletzt in 95 Sekunden mit 2 Fehlklicks.\n"
                                "Ziehen: 1 Wort gelegt, zuletzt in Stufe 2."));
        // Within the first week there is nothing to compare with.
        QVERIFY(fortschritt::zusammenfassung(alle, utc("2026-12-07T12:00:00Z"))
                    .startsWith(QStringLiteral("Texlauf: 3 Texte, zuletzt 118 Anschläge pro Minute.\n")));
        // In the CSV, 20.25 becomes "20,3" and 40.5 "40,5" with a decimal comma; tasks starting
        // with "+", "-" or "=" get a leading apostrophe; milliseconds are dropped; only the
        // mismatched pair z→y goes into the last column.
        QCOMPARE(fortschritt::csv(alle), kBeispielwocheCsv);

        const QList<fortschritt::Verwechslung> verwechslungen =
            fortschritt::haeufigsteVerwechslungen(lesen.zeichenSummen());
        // Of the three summed pairs only z→y differs from what was expected; the pairs z→z and .→.
        // are correct keystrokes.
        QCOMPARE(verwechslungen.size(), 1);
        QCOMPARE(fortschritt::verwechslungText(verwechslungen.at(0)), QStringLiteral("statt „z“ oft „y“ (2-mal)"));
        const QList<fortschritt::Tagesanteil> tage = fortschritt::ersterVersuchJeTag(alle, QStringLiteral("Zeichora"));
        // All three Zeichora tasks fall on 14 December, so there is one day, with 3 tasks and 2
        // right at the first try.
        QCOMPARE(tage.size(), 1);
        QCOMPARE(tage.at(0).aufgaben, 3);
        QCOMPARE(tage.at(0).ersterVersuch, 2);
    }

    void befehlZeigtDieBeispielwocheUndAendertNichts()
    {
        QCOMPARE(beispielwocheAnlegen(), QString());
        const auto pruefsumme = [this] {
            QFile f(datei());
            return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                               : QByteArray();
        };
        const QByteArray vorher = pruefsumme();
        QProcess befehl;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Pointing XDG_DATA_HOME at the temporary folder makes the tool find the sample file in
        // pultino beneath it; TZ=UTC makes its times match the handwritten CSV.
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), ordner_.path());
        umgebung.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        befehl.setProcessEnvironment(umgebung);
        // ERGEBNISSE_BEFEHL is a macro holding the tool's path; with --csv it prints the table to
        // standard output.
        befehl.start(QStringLiteral(ERGEBNISSE_BEFEHL), {QStringLiteral("--csv")});
        QVERIFY(befehl.waitForFinished(30000));
        QCOMPARE(befehl.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(befehl.readAllStandardOutput()), kBeispielwocheCsv);
        // The same checksum and no journal file left behind show the tool only read the file.
        QCOMPARE(pruefsumme(), vorher);
        QVERIFY(!QFileInfo::exists(datei() + QStringLiteral("-journal")));

        // The same process object and environment are used again; with no arguments the tool
        // prints the summary.
        befehl.start(QStringLiteral(ERGEBNISSE_BEFEHL), {});
        QVERIFY(befehl.waitForFinished(30000));
        QCOMPARE(befehl.exitCode(), 0);
        QVERIFY(QString::fromUtf8(befehl.readAllStandardOutput())
                    .startsWith(QStringLiteral("Texlauf: 3 Texte, zuletzt 118 Anschläge pro Minute")));
    }
};

// A QCoreApplication without GUI is enough, and setApplicationName in the tests needs one to
// exist.
QTEST_GUILESS_MAIN(ErgebnisablageTest)
#include "test_ergebnisablage.moc"
