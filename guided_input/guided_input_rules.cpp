#include "guided_input_rules.h"

#include <text.h>

namespace guided_input {

Uebungsablauf::Uebungsablauf(Aufrufe aufrufe)
    : aufrufe_(std::move(aufrufe))
{
}

QString Uebungsablauf::abschlussMeldung()
{
    return QStringLiteral("Herzlichen Glückwunsch! Alle Beispiele wurden richtig eingegeben!");
}

QString Uebungsablauf::abschlussTitel()
{
    return QStringLiteral("Auf Wiedersehen!");
}

void Uebungsablauf::Form_Load()
{
    aufgabeNr_ = -1;
    aufgaben_ = tabelle();
    a_.Anzeige_Caption = startAnzeige();
    a_.Command1_Visible = true;
}

void Uebungsablauf::Naechste()
{
    aufgabeNr_ = pultino::toInt16(aufgabeNr_ + 1);
    if (aufgabeNr_ >= aufgaben_.size()) {
        if (aufrufe_.meldung)
            aufrufe_.meldung(abschlussMeldung(), abschlussTitel());
        if (aufrufe_.beenden)
            aufrufe_.beenden();
        return;
    }
    const Aufgabe& aufgabe = aktuelleAufgabe();
    a_.Anzeige_Caption = aufgabe.anzeige;
    if (mitHinweisen())
        a_.Label1_Caption = aufgabe.hinweis;

    // The emptied box is always checked, also at the first start where it was empty already: so the
    // laughing face greets every new item, the first one included.
    if (a_.Eingabe_Text.isEmpty())
        Kontrolle(QString());
    else
        eingabeSetzen(QString());
    nachLeerenBeiNaechste();

    a_.Anzahl_Caption = QStringLiteral("...noch ") + QString::number(aufgaben_.size() - 1 - aufgabeNr_);
    a_.Command1_Visible = false;
    a_.Command1_Caption = QStringLiteral("Weiter");
    a_.Eingabe_Enabled = true;
    fokusAuf(FokusZiel::Eingabe);
    amEndeVonNaechste();
}

void Uebungsablauf::Wiederholen()
{
    // Before the first start there is nothing to repeat, and the box cannot take the focus yet.
    if (aufgabeNr_ < 0)
        return;
    loesungGezeigt_ = 0;
    eingabeSetzen(QString());
    fokusAuf(FokusZiel::Eingabe);
    nachFokusBeiWiederholen();
    a_.Command1_Visible = false;
}

void Uebungsablauf::Eingabe_Change(const QString& text)
{
    if (text == a_.Eingabe_Text)
        return;
    a_.Eingabe_Text = text;
    Kontrolle(text);
}

void Uebungsablauf::eingabeSetzen(const QString& text)
{
    Eingabe_Change(text);
}

void Uebungsablauf::Kontrolle(const QString& s)
{
    // The box stays disabled until the first item, so there is nothing to compare with before.
    if (aufgabeNr_ < 0 || aufgabeNr_ >= aufgaben_.size())
        return;
    const QString& ziel = aktuelleAufgabe().ziel;
    const QString p = ziel.left(s.size());
    if (s != p) {
        a_.Eingabe_ForeColor = kRot;
        a_.Lachen_Visible = false;
        a_.Trauer_Visible = true;
        beiFalscherEingabe();
    } else {
        a_.Eingabe_ForeColor = kFensterText;
        a_.Lachen_Visible = true;
        a_.Trauer_Visible = false;
        beiRichtigemAnfang();
    }
    if (s == ziel && loesungGezeigt_ == 0) {
        vorWeiter();
        a_.Command1_Visible = true;
        fokusAuf(FokusZiel::Command1);
    }
}

void Uebungsablauf::fokusAuf(FokusZiel ziel)
{
    a_.Fokus = ziel;
    ++a_.Fokuswechsel;
}

} // namespace guided_input
