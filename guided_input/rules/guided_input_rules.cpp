#include <guided_input/guided_input_rules.h>

#include <pultino/core/text.h>

namespace guided_input {

EingabeUebung::EingabeUebung(Kurs kurs, pultino::Aussenwelt welt, Zusatz* zusatz)
    : kurs_(std::move(kurs))
    , welt_(std::move(welt))
    , zusatz_(zusatz)
{
    ansicht_.vorlage = kurs_.vorlageVorDemStart;
    ansicht_.hinweis = kurs_.hinweisVorDemStart;
    ansicht_.eingabeFarbe = kurs_.eingabeFarbeVorDemStart;
    ansicht_.weiterSichtbar = true;
}

QString EingabeUebung::abschlussMeldung()
{
    return QStringLiteral("Herzlichen Glückwunsch! Alle Beispiele wurden richtig eingegeben!");
}

QString EingabeUebung::abschlussTitel()
{
    return QStringLiteral("Auf Wiedersehen!");
}

void EingabeUebung::weiter()
{
    aufgabeNr_ = pultino::toInt16(aufgabeNr_ + 1);
    if (aufgabeNr_ >= kurs_.aufgaben.size()) {
        if (welt_.meldung)
            welt_.meldung(abschlussMeldung(), abschlussTitel());
        if (welt_.beenden)
            welt_.beenden();
        return;
    }
    ansicht_.vorlage = aufgabe().vorlage;
    ansicht_.hinweis = aufgabe().hinweis;

    // The emptied box is always checked, also at the first start where it was empty already: so the
    // laughing face greets every new item, the first one included.
    ansicht_.eingabe.clear();
    pruefen(QString());

    ansicht_.restAnzahl = QStringLiteral("...noch ") + QString::number(kurs_.aufgaben.size() - 1 - aufgabeNr_);
    ansicht_.weiterSichtbar = false;
    ansicht_.knopfText = QStringLiteral("Weiter");
    ansicht_.eingabeBereit = true;
    fokusAuf(FokusZiel::Eingabe);
    if (zusatz_)
        zusatz_->aufgabeBegonnen(aufgabe());
}

void EingabeUebung::wiederholen()
{
    // Before the first start there is nothing to repeat, and the box cannot take the focus yet.
    if (!aufgabeLaeuft())
        return;
    loesungGezeigt_ = false;
    eingabeGeaendert(QString());
    fokusAuf(FokusZiel::Eingabe);
    ansicht_.weiterSichtbar = false;
    if (zusatz_)
        zusatz_->wiederholt();
}

void EingabeUebung::loesungZeigen()
{
    if (!aufgabeLaeuft())
        return;
    // The flag comes first, so that the check caused by the new text already holds "Weiter" back.
    loesungGezeigt_ = true;
    eingabeGeaendert(aufgabe().ziel);
    fokusAuf(FokusZiel::Wiederholen);
}

void EingabeUebung::eingabeGeaendert(const QString& text)
{
    if (text == ansicht_.eingabe)
        return;
    ansicht_.eingabe = text;
    pruefen(text);
}

void EingabeUebung::pruefen(const QString& text)
{
    // The box stays disabled until the first item, so there is nothing to compare with before.
    if (!aufgabeLaeuft())
        return;
    const QString& ziel = aufgabe().ziel;
    const bool anfang = text == ziel.left(text.size());
    ansicht_.eingabeFarbe = anfang ? pultino::colors::kWindowText : pultino::colors::kRed;
    ansicht_.gesicht = anfang ? Gesicht::Lachend : Gesicht::Traurig;
    const bool vollstaendig = text == ziel && !loesungGezeigt_;
    if (vollstaendig) {
        ansicht_.weiterSichtbar = true;
        fokusAuf(FokusZiel::Weiter);
    }
    if (zusatz_)
        zusatz_->geprueft(vollstaendig ? Befund::Vollstaendig : anfang ? Befund::Anfang : Befund::Falsch);
}

bool EingabeUebung::aufgabeLaeuft() const
{
    // After the last item the program has ended; only a test's recorder comes back from that.
    return aufgabeNr_ >= 0 && aufgabeNr_ < kurs_.aufgaben.size();
}

void EingabeUebung::fokusAuf(FokusZiel ziel)
{
    ansicht_.fokus = ziel;
    ++ansicht_.fokuswechsel;
}

} // namespace guided_input
