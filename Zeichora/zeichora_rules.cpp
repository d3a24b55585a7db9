#include "zeichora_rules.h"

#include <QStringList>

namespace zeichora {

namespace {

guided_input::Kurs zeichoraKurs()
{
    const QStringList v = ZeichoraUebung::vorgabe();
    const QStringList h = ZeichoraUebung::hinweis();
    guided_input::Kurs kurs;
    kurs.hinweisVorDemStart = ZeichoraUebung::anleitung();
    for (qsizetype i = 0; i < v.size(); ++i)
        kurs.aufgaben.append({.vorlage = v.at(i), .ziel = v.at(i), .hinweis = h.at(i)});
    return kurs;
}

} // namespace

ZeichoraUebung::ZeichoraUebung(pultino::Aussenwelt welt)
    : kurs_(zeichoraKurs(), std::move(welt))
{
}

QString ZeichoraUebung::anleitung()
{
    return QStringLiteral("Geben Sie die vorgegebenen Wörter und Wortgruppen ein. Bei einer fehlerhaften Eingabe "
                          "färbt sich der Text rot! Klicken Sie auf [Start], um die Übung zu beginnen!");
}

QStringList ZeichoraUebung::vorgabe()
{
    return {
        QStringLiteral("wissbegierig"),
        QStringLiteral("Computer"),
        QStringLiteral("UNESCO"),
        QStringLiteral("1 - 2"),
        QStringLiteral("u. a."),
        QStringLiteral("z. B."),
        QStringLiteral("1,25 + 2,48 = 3,73"),
        QStringLiteral("2586,14 : 2 = 1293,07"),
        // Example addresses only, standing for no one's real mailbox or site. The web address is short
        // enough to stay wholly visible in the input box at its large font.
        QStringLiteral("info@beispiel.de"),
        QStringLiteral("67,89 €"),
        QStringLiteral("USA, UNO, WHO"),
        QStringLiteral("Er sagte: \"Komm her!\""),
        QStringLiteral("11:30 Uhr"),
        QStringLiteral("m² m³"),
        QStringLiteral("§ 5, 20 %, 8 $"),
        QStringLiteral("Schmeckt es? Iss!"),
        QStringLiteral("5 €/Monat"),
        QStringLiteral("www.firma.de/home.htm"),
        QStringLiteral("c:\\texte\\brief.txt"),
        QStringLiteral("auf's Ganze"),
        QStringLiteral("René, Dekolleté"),
        QStringLiteral("-15 °C"),
        QStringLiteral("(abc), {abc}, [abc]"),
        QStringLiteral("a < b, b > c"),
        QStringLiteral("bild_01.jpg"),
        QStringLiteral("USA, UK; UNO, WHO"),
        QStringLiteral("günstiger Preis*"),
        QStringLiteral("Rechnung # 0815"),
        QStringLiteral("MO | DI | MI | DO | FR"),
        QStringLiteral("^6"),
        QStringLiteral("6 µ"),
    };
}

QStringList ZeichoraUebung::hinweis()
{
    const QString leertasteBeiAbkuerzung =
        QStringLiteral("Auch bei dieser Abkürzung muss eine Leertaste geschrieben werden.");
    return {
        QStringLiteral("Kleine Buchstaben und die Zeichen, die unten auf den Tasten abgebildet sind, werden ohne "
                       "Zusatztasten eingegeben."),
        QStringLiteral("Ein großer Buchstabe wird durch Niederhalten der Umschalttaste eingegeben."),
        QStringLiteral("Mehrere große Buchstaben können durch Einschalten der Feststelltaste eingegeben werden. Die "
                       "Feststelltaste wird durch erneutes Drücken wieder abgeschaltet!"),
        QStringLiteral("Leertasten werden meist dann gesetzt, wenn die Zeichen als einzelne Worte gesprochen werden."),
        leertasteBeiAbkuerzung,
        leertasteBeiAbkuerzung,
        QStringLiteral("Auch Rechenaufgaben werden mit Leertasten aufgelockert."),
        QStringLiteral("Als Zeichen für Division wird der Doppelpunkt verwendet."),
        QStringLiteral("Das E-Mail-Zeichen erzeugt man durch [Alt Gr] und [Q]."),
        QStringLiteral("Das Euro-Zeichen erzeugt man durch [Alt Gr] und [E]"),
        QStringLiteral("Nach einem Satzzeichen folgt eine Leertaste."),
        QStringLiteral("Auch nach einem Doppelpunkt folgt eine Leertaste"),
        QStringLiteral("Der Doppelpunkt findet auch in der Uhrzeit Anwendung."),
        QStringLiteral("Auch diese hochgestellten Zahlen findet man mit [Alt Gr]."),
        QStringLiteral("Die meisten Sonderzeichen erreichen Sie über den Ziffern."),
        QStringLiteral("Auch diese beiden Satzzeichen finden Sie über den Ziffern."),
        QStringLiteral("Der Schrägstrich wird oft ohne Leertaste geschrieben."),
        QStringLiteral("Der Schrägstrich wird auch in Internet-Adressen benötigt."),
        QStringLiteral("Der Backslash wird für Pfadangaben auf PC-Laufwerken benötigt."),
        QStringLiteral("Der Apostroph befindet sich über dem [#]. Er wird bei Auslassungen benutzt."),
        QStringLiteral("Das Betonungszeichen wird vor dem Buchstaben eingegeben, auf dem es stehen soll. Es erscheint "
                       "erst mit dem Buchstaben."),
        QStringLiteral("Vorzeichen und Grad Celsius werden ohne Leertaste geschrieben."),
        QStringLiteral("Klammern stehen in drei verschiedenen Varianten zur Auswahl"),
        QStringLiteral("Auch die Vergleichsoperatoren werden mit Leertasten geschrieben."),
        QStringLiteral("Der Unterstrich wird häufig in Dateinamen verwendet."),
        QStringLiteral("Das Semikolon trennt stärker als das Komma, aber schwächer als der Punkt."),
        QStringLiteral("Das Sternchen wird oft für einen Hinweis auf weitere Erläuterungen benutzt."),
        QStringLiteral("Das Rautezeichen kann für das Wort Nummer in Verbindung mit einer Zahl verwendet werden."),
        QStringLiteral("Der senkrechte Strich findet z. B. in Menüs auf Webseiten Verwendung."),
        QStringLiteral("Das Potenzierungszeichen erscheint erst mit der nächsten Taste: Drücken Sie [^], dann "
                       "die Leertaste und dann die [6]."),
        QStringLiteral("Dieses Zeichen finden Sie mit [Alt Gr] und [M]."),
    };
}

} // namespace zeichora
