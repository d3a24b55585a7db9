#include "texlauf_rules.h"

#include "texlauf_texte.h"

#include <pultino/core/text.h>

#include <QStringList>
#include <cmath>

namespace texlauf {

namespace {

const QString kTitel = QStringLiteral("Schreibtraining");

bool zwischen(int code, char von, char bis)
{
    return code >= von && code <= bis;
}

} // namespace

TexlaufUebung::TexlaufUebung(QList<guided_input::Aufgabe> texte, pultino::Aussenwelt welt)
    : kurs_({.aufgaben = std::move(texte), .vorlageVorDemStart = anleitung()}, welt, this)
    , uhr_(pultino::gepruefteAussenwelt(std::move(welt), "Texlauf", {.uhr = true}).uhr)
    , fenstertitel_(kTitel)
{
}

bool TexlaufUebung::istZweitaste(int x)
{
    // The shifted signs of the digit row and beside it, the capital letters, and what Alt Gr brings on
    // the keys beside the letters. "#", "+", "<", "^", "`" and everything above 127 count one (see
    // the header for why that differs from the keys pressed).
    return x == '!' || x == '"' || zwischen(x, '$', '*') || x == '/' || x == ':' || x == ';' || zwischen(x, '=', ']') ||
           x == '_' || zwischen(x, '{', '~');
}

int TexlaufUebung::anschlaegeVon(const QString& text)
{
    int anschlaege = 0;
    for (const QChar c : text)
        anschlaege += istZweitaste(pultino::ansiCode(c)) ? 2 : 1;
    return anschlaege;
}

int TexlaufUebung::bewertung(int anschlaege, double anfang, double ende)
{
    // Completing within the first second (a pasted text) would divide by zero, and a clock that went
    // back would give a negative rating: the attempt counts at least one whole second.
    const double d = std::max(1.0, std::floor(ende - anfang));
    const double q = std::floor(anschlaege / d);
    // At most 60 times the keystrokes of a text the check lets through (five display lines, well under
    // 1000 characters of two keystrokes each), pasted within a second: far inside an int.
    return int(60 * q);
}

QString TexlaufUebung::zeitText(int proMinute)
{
    return QStringLiteral("ca. ") + QString::number(proMinute) + QStringLiteral(" Anschläge pro min");
}

QString TexlaufUebung::titelMitAnschlaegen() const
{
    return kTitel + u' ' + QString::number(anschlaege_) + QStringLiteral(" Anschläge");
}

void TexlaufUebung::aufgabeBegonnen(const guided_input::Aufgabe& aufgabe)
{
    anschlaege_ = anschlaegeVon(aufgabe.vorlage);
    versuchBeginnen();
}

void TexlaufUebung::geprueft(guided_input::Eingabestand stand)
{
    if (stand == guided_input::Eingabestand::Falsch) {
        // One error per slip: further wrong keystrokes count only after the input was put right again.
        if (fehlerGezaehlt_)
            return;
        ++fehler_;
        fehlerGezaehlt_ = true;
        fenstertitel_ = titelMitAnschlaegen() + u' ' + QString::number(fehler_) + QStringLiteral(" Fehler");
        return;
    }
    fehlerGezaehlt_ = false;
    if (stand == guided_input::Eingabestand::Vollstaendig) {
        ende_ = uhr_();
        bewertungsText_ = zeitText(bewertung(anschlaege_, anfang_, ende_));
    }
}

void TexlaufUebung::wiederholt()
{
    versuchBeginnen();
}

void TexlaufUebung::ergebnisErgaenzen(pultino::Ergebnis& ergebnis) const
{
    // The rating the learner sees: of the attempt that completed the text.
    ergebnis.anschlaegeProMinute = bewertung(anschlaege_, anfang_, ende_);
}

void TexlaufUebung::versuchBeginnen()
{
    fehler_ = 0;
    fehlerGezaehlt_ = false;
    anfang_ = uhr_();
    fenstertitel_ = titelMitAnschlaegen();
}

} // namespace texlauf
