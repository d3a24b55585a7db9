#pragma once

// The typing exercises' own material from plain text files a teacher writes: the texts of Texlauf
// (Texlauf.txt), the items of Zeichora (Zeichora.txt) and of Normelo (Normelo.txt). Reading and
// checking, window-free; the programs take a file only when the check finds no problem in it.

#include <guided_input/guided_input_rules.h>
#include <pultino/core/dateiorte.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace lehrstoff {

// One line of a file as it stands there, with its number (from 1).
struct Zeile {
    int nr = 0;
    QString text;
};

// The lines between two blank lines. A line of spaces and tabs only counts as blank. A line that
// begins with "#" is a comment and left out; one that begins with "##" stands for a line that begins
// with one "#" (so a solution such as "# 678" can be written).
using Block = QList<Zeile>;
QList<Block> bloecke(const QStringList& zeilen);

enum class Uebung { Texlauf, Zeichora, Normelo };
inline constexpr Uebung kAlleUebungen[] = {Uebung::Texlauf, Uebung::Zeichora, Uebung::Normelo};

// "Texlauf.txt" …
QString dateiname(Uebung uebung);
// What the file holds, for a teacher: "Texte", "Aufgaben".
QString inhaltName(Uebung uebung);

// Something the check found, with the file line it is on (0: the file as a whole).
struct Befund {
    int zeile = 0;
    QString text;
};

// A file read and checked.
struct Aufgabendatei {
    // Texlauf: the text shown and typed, no hint. Zeichora: the line typed, shown as it is, and its
    // hint. Normelo: the shown phrase, the solution typed, and the rule as the hint.
    QList<guided_input::Aufgabe> aufgaben;
    std::vector<Befund> probleme; // the exercise does not take the file while there is one
    std::vector<Befund> hinweise; // worth knowing, but the exercise runs
    bool brauchbar() const { return probleme.empty() && !aufgaben.isEmpty(); }
};

Aufgabendatei lesen(Uebung uebung, const QStringList& zeilen);
// From the bytes of a file: UTF-8 (with or without byte-order mark) or Windows-1252, CR LF, CR or LF.
Aufgabendatei bytesLesen(Uebung uebung, const QByteArray& bytes);
// From disk; a file that is missing, cannot be read or is too large is a problem on line 0.
Aufgabendatei dateiLesen(Uebung uebung, const QString& pfad);

// Texlauf's display holds five lines of a text.
inline constexpr int kTexlaufAnzeigeZeilen = 5;
// How many lines a text takes in Texlauf's display (an estimate from the widths of the display font's
// characters; a text of five lines here is shown whole, at most one pixel smaller than the normal size).
int texlaufAnzeigeZeilen(const QString& text);

// What an exercise takes at its start: the first usable file of the places, in their order.
struct Geladen {
    QList<guided_input::Aufgabe> aufgaben; // empty when no place holds a usable file
    QString pfad;
    bool ersatz = false; // an earlier place held a file that could not be used
};
Geladen laden(Uebung uebung, const std::vector<pultino::DateiOrt>& orte);
Geladen laden(Uebung uebung, const QString& programmOrdner);

// The one sentence a learner is told when the exercise took other texts than the first file's, and
// when it found none at all; the details are the checker's.
QString ersatzSatz(Uebung uebung);
QString nichtsGefundenSatz(Uebung uebung);

} // namespace lehrstoff
