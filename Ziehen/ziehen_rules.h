#pragma once

// The rules of the drag exercise, without a window: which word comes, where tiles and slots lie, when a
// tile snaps into its slot, and how words and levels follow each other. Positions are in twips.

#include "woerter.h"
#include <pultino/core/aussenwelt.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace ziehen {

// The longest word: as many tiles and as many slots are on the window.
inline constexpr int kLaengstesWort = 13;
inline constexpr int kZielOben = 4800;   // the slot row
inline constexpr int kZielAbstand = 120; // gap between neighbouring slots
// The slot row is centred on this left edge, whatever the length of the word.
inline constexpr int kZielreiheMitte = 4800;
// The playing area: the window's client area below the menu bar.
inline constexpr float kFlaecheBreite = 9480;
inline constexpr float kFlaecheHoehe = 6510;

// Tiles and slots are squares; at level 1 they are kErsteSeite twips with letters of kErsterSchriftgrad
// points, and every level makes them kSeitenSchritt twips and kSchriftSchritt points smaller.
inline constexpr int kErsteSeite = 615;
inline constexpr int kSeitenSchritt = 50;
inline constexpr int kErsterSchriftgrad = 24;
inline constexpr int kSchriftSchritt = 2;

// The scatter area above the separator line: a tile's left edge is drawn from kStreuRand to
// kStreuRand + kStreuBreite − 1, its top edge from kStreuRand to kStreuRand + kStreuHoehe − 1, so that even
// a tile of the first level ends above the line and inside the window.
inline constexpr int kStreuRand = 100;
inline constexpr int kStreuBreite = 8700;
inline constexpr int kStreuHoehe = 3300;
// Two scattered tiles are at least this far apart vertically or horizontally.
inline constexpr int kStreuAbstandOben = 1300;
inline constexpr int kStreuAbstandLinks = 650;

// Mouse buttons as a bit set.
enum Maustaste : int { kLinks = 1, kRechts = 2, kMitte = 4 };

// Size of tiles and slots (twips) and of their letters (points) for levels 1 to 7.
struct LevelGeometrie {
    int seite;
    int schriftgrad;
};
std::optional<LevelGeometrie> levelGeometrie(int level);

// Left of slot i (1..n) in a centred row of n slots of the given side.
int zielLinks(int n, int seite, int i);

// The entry drawn for r: 1 to worteJeLevel, every entry equally likely.
int wortnummerFuer(int worteJeLevel, double r);

// Scatters n tiles over the scatter area: every two tiles at least kStreuAbstandOben twips apart
// vertically or kStreuAbstandLinks horizontally. Each place takes two draws (links, then oben); a place too
// close to an earlier tile is drawn again.
struct Punkt {
    float links;
    float oben;
};
std::vector<Punkt> streuen(int n, const std::function<double()>& zahl);

// Where a tile of the given side that was let go at `platz` comes to rest: moved only as far as needed to
// lie wholly inside the playing area, so that its letter can be read and it can always be taken again.
Punkt imSpielfeld(Punkt platz, float seite);

// A square of the playing area in twips: where a tile or a slot lies.
struct Quadrat {
    float links;
    float oben;
    float seite;
    // True when the two share more than an edge.
    bool ueberlappt(const Quadrat& anderes) const;
};

// The free place nearest to `nahBei` for a tile of the given side: wholly inside the playing area and
// overlapping none of `belegt`. The scatter area is searched first, so a tile put aside lies with the
// loose ones; then the whole playing area. Nothing when there is no room anywhere.
std::optional<Punkt> freierPlatz(float seite, Punkt nahBei, const std::vector<Quadrat>& belegt);

// A tile or a slot as the rules see it: a square on the board for one letter (a tile carries it, a slot
// is where it belongs).
struct Buchstabenquadrat {
    float links = 0;
    float oben = 0;
    float seite = kErsteSeite;
    int schriftgrad = kErsterSchriftgrad;
    QString text;
    bool sichtbar = false;
    bool aktiv = true;

    Quadrat quadrat() const { return {links, oben, seite}; }
};

// The first slot 1..n whose top-left corner lies less than fangweite from the tile's on both axes,
// whose letter (character i of the word) equals the tile's and that holds no tile yet; 0 when none.
int passendesZiel(const Buchstabenquadrat& kachel, const std::array<Buchstabenquadrat, kLaengstesWort>& ziele,
                  const QStringList& buchstaben, const std::array<bool, kLaengstesWort>& belegt, int n, int fangweite);

// One element of the stacking order of tiles and slots.
struct Ebene {
    enum Art { Kachel, Ziel } art;
    int index; // 1..13
    bool operator==(const Ebene&) const = default;
};

// The drag exercise: the current word, its tiles and slots, and the level and round counters. From the
// world outside it takes the message box, the end of the program and the random generator.
class ZiehenUebung {
public:
    ZiehenUebung(const Einstellungen& einstellungen, WortTabelle woerter, pultino::Aussenwelt welt);

    // The end of loading: the separator line shows, level and round start at 1, the first word comes.
    void laden();
    // The pointer moved over tile index (1..13) with the buttons held (bit set) at x, y twips inside it.
    void kachelBewegt(int index, int tasten, float x, float y);
    // A mouse button was let go over tile index: a tile dragged out of the playing area comes back far
    // enough to lie wholly inside it. It snaps only at the next movement with no button held.
    void kachelLosgelassen(int index);

    const Einstellungen& einstellungen() const { return einstellungen_; }
    const WortTabelle& woerter() const { return woerter_; }
    const Buchstabenquadrat& kachel(int i) const { return kacheln_[std::size_t(i - 1)]; }
    const Buchstabenquadrat& ziel(int i) const { return ziele_[std::size_t(i - 1)]; }
    bool belegt(int i) const { return belegt_[std::size_t(i - 1)]; }
    QString wort() const { return wort_; } // the caption of the word label
    int wortlaenge() const { return wortlaenge_; }
    int wortnummer() const { return wortnummer_; }
    int level() const { return level_; }
    int runde() const { return runde_; }
    bool trennlinieSichtbar() const { return trennlinieSichtbar_; }
    bool beendet() const { return beendet_; }
    // Tiles and slots from the back to the front.
    const std::vector<Ebene>& stapel() const { return stapel_; }

    // The text of the level message: two lines with an empty line between them.
    static QString levelMeldung();
    static QString schlussMeldung();
    // When a level has no word to draw: the exercise says so and ends.
    static QString keinWortMeldung(int level);

private:
    // Puts up a new word of the current level.
    void neuesWort();
    // Scatters the tiles of the current word.
    void kachelnStreuen();
    // After each placement: the next word, the next level or the end.
    void wortAuswerten();
    // Says the message, clears the board and ends the exercise.
    void beenden(const QString& meldung);

    Buchstabenquadrat& kachel_(int i) { return kacheln_[std::size_t(i - 1)]; }
    Buchstabenquadrat& ziel_(int i) { return ziele_[std::size_t(i - 1)]; }
    bool nimmtMaus(int index) const;
    void nachVorn(Ebene ebene);
    void nachHinten(Ebene ebene);
    void unterLoseKacheln(Ebene ebene);
    void loseKachelnBeiseite(int ziel, int gelegt);

    Einstellungen einstellungen_;
    WortTabelle woerter_;
    pultino::Aussenwelt welt_;

    std::array<Buchstabenquadrat, kLaengstesWort> kacheln_;
    std::array<Buchstabenquadrat, kLaengstesWort> ziele_;
    std::array<bool, kLaengstesWort> belegt_{};
    std::vector<Ebene> stapel_;
    QString wort_;
    QStringList buchstaben_;
    int wortlaenge_ = 0;
    int wortnummer_ = 0;
    int level_ = 1;
    int runde_ = 1;
    bool trennlinieSichtbar_ = false;
    bool beendet_ = false;
    // The word kept for the learner's progress: its time, and the tiles let go that did not land in
    // their slot (every placed tile was let go once).
    double wortAnfang_ = 0;
    int losgelassen_ = 0;
};

} // namespace ziehen
