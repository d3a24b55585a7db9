/*
 * Turns stored exercise results into German text: a short summary with one sentence per program, a
 * CSV export, and per-character and per-day statistics. zusammenfassung splits the results by
 * program name with von, then builds each sentence from the list's size and its last entry.
 * zahlText formats numbers in German style for both the sentences and the CSV. The statistics
 * helpers fold character counts into maps, so their output comes sorted by key.
 */
#include <fortschritt/auswertung.h>

#include <QLocale>
#include <QMap>
#include <algorithm>
#include <cmath>

namespace fortschritt {

namespace {

// Picks the singular only for exactly 1; 0 takes the plural, as in "0 Texte".
QString anzahl(int n, const QString& einzahl, const QString& mehrzahl)
{
    return QString::number(n) + u' ' + (n == 1 ? einzahl : mehrzahl);
}

// Below 120 s it counts seconds, otherwise minutes rounded half away from zero: 119.6 s gives "120
// Sekunden", 150 s gives 2.5, which rounds to "3 Minuten".
QString dauerText(double sekunden)
{
    if (sekunden < 120)
        return anzahl(int(std::lround(sekunden)), QStringLiteral("Sekunde"), QStringLiteral("Sekunden"));
    return anzahl(int(std::lround(sekunden / 60)), QStringLiteral("Minute"), QStringLiteral("Minuten"));
}

// Keeps the input order, so the last entry of the selection is the most recent one only if the
// input is in time order.
QList<pultino::Ergebnis> von(const QList<pultino::Ergebnis>& ergebnisse, const QString& programm)
{
    QList<pultino::Ergebnis> auswahl;
    for (const pultino::Ergebnis& e : ergebnisse)
        if (e.programm == programm)
            auswahl.append(e);
    return auswahl;
}

int ersterVersuch(const QList<pultino::Ergebnis>& ergebnisse)
{
    return int(std::count_if(ergebnisse.begin(), ergebnisse.end(),
                             [](const pultino::Ergebnis& e) { return e.ersterVersuchRichtig(); }));
}

// Needs a non-empty list, since it reads last(); zusammenfassung calls it only for a non-empty
// selection.
QString texlaufSatz(const QList<pultino::Ergebnis>& texte, const QDateTime& jetzt)
{
    QString satz =
        QStringLiteral("Texlauf: ") + anzahl(int(texte.size()), QStringLiteral("Text"), QStringLiteral("Texte"));
    const pultino::Ergebnis& letzter = texte.last();
    if (letzter.anschlaegeProMinute) {
        satz += QStringLiteral(", zuletzt ") + QString::number(*letzter.anschlaegeProMinute) +
                QStringLiteral(" Anschläge pro Minute");
        // The latest text that is at least a week old.
        const QDateTime vorEinerWoche = jetzt.addDays(-7);
        // Walks backwards from the newest entry and stops at the first one that is at least seven
        // days old and has a speed value.
        for (auto e = texte.crbegin(); e != texte.crend(); ++e) {
            if (e->zeitpunkt <= vorEinerWoche && e->anschlaegeProMinute) {
                satz += QStringLiteral(" (vor einer Woche ") + QString::number(*e->anschlaegeProMinute) + u')';
                break;
            }
        }
    }
    return satz + u'.';
}

QString aufgabenSatz(const QString& programm, const QList<pultino::Ergebnis>& aufgaben)
{
    return programm + QStringLiteral(": ") +
           anzahl(int(aufgaben.size()), QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")) + QStringLiteral(", ") +
           QString::number(ersterVersuch(aufgaben)) + QStringLiteral(" beim ersten Versuch richtig.");
}

// Needs a non-empty list. With no errors the singular error word follows "ohne", as in "ohne
// Fehlklick"; with errors it is counted, as in "mit 2 Fehlklicks".
QString laufSatz(const QString& programm, const QList<pultino::Ergebnis>& laeufe, const QString& einzahl,
                 const QString& mehrzahl, const QString& fehlerEinzahl, const QString& fehlerMehrzahl)
{
    QString satz = programm + QStringLiteral(": ") + anzahl(int(laeufe.size()), einzahl, mehrzahl);
    const pultino::Ergebnis& letzter = laeufe.last();
    if (letzter.dauer) {
        satz += QStringLiteral(", zuletzt in ") + dauerText(*letzter.dauer);
        satz += letzter.fehler ? QStringLiteral(" mit ") + anzahl(letzter.fehler, fehlerEinzahl, fehlerMehrzahl)
                               : QStringLiteral(" ohne ") + fehlerEinzahl;
    }
    return satz + u'.';
}

QString ziehenSatz(const QList<pultino::Ergebnis>& woerter)
{
    QString satz = QStringLiteral("Ziehen: ") +
                   anzahl(int(woerter.size()), QStringLiteral("Wort"), QStringLiteral("Wörter")) +
                   QStringLiteral(" gelegt");
    // Needs a non-empty list; the level is added only when the last word has one.
    if (woerter.last().stufe)
        satz += QStringLiteral(", zuletzt in Stufe ") + QString::number(*woerter.last().stufe);
    return satz + u'.';
}

// The value is always enclosed in quotes, and inner quotes are doubled: a"b becomes "a""b".
QString csvText(const QString& text)
{
    QString wert = text;
    // A spreadsheet would take these as the start of a formula.
    if (!wert.isEmpty() && QStringLiteral("=+-@\t\r").contains(wert.front()))
        wert.prepend(u'\'');
    wert.replace(u'"', QStringLiteral("\"\""));
    return u'"' + wert + u'"';
}

// An unset optional gives an empty field rather than 0.
QString csvZahl(const auto& wert, int stellen = 0)
{
    return wert ? zahlText(double(*wert), stellen) : QString();
}

} // namespace

// Trailing zeros are cut only when there is a decimal comma: 2.50 with one place gives "2,5", and
// 3.0 gives "3,0", then "3,", then "3". Without the comma check, 10 with zero places would be cut
// down to "1".
QString zahlText(double wert, int stellen)
{
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = deutsch.toString(wert, 'f', stellen);
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

// The sentences always come in the same program order, whatever order the results are in.
QString zusammenfassung(const QList<pultino::Ergebnis>& ergebnisse, const QDateTime& jetzt)
{
    QStringList saetze;
    if (const auto texte = von(ergebnisse, QStringLiteral("Texlauf")); !texte.isEmpty())
        saetze << texlaufSatz(texte, jetzt);
    for (const QString& programm : {QStringLiteral("Zeichora"), QStringLiteral("Normelo")})
        if (const auto aufgaben = von(ergebnisse, programm); !aufgaben.isEmpty())
            saetze << aufgabenSatz(programm, aufgaben);
    if (const auto laeufe = von(ergebnisse, QStringLiteral("Klick")); !laeufe.isEmpty())
        saetze << laufSatz(QStringLiteral("Klick"), laeufe, QStringLiteral("Durchgang geschafft"),
                           QStringLiteral("Durchgänge geschafft"), QStringLiteral("Fehlklick"),
                           QStringLiteral("Fehlklicks"));
    if (const auto laeufe = von(ergebnisse, QStringLiteral("Doppelklick")); !laeufe.isEmpty())
        saetze << laufSatz(QStringLiteral("Doppelklick"), laeufe, QStringLiteral("Foto aufgedeckt"),
                           QStringLiteral("Fotos aufgedeckt"), QStringLiteral("Fehlklick"),
                           QStringLiteral("Fehlklicks"));
    if (const auto woerter = von(ergebnisse, QStringLiteral("Ziehen")); !woerter.isEmpty())
        saetze << ziehenSatz(woerter);
    if (saetze.isEmpty())
        return QStringLiteral("Noch keine Ergebnisse. Sobald Sie eine Übung machen, steht hier, wie es gelaufen ist.");
    return saetze.join(u'\n');
}

QString csvKopfzeile()
{
    return QStringLiteral("Datum;Programm;Aufgabe;Dauer_s;Fehler;Anschlaege_pro_Minute;Loesung_gezeigt;Stufe;"
                          "Verwechslungen");
}

QString csv(const QList<pultino::Ergebnis>& ergebnisse)
{
    // Rows end with CRLF, and fields are separated by semicolons.
    QString text = csvKopfzeile() + QStringLiteral("\r\n");
    for (const pultino::Ergebnis& e : ergebnisse) {
        QStringList verwechslungen;
        for (const pultino::Zeichenzaehlung& z : e.zeichen)
            if (z.erwartet != z.getippt)
                verwechslungen << zeichenName(z.getippt) + QStringLiteral(" statt ") + zeichenName(z.erwartet) +
                                      QStringLiteral(" (") + QString::number(z.anzahl) + QStringLiteral("-mal)");
        // Converting to a fixed offset makes the ISO text carry the result's own UTC offset.
        QStringList spalten{
            e.zeitpunkt.toOffsetFromUtc(e.zeitpunkt.offsetFromUtc()).toString(Qt::ISODate),
            csvText(e.programm),
            csvText(e.aufgabe),
            csvZahl(e.dauer, 1),
            QString::number(e.fehler),
            csvZahl(e.anschlaegeProMinute),
            e.loesungGezeigt ? (*e.loesungGezeigt ? QStringLiteral("ja") : QStringLiteral("nein")) : QString(),
            csvZahl(e.stufe),
            verwechslungen.isEmpty() ? QString() : csvText(verwechslungen.join(QStringLiteral(", "))),
        };
        text += spalten.join(u';') + QStringLiteral("\r\n");
    }
    return text;
}

// Counts with an empty expected character are skipped. The QMap sorts the result by character and
// merges duplicate entries for a character.
QList<Tastenbilanz> tastenbilanz(const QList<pultino::Zeichenzaehlung>& zeichen)
{
    QMap<QString, Tastenbilanz> bilanz;
    for (const pultino::Zeichenzaehlung& z : zeichen) {
        if (z.erwartet.isEmpty())
            continue;
        Tastenbilanz& b = bilanz[z.erwartet];
        b.zeichen = z.erwartet;
        (z.erwartet == z.getippt ? b.richtig : b.falsch) += z.anzahl;
    }
    return bilanz.values();
}

QList<Verwechslung> haeufigsteVerwechslungen(const QList<pultino::Zeichenzaehlung>& zeichen, int hoechstens)
{
    QMap<std::pair<QString, QString>, int> zaehler;
    for (const pultino::Zeichenzaehlung& z : zeichen)
        if (!z.erwartet.isEmpty() && z.erwartet != z.getippt)
            zaehler[{z.erwartet, z.getippt}] += z.anzahl;
    QList<Verwechslung> liste;
    for (auto i = zaehler.cbegin(); i != zaehler.cend(); ++i)
        liste.append({.erwartet = i.key().first, .getippt = i.key().second, .anzahl = i.value()});
    // The stable sort keeps the map's key order among pairs with equal counts, so ties come out in
    // character order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Verwechslung& a, const Verwechslung& b) { return a.anzahl > b.anzahl; });
    if (liste.size() > hoechstens)
        liste.resize(hoechstens);
    return liste;
}

QString zeichenName(const QString& zeichen)
{
    if (zeichen == QStringLiteral(" "))
        return QStringLiteral("Leerzeichen");
    return QStringLiteral("„") + zeichen + QStringLiteral("“");
}

QString verwechslungText(const Verwechslung& v)
{
    return QStringLiteral("statt ") + zeichenName(v.erwartet) + QStringLiteral(" oft ") + zeichenName(v.getippt) +
           QStringLiteral(" (") + QString::number(v.anzahl) + QStringLiteral("-mal)");
}

// The day is taken from each time in its own offset. A day appears only if the program has at
// least one result on it, and days come out in date order.
QList<Tagesanteil> ersterVersuchJeTag(const QList<pultino::Ergebnis>& ergebnisse, const QString& programm)
{
    QMap<QDate, Tagesanteil> tage;
    for (const pultino::Ergebnis& e : ergebnisse) {
        if (e.programm != programm)
            continue;
        Tagesanteil& t = tage[e.zeitpunkt.date()];
        t.tag = e.zeitpunkt.date();
        ++t.aufgaben;
        t.ersterVersuch += e.ersterVersuchRichtig() ? 1 : 0;
    }
    return tage.values();
}

} // namespace fortschritt
