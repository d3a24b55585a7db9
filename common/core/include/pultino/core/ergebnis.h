#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace pultino {

// How often one expected character was met by one typed character in an item: typed equal to
// expected is a right keystroke, anything else a wrong one and what came instead.
struct Zeichenzaehlung {
    QString erwartet;
    QString getippt;
    int anzahl = 0;
    bool operator==(const Zeichenzaehlung&) const = default;
};

// One finished item, text or run of an exercise, as the rules hand it to the outside world to be kept.
// The rules fill what they know; where the learner's progress is kept, the program's name and the time
// are added when the rules leave them empty.
struct Ergebnis {
    QDateTime zeitpunkt{};                    // when it ended; local time
    QString programm{};                       // the command name: "Zeichora", "Klick" …
    QString aufgabe{};                        // the item's target text, Ziehen's word, or the run
    std::optional<double> dauer{};            // seconds from its start to its end
    int fehler = 0;                           // wrong keystrokes, or misses of a mouse exercise
    std::optional<int> anschlaegeProMinute{}; // Texlauf
    std::optional<bool> loesungGezeigt{};     // Normelo
    std::optional<int> stufe{};               // Ziehen's level
    QList<Zeichenzaehlung> zeichen{};         // typing exercises: per expected character
    bool operator==(const Ergebnis&) const = default;

    // Right at the first try: no wrong keystroke or miss, and no solution looked at.
    bool ersterVersuchRichtig() const { return fehler == 0 && !loesungGezeigt.value_or(false); }
};

// Where the real outside world (plattformAussenwelt) sends results: `aufnehmen` takes each one,
// `ablegen` writes what still waits and runs before the program ends. A program's main sets it before it
// builds its window; while it is empty nothing is kept.
struct Ergebnisziel {
    std::function<void(const Ergebnis&)> aufnehmen{};
    std::function<void()> ablegen{};
};
void setErgebnisziel(Ergebnisziel ziel);
const Ergebnisziel& ergebnisziel();

} // namespace pultino
