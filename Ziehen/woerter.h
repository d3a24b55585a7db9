#pragma once

// The word file of the drag exercise: four settings, then the words sorted by length, up to a line
// that holds "#" alone. Everything here works on the file's lines, without a window.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace ziehen {

// The four settings of the first four lines, with the values a missing line leaves.
struct Einstellungen {
    std::int16_t worte_je_level = 5;
    std::int16_t fangweite = 100;
    std::int16_t runden_je_level = 3;
    std::int16_t level_anzahl = 7;
};

// A word has one tile per character, and there are 13 tiles.
inline constexpr int kMaxWortlaenge = 13;

// The characters of a text as the exercise counts them: one per code point, so a letter outside the
// basic plane is one tile, not two halves.
QStringList zeichenVon(const QString& text);
int zeichenzahl(const QString& text);

// The word table: levels 1..levelAnzahl by entries 1..worteJeLevel. Every entry is empty until a word
// is filed there. Only filed entries take memory, so large settings with a short list stay small.
class WortTabelle {
public:
    WortTabelle() = default;
    WortTabelle(int levelAnzahl, int worteJeLevel);

    int levelAnzahl() const { return levelAnzahl_; }
    int worteJeLevel() const { return worteJeLevel_; }

    // The word at (level, eintrag); an empty text for an empty entry or a place outside the table.
    QString wort(int level, int eintrag) const;
    // The file line the word there came from; 0 for an empty entry.
    int zeile(int level, int eintrag) const;
    // How many entries of a level hold a word (an empty line filed there counts as one).
    int belegt(int level) const;

    // Files a word; the place must lie inside the table.
    void ablegen(int level, int eintrag, const QString& wort, int zeile);

private:
    struct Eintrag {
        QString wort;
        int zeile = 0;
    };
    const Eintrag* finde(int level, int eintrag) const;

    int levelAnzahl_ = 0;
    int worteJeLevel_ = 0;
    std::map<int, std::vector<Eintrag>> levels_; // entry k at index k - 1, grown only as far as filed
};

// Something the reader found, with the file line it is on (0: the file as a whole).
struct Befund {
    int zeile = 0;
    QString text;
};

enum class Lesemodus {
    // As the program loads: the first failure ends the reading.
    Abbrechen,
    // For the checker: go on after a failure, as if the failing line were not there and a failing
    // setting had its default, so that one run finds every failure.
    AlleFehler,
};

struct Leseergebnis {
    Einstellungen einstellungen;
    WortTabelle woerter;
    std::vector<Befund> fehler; // the file loads only when this is empty
    // Words that overwrote the last entry of a full level (no failure). Only the checker's mode notes
    // them, and only the first kMaxErsetzt; ersetztAnzahl counts them all.
    static constexpr int kMaxErsetzt = 100;
    std::vector<Befund> ersetzt;
    int ersetztAnzahl = 0;
    int endeZeile = 0; // the line of "#", or 0 when the list runs to the end of the file

    bool geladen() const { return fehler.empty(); }
};

// Reads the settings and the word table from the lines of a word file.
Leseergebnis woerter_lesen(const QStringList& zeilen, Lesemodus modus = Lesemodus::Abbrechen);

// Reads a word file from disk (CR LF, CR or LF; UTF-8 or Windows-1252). A file that is missing or
// cannot be read gives a failure on line 0.
Leseergebnis woerterDateiLesen(const QString& pfad, Lesemodus modus = Lesemodus::Abbrechen);

// The message the program shows when its word file does not load: the file, the line and the reason.
QString ladefehlerMeldung(const QString& pfad, const Befund& fehler);

// A line's text for a message: quoted, shortened when long.
QString zitat(const QString& text);

} // namespace ziehen
