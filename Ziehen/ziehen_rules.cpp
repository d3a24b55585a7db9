#include "ziehen_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ziehen {

std::optional<LevelGeometrie> levelGeometrie(int level)
{
    if (level < 1 || level > kHoechstesLevel)
        return std::nullopt;
    return LevelGeometrie{665 - 50 * level, 26 - 2 * level};
}

int zielLeft(int n, int seite, int i)
{
    // Whole-number division that drops the remainder, as the row was laid out.
    return (9600 - n * seite - (n - 1) * kZielAbstand) / 2 + (i - 1) * (seite + kZielAbstand);
}

int wortnummerFuer(int worteJeLevel, double r)
{
    return int(std::floor(worteJeLevel * r)) + 1;
}

std::vector<Platz> streuen(int n, const std::function<double()>& zahl)
{
    std::vector<Platz> plaetze;
    plaetze.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        for (;;) {
            const double r1 = zahl();
            const double r2 = zahl();
            const Platz neu{float(std::floor(8700 * r1) + 100), float(std::floor(3300 * r2) + 100)};
            const bool zuNah = std::any_of(plaetze.begin(), plaetze.end(), [&](const Platz& p) {
                return std::abs(p.top - neu.top) < 1300 && std::abs(p.left - neu.left) < 650;
            });
            if (!zuNah) {
                plaetze.push_back(neu);
                break;
            }
        }
    }
    return plaetze;
}

Platz imSpielfeld(Platz platz, float seite)
{
    const float halb = seite / 2;
    return {std::clamp(platz.left, -halb, kFlaecheBreite - halb), std::clamp(platz.top, -halb, kFlaecheHoehe - halb)};
}

int passendesZiel(const Feld& kachel, const std::array<Feld, kFelder>& ziele, const QStringList& buchstaben,
                  const std::array<bool, kFelder>& belegt, int n, int fangweite)
{
    for (int i = 1; i <= std::min(n, kFelder); ++i) {
        const Feld& ziel = ziele[std::size_t(i - 1)];
        // A slot that holds a tile takes no other, so a word with repeated letters can always be finished.
        if (belegt[std::size_t(i - 1)])
            continue;
        if (std::abs(kachel.left - ziel.left) < fangweite && std::abs(kachel.top - ziel.top) < fangweite &&
            i <= buchstaben.size() && buchstaben[i - 1] == kachel.text)
            return i;
    }
    return 0;
}

ZiehenUebung::ZiehenUebung(const Einstellungen& einstellungen, WortTabelle woerter, pultino::Aussenwelt welt)
    : einstellungen_(einstellungen)
    , woerter_(std::move(woerter))
    , welt_(std::move(welt))
{
    // The places the controls have before the first word puts them up.
    for (int i = 1; i <= kFelder; ++i) {
        const float left = float(120 + (i - 1) * 720);
        kachel_(i) = Feld{left, 2160, 615, 24, QString(), false, true};
        ziel_(i) = Feld{left, float(kZielTop), 615, 24, QString(), false, true};
    }
    // Tiles lie above the slots.
    for (int i = 1; i <= kFelder; ++i)
        stapel_.push_back({Ebene::Ziel, i});
    for (int i = 1; i <= kFelder; ++i)
        stapel_.push_back({Ebene::Kachel, i});
}

void ZiehenUebung::laden()
{
    trennlinieSichtbar_ = true;
    level_ = 1;
    runde_ = 1;
    neuesWort();
}

void ZiehenUebung::neuesWort()
{
    welt_.zufallNeuSaeen();
    wortnummer_ = wortnummerFuer(einstellungen_.worteJeLevel, welt_.zufall());
    wort_ = woerter_.wort(level_, wortnummer_);
    buchstaben_ = zeichenVon(wort_);
    // Loading refuses longer words; the bound only keeps the arrays safe.
    wortlaenge_ = std::min(int(buchstaben_.size()), kFelder);

    const std::optional<LevelGeometrie> geometrie = levelGeometrie(level_);
    for (int i = 1; i <= wortlaenge_; ++i) {
        Feld& kachel = kachel_(i);
        Feld& ziel = ziel_(i);
        kachel.sichtbar = true;
        kachel.enabled = true;
        kachel.text = buchstaben_[i - 1];
        ziel.sichtbar = true;
        // Above level 7 tiles and slots keep the size and places of the word before.
        if (geometrie) {
            ziel.seite = float(geometrie->seite);
            kachel.seite = float(geometrie->seite);
            kachel.schriftgrad = geometrie->schriftgrad;
            ziel.left = float(zielLeft(wortlaenge_, geometrie->seite, i));
        }
        nachHinten({Ebene::Ziel, i});
    }
    for (int i = wortlaenge_ + 1; i <= kFelder; ++i) {
        kachel_(i).sichtbar = false;
        kachel_(i).enabled = true;
        ziel_(i).sichtbar = false;
    }
    kachelnStreuen();
    belegt_.fill(false);
}

void ZiehenUebung::kachelnStreuen()
{
    welt_.zufallNeuSaeen();
    const std::vector<Platz> plaetze = streuen(wortlaenge_, welt_.zufall);
    for (int i = 1; i <= wortlaenge_; ++i) {
        kachel_(i).left = plaetze[std::size_t(i - 1)].left;
        kachel_(i).top = plaetze[std::size_t(i - 1)].top;
    }
}

bool ZiehenUebung::nimmtMaus(int index) const
{
    // Hidden and disabled tiles raise no mouse events.
    return !beendet_ && index >= 1 && index <= kFelder && kachel(index).sichtbar && kachel(index).enabled;
}

void ZiehenUebung::kachelBewegt(int index, int tasten, float x, float y)
{
    if (!nimmtMaus(index))
        return;
    Feld& k = kachel_(index);
    nachVorn({Ebene::Kachel, index});
    if (tasten == kLinks) {
        // The centre of the tile jumps to the pointer.
        k.left = (k.left + x) - k.seite / 2;
        k.top = (k.top + y) - k.seite / 2;
    }
    const int i = passendesZiel(k, ziele_, buchstaben_, belegt_, wortlaenge_, einstellungen_.fangweite);
    if (tasten != 0 || i == 0)
        return;
    belegt_[std::size_t(i - 1)] = true;
    k.left = ziel(i).left;
    k.top = ziel(i).top;
    k.enabled = false;
    // A placed tile takes no more mouse events, and the window hands them to what lies beneath it
    // rather than to a loose tile it covers: it goes under every loose tile, so none is buried.
    unterLoseKacheln({Ebene::Kachel, index});
    wortAuswerten();
}

void ZiehenUebung::kachelLosgelassen(int index)
{
    if (!nimmtMaus(index))
        return;
    Feld& k = kachel_(index);
    const Platz platz = imSpielfeld({k.left, k.top}, k.seite);
    k.left = platz.left;
    k.top = platz.top;
}

void ZiehenUebung::wortAuswerten()
{
    for (int i = 1; i <= wortlaenge_; ++i)
        if (!belegt(i))
            return;
    if (runde_ != einstellungen_.rundenJeLevel) {
        ++runde_;
        neuesWort();
        return;
    }
    runde_ = 1;
    ++level_;
    if (level_ > einstellungen_.levelAnzahl) {
        welt_.meldung(schlussMeldung(), QString());
        for (int i = 1; i <= wortlaenge_; ++i) {
            kachel_(i).sichtbar = false;
            ziel_(i).sichtbar = false;
        }
        trennlinieSichtbar_ = false;
        wort_.clear();
        beendet_ = true;
        welt_.beenden();
        return;
    }
    welt_.meldung(levelMeldung(), QString());
    neuesWort();
}

QString ZiehenUebung::levelMeldung()
{
    return QStringLiteral("Gut gemacht!\n\nNächstes Level!");
}

QString ZiehenUebung::schlussMeldung()
{
    return QStringLiteral("Gut gemacht!");
}

void ZiehenUebung::nachVorn(Ebene ebene)
{
    std::erase(stapel_, ebene);
    stapel_.push_back(ebene);
}

void ZiehenUebung::nachHinten(Ebene ebene)
{
    std::erase(stapel_, ebene);
    stapel_.insert(stapel_.begin(), ebene);
}

void ZiehenUebung::unterLoseKacheln(Ebene ebene)
{
    std::erase(stapel_, ebene);
    // Slots always lie beneath every tile: the tile goes right above the topmost slot.
    const auto letztesZiel =
        std::find_if(stapel_.rbegin(), stapel_.rend(), [](const Ebene& e) { return e.art == Ebene::Ziel; });
    stapel_.insert(letztesZiel.base(), ebene);
}

} // namespace ziehen
