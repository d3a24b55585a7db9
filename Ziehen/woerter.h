#pragma once

// The word file of the drag exercise: four settings, then the words sorted by length, up to a line
// that holds "#" alone. Everything here works on the file's lines, without a window.

#include <pultino/core/dateiorte.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace ziehen {

// The four settings, named in the order of the file's first four lines: setting n stands on line n + 1.
enum class Einstellung { WorteJeLevel, Fangweite, RundenJeLevel, LevelAnzahl };
inline constexpr int kEinstellungsanzahl = 4;
// The file line that holds a setting.
constexpr int zeileDer(Einstellung einstellung)
{
    return int(einstellung) + 1;
}

// The values of the four settings; a value stays as given here when the file ends before its line.
struct Einstellungen {
    std::int16_t worteJeLevel = 5;
    std::int16_t fangweite = 100;
    std::int16_t rundenJeLevel = 3;
    std::int16_t levelAnzahl = 7;
};

// A word has one tile per character, and there are 13 tiles.
inline constexpr int kMaxWortlaenge = 13;
// Level L holds the words of L + 6 characters, so tile sizes exist for levels 1 to 7 only.
inline constexpr int kHoechstesLevel = kMaxWortlaenge - 6;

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
    // For the checker: go on after a failure, as if the failing line were not there, so that one run
    // finds every failure. A refused setting is marked as such; nothing that depends on it is judged.
    AlleFehler,
};

struct Leseergebnis {
    Einstellungen einstellungen;
    // Settings the checker's mode refused: their values above are the defaults, which the file does
    // not say, so nothing may be concluded from them.
    std::set<Einstellung> verworfen;
    WortTabelle woerter;
    std::vector<Befund> fehler; // the file loads only when this is empty
    // Found in the checker's mode only: what loads but is not what the teacher meant (a word with a
    // space at its end, a number where a word is expected), each at its own line; and what is worth
    // knowing (words after the "#" line).
    std::vector<Befund> befunde;
    std::vector<Befund> hinweise;
    // The checker found a settings line without a number and judged no setting (see befunde above).
    bool einstellungenVerschoben = false;
    // How many of befunde still let the exercise play to its end (a space at a word's end).
    int abweichungen = 0;
    // False when the file could not be read or decoded; fehler then holds that one reason.
    bool inhaltGelesen = true;
    // Words that overwrote the last entry of a full level (no failure). Only the checker's mode notes
    // them, and only the first kMaxErsetzt; ersetztAnzahl counts them all, up to ersetztBisZeile.
    static constexpr int kMaxErsetzt = 100;
    std::vector<Befund> ersetzt;
    int ersetztAnzahl = 0;
    int ersetztBisZeile = 0;

    bool geladen() const { return fehler.empty(); }
    bool gilt(Einstellung einstellung) const { return !verworfen.contains(einstellung); }
    bool tabelleGilt() const { return gilt(Einstellung::WorteJeLevel) && gilt(Einstellung::LevelAnzahl); }
};

// Reads the settings and the word table from the lines of a word file.
Leseergebnis woerterLesen(const QStringList& zeilen, Lesemodus modus = Lesemodus::Abbrechen);

// Reads a word file from its bytes (CR LF, CR or LF; UTF-8 or Windows-1252). Bytes that do not read
// as their author meant them (see pultino::decodeTextChecked) fail on the line where that shows.
Leseergebnis woerterBytesLesen(const QByteArray& bytes, Lesemodus modus = Lesemodus::Abbrechen);

// The same from disk. A file that is missing, cannot be read or is too large fails on line 0.
Leseergebnis woerterDateiLesen(const QString& pfad, Lesemodus modus = Lesemodus::Abbrechen);

// A place where Ziehen looks for its word list, and whose list would lie there.
using WoerterOrt = pultino::DateiOrt;

// Where Ziehen looks for its word list, in this order: the user's own list, a list beside the programs,
// the system's, then the sample the suite brings. The sample's folders are given relative to the
// programs' folder (an installed suite's <prefix>/etc/xdg/pultino, the build folder's etc/xdg/pultino)
// and are listed only where that folder exists. A place that comes twice is listed once, first.
std::vector<WoerterOrt> woerterOrte(const QString& programmOrdner,
                                    const QStringList& beispielOrdner = pultino::mitgelieferteBeispielOrdner());
// The first of those places that holds the file; an empty text when none does.
QString woerterDatei(const std::vector<WoerterOrt>& orte);
// What a place is, for a teacher: "Ihre eigene Liste" …
QString beschreibung(WoerterOrt::Art art);

// The message the program shows when its word file does not load: the file, the line and the reason.
QString ladefehlerMeldung(const QString& pfad, const Befund& fehler);
// The message when no place holds a word file: every place looked at, in order.
QString nichtGefundenMeldung(const std::vector<WoerterOrt>& orte);

// A line's text for a message: quoted, shortened when long; control characters such as a tab show as
// their symbols (␉), so they can be seen.
QString zitat(const QString& text);

} // namespace ziehen
