// The readers of Texlauf.txt, Zeichora.txt and Normelo.txt: small files as a teacher writes them, the
// texts and items the exercises take from them, and what the check finds.
#include <beispiele.h>
#include <lehrstoff/lehrstoff.h>

#include <QTemporaryDir>
#include <QTest>

using lehrstoff::Uebung;

// Registering the enum as a metatype lets the data tables below hold an Uebung in a column and
// QFETCH read it back.
Q_DECLARE_METATYPE(lehrstoff::Uebung)

namespace {

// An item as one text: "shown|typed|hint".
QStringList alsText(const QList<guided_input::Aufgabe>& aufgaben)
{
    QStringList texte;
    for (const guided_input::Aufgabe& a : aufgaben)
        texte << a.vorlage + u'|' + a.ziel + u'|' + a.hinweis;
    return texte;
}

// Each finding becomes "line: text", so a finding about the whole file reads "0: …" and the
// expected lists can be written as plain strings.
QStringList alsText(const std::vector<lehrstoff::Befund>& befunde)
{
    QStringList texte;
    for (const lehrstoff::Befund& b : befunde)
        texte << QString::number(b.zeile) + QStringLiteral(": ") + b.text;
    return texte;
}

// Opening with WriteOnly empties an existing file, so the start test can overwrite a place's file.
// The result is true only when every byte was written.
bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace

class LehrstoffTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the raw bytes of a file and the items expected from it, each written as
    // alsText writes it. A Texlauf text has no hint, so its string ends in "|".
    void readsTextsAndItems_data()
    {
        QTest::addColumn<Uebung>("uebung");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("aufgaben");

        // The two comment lines are dropped and the two blank lines close the first block, giving
        // two texts. "  Text." loses its leading spaces and joins "Der erste" with one space.
        QTest::newRow("Texlauf: wrapped lines joined by one space, comments left out, two texts")
            << Uebung::Texlauf << QByteArray("# Texte\nDer erste\n  Text.\n\n\n# dazwischen\nZweiter Text.\n")
            << QStringList{"Der erste Text.|Der erste Text.|", "Zweiter Text.|Zweiter Text.|"};
        // " \t " counts as blank and splits the blocks; "## 5 …" keeps one "#" and is not a
        // comment.
        QTest::newRow("Texlauf: a line of spaces and tabs separates, ## stands for #")
            << Uebung::Texlauf << QByteArray("Eins.\n \t \n## 5 ist eine Nummer.\n")
            << QStringList{"Eins.|Eins.|", "# 5 ist eine Nummer.|# 5 ist eine Nummer.|"};
        // These bytes are not valid UTF-8, so the reader falls back to Windows-1252, where the
        // expected text reads them as ü, ß and €. CR LF ends lines just as LF does.
        QTest::newRow("Texlauf: Windows-1252 with CR LF")
            << Uebung::Texlauf
            << QByteArray("Gr\xfc\xdf"
                          "e aus M\xfcnchen \x80.\r\n\r\nZwei.\r\n")
            << QStringList{"Grüße aus München €.|Grüße aus München €.|", "Zwei.|Zwei.|"};
        // The byte-order mark is dropped before the first line. The hint's two lines join with one
        // space. "Haus", with no hint line, still becomes an item, with an empty hint.
        QTest::newRow("Zeichora: UTF-8 with byte-order mark, a hint over two lines, an item without hint")
            << Uebung::Zeichora
            << QByteArray("\xef\xbb\xbfm\xc2\xb2 m\xc2\xb3\nMit [Alt Gr]\nund der Ziffer.\n\nHaus\n")
            << QStringList{"m² m³|m² m³|Mit [Alt Gr] und der Ziffer.", "Haus|Haus|"};
        // "# Lösung mit #" is a comment even inside a block, so "## 678" becomes the solution
        // line, "# 678".
        QTest::newRow("Normelo: shown text, solution, rule; a comment inside a block; a solution with #")
            << Uebung::Normelo
            << QByteArray("zwei Prozent\n2 %\nMit Leertaste.\n\nNummer 678\n# Lösung mit #\n## 678\nNur mit Zahl.\n")
            << QStringList{"zwei Prozent|2 %|Mit Leertaste.", "Nummer 678|# 678|Nur mit Zahl."};
        // The first block yields a problem but no item. Only the items are compared here, so the
        // usable second block is all that shows.
        QTest::newRow("Normelo: a block without solution is left out")
            << Uebung::Normelo << QByteArray("drei Promille\n\nzwei Prozent\n2 %\nRegel.\n")
            << QStringList{"zwei Prozent|2 %|Regel."};
    }
    // Only the items are compared; the findings the same files give are checked in findings().
    void readsTextsAndItems()
    {
        QFETCH(Uebung, uebung);
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, aufgaben);
        QCOMPARE(alsText(lehrstoff::bytesLesen(uebung, datei).aufgaben), aufgaben);
    }

    // What the check finds, at which line; a problem keeps the exercise from taking the file.
    void findings_data()
    {
        QTest::addColumn<Uebung>("uebung");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("probleme");
        QTest::addColumn<QStringList>("hinweise");

        QTest::newRow("a sign no key types, named at its line once")
            << Uebung::Zeichora << QByteArray("# Pfeile\nlinks\nHinweis.\n\na \xe2\x86\x92 b \xe2\x86\x92 c\nPfeil.\n")
            << QStringList{"5: „→“ lässt sich auf einer deutschen Tastatur nicht tippen. Ersetzen Sie es durch "
                           "Zeichen, die auf den Tasten stehen, oder lassen Sie es weg."}
            << QStringList{};
        QTest::newRow("in a Normelo file only the solution is typed")
            << Uebung::Normelo << QByteArray("a \xe2\x86\x92 b\na \xe2\x86\x92 b\nRegel.\n")
            << QStringList{"2: „→“ lässt sich auf einer deutschen Tastatur nicht tippen. Ersetzen Sie es durch "
                           "Zeichen, die auf den Tasten stehen, oder lassen Sie es weg."}
            << QStringList{};
        // The emoji is a surrogate pair and is named as one sign. The tab stands inside the joined
        // text, not at an end, so it is a problem rather than a trimming hint.
        QTest::newRow("a sign outside the basic plane, and a tab inside a typed line")
            << Uebung::Texlauf << QByteArray("Gut \xf0\x9f\x98\x80 so\nund\tso.\n")
            << QStringList{"1: „😀“ lässt sich auf einer deutschen Tastatur nicht tippen. Ersetzen Sie es durch "
                           "Zeichen, die auf den Tasten stehen, oder lassen Sie es weg.",
                           "2: Ein Tabulatorzeichen lässt sich auf einer deutschen Tastatur nicht tippen. Ersetzen "
                           "Sie es durch Zeichen, die auf den Tasten stehen, oder lassen Sie es weg."}
            << QStringList{};
        // The trailing space after the hint brings no hint, because hint lines are trimmed without
        // noting what was cut.
        QTest::newRow("a protected space, as a word processor writes one; spaces around a hint go unnamed")
            << Uebung::Zeichora << QByteArray("20\xc2\xa0%\nEin Hinweis. \n")
            << QStringList{"1: Ein geschütztes Leerzeichen lässt sich auf einer deutschen Tastatur nicht tippen. "
                           "Ersetzen Sie es durch Zeichen, die auf den Tasten stehen, oder lassen Sie es weg."}
            << QStringList{};
        QTest::newRow("a text too long for Texlauf's display")
            << Uebung::Texlauf << QByteArray("Kurz.\n\n") + QByteArray("Ein Wort und noch eins. ").repeated(20)
            << QStringList{"3: Der Text, der hier beginnt, ist zu lang für die Anzeige von Texlauf: Er braucht dort "
                           "etwa 7 Zeilen, Platz ist für 5 (479 Zeichen hat er). Kürzen Sie ihn, oder teilen Sie "
                           "ihn mit einer Leerzeile in zwei Texte."}
            << QStringList{"3: Am Ende der Zeile steht ein Leerzeichen; die Übung lässt es weg. Löschen Sie es, "
                           "damit die Datei zeigt, was getippt wird."};
        // The block without a solution is a problem, so the file is not usable. A missing rule is
        // only a hint.
        QTest::newRow("a Normelo block without solution, one without rule")
            << Uebung::Normelo << QByteArray("drei Promille\n\nzwei Prozent\n2 %\n")
            << QStringList{"1: Zur Aufgabe „drei Promille“ fehlt die Lösung. Jede Aufgabe hat drei Zeilen ohne "
                           "Leerzeile dazwischen: die Aufgabe, die Lösung und die Regel."}
            << QStringList{"3: Zur Aufgabe „zwei Prozent“ fehlt die Regel. Schreiben Sie sie in die Zeile direkt "
                           "unter die Lösung, ohne Leerzeile dazwischen."};
        // Findings on one line keep the order they were found in, since the sort by line is
        // stable: trimming hints, then the double space, then the missing hint. The leading tab is
        // trimmed before the key check and so is no problem.
        QTest::newRow("a Zeichora item without hint; spaces at the ends and inside")
            << Uebung::Zeichora << QByteArray("\tz.  B. \n") << QStringList{}
            << QStringList{"1: Am Anfang der Zeile steht ein Tabulatorzeichen; die Übung lässt es weg. Löschen Sie "
                           "es, damit die Datei zeigt, was getippt wird.",
                           "1: Am Ende der Zeile steht ein Leerzeichen; die Übung lässt es weg. Löschen Sie es, "
                           "damit die Datei zeigt, was getippt wird.",
                           "1: Hier stehen zwei Leerzeichen hintereinander; beide müssen getippt werden, sind aber "
                           "kaum zu sehen.",
                           "1: Zur Aufgabe „z.  B.“ fehlt der Hinweis. Schreiben Sie ihn in die Zeile direkt "
                           "darunter, ohne Leerzeile dazwischen."};
        QTest::newRow("a file of comments only holds no text")
            << Uebung::Texlauf << QByteArray("# nur ein Kommentar\n\n#\n")
            << QStringList{"0: Die Datei enthält keine Texte, nur leere Zeilen oder Kommentare (Zeilen mit # am "
                           "Anfang)."}
            << QStringList{};
        // The literal is split after "\xa4" because a hex escape would otherwise take the
        // following "d" as one more digit. The decoder's problem replaces every other finding, so
        // the earlier lines give none.
        QTest::newRow("a word saved as UTF-8 in a Windows-1252 file: only that, at its line")
            << Uebung::Zeichora
            << QByteArray("Sch\xfcler\nGr\xfcnkohl.\n\nM\xc3\xa4"
                          "dchen\nHinweis.\n")
            << QStringList{"4: Diese Zeile sieht nach UTF-8 in einer Windows-1252-Datei (ANSI) aus"} << QStringList{};
    }
    void findings()
    {
        QFETCH(Uebung, uebung);
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, probleme);
        QFETCH(QStringList, hinweise);
        const lehrstoff::Aufgabendatei gelesen = lehrstoff::bytesLesen(uebung, datei);
        QStringList gefunden = alsText(gelesen.probleme);
        // An encoding problem's sentence goes on with how to save the file: its beginning is enough here.
        for (qsizetype i = 0; i < gefunden.size() && i < probleme.size(); ++i)
            if (gefunden.at(i).startsWith(probleme.at(i)))
                gefunden[i] = probleme.at(i);
        // The order counts: problems come sorted by line.
        QCOMPARE(gefunden, probleme);
        QCOMPARE(alsText(gelesen.hinweise), hinweise);
        // Every row without problems yields at least one item, so usability here depends on the
        // problems alone.
        QCOMPARE(gelesen.brauchbar(), probleme.isEmpty());
    }

    // The samples are what a class gets without files of its own: nothing to find in them.
    void samplesHaveNoFindings_data()
    {
        // The number of items each sample must yield. A change to a sample file must change its
        // number here.
        QTest::addColumn<Uebung>("uebung");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Texlauf.txt") << Uebung::Texlauf << 21;
        QTest::newRow("Zeichora.txt") << Uebung::Zeichora << 31;
        QTest::newRow("Normelo.txt") << Uebung::Normelo << 24;
    }
    void samplesHaveNoFindings()
    {
        QFETCH(Uebung, uebung);
        QFETCH(int, anzahl);
        // The sample is read with dateiLesen rather than beispiel(), so a broken sample fails this
        // test with its findings instead of aborting the run.
        const lehrstoff::Aufgabendatei datei = lehrstoff::dateiLesen(uebung, lehrstoff::testing::beispielPfad(uebung));
        QCOMPARE(alsText(datei.probleme), QStringList());
        QCOMPARE(alsText(datei.hinweise), QStringList());
        QCOMPARE(datei.aufgaben.size(), anzahl);
        for (const guided_input::Aufgabe& a : datei.aufgaben) {
            QVERIFY(!a.ziel.isEmpty());
            // Only Texlauf's texts go without a hint.
            QCOMPARE(a.hinweis.isEmpty(), uebung == Uebung::Texlauf);
        }
    }

    // At start: the first place that holds a usable file; a broken one is passed over and said to be.
    void startTakesTheFirstUsableFile()
    {
        // The directory and the files written into it are removed when the test ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        using Art = pultino::DateiOrt::Art;
        // The places in the order laden tries them. "fehlt.txt" is never written, so it is skipped
        // as no file at all and never sets ersatz.
        const std::vector<pultino::DateiOrt> orte{{Art::Benutzer, dir.filePath(QStringLiteral("eigen.txt"))},
                                                  {Art::BeiDenProgrammen, dir.filePath(QStringLiteral("fehlt.txt"))},
                                                  {Art::System, dir.filePath(QStringLiteral("system.txt"))},
                                                  {Art::Beispiel, dir.filePath(QStringLiteral("beispiel.txt"))}};
        QVERIFY(schreiben(orte[2].pfad, "System.\n"));
        QVERIFY(schreiben(orte[3].pfad, "Beispiel.\n"));

        // No own file: the system's, without a word to the learner.
        lehrstoff::Geladen g = lehrstoff::laden(Uebung::Texlauf, orte);
        QCOMPARE(alsText(g.aufgaben), QStringList{"System.|System.|"});
        QCOMPARE(g.pfad, orte[2].pfad);
        QVERIFY(!g.ersatz);

        // Once it exists, the own file comes first and wins over the system's.
        QVERIFY(schreiben(orte[0].pfad, "Eigen.\n"));
        g = lehrstoff::laden(Uebung::Texlauf, orte);
        QCOMPARE(alsText(g.aufgaben), QStringList{"Eigen.|Eigen.|"});
        QVERIFY(!g.ersatz);

        // An own file with a sign no key types, and a broken system file: the sample, and a word said.
        QVERIFY(schreiben(orte[0].pfad, "Eigen \xe2\x86\x92.\n"));
        QVERIFY(schreiben(orte[2].pfad, "# nichts\n"));
        g = lehrstoff::laden(Uebung::Texlauf, orte);
        QCOMPARE(alsText(g.aufgaben), QStringList{"Beispiel.|Beispiel.|"});
        QVERIFY(g.ersatz);

        QCOMPARE(lehrstoff::ersatzSatz(Uebung::Texlauf),
                 QStringLiteral("Die eigenen Texte für diese Übung enthalten einen Fehler, deshalb üben Sie heute mit "
                                "den vorbereiteten Texten."));

        // With the sample gone no place holds a usable file, which is the case where the start
        // ends the program.
        QVERIFY(QFile::remove(orte[3].pfad));
        g = lehrstoff::laden(Uebung::Texlauf, orte);
        QVERIFY(g.aufgaben.isEmpty());
    }
};

// A main without widgets is enough, since the readers need no window.
QTEST_GUILESS_MAIN(LehrstoffTest)
#include "test_lehrstoff.moc"
