#include "texlauf_rules.h"

#include "texlauf_texte.h"

#include <clock.h>
#include <text.h>

#include <QStringList>
#include <cmath>

namespace texlauf {

namespace {
const QString kTitel = QStringLiteral("Schreibtraining");
}

TexlaufAblauf::TexlaufAblauf(guided_input::Aufrufe aufrufe, Uhr uhr)
    : Uebungsablauf(std::move(aufrufe))
    , uhr_(uhr ? std::move(uhr) : Uhr(&pultino::monotonicSeconds))
{
    a_.Form1_Caption = kTitel;
    a_.Eingabe_ForeColor = 0x00000000;
}

QList<guided_input::Aufgabe> TexlaufAblauf::tabelle() const
{
    QList<guided_input::Aufgabe> t;
    for (const QString& text : vorgabeTexte())
        t.append({text, text, QString()});
    return t;
}

QString TexlaufAblauf::startAnzeige() const
{
    return anleitung();
}

bool TexlaufAblauf::istZweitaste(int x)
{
    return x == 33 || x == 34 || (35 < x && x < 43) || x == 47 || x == 58 || x == 59 || (60 < x && x < 94) || x == 95 ||
           (122 < x && x < 127);
}

int TexlaufAblauf::anschlaegeVon(const QString& text)
{
    int anschlaege = 0;
    for (const QChar c : text)
        anschlaege += istZweitaste(pultino::ansiCode(c)) ? 2 : 1;
    return anschlaege;
}

int TexlaufAblauf::bewertung(int anschlaege, double anfang, double ende)
{
    // Completing within the first second (a pasted text) would divide by zero, and a clock that went
    // back would give a negative rating: the attempt counts at least one whole second.
    const double d = std::max(1.0, std::floor(ende - anfang));
    const double q = std::floor(anschlaege / d);
    return pultino::toInt16(60 * q);
}

QString TexlaufAblauf::zeitText(int proMinute)
{
    return QStringLiteral("ca. ") + QString::number(proMinute) + QStringLiteral(" Anschläge pro min");
}

QString TexlaufAblauf::titelMitAnschlaegen() const
{
    return kTitel + u' ' + QString::number(anschlaege_) + QStringLiteral(" Anschläge");
}

void TexlaufAblauf::Anschlagzahl()
{
    anschlaege_ = anschlaegeVon(aktuelleAufgabe().anzeige);
    a_.Form1_Caption = titelMitAnschlaegen();
}

void TexlaufAblauf::nachLeerenBeiNaechste()
{
    fehler_ = 0;
}

void TexlaufAblauf::amEndeVonNaechste()
{
    anfang_ = uhr_();
    Anschlagzahl();
}

void TexlaufAblauf::beiFalscherEingabe()
{
    // One error per slip: further wrong keystrokes count only after the input was put right again.
    if (fehlerstatus_ != 0)
        return;
    fehler_ = pultino::toInt16(fehler_ + 1);
    fehlerstatus_ = 1;
    a_.Form1_Caption = titelMitAnschlaegen() + u' ' + QString::number(fehler_) + QStringLiteral(" Fehler");
}

void TexlaufAblauf::beiRichtigemAnfang()
{
    fehlerstatus_ = 0;
}

void TexlaufAblauf::vorWeiter()
{
    ende_ = uhr_();
    a_.Zeit_Caption = zeitText(bewertung(anschlaege_, anfang_, ende_));
}

void TexlaufAblauf::nachFokusBeiWiederholen()
{
    fehler_ = 0;
    fehlerstatus_ = 0;
    anfang_ = uhr_();
    a_.Form1_Caption = titelMitAnschlaegen();
}

} // namespace texlauf
