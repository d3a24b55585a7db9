#include "zeichora_rules.h"

#include <QStringList>

namespace zeichora {

namespace {

// An item typed exactly as it is shown.
guided_input::Aufgabe abtippen(const QString& text, const QString& hinweis)
{
    return {.vorlage = text, .ziel = text, .hinweis = hinweis};
}

guided_input::Kurs zeichoraKurs()
{
    return {.aufgaben = ZeichoraUebung::tabelle(), .hinweisVorDemStart = ZeichoraUebung::anleitung()};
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

QList<guided_input::Aufgabe> ZeichoraUebung::tabelle()
{
    const QString leertasteBeiAbkuerzung =
        QStringLiteral("Auch bei dieser Abkürzung muss eine Leertaste geschrieben werden.");
    return {
        abtippen(
            QStringLiteral("wissbegierig"),
            QStringLiteral("Kleine Buchstaben und die Zeichen, die unten auf den Tasten abgebildet sind, werden ohne "
                           "Zusatztasten eingegeben.")),
        abtippen(QStringLiteral("Computer"),
                 QStringLiteral("Ein großer Buchstabe wird durch Niederhalten der Umschalttaste eingegeben.")),
        abtippen(QStringLiteral("UNESCO"),
                 QStringLiteral(
                     "Mehrere große Buchstaben können durch Einschalten der Feststelltaste eingegeben werden. Die "
                     "Feststelltaste wird durch erneutes Drücken wieder abgeschaltet!")),
        abtippen(QStringLiteral("1 - 2"),
                 QStringLiteral(
                     "Leertasten werden meist dann gesetzt, wenn die Zeichen als einzelne Worte gesprochen werden.")),
        abtippen(QStringLiteral("u. a."), leertasteBeiAbkuerzung),
        abtippen(QStringLiteral("z. B."), leertasteBeiAbkuerzung),
        abtippen(QStringLiteral("1,25 + 2,48 = 3,73"),
                 QStringLiteral("Auch Rechenaufgaben werden mit Leertasten aufgelockert.")),
        abtippen(QStringLiteral("2586,14 : 2 = 1293,07"),
                 QStringLiteral("Als Zeichen für Division wird der Doppelpunkt verwendet.")),
        // Example addresses only, standing for no one's real mailbox or site. The web address is short
        // enough to stay wholly visible in the input box at its large font.
        abtippen(QStringLiteral("info@beispiel.de"),
                 QStringLiteral("Das E-Mail-Zeichen erzeugt man durch [Alt Gr] und [Q].")),
        abtippen(QStringLiteral("67,89 €"), QStringLiteral("Das Euro-Zeichen erzeugt man durch [Alt Gr] und [E]")),
        abtippen(QStringLiteral("USA, UNO, WHO"), QStringLiteral("Nach einem Satzzeichen folgt eine Leertaste.")),
        abtippen(QStringLiteral("Er sagte: \"Komm her!\""),
                 QStringLiteral("Auch nach einem Doppelpunkt folgt eine Leertaste")),
        abtippen(QStringLiteral("11:30 Uhr"), QStringLiteral("Der Doppelpunkt findet auch in der Uhrzeit Anwendung.")),
        abtippen(QStringLiteral("m² m³"), QStringLiteral("Auch diese hochgestellten Zahlen findet man mit [Alt Gr].")),
        abtippen(QStringLiteral("§ 5, 20 %, 8 $"),
                 QStringLiteral("Die meisten Sonderzeichen erreichen Sie über den Ziffern.")),
        abtippen(QStringLiteral("Schmeckt es? Iss!"),
                 QStringLiteral("Auch diese beiden Satzzeichen finden Sie über den Ziffern.")),
        abtippen(QStringLiteral("5 €/Monat"), QStringLiteral("Der Schrägstrich wird oft ohne Leertaste geschrieben.")),
        abtippen(QStringLiteral("www.firma.de/home.htm"),
                 QStringLiteral("Der Schrägstrich wird auch in Internet-Adressen benötigt.")),
        abtippen(QStringLiteral("c:\\texte\\brief.txt"),
                 QStringLiteral("Der Backslash wird für Pfadangaben auf PC-Laufwerken benötigt.")),
        abtippen(QStringLiteral("auf's Ganze"),
                 QStringLiteral("Der Apostroph befindet sich über dem [#]. Er wird bei Auslassungen benutzt.")),
        abtippen(QStringLiteral("René, Dekolleté"),
                 QStringLiteral(
                     "Das Betonungszeichen wird vor dem Buchstaben eingegeben, auf dem es stehen soll. Es erscheint "
                     "erst mit dem Buchstaben.")),
        abtippen(QStringLiteral("-15 °C"),
                 QStringLiteral("Vorzeichen und Grad Celsius werden ohne Leertaste geschrieben.")),
        abtippen(QStringLiteral("(abc), {abc}, [abc]"),
                 QStringLiteral("Klammern stehen in drei verschiedenen Varianten zur Auswahl")),
        abtippen(QStringLiteral("a < b, b > c"),
                 QStringLiteral("Auch die Vergleichsoperatoren werden mit Leertasten geschrieben.")),
        abtippen(QStringLiteral("bild_01.jpg"), QStringLiteral("Der Unterstrich wird häufig in Dateinamen verwendet.")),
        abtippen(QStringLiteral("USA, UK; UNO, WHO"),
                 QStringLiteral("Das Semikolon trennt stärker als das Komma, aber schwächer als der Punkt.")),
        abtippen(QStringLiteral("günstiger Preis*"),
                 QStringLiteral("Das Sternchen wird oft für einen Hinweis auf weitere Erläuterungen benutzt.")),
        abtippen(
            QStringLiteral("Rechnung # 0815"),
            QStringLiteral("Das Rautezeichen kann für das Wort Nummer in Verbindung mit einer Zahl verwendet werden.")),
        abtippen(QStringLiteral("MO | DI | MI | DO | FR"),
                 QStringLiteral("Der senkrechte Strich findet z. B. in Menüs auf Webseiten Verwendung.")),
        abtippen(QStringLiteral("^6"),
                 QStringLiteral("Das Potenzierungszeichen erscheint erst mit der nächsten Taste: Drücken Sie [^], dann "
                                "die Leertaste und dann die [6].")),
        abtippen(QStringLiteral("6 µ"), QStringLiteral("Dieses Zeichen finden Sie mit [Alt Gr] und [M].")),
    };
}

} // namespace zeichora
