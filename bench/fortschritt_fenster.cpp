// The progress window with many results: how long from building it until it has read the file and
// drawn everything once, and the fixture of a learner's week for its screenshots.
//   fortschritt_fenster messen [ANZAHL] [LAEUFE]   ANZAHL results (10000) in a new file; the median of LAEUFE
//                                                (5) openings, and the reading alone
//   fortschritt_fenster woche DATEI               writes a week of results into DATEI
#include <fortschritt/ergebnisablage.h>
#include <fortschritt/fortschritt_fenster.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Zeichora results cycle through these six items in turn, chosen by (i / 6) % 6.
const QStringList kZeichoraAufgaben = {QStringLiteral("wissbegierig"), QStringLiteral("Computer"),
                                       QStringLiteral("UNESCO"),       QStringLiteral("1 - 2"),
                                       QStringLiteral("z. B."),        QStringLiteral("info@beispiel.de")};

// One typing item: every character right once, and now and then a typical slip.
pultino::Ergebnis tippaufgabe(const QString& programm, const QString& ziel, const QDateTime& zeitpunkt, int nummer)
{
    pultino::Ergebnis e{.zeitpunkt = zeitpunkt, .programm = programm, .aufgabe = ziel};
    for (const QChar c : ziel)
        e.zeichen.append({QString(c), QString(c), 1});
    const QList<std::pair<QString, QString>> slips = {{QStringLiteral("z"), QStringLiteral("y")},
                                                      {QStringLiteral("i"), QStringLiteral("o")},
                                                      {QStringLiteral("ü"), QStringLiteral("ö")},
                                                      {QStringLiteral("B"), QStringLiteral("b")}};
    for (int s = 0; s < slips.size(); ++s) {
        // A slip is added only when ziel contains its letter and (nummer + s) % 3 == 0; for
        // example, with nummer 3 the "z" slip (s 0) applies, because 3 % 3 == 0. Each slip adds
        // one error.
        if (ziel.contains(slips[s].first) && (nummer + s) % 3 == 0) {
            e.zeichen.append({slips[s].first, slips[s].second, 1});
            ++e.fehler;
        }
    }
    // 4 s plus 0.6 s per character plus 2 s per error; "11:30 Uhr" has 9 characters, so with no
    // slips it takes 4 + 5.4 = 9.4 s.
    e.dauer = 4 + ziel.size() * 0.6 + e.fehler * 2;
    return e;
}

QList<pultino::Ergebnis> ergebnisse(int anzahl, const QDateTime& ende, int tage)
{
    QList<pultino::Ergebnis> liste;
    for (int i = 0; i < anzahl; ++i) {
        // Spread evenly over the days, a little better each day.
        const double anteil = double(i) / std::max(1, anzahl - 1);
        const QDateTime zeitpunkt = ende.addSecs(-qint64((1 - anteil) * tage * 86400));
        // i % 6 picks the program: 0 and 1 are Texlauf, so a third of all results; 2 is Zeichora,
        // 3 Normelo, 4 Klick or Doppelklick, and 5 Ziehen.
        switch (i % 6) {
        case 0:
        case 1: {
            pultino::Ergebnis e = tippaufgabe(QStringLiteral("Texlauf"),
                                              QStringLiteral("Der Zug kommt um zwölf Uhr in Bühl an."), zeitpunkt, i);
            // Rises from 90 to 130 over the period, plus 0 to 12 from i % 5.
            e.anschlaegeProMinute = int(90 + 40 * anteil + (i % 5) * 3);
            liste.append(e);
            break;
        }
        case 2:
            liste.append(tippaufgabe(QStringLiteral("Zeichora"),
                                     kZeichoraAufgaben.at((i / 6) % kZeichoraAufgaben.size()), zeitpunkt, i));
            break;
        case 3: {
            pultino::Ergebnis e = tippaufgabe(QStringLiteral("Normelo"), QStringLiteral("11:30 Uhr"), zeitpunkt, i);
            // Only i of 3, 15, 27 and so on satisfy both i % 6 == 3 and i % 4 == 3, so every other
            // Normelo result has its solution shown.
            e.loesungGezeigt = i % 4 == 3;
            liste.append(e);
            break;
        }
        case 4:
            // Klick and Doppelklick alternate with each block of six results; the duration falls
            // from 140 to 90 s, plus 0 to 24 s from i % 7.
            liste.append({.zeitpunkt = zeitpunkt,
                          .programm = (i / 6) % 2 ? QStringLiteral("Doppelklick") : QStringLiteral("Klick"),
                          .aufgabe = (i / 6) % 2 ? QStringLiteral("25 Kacheln") : QStringLiteral("50 Treffer"),
                          .dauer = 140 - 50 * anteil + (i % 7) * 4,
                          .fehler = (i / 6) % 3});
            break;
        default:
            // The level climbs from 1 to 3 over the period; it reaches 4 only when anteil is
            // exactly 1.
            liste.append({.zeitpunkt = zeitpunkt,
                          .programm = QStringLiteral("Ziehen"),
                          .aufgabe = QStringLiteral("Haus"),
                          .dauer = 15 - 5 * anteil,
                          .fehler = i % 2,
                          .stufe = 1 + int(anteil * 3)});
        }
    }
    return liste;
}

bool schreiben(const QString& datei, const QList<pultino::Ergebnis>& liste)
{
    fortschritt::Ergebnisablage ablage(datei, fortschritt::Ergebnisablage::Zugriff::Schreiben);
    if (ablage.schreiben(liste))
        return true;
    // The store's own error text goes to stderr; the caller turns false into exit code 1.
    std::fprintf(stderr, "%s\n", qPrintable(ablage.fehler()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // A week holds 120 results spread over the 7 days up to now.
    if (args.size() == 3 && args[1] == QStringLiteral("woche"))
        return schreiben(args[2], ergebnisse(120, QDateTime::currentDateTime(), 7)) ? 0 : 1;
    if (args.size() < 2 || args[1] != QStringLiteral("messen")) {
        std::fprintf(stderr, "usage: fortschritt_fenster messen [ANZAHL] [LAEUFE] | woche DATEI\n");
        return 2;
    }
    const int anzahl = args.size() > 2 ? args[2].toInt() : 10000;
    const int laeufe = args.size() > 3 ? args[3].toInt() : 5;
    // The temporary directory and the file written into it are removed when ordner is destroyed at
    // the end of main.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ergebnisse.sqlite"));
    if (!schreiben(datei, ergebnisse(anzahl, QDateTime::currentDateTime(), 90)))
        return 1;

    QList<double> oeffnen, lesen, summen;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        {
            // What the window reads: the results without their characters, and the characters summed up.
            fortschritt::Ergebnisablage ablage(datei, fortschritt::Ergebnisablage::Zugriff::Lesen);
            if (ablage.alle(fortschritt::Ergebnisablage::Zeichen::Keine).size() != anzahl)
                return 1;
            // lesen is the time until all results are read; summen subtracts it from the running
            // total, leaving the time for zeichenSummen alone.
            lesen.append(uhr.nsecsElapsed() / 1e6);
            if (ablage.zeichenSummen().isEmpty())
                return 1;
            summen.append(uhr.nsecsElapsed() / 1e6 - lesen.last());
        }

        uhr.restart();
        fortschritt::FortschrittFenster fenster(datei);
        fenster.show();
        // oeffnen covers building, showing, loading and one repaint of every page.
        fenster.laden();
        // Every page once, as a learner who looks at each of them would have them drawn.
        for (int seite = 0; seite < fenster.reiter()->count(); ++seite) {
            fenster.reiter()->setCurrentIndex(seite);
            fenster.repaint();
        }
        oeffnen.append(uhr.nsecsElapsed() / 1e6);
        fenster.close();
        // Handles the events that closing the window posted before the next run starts.
        QCoreApplication::processEvents();
    }
    // After sorting, the median is the middle element; with 5 runs that is index 2, and with an
    // even count it is the upper of the two middle values.
    std::sort(oeffnen.begin(), oeffnen.end());
    std::sort(lesen.begin(), lesen.end());
    std::sort(summen.begin(), summen.end());
    std::printf("%d results, %d runs: window built, file read, every page drawn: median %.0f ms (min %.0f, max "
                "%.0f); of that reading the results: median %.0f ms, summing up the characters: median %.0f ms\n",
                anzahl, laeufe, oeffnen[oeffnen.size() / 2], oeffnen.first(), oeffnen.last(), lesen[lesen.size() / 2],
                summen[summen.size() / 2]);
    return 0;
}
