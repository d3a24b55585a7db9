#include "normelo_rules.h"

#include <QStringList>

namespace normelo {

NormeloAblauf::NormeloAblauf(guided_input::Aufrufe aufrufe)
    : Uebungsablauf(std::move(aufrufe))
{
    a_.Form1_Caption = QStringLiteral("Übungen zur DIN 5008");
    a_.Label1_Caption = anleitung();
}

QString NormeloAblauf::anleitung()
{
    return QStringLiteral("Geben Sie die Lösung zur angezeigten Aufgabenstellung DIN-gerecht in das Eingabefenster "
                          "ein. Verwenden Sie die möglichen Abkürzungen und Zeichen! Klicken Sie auf [Start], um die "
                          "Übung zu beginnen!");
}

QStringList NormeloAblauf::aufgabenstellung()
{
    return {
        QStringLiteral("Schulze gegen Schmidt"),
        QStringLiteral("Aue gegen Annaberg"),
        QStringLiteral("Viertel Acht"),
        QStringLiteral("Die Zahl 12345678 richtig gegliedert"),
        QStringLiteral("Der Geldbetrag 1234567 mit Tausenderpunkt in € ohne Komma"),
        QStringLiteral("Paragraphen 12 bis 23"),
        QStringLiteral("Paragraph 3 Absatz 2 Satz 1"),
        QStringLiteral("Telefonvorwahl 04816, Nummer 51300"),
        QStringLiteral("Bankleitzahl 60040000"),
        QStringLiteral("zwei Prozent"),
        QStringLiteral("drei Promille"),
        QStringLiteral("minus fünf Grad Celsius"),
        QStringLiteral("das heißt"),
        QStringLiteral("vierprozentig"),
        QStringLiteral("60 Kilometer pro Stunde"),
        QStringLiteral("100 Einwohner pro Quadratkilometer"),
        QStringLiteral("geboren 1932"),
        QStringLiteral("gestorben 1993"),
        QStringLiteral("Nummer 678"),
        QStringLiteral("achtzehn durch neun ist gleich zwei"),
        QStringLiteral("drei mal vier ist gleich zwölf"),
        QStringLiteral("4,5 Meter mal 5,2 Meter"),
        QStringLiteral("drei ein Viertel Prozent Zinsen"),
        QStringLiteral("1 zu 100000"),
    };
}

QStringList NormeloAblauf::loesung()
{
    return {
        QStringLiteral("Schulze ./. Schmidt"),
        QStringLiteral("Aue - Annaberg"),
        QStringLiteral("07:15 Uhr"),
        QStringLiteral("12 345 678"),
        QStringLiteral("1.234.567 €"),
        QStringLiteral("§§ 12 - 23"),
        QStringLiteral("§ 3 Abs. 2 Satz 1"),
        QStringLiteral("04816 51300"),
        QStringLiteral("600 400 00"),
        QStringLiteral("2 %"),
        QStringLiteral("3 o/oo"),
        QStringLiteral("-5 °C"),
        QStringLiteral("d. h."),
        QStringLiteral("4%ig"),
        QStringLiteral("60 km/h"),
        QStringLiteral("100 Einwohner/km²"),
        QStringLiteral("* 1932"),
        QStringLiteral("+ 1993"),
        QStringLiteral("# 678"),
        QStringLiteral("18 : 9 = 2"),
        QStringLiteral("3 . 4 = 12"),
        QStringLiteral("4,5 m x 5,2 m"),
        QStringLiteral("3 1/4 % Zinsen"),
        QStringLiteral("1 : 100 000"),
    };
}

QStringList NormeloAblauf::hinweis()
{
    return {
        QStringLiteral("Als Zeichen für gegen wird im Rechtsverkehr ./. verwendet."),
        QStringLiteral("Als Zeichen für gegen im Sport u. a. Bereichen wird der Bindestrich eingesetzt."),
        QStringLiteral("Die Uhrzeit wird laut DIN-Norm nur noch mit Doppelpunkt geschrieben!"),
        QStringLiteral("Zahlen werden in Dreiergruppen von rechts nach links mit Leertasten gegliedert."),
        QStringLiteral("Nur Geldbeträge dürfen mit dem Tausenderpunkt gegliedert werden."),
        QStringLiteral("Paragraphenzeichen dürfen nur in Verbindung mit Nummern verwendet werden."),
        QStringLiteral("Auch bei der Schreibweise mit Zeichen wird alles mit Leertasten aufgelockert."),
        QStringLiteral("Telefonnummern werden funktionsbezogen mit Hilfe von Leertastengegliedert."),
        QStringLiteral("Die Bankleitzahl wird in zwei Dreiergruppen und einer Zweiergruppe von links nach rechts "
                       "gegliedert."),
        QStringLiteral("Das Prozentzeichen darf nur in Verbindung mit einer Zahl verwendet werden. Leertaste nicht "
                       "vergessen!"),
        QStringLiteral("Das Promillezeichen wird mit dem kleinen o und dem Schrägstrich erzeugt (o/oo)"),
        QStringLiteral("Vorzeichen werden ohne Leertaste geschrieben. Auch das Grad-Zeichen wird ohne Leertaste "
                       "geschrieben."),
        QStringLiteral("Auch bei Abkürzungen sind fast immer Leerzeichen wie im ausgeschriebenen Zustand zu setzen."),
        QStringLiteral("Wird ein Wort abgekürzt, darf auch in der Abkürzung kein Leerzeichen gesetzt werden."),
        QStringLiteral("Für das pro wird der Schrägstrich eingesetzt, ausnahmsweise ohne Leertasten!"),
        QStringLiteral("Das Qadratzeichen ² erreichen wir mit der Zusatztaste [Alt Gr]."),
        QStringLiteral("Als Zeichen für geboren kann das Sternchen * eingesetzt werden, aber nur in Übersichten!"),
        QStringLiteral("Als Zeichen für gestorben kann das Plus + für das Kreuz eingesetzt werden, aber nur in "
                       "Übersichten!"),
        QStringLiteral("Für Nummer darf das Doppelkreuz # eingesetzt werden, aber nur in Verbindung mit einer Zahl!"),
        QStringLiteral("Auch Rechenaufgaben sind mit Leertasten aufzulockern. Das Schreibzeichen für die Division "
                       "bleibt der Doppelpunkt."),
        QStringLiteral("Laut DIN-Norm ist der Punkt für die Multiplikation zu benutzen, obwohl von vielen das "
                       "Sternchen bevorzugt wird!"),
        QStringLiteral("Nur bei Längenmaßen ist vorgeschrieben, das kleine x zu benutzen!"),
        QStringLiteral("Auch hier muss mit Leertasten aufgelockert werden! Brüche werden mit Schrägstrich "
                       "geschrieben."),
        QStringLiteral("Maßstäbe und Verhältnisse werden mit Doppelpunkt geschrieben. Die Zahlen werden mit "
                       "Leertasten gegliedert."),
    };
}

QList<guided_input::Aufgabe> NormeloAblauf::tabelle() const
{
    const QStringList a = aufgabenstellung();
    const QStringList l = loesung();
    const QStringList h = hinweis();
    QList<guided_input::Aufgabe> t;
    for (qsizetype i = 0; i < a.size(); ++i)
        t.append({a[i], l.value(i), h.value(i)});
    return t;
}

void NormeloAblauf::Aufdecken()
{
    if (aufgabeNr_ <= -1 || aufgabeNr_ >= aufgaben().size())
        return;
    // The flag comes first, so that the check caused by the new text already holds "Weiter" back.
    loesungGezeigt_ = 1;
    eingabeSetzen(aktuelleAufgabe().ziel);
    fokusAuf(guided_input::FokusZiel::Command2);
}

} // namespace normelo
