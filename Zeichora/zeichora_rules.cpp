/*
 * Builds the keyboard exercise's course from its items, with the instruction as the hint shown
 * before the first Start, and holds that instruction text.
 */
#include "zeichora_rules.h"

#include <QStringList>

namespace zeichora {

ZeichoraUebung::ZeichoraUebung(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt)
    : kurs_({.aufgaben = std::move(aufgaben), .hinweisVorDemStart = anleitung()}, std::move(welt))
{
}

QString ZeichoraUebung::anleitung()
{
    return QStringLiteral("Geben Sie die vorgegebenen Wörter und Wortgruppen ein. Bei einer fehlerhaften Eingabe "
                          "färbt sich der Text rot! Klicken Sie auf [Start], um die Übung zu beginnen!");
}

} // namespace zeichora
