/*
 * Tests the progress window against real result files in a temporary folder. One test fills the
 * file with a week of results, then checks the window's summary, confusion line, key colours,
 * chart, number list, table export and deletion. Two tests check the hint shown when the folder
 * cannot be made or the file is unreadable, and one checks the launcher's menu. Before each test,
 * init empties the folder and collects every message into meldungen_.
 */
#include <fortschritt/fortschritt_fenster.h>

#include <guided_input/tastatur_bild.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/services.h>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using fortschritt::Ergebnisablage;
using fortschritt::FortschrittFenster;
using guided_input::Taste;

namespace {

// Gives day d of the month fixed here, at the given full hour; the day number also sets the speed
// in woche().
QDateTime tag(int d, int stunde = 10)
{
    return QDateTime(QDate(2026, 12, d), QTime(stunde, 0));
}

// A week of a learner: Texlauf every day, faster each day; "z" often typed as "y", "a" always right.
QList<pultino::Ergebnis> woche()
{
    QList<pultino::Ergebnis> liste;
    // Seven days with two results each make the 14 rows that the table export counts.
    for (int d = 7; d <= 13; ++d) {
        // The speed is 80 + 5·d, so day 12 gives 140 and day 13 gives 145, the figures the test
        // expects.
        liste.append({.zeitpunkt = tag(d),
                      .programm = QStringLiteral("Texlauf"),
                      .aufgabe = QStringLiteral("Zaun"),
                      .dauer = 20,
                      .fehler = 1,
                      .anschlaegeProMinute = 80 + 5 * d,
                      .zeichen = {{QStringLiteral("z"), QStringLiteral("y"), 2},
                                  {QStringLiteral("z"), QStringLiteral("z"), 1},
                                  {QStringLiteral("a"), QStringLiteral("a"), 5}}});
        // These results carry no characters and no speed, so they add nothing to the key colours
        // or the Texlauf chart.
        liste.append({.zeitpunkt = tag(d, 11),
                      .programm = QStringLiteral("Klick"),
                      .aufgabe = QStringLiteral("50 Treffer"),
                      .dauer = 120.0 - d,
                      .fehler = 0});
    }
    return liste;
}

} // namespace

class FortschrittFensterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner_;
    // The file lies one folder down, so a test can block that folder with a plain file or put a
    // damaged file there first.
    QString datei() const { return ordner_.filePath(QStringLiteral("pultino/ergebnisse.sqlite")); }

private Q_SLOTS:
    void init()
    {
        // The QTemporaryDir belongs to the test object and is shared by all tests, so each test
        // starts from an empty copy of it.
        QDir(ordner_.path()).removeRecursively();
        QDir().mkpath(ordner_.path());
        // Every message goes into meldungen_, so a test can require that none appeared.
        pultino::setMessageHandler([this](const QString& text, const QString&) { meldungen_ << text; });
        meldungen_.clear();
    }

    void zeigtDieWocheNachDemAnzeigen()
    {
        {
            // The inner scope destroys the store before the window opens the same file.
            Ergebnisablage ablage(datei(), Ergebnisablage::Zugriff::Schreiben);
            for (const pultino::Ergebnis& e : woche())
                QVERIFY(ablage.schreiben(e));
        }
        FortschrittFenster fenster(datei());
        // Nothing is read before the window shows.
        QVERIFY(!fenster.geladen());
        fenster.show();
        // Loading starts only after show(), so the test polls until it has finished.
        QTRY_VERIFY(fenster.geladen());
        QVERIFY2(fenster.zusammenfassung().startsWith(QStringLiteral("Texlauf: 7 Texte, zuletzt 145 Anschläge pro "
                                                                     "Minute")),
                 qPrintable(fenster.zusammenfassung()));
        QVERIFY(fenster.hinweis().isEmpty());
        // Each day has "z" typed as "y" twice: 2 × 7 = 14.
        QCOMPARE(fenster.verwechslungen(), QStringLiteral("Am häufigsten verwechselt: statt „z“ oft „y“ (14-mal)."));

        // The heat map: "z" two thirds wrong, red; "a" always right, green; "q" never typed, grey.
        const QColor z = fenster.tastatur()->tastenFarbe(Taste::Z);
        const QColor a = fenster.tastatur()->tastenFarbe(Taste::A);
        // "z" is wrong 2 of 3 times, so red must outweigh green more than twofold.
        QVERIFY2(z.red() > 2 * z.green(), qPrintable(z.name()));
        QVERIFY2(a.green() > a.red(), qPrintable(a.name()));
        // "Q" and "W" are never typed, so they must share the colour of untyped keys.
        QCOMPARE(fenster.tastatur()->tastenFarbe(Taste::Q), fenster.tastatur()->tastenFarbe(Taste::W));

        // Each chart has its numbers as text beside it.
        const auto* texlauf = fenster.findChild<QChartView*>(QStringLiteral("texlaufDiagramm"));
        QVERIFY(texlauf);
        const auto* anschlaege = qobject_cast<QLineSeries*>(texlauf->chart()->series().value(0));
        QVERIFY(anschlaege);
        // Only the seven Texlauf results become points; the last is 145.
        QCOMPARE(anschlaege->count(), 7);
        QCOMPARE(anschlaege->at(6).y(), 145.0);
        const auto* zahlen = fenster.findChild<QPlainTextEdit*>(QStringLiteral("texlaufZahlen"));
        QVERIFY(zahlen);
        // The number list is newest first, one line per result.
        QVERIFY2(
            zahlen->toPlainText().startsWith(QStringLiteral("13.12.2026 10:00: 145 Anschläge pro Minute, 1 Fehler\n"
                                                            "12.12.2026 10:00: 140 Anschläge")),
            qPrintable(zahlen->toPlainText()));

        // Saved as a table: UTF-8 with its mark, the header, a line per result.
        const QString csv = ordner_.filePath(QStringLiteral("tabelle.csv"));
        QVERIFY(fenster.alsTabelleSpeichern(csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"
                                  "Datum;Programm;Aufgabe;Dauer_s;Fehler;Anschlaege_pro_Minute;"
                                  "Loesung_gezeigt"));
        // A header line plus 14 results, each ending in CRLF.
        QCOMPARE(inhalt.count("\r\n"), 1 + 14);

        QVERIFY(fenster.ergebnisseLoeschen());
        QVERIFY(fenster.zusammenfassung().startsWith(QStringLiteral("Noch keine Ergebnisse")));
        // The series is fetched again from the same chart view after deleting, since the window
        // may have replaced it.
        const auto* neu = qobject_cast<QLineSeries*>(texlauf->chart()->series().value(0));
        QVERIFY(neu);
        QCOMPARE(neu->count(), 0);
        QVERIFY(meldungen_.isEmpty());
    }

    void sagtWarumNichtsAufgehobenWird()
    {
        // A plain file with the folder's name keeps the folder from being created.
        QFile sperre(ordner_.filePath(QStringLiteral("pultino")));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        FortschrittFenster fenster(datei());
        fenster.show();
        QTRY_VERIFY(fenster.geladen());
        QVERIFY2(fenster.hinweis().startsWith(QStringLiteral("Ihre Ergebnisse können nicht gespeichert werden: Der "
                                                             "Ordner")),
                 qPrintable(fenster.hinweis()));
        // With nothing stored, the delete button stays disabled.
        QVERIFY(!fenster.findChild<QPushButton*>(QStringLiteral("loeschen"))->isEnabled());
    }

    void sagtDassDieBeschaedigteDateiAufgehobenIst()
    {
        QDir().mkpath(QFileInfo(datei()).path());
        QFile kaputt(datei());
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' cannot be read as the results file, so the window must set it aside
        // and start empty.
        kaputt.write(QByteArray(4096, 'x'));
        kaputt.close();
        FortschrittFenster fenster(datei());
        fenster.show();
        QTRY_VERIFY(fenster.geladen());
        QVERIFY2(fenster.hinweis().startsWith(QStringLiteral("Die Ergebnisdatei war beschädigt. Sie ist als „")),
                 qPrintable(fenster.hinweis()));
        QVERIFY(fenster.zusammenfassung().startsWith(QStringLiteral("Noch keine Ergebnisse")));
    }

    // The launcher's menu bar: "Info" where it was, then "Fortschritt"; a second "Mein Fortschritt …"
    // brings the same window forward.
    void menueNachInfo()
    {
        QMainWindow hauptfenster;
        pultino::addInfoMenu(&hauptfenster);
        QAction* oeffnen = fortschritt::addFortschrittMenue(&hauptfenster);
        const QList<QAction*> menues = hauptfenster.menuBar()->actions();
        // Exactly two menus: no other entries may appear in the bar.
        QCOMPARE(menues.size(), 2);
        QCOMPARE(menues.at(0)->text(), QStringLiteral("&Info"));
        QCOMPARE(menues.at(1)->text(), QStringLiteral("&Fortschritt"));
        QCOMPARE(oeffnen->text(), QStringLiteral("&Mein Fortschritt …"));
        // A second trigger must reuse the first window, so exactly one child window exists.
        oeffnen->trigger();
        oeffnen->trigger();
        const QList<FortschrittFenster*> fenster = hauptfenster.findChildren<FortschrittFenster*>();
        QCOMPARE(fenster.size(), 1);
        QVERIFY(fenster.first()->isVisible());
        QVERIFY(fenster.first()->isWindow());
    }

private:
    QStringList meldungen_;
};

QTEST_MAIN(FortschrittFensterTest)
#include "test_fortschritt_fenster.moc"
