#include "ziehen_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ziehen {

namespace {

// Before the first word the tiles stand in a row at kStartOben, the slots in theirs at kZielOben, both
// from kStartLinks on, kStartSchritt apart.
constexpr float kStartLinks = 120;
constexpr float kStartSchritt = 720;
constexpr float kStartOben = 2160;

} // namespace

std::optional<LevelGeometrie> levelGeometrie(int level)
{
    if (level < 1 || level > kHoechstesLevel)
        return std::nullopt;
    return LevelGeometrie{kErsteSeite - kSeitenSchritt * (level - 1),
                          kErsterSchriftgrad - kSchriftSchritt * (level - 1)};
}

int zielLinks(int n, int seite, int i)
{
    // Whole-number division that drops the remainder, as the row is laid out.
    return (2 * kZielreiheMitte - n * seite - (n - 1) * kZielAbstand) / 2 + (i - 1) * (seite + kZielAbstand);
}

int wortnummerFuer(int worteJeLevel, double r)
{
    return int(std::floor(worteJeLevel * r)) + 1;
}

std::vector<Punkt> streuen(int n, const std::function<double()>& zahl)
{
    std::vector<Punkt> plaetze;
    plaetze.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        for (;;) {
            const double r1 = zahl();
            const double r2 = zahl();
            const Punkt neu{float(std::floor(kStreuBreite * r1) + kStreuRand),
                            float(std::floor(kStreuHoehe * r2) + kStreuRand)};
            const bool zuNah = std::any_of(plaetze.begin(), plaetze.end(), [&](const Punkt& p) {
                return std::abs(p.oben - neu.oben) < kStreuAbstandOben &&
                       std::abs(p.links - neu.links) < kStreuAbstandLinks;
            });
            if (!zuNah) {
                plaetze.push_back(neu);
                break;
            }
        }
    }
    return plaetze;
}

Punkt imSpielfeld(Punkt platz, float seite)
{
    return {std::clamp(platz.links, 0.0f, kFlaecheBreite - seite), std::clamp(platz.oben, 0.0f, kFlaecheHoehe - seite)};
}

bool Quadrat::ueberlappt(const Quadrat& anderes) const
{
    return links < anderes.links + anderes.seite && anderes.links < links + seite &&
           oben < anderes.oben + anderes.seite && anderes.oben < oben + seite;
}

std::optional<Punkt> freierPlatz(float seite, Punkt nahBei, const std::vector<Quadrat>& belegt)
{
    // Places on a grid of a few pixels are close enough to the nearest free one.
    constexpr float kRaster = 30;
    const auto suche = [&](float links, float oben, float rechts, float unten) -> std::optional<Punkt> {
        std::optional<Punkt> bester;
        float besterAbstand = 0;
        for (float y = oben; y + seite <= unten; y += kRaster) {
            for (float x = links; x + seite <= rechts; x += kRaster) {
                const Quadrat hier{x, y, seite};
                if (std::any_of(belegt.begin(), belegt.end(), [&](const Quadrat& q) { return hier.ueberlappt(q); }))
                    continue;
                const float abstand = (x - nahBei.links) * (x - nahBei.links) + (y - nahBei.oben) * (y - nahBei.oben);
                if (!bester || abstand < besterAbstand) {
                    bester = Punkt{x, y};
                    besterAbstand = abstand;
                }
            }
        }
        return bester;
    };
    if (auto platz = suche(kStreuRand, kStreuRand, kStreuRand + kStreuBreite + seite, kStreuRand + kStreuHoehe + seite))
        return platz;
    return suche(0, 0, kFlaecheBreite, kFlaecheHoehe);
}

int passendesZiel(const Buchstabenquadrat& kachel, const std::array<Buchstabenquadrat, kLaengstesWort>& ziele,
                  const QStringList& buchstaben, const std::array<bool, kLaengstesWort>& belegt, int n, int fangweite)
{
    for (int i = 1; i <= std::min(n, kLaengstesWort); ++i) {
        const Buchstabenquadrat& ziel = ziele[std::size_t(i - 1)];
        // A slot that holds a tile takes no other, so a word with repeated letters can always be finished.
        if (belegt[std::size_t(i - 1)])
            continue;
        if (std::abs(kachel.links - ziel.links) < fangweite && std::abs(kachel.oben - ziel.oben) < fangweite &&
            i <= buchstaben.size() && buchstaben[i - 1] == kachel.text)
            return i;
    }
    return 0;
}

ZiehenUebung::ZiehenUebung(const Einstellungen& einstellungen, WortTabelle woerter, pultino::Aussenwelt welt)
    : einstellungen_(einstellungen)
    , woerter_(std::move(woerter))
    , welt_(pultino::gepruefteAussenwelt(std::move(welt), "Ziehen",
                                         {.meldung = true, .beenden = true, .zufall = true, .zufallNeuSaeen = true}))
{
    // The places the controls have before the first word puts them up.
    for (int i = 1; i <= kLaengstesWort; ++i) {
        const float links = float(kStartLinks + (i - 1) * kStartSchritt);
        kachel_(i) = Buchstabenquadrat{links, kStartOben, kErsteSeite, kErsterSchriftgrad, QString(), false, true};
        ziel_(i) = Buchstabenquadrat{links, float(kZielOben), kErsteSeite, kErsterSchriftgrad, QString(), false, true};
    }
    // Tiles lie above the slots.
    for (int i = 1; i <= kLaengstesWort; ++i)
        stapel_.push_back({Ebene::Ziel, i});
    for (int i = 1; i <= kLaengstesWort; ++i)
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
    // Only entries that hold a word are drawn: an empty one would leave the learner at a board without
    // tiles. With every entry filled this is the plain draw of one entry among all.
    std::vector<int> mitWort;
    for (int eintrag = 1; eintrag <= einstellungen_.worteJeLevel; ++eintrag)
        if (!woerter_.wort(level_, eintrag).isEmpty())
            mitWort.push_back(eintrag);
    if (mitWort.empty()) {
        beenden(keinWortMeldung(level_));
        return;
    }
    welt_.zufallNeuSaeen();
    wortAnfang_ = welt_.uhr ? welt_.uhr() : 0;
    losgelassen_ = 0;
    wortnummer_ = mitWort[std::size_t(wortnummerFuer(int(mitWort.size()), welt_.zufall()) - 1)];
    wort_ = woerter_.wort(level_, wortnummer_);
    buchstaben_ = zeichenVon(wort_);
    // Loading refuses longer words; the bound only keeps the arrays safe.
    wortlaenge_ = std::min(int(buchstaben_.size()), kLaengstesWort);

    const std::optional<LevelGeometrie> geometrie = levelGeometrie(level_);
    for (int i = 1; i <= wortlaenge_; ++i) {
        Buchstabenquadrat& kachel = kachel_(i);
        Buchstabenquadrat& ziel = ziel_(i);
        kachel.sichtbar = true;
        kachel.aktiv = true;
        kachel.text = buchstaben_[i - 1];
        ziel.sichtbar = true;
        // Above level 7 tiles and slots keep the size and places of the word before.
        if (geometrie) {
            ziel.seite = float(geometrie->seite);
            kachel.seite = float(geometrie->seite);
            kachel.schriftgrad = geometrie->schriftgrad;
            ziel.links = float(zielLinks(wortlaenge_, geometrie->seite, i));
        }
        nachHinten({Ebene::Ziel, i});
    }
    for (int i = wortlaenge_ + 1; i <= kLaengstesWort; ++i) {
        kachel_(i).sichtbar = false;
        kachel_(i).aktiv = true;
        ziel_(i).sichtbar = false;
    }
    kachelnStreuen();
    belegt_.fill(false);
}

void ZiehenUebung::kachelnStreuen()
{
    welt_.zufallNeuSaeen();
    const std::vector<Punkt> plaetze = streuen(wortlaenge_, welt_.zufall);
    for (int i = 1; i <= wortlaenge_; ++i) {
        kachel_(i).links = plaetze[std::size_t(i - 1)].links;
        kachel_(i).oben = plaetze[std::size_t(i - 1)].oben;
    }
}

bool ZiehenUebung::nimmtMaus(int index) const
{
    // Hidden and disabled tiles raise no mouse events.
    return !beendet_ && index >= 1 && index <= kLaengstesWort && kachel(index).sichtbar && kachel(index).aktiv;
}

void ZiehenUebung::kachelBewegt(int index, int tasten, float x, float y)
{
    if (!nimmtMaus(index))
        return;
    Buchstabenquadrat& k = kachel_(index);
    nachVorn({Ebene::Kachel, index});
    if (tasten == kLinks) {
        // The centre of the tile jumps to the pointer.
        k.links = (k.links + x) - k.seite / 2;
        k.oben = (k.oben + y) - k.seite / 2;
    }
    const int i = passendesZiel(k, ziele_, buchstaben_, belegt_, wortlaenge_, einstellungen_.fangweite);
    if (tasten != 0 || i == 0)
        return;
    belegt_[std::size_t(i - 1)] = true;
    k.links = ziel(i).links;
    k.oben = ziel(i).oben;
    k.aktiv = false;
    loseKachelnBeiseite(i, index);
    // A placed tile takes no more mouse events, and the window hands them to what lies beneath it
    // rather than to a loose tile it covers: it goes under every loose tile, so none is buried.
    unterLoseKacheln({Ebene::Kachel, index});
    wortAuswerten();
}

void ZiehenUebung::kachelLosgelassen(int index)
{
    if (!nimmtMaus(index))
        return;
    ++losgelassen_;
    Buchstabenquadrat& k = kachel_(index);
    const Punkt platz = imSpielfeld({k.links, k.oben}, k.seite);
    k.links = platz.links;
    k.oben = platz.oben;
}

void ZiehenUebung::loseKachelnBeiseite(int ziel, int gelegt)
{
    // A loose tile lying on the slot would hide the letter just placed: it moves to the nearest free place,
    // where it can still be taken, and covers no other tile and no slot there.
    const Quadrat slot = this->ziel(ziel).quadrat();
    for (int j = 1; j <= kLaengstesWort; ++j) {
        Buchstabenquadrat& lose = kachel_(j);
        if (j == gelegt || !lose.sichtbar || !lose.aktiv || !lose.quadrat().ueberlappt(slot))
            continue;
        std::vector<Quadrat> belegt;
        for (int m = 1; m <= kLaengstesWort; ++m) {
            if (m != j && kachel(m).sichtbar)
                belegt.push_back(kachel(m).quadrat());
            if (this->ziel(m).sichtbar)
                belegt.push_back(this->ziel(m).quadrat());
        }
        const Punkt platz = freierPlatz(lose.seite, {lose.links, lose.oben}, belegt)
                                .value_or(imSpielfeld({slot.links, slot.oben - lose.seite - kZielAbstand}, lose.seite));
        lose.links = platz.links;
        lose.oben = platz.oben;
    }
}

void ZiehenUebung::wortAuswerten()
{
    for (int i = 1; i <= wortlaenge_; ++i)
        if (!belegt(i))
            return;
    if (welt_.ergebnis) {
        pultino::Ergebnis wort{.aufgabe = wort_, .fehler = std::max(0, losgelassen_ - wortlaenge_), .stufe = level_};
        if (welt_.uhr)
            wort.dauer = welt_.uhr() - wortAnfang_;
        welt_.ergebnis(wort);
    }
    if (runde_ != einstellungen_.rundenJeLevel) {
        ++runde_;
        neuesWort();
        return;
    }
    runde_ = 1;
    ++level_;
    if (level_ > einstellungen_.levelAnzahl) {
        beenden(schlussMeldung());
        return;
    }
    welt_.meldung(levelMeldung(), QString());
    neuesWort();
}

void ZiehenUebung::beenden(const QString& meldung)
{
    welt_.meldung(meldung, QString());
    for (int i = 1; i <= kLaengstesWort; ++i) {
        kachel_(i).sichtbar = false;
        ziel_(i).sichtbar = false;
    }
    trennlinieSichtbar_ = false;
    wort_.clear();
    buchstaben_.clear();
    wortlaenge_ = 0;
    beendet_ = true;
    welt_.beenden();
}

QString ZiehenUebung::keinWortMeldung(int level)
{
    return QStringLiteral("Für Level %1 steht in der Wortliste kein Wort, deshalb endet die Übung hier.").arg(level);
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
