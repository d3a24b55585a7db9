#include "normelo_rules.h"

namespace normelo {

NormeloUebung::NormeloUebung(QList<guided_input::Aufgabe> aufgaben, pultino::Aussenwelt welt)
    : kurs_({.aufgaben = std::move(aufgaben), .hinweisVorDemStart = anleitung()}, std::move(welt), this)
{
}

void NormeloUebung::loesungZeigen()
{
    if (!kurs_.aufgabeLaeuft())
        return;
    // The flag comes first, so that the check caused by the new text already holds "Weiter" back.
    loesungGezeigt_ = true;
    loesungGesehen_ = true;
    kurs_.eingabeGeaendert(kurs_.aufgabe().ziel);
    kurs_.fokusAuf(guided_input::FokusZiel::Wiederholen);
}

guided_input::Loesung NormeloUebung::tastaturLoesung() const
{
    if (loesungGezeigt_)
        return guided_input::Loesung::Aufgedeckt;
    return loesungGesehen_ ? guided_input::Loesung::Vorlage : guided_input::Loesung::Verborgen;
}

QString NormeloUebung::anleitung()
{
    return QStringLiteral("Geben Sie die Lösung zur angezeigten Aufgabenstellung DIN-gerecht in das Eingabefenster "
                          "ein. Verwenden Sie die möglichen Abkürzungen und Zeichen! Klicken Sie auf [Start], um die "
                          "Übung zu beginnen!");
}

} // namespace normelo
