/*
 * Holds the Normelo exercise's content, its 24 tasks and the hint before the start, and one
 * operation that shows a task's solution. The constructor hands a course built from tabelle and
 * anleitung, the outside world and the exercise itself to kurs_, which runs the tasks.
 * loesungZeigen acts only while a task runs: it marks the solution as shown, gives the task's
 * target to kurs_ as the changed input, and moves the focus to Wiederholen.
 */
#include "normelo_rules.h"

namespace normelo {

namespace {

// Pairs the task table with the hint shown before Start.
guided_input::Kurs normeloKurs()
{
    return {.aufgaben = NormeloUebung::tabelle(), .hinweisVorDemStart = NormeloUebung::anleitung()};
}

} // namespace

NormeloUebung::NormeloUebung(pultino::Aussenwelt welt)
    : kurs_(normeloKurs(), std::move(welt), this)
{
}

void NormeloUebung::loesungZeigen()
{
    // Without a running task there is no target to show, so the call does nothing.
    if (!kurs_.aufgabeLaeuft())
        return;
    // The flag comes first, so that the check caused by the new text already holds "Weiter" back.
    loesungGezeigt_ = true;
    // loesungInDieserAufgabe_ is set alongside loesungGezeigt_; this method never clears either.
    loesungInDieserAufgabe_ = true;
    // The target goes in exactly as the table stores it, for example "§§ 12 - 23" with all its
    // spaces.
    kurs_.eingabeGeaendert(kurs_.aufgabe().ziel);
    // The focus moves to Wiederholen rather than staying on the filled-in input.
    kurs_.fokusAuf(guided_input::FokusZiel::Wiederholen);
}

// One paragraph that tells the learner to type the answer by the standard and names the [Start]
// button that begins the exercise.
QString NormeloUebung::anleitung()
{
    return QStringLiteral("Geben Sie die Lösung zur angezeigten Aufgabenstellung DIN-gerecht in das Eingabefenster "
                          "ein. Verwenden Sie die möglichen Abkürzungen und Zeichen! Klicken Sie auf [Start], um die "
                          "Übung zu beginnen!");
}

// Builds the list anew on each call.
QList<guided_input::Aufgabe> NormeloUebung::tabelle()
{
    // Each entry pairs vorlage, the task in words, with ziel, the exact text loesungZeigen writes
    // as the answer, and hinweis, the rule for that case. Spaces and signs in ziel are part of the
    // answer: "12 345 678" groups its digits with spaces, "-5 °C" has none after the minus, and
    // "4%ig" and "60 km/h" keep the abbreviation together.
    return {
        {.vorlage = QStringLiteral("Schulze gegen Schmidt"),
         .ziel = QStringLiteral("Schulze ./. Schmidt"),
         .hinweis = QStringLiteral("Als Zeichen für gegen wird im Rechtsverkehr ./. verwendet.")},
        {.vorlage = QStringLiteral("Aue gegen Annaberg"),
         .ziel = QStringLiteral("Aue - Annaberg"),
         .hinweis = QStringLiteral("Als Zeichen für gegen im Sport u. a. Bereichen wird der Bindestrich eingesetzt.")},
        {.vorlage = QStringLiteral("Viertel Acht"),
         .ziel = QStringLiteral("07:15 Uhr"),
         .hinweis = QStringLiteral("Die Uhrzeit wird laut DIN-Norm nur noch mit Doppelpunkt geschrieben!")},
        {.vorlage = QStringLiteral("Die Zahl 12345678 richtig gegliedert"),
         .ziel = QStringLiteral("12 345 678"),
         .hinweis = QStringLiteral("Zahlen werden in Dreiergruppen von rechts nach links mit Leertasten gegliedert.")},
        {.vorlage = QStringLiteral("Der Geldbetrag 1234567 mit Tausenderpunkt in € ohne Komma"),
         .ziel = QStringLiteral("1.234.567 €"),
         .hinweis = QStringLiteral("Nur Geldbeträge dürfen mit dem Tausenderpunkt gegliedert werden.")},
        {.vorlage = QStringLiteral("Paragraphen 12 bis 23"),
         .ziel = QStringLiteral("§§ 12 - 23"),
         .hinweis = QStringLiteral("Paragraphenzeichen dürfen nur in Verbindung mit Nummern verwendet werden.")},
        {.vorlage = QStringLiteral("Paragraph 3 Absatz 2 Satz 1"),
         .ziel = QStringLiteral("§ 3 Abs. 2 Satz 1"),
         .hinweis = QStringLiteral("Auch bei der Schreibweise mit Zeichen wird alles mit Leertasten aufgelockert.")},
        {.vorlage = QStringLiteral("Telefonvorwahl 04816, Nummer 51300"),
         .ziel = QStringLiteral("04816 51300"),
         .hinweis = QStringLiteral("Telefonnummern werden funktionsbezogen mit Hilfe von Leertasten gegliedert.")},
        {.vorlage = QStringLiteral("Bankleitzahl 60040000"),
         .ziel = QStringLiteral("600 400 00"),
         .hinweis = QStringLiteral(
             "Die Bankleitzahl wird in zwei Dreiergruppen und einer Zweiergruppe von links nach rechts gegliedert.")},
        {.vorlage = QStringLiteral("zwei Prozent"),
         .ziel = QStringLiteral("2 %"),
         .hinweis = QStringLiteral(
             "Das Prozentzeichen darf nur in Verbindung mit einer Zahl verwendet werden. Leertaste nicht vergessen!")},
        {.vorlage = QStringLiteral("drei Promille"),
         .ziel = QStringLiteral("3 o/oo"),
         .hinweis = QStringLiteral("Das Promillezeichen wird mit dem kleinen o und dem Schrägstrich erzeugt (o/oo)")},
        {.vorlage = QStringLiteral("minus fünf Grad Celsius"),
         .ziel = QStringLiteral("-5 °C"),
         .hinweis = QStringLiteral(
             "Vorzeichen werden ohne Leertaste geschrieben. Auch das Grad-Zeichen wird ohne Leertaste geschrieben.")},
        {.vorlage = QStringLiteral("das heißt"),
         .ziel = QStringLiteral("d. h."),
         .hinweis = QStringLiteral(
             "Auch bei Abkürzungen sind fast immer Leerzeichen wie im ausgeschriebenen Zustand zu setzen.")},
        {.vorlage = QStringLiteral("vierprozentig"),
         .ziel = QStringLiteral("4%ig"),
         .hinweis =
             QStringLiteral("Wird ein Wort abgekürzt, darf auch in der Abkürzung kein Leerzeichen gesetzt werden.")},
        {.vorlage = QStringLiteral("60 Kilometer pro Stunde"),
         .ziel = QStringLiteral("60 km/h"),
         .hinweis = QStringLiteral("Für das pro wird der Schrägstrich eingesetzt, ausnahmsweise ohne Leertasten!")},
        {.vorlage = QStringLiteral("100 Einwohner pro Quadratkilometer"),
         .ziel = QStringLiteral("100 Einwohner/km²"),
         .hinweis = QStringLiteral("Das Quadratzeichen ² erreichen wir mit der Zusatztaste [Alt Gr].")},
        {.vorlage = QStringLiteral("geboren 1932"),
         .ziel = QStringLiteral("* 1932"),
         .hinweis = QStringLiteral(
             "Als Zeichen für geboren kann das Sternchen * eingesetzt werden, aber nur in Übersichten!")},
        {.vorlage = QStringLiteral("gestorben 1993"),
         .ziel = QStringLiteral("+ 1993"),
         .hinweis = QStringLiteral(
             "Als Zeichen für gestorben kann das Plus + für das Kreuz eingesetzt werden, aber nur in Übersichten!")},
        {.vorlage = QStringLiteral("Nummer 678"),
         .ziel = QStringLiteral("# 678"),
         .hinweis = QStringLiteral(
             "Für Nummer darf das Doppelkreuz # eingesetzt werden, aber nur in Verbindung mit einer Zahl!")},
        {.vorlage = QStringLiteral("achtzehn durch neun ist gleich zwei"),
         .ziel = QStringLiteral("18 : 9 = 2"),
         .hinweis = QStringLiteral("Auch Rechenaufgaben sind mit Leertasten aufzulockern. Das Schreibzeichen für die "
                                   "Division bleibt der Doppelpunkt.")},
        {.vorlage = QStringLiteral("drei mal vier ist gleich zwölf"),
         .ziel = QStringLiteral("3 . 4 = 12"),
         .hinweis = QStringLiteral("Laut DIN-Norm ist der Punkt für die Multiplikation zu benutzen, obwohl von vielen "
                                   "das Sternchen bevorzugt wird!")},
        {.vorlage = QStringLiteral("4,5 Meter mal 5,2 Meter"),
         .ziel = QStringLiteral("4,5 m x 5,2 m"),
         .hinweis = QStringLiteral("Nur bei Längenmaßen ist vorgeschrieben, das kleine x zu benutzen!")},
        {.vorlage = QStringLiteral("drei ein Viertel Prozent Zinsen"),
         .ziel = QStringLiteral("3 1/4 % Zinsen"),
         .hinweis = QStringLiteral(
             "Auch hier muss mit Leertasten aufgelockert werden! Brüche werden mit Schrägstrich geschrieben.")},
        {.vorlage = QStringLiteral("1 zu 100000"),
         .ziel = QStringLiteral("1 : 100 000"),
         .hinweis = QStringLiteral("Maßstäbe und Verhältnisse werden mit Doppelpunkt geschrieben. Die Zahlen werden "
                                   "mit Leertasten gegliedert.")},
    };
}

} // namespace normelo
