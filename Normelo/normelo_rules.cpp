#include "normelo_rules.h"

namespace normelo {

namespace {

guided_input::Kurs normeloKurs()
{
    guided_input::Kurs kurs;
    kurs.hinweisVorDemStart = NormeloUebung::anleitung();
    for (const Zeile& zeile : NormeloUebung::tabelle())
        kurs.aufgaben.append({.vorlage = zeile.aufgabe, .ziel = zeile.loesung, .hinweis = zeile.hinweis});
    return kurs;
}

} // namespace

NormeloUebung::NormeloUebung(pultino::Aussenwelt welt)
    : kurs_(normeloKurs(), std::move(welt))
{
}

QString NormeloUebung::anleitung()
{
    return QStringLiteral("Geben Sie die Lösung zur angezeigten Aufgabenstellung DIN-gerecht in das Eingabefenster "
                          "ein. Verwenden Sie die möglichen Abkürzungen und Zeichen! Klicken Sie auf [Start], um die "
                          "Übung zu beginnen!");
}

QList<Zeile> NormeloUebung::tabelle()
{
    return {
        {.aufgabe = QStringLiteral("Schulze gegen Schmidt"),
         .loesung = QStringLiteral("Schulze ./. Schmidt"),
         .hinweis = QStringLiteral("Als Zeichen für gegen wird im Rechtsverkehr ./. verwendet.")},
        {.aufgabe = QStringLiteral("Aue gegen Annaberg"),
         .loesung = QStringLiteral("Aue - Annaberg"),
         .hinweis = QStringLiteral("Als Zeichen für gegen im Sport u. a. Bereichen wird der Bindestrich eingesetzt.")},
        {.aufgabe = QStringLiteral("Viertel Acht"),
         .loesung = QStringLiteral("07:15 Uhr"),
         .hinweis = QStringLiteral("Die Uhrzeit wird laut DIN-Norm nur noch mit Doppelpunkt geschrieben!")},
        {.aufgabe = QStringLiteral("Die Zahl 12345678 richtig gegliedert"),
         .loesung = QStringLiteral("12 345 678"),
         .hinweis = QStringLiteral("Zahlen werden in Dreiergruppen von rechts nach links mit Leertasten gegliedert.")},
        {.aufgabe = QStringLiteral("Der Geldbetrag 1234567 mit Tausenderpunkt in € ohne Komma"),
         .loesung = QStringLiteral("1.234.567 €"),
         .hinweis = QStringLiteral("Nur Geldbeträge dürfen mit dem Tausenderpunkt gegliedert werden.")},
        {.aufgabe = QStringLiteral("Paragraphen 12 bis 23"),
         .loesung = QStringLiteral("§§ 12 - 23"),
         .hinweis = QStringLiteral("Paragraphenzeichen dürfen nur in Verbindung mit Nummern verwendet werden.")},
        {.aufgabe = QStringLiteral("Paragraph 3 Absatz 2 Satz 1"),
         .loesung = QStringLiteral("§ 3 Abs. 2 Satz 1"),
         .hinweis = QStringLiteral("Auch bei der Schreibweise mit Zeichen wird alles mit Leertasten aufgelockert.")},
        {.aufgabe = QStringLiteral("Telefonvorwahl 04816, Nummer 51300"),
         .loesung = QStringLiteral("04816 51300"),
         .hinweis = QStringLiteral("Telefonnummern werden funktionsbezogen mit Hilfe von Leertasten gegliedert.")},
        {.aufgabe = QStringLiteral("Bankleitzahl 60040000"),
         .loesung = QStringLiteral("600 400 00"),
         .hinweis = QStringLiteral(
             "Die Bankleitzahl wird in zwei Dreiergruppen und einer Zweiergruppe von links nach rechts gegliedert.")},
        {.aufgabe = QStringLiteral("zwei Prozent"),
         .loesung = QStringLiteral("2 %"),
         .hinweis = QStringLiteral(
             "Das Prozentzeichen darf nur in Verbindung mit einer Zahl verwendet werden. Leertaste nicht vergessen!")},
        {.aufgabe = QStringLiteral("drei Promille"),
         .loesung = QStringLiteral("3 o/oo"),
         .hinweis = QStringLiteral("Das Promillezeichen wird mit dem kleinen o und dem Schrägstrich erzeugt (o/oo)")},
        {.aufgabe = QStringLiteral("minus fünf Grad Celsius"),
         .loesung = QStringLiteral("-5 °C"),
         .hinweis = QStringLiteral(
             "Vorzeichen werden ohne Leertaste geschrieben. Auch das Grad-Zeichen wird ohne Leertaste geschrieben.")},
        {.aufgabe = QStringLiteral("das heißt"),
         .loesung = QStringLiteral("d. h."),
         .hinweis = QStringLiteral(
             "Auch bei Abkürzungen sind fast immer Leerzeichen wie im ausgeschriebenen Zustand zu setzen.")},
        {.aufgabe = QStringLiteral("vierprozentig"),
         .loesung = QStringLiteral("4%ig"),
         .hinweis =
             QStringLiteral("Wird ein Wort abgekürzt, darf auch in der Abkürzung kein Leerzeichen gesetzt werden.")},
        {.aufgabe = QStringLiteral("60 Kilometer pro Stunde"),
         .loesung = QStringLiteral("60 km/h"),
         .hinweis = QStringLiteral("Für das pro wird der Schrägstrich eingesetzt, ausnahmsweise ohne Leertasten!")},
        {.aufgabe = QStringLiteral("100 Einwohner pro Quadratkilometer"),
         .loesung = QStringLiteral("100 Einwohner/km²"),
         .hinweis = QStringLiteral("Das Quadratzeichen ² erreichen wir mit der Zusatztaste [Alt Gr].")},
        {.aufgabe = QStringLiteral("geboren 1932"),
         .loesung = QStringLiteral("* 1932"),
         .hinweis = QStringLiteral(
             "Als Zeichen für geboren kann das Sternchen * eingesetzt werden, aber nur in Übersichten!")},
        {.aufgabe = QStringLiteral("gestorben 1993"),
         .loesung = QStringLiteral("+ 1993"),
         .hinweis = QStringLiteral(
             "Als Zeichen für gestorben kann das Plus + für das Kreuz eingesetzt werden, aber nur in Übersichten!")},
        {.aufgabe = QStringLiteral("Nummer 678"),
         .loesung = QStringLiteral("# 678"),
         .hinweis = QStringLiteral(
             "Für Nummer darf das Doppelkreuz # eingesetzt werden, aber nur in Verbindung mit einer Zahl!")},
        {.aufgabe = QStringLiteral("achtzehn durch neun ist gleich zwei"),
         .loesung = QStringLiteral("18 : 9 = 2"),
         .hinweis = QStringLiteral("Auch Rechenaufgaben sind mit Leertasten aufzulockern. Das Schreibzeichen für die "
                                   "Division bleibt der Doppelpunkt.")},
        {.aufgabe = QStringLiteral("drei mal vier ist gleich zwölf"),
         .loesung = QStringLiteral("3 . 4 = 12"),
         .hinweis = QStringLiteral("Laut DIN-Norm ist der Punkt für die Multiplikation zu benutzen, obwohl von vielen "
                                   "das Sternchen bevorzugt wird!")},
        {.aufgabe = QStringLiteral("4,5 Meter mal 5,2 Meter"),
         .loesung = QStringLiteral("4,5 m x 5,2 m"),
         .hinweis = QStringLiteral("Nur bei Längenmaßen ist vorgeschrieben, das kleine x zu benutzen!")},
        {.aufgabe = QStringLiteral("drei ein Viertel Prozent Zinsen"),
         .loesung = QStringLiteral("3 1/4 % Zinsen"),
         .hinweis = QStringLiteral(
             "Auch hier muss mit Leertasten aufgelockert werden! Brüche werden mit Schrägstrich geschrieben.")},
        {.aufgabe = QStringLiteral("1 zu 100000"),
         .loesung = QStringLiteral("1 : 100 000"),
         .hinweis = QStringLiteral("Maßstäbe und Verhältnisse werden mit Doppelpunkt geschrieben. Die Zahlen werden "
                                   "mit Leertasten gegliedert.")},
    };
}

} // namespace normelo
