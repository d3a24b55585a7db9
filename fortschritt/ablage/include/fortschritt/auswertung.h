#pragma once

#include <pultino/core/ergebnis.h>

#include <QDate>
#include <QList>
#include <QString>

namespace fortschritt {

// What the results say, in words and numbers, for the progress window and the teacher's command.

// A few sentences, one per program with results: how much was done and how the latest compares.
// `jetzt` is the moment the summary is for ("vor einer Woche" counts back from it).
QString zusammenfassung(const QList<pultino::Ergebnis>& ergebnisse, const QDateTime& jetzt);

// The CSV the teacher takes away: UTF-8, ";" between fields, one header line, one line per result. Every
// text field is quoted, and one that begins with =, +, -, @, a tab or a carriage return is guarded with a
// leading apostrophe, so a spreadsheet shows it as text and never runs it as a formula. Decimals take a
// comma, as German spreadsheets read them.
QString csvKopfzeile();
QString csv(const QList<pultino::Ergebnis>& ergebnisse);

// How often one expected character was typed right and wrong, from the counts of all results
// (Ergebnisablage::zeichenSummen).
struct Tastenbilanz {
    QString zeichen;
    int richtig = 0;
    int falsch = 0;
    double fehleranteil() const { return richtig + falsch ? double(falsch) / (richtig + falsch) : 0; }
};
QList<Tastenbilanz> tastenbilanz(const QList<pultino::Zeichenzaehlung>& zeichen);

// One character typed in place of another, and how often.
struct Verwechslung {
    QString erwartet;
    QString getippt;
    int anzahl = 0;
};
// The most frequent first; equal counts in the order of the characters.
QList<Verwechslung> haeufigsteVerwechslungen(const QList<pultino::Zeichenzaehlung>& zeichen, int hoechstens = 5);
// "statt „z“ oft „y“ (4-mal)"; a space is named as "Leerzeichen".
QString verwechslungText(const Verwechslung& v);
QString zeichenName(const QString& zeichen);

// Per day, the share of a program's items that were right at the first try.
struct Tagesanteil {
    QDate tag;
    int aufgaben = 0;
    int ersterVersuch = 0;
    double anteil() const { return aufgaben ? double(ersterVersuch) / aufgaben : 0; }
};
QList<Tagesanteil> ersterVersuchJeTag(const QList<pultino::Ergebnis>& ergebnisse, const QString& programm);

// A number as German text: a decimal comma, at most `stellen` places, no trailing zeros.
QString zahlText(double wert, int stellen = 1);

} // namespace fortschritt
