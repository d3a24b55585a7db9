#include <guided_input/guided_input_rules.h>

#include <algorithm>

namespace guided_input {

EingabeUebung::EingabeUebung(Kurs kurs, pultino::Aussenwelt welt, Zusatz* zusatz)
    : kurs_(std::move(kurs))
    , welt_(std::move(welt))
    , zusatz_(zusatz)
{
    ansicht_.vorlage = kurs_.vorlageVorDemStart;
    ansicht_.hinweis = kurs_.hinweisVorDemStart;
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
    ++aufgabeNr_;
    if (aufgabeNr_ >= kurs_.aufgaben.size()) {
        if (welt_.meldung)
            welt_.meldung(abschlussMeldung(), abschlussTitel());
        if (welt_.beenden)
            welt_.beenden();
        return;
    }
    ansicht_.vorlage = aufgabe().vorlage;
    ansicht_.hinweis = aufgabe().hinweis;
    aufgabeAnfang_ = welt_.uhr ? welt_.uhr() : 0;
    fehlerInAufgabe_ = 0;
    zeichen_.clear();
    ergebnisAbgegeben_ = false;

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
    eingabeGeaendert(QString());
    fokusAuf(FokusZiel::Eingabe);
    ansicht_.weiterSichtbar = false;
    if (zusatz_)
        zusatz_->wiederholt();
}

void EingabeUebung::eingabeGeaendert(const QString& text)
{
    if (text == ansicht_.eingabe)
        return;
    // A solution written into the box for the learner to look at was not typed.
    if (aufgabeLaeuft() && !(zusatz_ && zusatz_->weiterZurueckhalten()))
        tastenZaehlen(ansicht_.eingabe, text);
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
    ansicht_.eingabeFalsch = !anfang;
    ansicht_.gesicht = anfang ? Gesicht::Lachend : Gesicht::Traurig;
    const bool vollstaendig = text == ziel && !(zusatz_ && zusatz_->weiterZurueckhalten());
    if (vollstaendig) {
        ansicht_.weiterSichtbar = true;
        fokusAuf(FokusZiel::Weiter);
    }
    if (zusatz_)
        zusatz_->geprueft(vollstaendig ? Eingabestand::Vollstaendig
                          : anfang     ? Eingabestand::Anfang
                                       : Eingabestand::Falsch);
    if (vollstaendig && !ergebnisAbgegeben_)
        ergebnisAbgeben();
}

void EingabeUebung::tastenZaehlen(const QString& vorher, const QString& nachher)
{
    const QString& ziel = aufgabe().ziel;
    qsizetype gleich = 0;
    while (gleich < vorher.size() && gleich < nachher.size() && vorher[gleich] == nachher[gleich])
        ++gleich;
    // Each new character after the unchanged beginning, as long as everything before it is right; the
    // first wrong one is the slip, and what follows it is no longer typed against a known place.
    for (qsizetype i = gleich; i < nachher.size(); ++i) {
        if (nachher.left(i) != ziel.left(i))
            return;
        const QString getippt(nachher[i]);
        if (i < ziel.size() && nachher[i] == ziel[i]) {
            zeichenZaehlen(getippt, getippt);
            continue;
        }
        ++fehlerInAufgabe_;
        // Typed past the end of the target: a wrong keystroke, but no character was expected there.
        if (i < ziel.size())
            zeichenZaehlen(QString(ziel[i]), getippt);
        return;
    }
}

void EingabeUebung::zeichenZaehlen(const QString& erwartet, const QString& getippt)
{
    for (pultino::Zeichenzaehlung& z : zeichen_) {
        if (z.erwartet == erwartet && z.getippt == getippt) {
            ++z.anzahl;
            return;
        }
    }
    zeichen_.append({.erwartet = erwartet, .getippt = getippt, .anzahl = 1});
}

void EingabeUebung::ergebnisAbgeben()
{
    ergebnisAbgegeben_ = true;
    if (!welt_.ergebnis)
        return;
    pultino::Ergebnis ergebnis{.aufgabe = aufgabe().ziel, .fehler = fehlerInAufgabe_, .zeichen = zeichen_};
    if (welt_.uhr)
        ergebnis.dauer = std::max(0.0, welt_.uhr() - aufgabeAnfang_);
    if (zusatz_)
        zusatz_->ergebnisErgaenzen(ergebnis);
    welt_.ergebnis(ergebnis);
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
