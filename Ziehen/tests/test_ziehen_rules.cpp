#include "wort_fixtures.h"
#include "ziehen_rules.h"
#include <aussenwelt_protokoll.h>

#include <QTest>
#include <deque>

using namespace ziehen;
using namespace ziehen::testing;

namespace {

// A table whose level L holds `anzahl` words of L + 6 characters: "ABCDEFG", "BCDEFGH", ...
WortTabelle tabelle(int levelAnzahl, int anzahl)
{
    const QString abc = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    WortTabelle t(levelAnzahl, anzahl);
    for (int level = 1; level <= std::min(levelAnzahl, 7); ++level)
        for (int e = 1; e <= anzahl; ++e)
            t.ablegen(level, e, abc.mid(e - 1, level + 6), 1);
    return t;
}

struct Aufbau {
    pultino::testing::AussenweltProtokoll welt;
    std::unique_ptr<ZiehenUebung> u;

    Aufbau(Einstellungen e, WortTabelle t, std::deque<double> vorrat = {})
    {
        welt.zahlen = std::move(vorrat);
        u = std::make_unique<ZiehenUebung>(e, std::move(t), welt.aussenwelt());
        u->laden();
    }

    // The texts of the messages in their order; one with a title of its own would keep it in front.
    QStringList meldungen() const
    {
        QStringList texte;
        for (const QString& call : welt.calls)
            if (call.startsWith(QStringLiteral("meldung")))
                texte << call.mid(call.startsWith(QStringLiteral("meldung:")) ? 8 : 7);
        return texte;
    }
    qsizetype enden() const { return welt.calls.count(QStringLiteral("ende")); }
};

// Drags tile k with the left button so that its top-left corner lands at (left, top).
void ziehenNach(ZiehenUebung& u, int k, float links, float oben, int tasten = kLinks)
{
    const Buchstabenquadrat& t = u.kachel(k);
    u.kachelBewegt(k, tasten, links - t.links + t.seite / 2, oben - t.oben + t.seite / 2);
}

// The button let go over tile k, then a movement with no button held: where a tile snaps.
void loslassen(ZiehenUebung& u, int k)
{
    u.kachelLosgelassen(k);
    u.kachelBewegt(k, 0, 3, 3);
}

void ablegen(ZiehenUebung& u, int k, int ziel, float dx = 0, float dy = 0)
{
    ziehenNach(u, k, u.ziel(ziel).links + dx, u.ziel(ziel).oben + dy);
    loslassen(u, k);
}

// Places every tile of the current word onto the slot of its own place.
void wortLegen(ZiehenUebung& u)
{
    const int n = u.wortlaenge();
    for (int i = 1; i <= n; ++i)
        ablegen(u, i, i);
}

bool platziert(const ZiehenUebung& u, int k, int ziel)
{
    return u.belegt(ziel) && !u.kachel(k).aktiv && u.kachel(k).links == u.ziel(ziel).links &&
           u.kachel(k).oben == u.ziel(ziel).oben;
}

} // namespace

class ZiehenRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometrie_data();
    void geometrie();
    void zielreihen_data();
    void zielreihen();
    void wortnummer();
    void streuenHaeltAbstand();
    void streuenVerwirftZuNahePlaetze();
    void wortAufstellen();
    void fangen_data();
    void fangen();
    void falscherBuchstabeBleibtBeweglich();
    void doppelteBuchstaben();
    void tastenBeimZiehen_data();
    void tastenBeimZiehen();
    void losgelassenImSpielfeld_data();
    void losgelassenImSpielfeld();
    void gelegteKachelSchiebtLoseBeiseite();
    void freierPlatz_data();
    void freierPlatz();
    void naechstesWortFrisch();
    void ablauf_data();
    void ablauf();
    void endeRaeumtAuf();
    void einstellungenOhneEnde();
    void leereEintraegeWerdenNieGezogen();
    void levelOhneWortEndetMitEinemSatz();
    void levelUeberSiebenBehaeltGroessen();
};

void ZiehenRulesTest::geometrie_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("ersterLinks"); // for a word of level + 6 letters

    QTest::newRow("1") << 1 << 615 << 24 << 2287;
    QTest::newRow("2") << 2 << 565 << 22 << 2120;
    QTest::newRow("3") << 3 << 515 << 20 << 2002;
    QTest::newRow("4") << 4 << 465 << 18 << 1935;
    QTest::newRow("5") << 5 << 415 << 16 << 1917;
    QTest::newRow("6") << 6 << 365 << 14 << 1950;
    QTest::newRow("7") << 7 << 315 << 12 << 2032;
}

void ZiehenRulesTest::geometrie()
{
    QFETCH(int, level);
    QFETCH(int, seite);
    QFETCH(int, punkte);
    QFETCH(int, ersterLinks);

    const auto g = levelGeometrie(level);
    QVERIFY(g);
    QCOMPARE(g->seite, seite);
    QCOMPARE(g->schriftgrad, punkte);
    QCOMPARE(zielLinks(level + 6, seite, 1), ersterLinks);
    QCOMPARE(zielLinks(level + 6, seite, 2) - ersterLinks, seite + 120);
    // The row is centred on x = 4800 up to the dropped remainder.
    const int rechts = zielLinks(level + 6, seite, level + 6) + seite;
    QVERIFY(std::abs((ersterLinks + rechts) - 9600) <= 1);
}

void ZiehenRulesTest::zielreihen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("lefts");

    QTest::newRow("Level 1, 7 Buchstaben") << 1 << 7 << QList<int>{2287, 3022, 3757, 4492, 5227, 5962, 6697};
    QTest::newRow("Level 2, 7 Buchstaben") << 2 << 7 << QList<int>{2462, 3147, 3832, 4517, 5202, 5887, 6572};
    QTest::newRow("Level 7, 13 Buchstaben")
        << 7 << 13 << QList<int>{2032, 2467, 2902, 3337, 3772, 4207, 4642, 5077, 5512, 5947, 6382, 6817, 7252};
    QTest::newRow("Level 1, 13 Buchstaben")
        << 1 << 13 << QList<int>{82, 817, 1552, 2287, 3022, 3757, 4492, 5227, 5962, 6697, 7432, 8167, 8902};
    QTest::newRow("Level 6, 1 Buchstabe") << 6 << 1 << QList<int>{4617};
}

void ZiehenRulesTest::zielreihen()
{
    QFETCH(int, level);
    QFETCH(int, n);
    QFETCH(QList<int>, lefts);

    QList<int> ist;
    for (int i = 1; i <= n; ++i)
        ist.append(zielLinks(n, levelGeometrie(level)->seite, i));
    QCOMPARE(ist, lefts);
}

void ZiehenRulesTest::wortnummer()
{
    QCOMPARE(wortnummerFuer(5, 0.0), 1);
    QCOMPARE(wortnummerFuer(5, 0.19999), 1);
    QCOMPARE(wortnummerFuer(5, 0.2), 2);
    QCOMPARE(wortnummerFuer(5, 0.99999999), 5);
    QCOMPARE(wortnummerFuer(1, 0.99999999), 1);
    QCOMPARE(wortnummerFuer(30000, 0.99999999), 30000);
}

void ZiehenRulesTest::streuenHaeltAbstand()
{
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        pultino::Random zufall(seed);
        const int n = int(seed % 13) + 1;
        const std::vector<Punkt> p = streuen(n, [&] { return zufall.next(); });
        QCOMPARE(int(p.size()), n);
        for (int i = 0; i < n; ++i) {
            QVERIFY(p[i].links >= 100 && p[i].links <= 8799);
            QVERIFY(p[i].oben >= 100 && p[i].oben <= 3399);
            QCOMPARE(p[i].links, std::floor(p[i].links));
            for (int j = 0; j < i; ++j)
                QVERIFY2(std::abs(p[i].oben - p[j].oben) >= 1300 || std::abs(p[i].links - p[j].links) >= 650,
                         qPrintable(QStringLiteral("seed %1, tiles %2 and %3").arg(seed).arg(j + 1).arg(i + 1)));
        }
    }
}

void ZiehenRulesTest::streuenVerwirftZuNahePlaetze()
{
    // r for a links of exactly l, and for an oben of exactly t.
    const auto L = [](int l) { return (l - 100 + 0.5) / 8700; };
    const auto T = [](int t) { return (t - 100 + 0.5) / 3300; };
    std::deque<double> zahlen = {
        L(1000), T(1000), // tile 1
        L(1649), T(2299), // too close on both axes: drawn again
        L(1650), T(1000), // 650 apart horizontally: kept
        L(351),  T(2299), // too close to tile 1 (649 left, 1299 top): drawn again
        L(351),  T(2300), // 1300 apart vertically: kept
    };
    const std::vector<Punkt> p = streuen(3, [&] {
        const double r = zahlen.front();
        zahlen.pop_front();
        return r;
    });
    QVERIFY(zahlen.empty());
    QCOMPARE(p[0].links, 1000.0f);
    QCOMPARE(p[0].oben, 1000.0f);
    QCOMPARE(p[1].links, 1650.0f);
    QCOMPARE(p[1].oben, 1000.0f);
    QCOMPARE(p[2].links, 351.0f);
    QCOMPARE(p[2].oben, 2300.0f);
}

void ZiehenRulesTest::wortAufstellen()
{
    // 0.5 draws entry 3 of 5; the next draws scatter the tiles.
    Aufbau a(Einstellungen{}, tabelle(7, 5), {0.5});
    const ZiehenUebung& u = *a.u;
    QVERIFY(u.trennlinieSichtbar());
    QCOMPARE(u.level(), 1);
    QCOMPARE(u.runde(), 1);
    QCOMPARE(u.wortnummer(), 3);
    QCOMPARE(u.wort(), QStringLiteral("CDEFGHI"));
    QCOMPARE(u.wortlaenge(), 7);
    QCOMPARE(a.welt.neuGesaet, 2); // before the word and before the scatter
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(u.kachel(i).sichtbar, i <= 7);
        QCOMPARE(u.ziel(i).sichtbar, i <= 7);
        QVERIFY(u.kachel(i).aktiv);
        QVERIFY(!u.belegt(i));
    }
    for (int i = 1; i <= 7; ++i) {
        QCOMPARE(u.kachel(i).text, u.wort().mid(i - 1, 1));
        QCOMPARE(u.kachel(i).seite, 615.0f);
        QCOMPARE(u.kachel(i).schriftgrad, 24);
        QCOMPARE(u.ziel(i).links, float(2287 + (i - 1) * 735));
        QCOMPARE(u.ziel(i).oben, 4800.0f);
    }
    // The tiles the word does not need stay hidden in their row: the eighth at 120 + 7 · 720.
    QCOMPARE(u.kachel(8).links, 120.0f + 7 * 720);
    QCOMPARE(u.kachel(8).oben, 2160.0f);
    // Every tile lies above every slot.
    const auto& stapel = u.stapel();
    const auto ersteKachel =
        std::find_if(stapel.begin(), stapel.end(), [](const Ebene& e) { return e.art == Ebene::Kachel; });
    QVERIFY(std::all_of(ersteKachel, stapel.end(), [](const Ebene& e) { return e.art == Ebene::Kachel; }));
    QCOMPARE(int(stapel.size()), 26);
}

void ZiehenRulesTest::fangen_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("rastet");

    QTest::newRow("genau auf dem Ziel") << 0.f << 0.f << true;
    QTest::newRow("99 rechts unten") << 99.f << 99.f << true;
    QTest::newRow("99 links oben") << -99.f << -99.f << true;
    QTest::newRow("99.5 daneben") << 99.5f << 0.f << true;
    QTest::newRow("100 rechts") << 100.f << 0.f << false;
    QTest::newRow("100 links") << -100.f << 0.f << false;
    QTest::newRow("100 unten") << 0.f << 100.f << false;
    QTest::newRow("100 oben") << 0.f << -100.f << false;
}

void ZiehenRulesTest::fangen()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, rastet);

    Aufbau a(einzeln(), einWort(QStringLiteral("FENSTER")));
    ZiehenUebung& u = *a.u;
    ablegen(u, 3, 3, dx, dy);
    QCOMPARE(platziert(u, 3, 3), rastet);
    QCOMPARE(u.kachel(3).aktiv, !rastet);
    if (!rastet) {
        QCOMPARE(u.kachel(3).links, u.ziel(3).links + dx);
        QCOMPARE(u.kachel(3).oben, u.ziel(3).oben + dy);
    }
}

void ZiehenRulesTest::falscherBuchstabeBleibtBeweglich()
{
    Aufbau a(einzeln(), einWort(QStringLiteral("FENSTEr")));
    ZiehenUebung& u = *a.u;
    ablegen(u, 1, 2); // "F" onto the slot of "E"
    QVERIFY(!u.belegt(2));
    QVERIFY(u.kachel(1).aktiv);
    QCOMPARE(u.kachel(1).links, u.ziel(2).links);
    ablegen(u, 5, 7); // "T" onto the slot of "r": case counts
    QVERIFY(!u.belegt(7));
    ablegen(u, 1, 1); // taken again, it goes home
    QVERIFY(platziert(u, 1, 1));
}

void ZiehenRulesTest::doppelteBuchstaben()
{
    // "a" at places 2 and 5.
    {
        Aufbau a(einzeln(), einWort(QStringLiteral("Ballade")));
        ZiehenUebung& u = *a.u;
        ablegen(u, 2, 5);
        ablegen(u, 5, 2);
        QVERIFY(platziert(u, 2, 5));
        QVERIFY(platziert(u, 5, 2));
    }
    // A slot that holds a tile takes no second one.
    {
        Aufbau a(einzeln(), einWort(QStringLiteral("Ballade")));
        ZiehenUebung& u = *a.u;
        ablegen(u, 2, 5);
        ablegen(u, 5, 5);
        QVERIFY(u.kachel(5).aktiv);
        ablegen(u, 5, 2);
        QVERIFY(platziert(u, 5, 2));
    }
    // Two slots of the letter in reach: the lower number first, then the free one.
    {
        Einstellungen e;
        e.fangweite = 1500;
        Aufbau a(einzeln(e), einWort(QStringLiteral("Ballade")));
        ZiehenUebung& u = *a.u;
        const float mitte = (u.ziel(2).links + u.ziel(5).links) / 2;
        ziehenNach(u, 5, mitte, 4800);
        loslassen(u, 5);
        QVERIFY(platziert(u, 5, 2));
        ziehenNach(u, 2, mitte, 4800);
        loslassen(u, 2);
        QVERIFY(platziert(u, 2, 5));
    }
}

void ZiehenRulesTest::tastenBeimZiehen_data()
{
    QTest::addColumn<int>("tasten");
    QTest::addColumn<bool>("bewegt");

    QTest::newRow("links") << int(kLinks) << true;
    QTest::newRow("links und rechts") << int(kLinks | kRechts) << false;
    QTest::newRow("links und Mitte") << int(kLinks | kMitte) << false;
    QTest::newRow("rechts") << int(kRechts) << false;
    QTest::newRow("Mitte") << int(kMitte) << false;
}

void ZiehenRulesTest::tastenBeimZiehen()
{
    QFETCH(int, tasten);
    QFETCH(bool, bewegt);

    Aufbau a(einzeln(), einWort(QStringLiteral("FENSTER")));
    ZiehenUebung& u = *a.u;
    QCOMPARE(u.stapel().back(), (Ebene{Ebene::Kachel, 13}));
    const Buchstabenquadrat vorher = u.kachel(2);
    // Pointer at (400, 500) twips inside the tile: its centre jumps there.
    u.kachelBewegt(2, tasten, 400, 500);
    QCOMPARE(u.stapel().back(), (Ebene{Ebene::Kachel, 2})); // to the front in any case
    QCOMPARE(u.kachel(2).links, bewegt ? vorher.links + 400 - 307.5f : vorher.links);
    QCOMPARE(u.kachel(2).oben, bewegt ? vorher.oben + 500 - 307.5f : vorher.oben);

    // Right over its slot with buttons held: no snap.
    ziehenNach(u, 2, u.ziel(2).links, u.ziel(2).oben, kLinks);
    u.kachelBewegt(2, tasten, 307.5f, 307.5f);
    QVERIFY(!u.belegt(2));
    QVERIFY(u.kachel(2).aktiv);
    // The first movement with no button held places it.
    loslassen(u, 2);
    QVERIFY(platziert(u, 2, 2));
    // A placed tile raises nothing more: it neither moves nor comes to the front.
    const std::vector<Ebene> stapel = u.stapel();
    u.kachelBewegt(2, kLinks, 0, 0);
    u.kachelLosgelassen(2);
    QCOMPARE(u.kachel(2).links, u.ziel(2).links);
    QVERIFY(u.stapel() == stapel);
    u.kachelBewegt(7, 0, 0, 0);
    QCOMPARE(u.stapel().back(), (Ebene{Ebene::Kachel, 7}));
    u.kachelBewegt(8, kLinks, 0, 0); // hidden
    QCOMPARE(u.stapel().back(), (Ebene{Ebene::Kachel, 7}));
}

void ZiehenRulesTest::losgelassenImSpielfeld_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPointF>("mitte"); // where the tile's centre is when the button is let go
    QTest::addColumn<QPointF>("ecke");  // where its top-left corner comes to rest

    // The playing area is 9480 x 6510 twips; the whole tile comes back inside it, so no letter is cut.
    // Level 1: tiles of 615, so links from 0 to 8865 and oben from 0 to 5895.
    QTest::newRow("1: links") << 1 << QPointF(-3000, 2000) << QPointF(0, 1692.5);
    QTest::newRow("1: rechts") << 1 << QPointF(12000, 2000) << QPointF(8865, 1692.5);
    QTest::newRow("1: oben") << 1 << QPointF(4000, -3000) << QPointF(3692.5, 0);
    QTest::newRow("1: unten") << 1 << QPointF(4000, 9000) << QPointF(3692.5, 5895);
    QTest::newRow("1: links oben") << 1 << QPointF(-3000, -3000) << QPointF(0, 0);
    QTest::newRow("1: rechts oben") << 1 << QPointF(12000, -3000) << QPointF(8865, 0);
    QTest::newRow("1: links unten") << 1 << QPointF(-3000, 9000) << QPointF(0, 5895);
    QTest::newRow("1: rechts unten") << 1 << QPointF(12000, 9000) << QPointF(8865, 5895);
    QTest::newRow("1: eine Twip zu weit links") << 1 << QPointF(306.5, 2000) << QPointF(0, 1692.5);
    QTest::newRow("1: Mitte genau auf dem Rand") << 1 << QPointF(9480, 6510) << QPointF(8865, 5895);
    QTest::newRow("1: mehr als halb drinnen kommt ganz herein") << 1 << QPointF(100, 6400) << QPointF(0, 5895);
    QTest::newRow("1: genau in der Ecke bleibt") << 1 << QPointF(307.5, 307.5) << QPointF(0, 0);
    QTest::newRow("1: drinnen bleibt") << 1 << QPointF(4000, 2000) << QPointF(3692.5, 1692.5);
    // Level 7: tiles of 315, so links from 0 to 9165 and oben from 0 to 6195.
    QTest::newRow("7: links") << 7 << QPointF(-3000, 2000) << QPointF(0, 1842.5);
    QTest::newRow("7: rechts") << 7 << QPointF(12000, 2000) << QPointF(9165, 1842.5);
    QTest::newRow("7: oben") << 7 << QPointF(4000, -3000) << QPointF(3842.5, 0);
    QTest::newRow("7: unten") << 7 << QPointF(4000, 9000) << QPointF(3842.5, 6195);
    QTest::newRow("7: links oben") << 7 << QPointF(-3000, -3000) << QPointF(0, 0);
    QTest::newRow("7: rechts oben") << 7 << QPointF(12000, -3000) << QPointF(9165, 0);
    QTest::newRow("7: links unten") << 7 << QPointF(-3000, 9000) << QPointF(0, 6195);
    QTest::newRow("7: rechts unten") << 7 << QPointF(12000, 9000) << QPointF(9165, 6195);
    QTest::newRow("7: mehr als halb drinnen kommt ganz herein") << 7 << QPointF(9400, 50) << QPointF(9165, 0);
}

void ZiehenRulesTest::losgelassenImSpielfeld()
{
    QFETCH(int, level);
    QFETCH(QPointF, mitte);
    QFETCH(QPointF, ecke);

    // One word per level, one round each: the words of the levels before are laid first.
    Einstellungen e;
    e.worteJeLevel = 1;
    e.rundenJeLevel = 1;
    Aufbau a(e, tabelle(7, 1));
    ZiehenUebung& u = *a.u;
    while (u.level() < level)
        wortLegen(u);
    const float seite = float(levelGeometrie(level)->seite);
    QCOMPARE(u.kachel(1).seite, seite);

    // While the button is held the tile follows the pointer, also out of the playing area.
    ziehenNach(u, 1, float(mitte.x()) - seite / 2, float(mitte.y()) - seite / 2);
    QCOMPARE(u.kachel(1).links, float(mitte.x()) - seite / 2);
    QCOMPARE(u.kachel(1).oben, float(mitte.y()) - seite / 2);
    u.kachelLosgelassen(1);
    QCOMPARE(u.kachel(1).links, float(ecke.x()));
    QCOMPARE(u.kachel(1).oben, float(ecke.y()));
    QVERIFY(u.kachel(1).aktiv);
    QVERIFY(!u.belegt(1));
    // Taken again, it goes into its slot.
    ablegen(u, 1, 1);
    QVERIFY(platziert(u, 1, 1));
}

// A wrong tile left on a slot moves aside when the right one snaps there: the slot shows its own
// letter, and the wrong tile lies free, wholly inside the playing area, where it can be taken again.
void ZiehenRulesTest::gelegteKachelSchiebtLoseBeiseite()
{
    Aufbau a(einzeln(), einWort(QStringLiteral("FENSTER")));
    ZiehenUebung& u = *a.u;
    const auto ebene = [&u](int kachel) {
        return std::find(u.stapel().begin(), u.stapel().end(), Ebene{Ebene::Kachel, kachel}) - u.stapel().begin();
    };
    ablegen(u, 3, 2, 40, -30); // "N" onto the slot of "E", a little off: it stays loose
    QVERIFY(!u.belegt(2));
    QVERIFY(u.kachel(3).quadrat().ueberlappt(u.ziel(2).quadrat()));
    ablegen(u, 2, 2); // "E" snaps there
    QVERIFY(platziert(u, 2, 2));

    const Buchstabenquadrat& n = u.kachel(3);
    QVERIFY(n.aktiv);
    QVERIFY(n.links >= 0 && n.oben >= 0 && n.links + n.seite <= kFlaecheBreite && n.oben + n.seite <= kFlaecheHoehe);
    for (int i = 1; i <= u.wortlaenge(); ++i) {
        QVERIFY2(!n.quadrat().ueberlappt(u.ziel(i).quadrat()), qPrintable(QStringLiteral("slot %1").arg(i)));
        if (i != 3)
            QVERIFY2(!n.quadrat().ueberlappt(u.kachel(i).quadrat()), qPrintable(QStringLiteral("tile %1").arg(i)));
    }
    // A placed tile lies under the loose ones and above every slot.
    for (int k : {1, 3, 4, 5, 6, 7})
        QVERIFY2(ebene(k) > ebene(2), qPrintable(QString::number(k)));
    const auto ersteKachel =
        std::find_if(u.stapel().begin(), u.stapel().end(), [](const Ebene& e) { return e.art == Ebene::Kachel; });
    QVERIFY(std::none_of(ersteKachel, u.stapel().end(), [](const Ebene& e) { return e.art == Ebene::Ziel; }));
    // The loose "N" goes home.
    ablegen(u, 3, 3);
    QVERIFY(platziert(u, 3, 3));
}

void ZiehenRulesTest::freierPlatz_data()
{
    QTest::addColumn<QPointF>("nahBei");
    QTest::addColumn<QList<QRectF>>("belegt"); // squares
    QTest::addColumn<QRectF>("erwartet");      // where the place's corner must lie; empty: no place at all

    // Squares of 615 side by side over an area, reaching past its right and bottom edges.
    const auto gepflastert = [](qreal unten) {
        QList<QRectF> quadrate;
        for (qreal y = 0; y < unten; y += 615)
            for (qreal x = 0; x < kFlaecheBreite; x += 615)
                quadrate << QRectF(x, y, 615, 615);
        return quadrate;
    };
    QTest::newRow("free where it is") << QPointF(3000, 1000) << QList<QRectF>{} << QRectF(2970, 970, 61, 61);
    QTest::newRow("beside the one in the way")
        << QPointF(3000, 1000) << QList<QRectF>{QRectF(2800, 800, 615, 615)} << QRectF(2550, 550, 901, 901);
    QTest::newRow("from the slot row up into the scatter area")
        << QPointF(4000, 4800) << QList<QRectF>{QRectF(4000, 4800, 615, 615)} << QRectF(3970, 3370, 61, 31);
    QTest::newRow("below, where the scatter area is full")
        << QPointF(4000, 1000) << gepflastert(4200) << QRectF(0, 4305, 9480 - 615 + 1, 6510 - 615 - 4305 + 1);
    QTest::newRow("no room at all") << QPointF(4000, 1000) << gepflastert(kFlaecheHoehe) << QRectF();
}

void ZiehenRulesTest::freierPlatz()
{
    QFETCH(QPointF, nahBei);
    QFETCH(QList<QRectF>, belegt);
    QFETCH(QRectF, erwartet);
    std::vector<Quadrat> quadrate;
    for (const QRectF& r : belegt)
        quadrate.push_back({float(r.left()), float(r.top()), float(r.width())});
    const std::optional<Punkt> platz = ziehen::freierPlatz(615, {float(nahBei.x()), float(nahBei.y())}, quadrate);
    if (erwartet.isEmpty()) {
        QVERIFY(!platz);
        return;
    }
    QVERIFY(platz);
    QVERIFY2(erwartet.contains(QPointF(platz->links, platz->oben)),
             qPrintable(QStringLiteral("%1, %2").arg(platz->links).arg(platz->oben)));
    const Quadrat hier{platz->links, platz->oben, 615};
    for (const Quadrat& q : quadrate)
        QVERIFY(!hier.ueberlappt(q));
}

void ZiehenRulesTest::naechstesWortFrisch()
{
    Aufbau a(Einstellungen{}, tabelle(7, 5));
    ZiehenUebung& u = *a.u;
    const int gesaet = a.welt.neuGesaet;
    wortLegen(u);
    QCOMPARE(u.runde(), 2);
    QCOMPARE(a.meldungen(), QStringList());
    QCOMPARE(a.welt.neuGesaet, gesaet + 2);
    for (int i = 1; i <= 13; ++i) {
        QVERIFY(u.kachel(i).aktiv);
        QVERIFY(!u.belegt(i));
    }
    for (int i = 1; i <= 7; ++i)
        QVERIFY(u.kachel(i).oben <= 3399);
}

void ZiehenRulesTest::ablauf_data()
{
    QTest::addColumn<int>("runden");
    QTest::addColumn<int>("levelAnzahl");
    QTest::addColumn<QList<int>>("levelMeldungNach"); // completed words before each level message
    QTest::addColumn<int>("schlussNach");

    QTest::newRow("Standard: 7 Level zu 3 Wörtern") << 3 << 7 << QList<int>{3, 6, 9, 12, 15, 18} << 21;
    QTest::newRow("1 Runde je Level") << 1 << 7 << QList<int>{1, 2, 3, 4, 5, 6} << 7;
    QTest::newRow("1 Level") << 3 << 1 << QList<int>{} << 3;
    QTest::newRow("1 Level, 1 Runde") << 1 << 1 << QList<int>{} << 1;
}

void ZiehenRulesTest::ablauf()
{
    QFETCH(int, runden);
    QFETCH(int, levelAnzahl);
    QFETCH(QList<int>, levelMeldungNach);
    QFETCH(int, schlussNach);

    Einstellungen e;
    e.rundenJeLevel = std::int16_t(runden);
    e.levelAnzahl = std::int16_t(levelAnzahl);
    int fertig = 0;
    QList<int> levelMeldungen;
    int schluss = 0;
    bool wortLagBeiMeldung = true;
    pultino::testing::AussenweltProtokoll protokoll;
    std::unique_ptr<ZiehenUebung> u;
    pultino::Aussenwelt welt = protokoll.aussenwelt();
    welt.meldung = [&](const QString& text, const QString&) {
        // The completed word is still on show when the message comes.
        for (int i = 1; i <= u->wortlaenge(); ++i)
            wortLagBeiMeldung = wortLagBeiMeldung && !u->kachel(i).aktiv && u->kachel(i).sichtbar;
        if (text == ZiehenUebung::levelMeldung())
            levelMeldungen.append(fertig);
        else if (text == QStringLiteral("Gut gemacht!"))
            schluss = fertig;
        else
            QFAIL(qPrintable(text));
    };
    welt.beenden = [&] { QVERIFY(!u->trennlinieSichtbar()); };
    u = std::make_unique<ZiehenUebung>(e, tabelle(levelAnzahl, 5), std::move(welt));
    u->laden();

    while (!u->beendet() && fertig < 100) {
        const int level = u->level();
        QCOMPARE(u->wortlaenge(), level + 6);
        QCOMPARE(u->kachel(1).seite, float(levelGeometrie(level)->seite));
        QCOMPARE(u->runde(), fertig % runden + 1);
        ++fertig;
        wortLegen(*u);
    }
    QCOMPARE(levelMeldungen, levelMeldungNach);
    QCOMPARE(schluss, schlussNach);
    QCOMPARE(fertig, schlussNach);
    QVERIFY(wortLagBeiMeldung);
    QCOMPARE(ZiehenUebung::levelMeldung(), QStringLiteral("Gut gemacht!\n\nNächstes Level!"));
}

void ZiehenRulesTest::endeRaeumtAuf()
{
    Einstellungen e;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 1;
    Aufbau a(einzeln(e), einWort(QStringLiteral("FENSTER")));
    ZiehenUebung& u = *a.u;
    wortLegen(u);
    QCOMPARE(a.meldungen(), QStringList{QStringLiteral("Gut gemacht!")});
    QCOMPARE(a.enden(), 1);
    QVERIFY(u.beendet());
    QVERIFY(!u.trennlinieSichtbar());
    QCOMPARE(u.wort(), QString());
    for (int i = 1; i <= 13; ++i) {
        QVERIFY(!u.kachel(i).sichtbar);
        QVERIFY(!u.ziel(i).sichtbar);
    }
}

void ZiehenRulesTest::einstellungenOhneEnde()
{
    // No level ever ends with fewer than one round per level.
    {
        Einstellungen e;
        e.rundenJeLevel = 0;
        Aufbau a(e, tabelle(7, 5));
        for (int i = 0; i < 10; ++i)
            wortLegen(*a.u);
        QCOMPARE(a.u->level(), 1);
        QCOMPARE(a.u->runde(), 11);
        QVERIFY(a.meldungen().isEmpty());
    }
    // With no reach nothing ever snaps, not even right on the slot.
    {
        Einstellungen e;
        e.fangweite = 0;
        Aufbau a(einzeln(e), einWort(QStringLiteral("FENSTER")));
        ablegen(*a.u, 1, 1);
        QVERIFY(!a.u->belegt(1));
        QVERIFY(a.u->kachel(1).aktiv);
    }
}

void ZiehenRulesTest::leereEintraegeWerdenNieGezogen()
{
    // Level 1 holds words in entries 1 and 3 only (2 an empty line, 4 and 5 never filed): every draw,
    // from the lowest number to the highest, puts up one of the two.
    WortTabelle t(1, 5);
    t.ablegen(1, 1, QStringLiteral("FENSTER"), 5);
    t.ablegen(1, 2, QString(), 6);
    t.ablegen(1, 3, QStringLiteral("SCHRANK"), 7);
    for (const double r : {0.0, 0.3, 0.49, 0.5, 0.7, 0.999}) {
        // The first number draws the word; the recorder's own numbers scatter its tiles.
        Aufbau a(Einstellungen{}, t, {r});
        QCOMPARE(a.u->wort(), r < 0.5 ? QStringLiteral("FENSTER") : QStringLiteral("SCHRANK"));
        QCOMPARE(a.u->wortnummer(), r < 0.5 ? 1 : 3);
        QCOMPARE(a.u->wortlaenge(), 7);
    }
}

void ZiehenRulesTest::levelOhneWortEndetMitEinemSatz()
{
    // No word in level 1 at all: one plain sentence, then the end, and no tile or slot is left shown.
    {
        Aufbau a(Einstellungen{}, WortTabelle(7, 5));
        QCOMPARE(a.meldungen(), QStringList{ZiehenUebung::keinWortMeldung(1)});
        QCOMPARE(a.enden(), 1);
        QVERIFY(a.u->beendet());
        QCOMPARE(a.u->wortlaenge(), 0);
        for (int i = 1; i <= 13; ++i)
            QVERIFY(!a.u->kachel(i).sichtbar && !a.u->ziel(i).sichtbar);
        a.u->kachelBewegt(1, kLinks, 0, 0);
        QCOMPARE(a.enden(), 1);
    }
    // A level further on without a word: the level's message, then that sentence.
    {
        Einstellungen e;
        e.rundenJeLevel = 1;
        e.worteJeLevel = 1;
        WortTabelle t(2, 1);
        t.ablegen(1, 1, QStringLiteral("FENSTER"), 5);
        Aufbau a(e, std::move(t));
        wortLegen(*a.u);
        QCOMPARE(a.meldungen(), (QStringList{ZiehenUebung::levelMeldung(), ZiehenUebung::keinWortMeldung(2)}));
        QCOMPARE(a.enden(), 1);
    }
    QCOMPARE(ZiehenUebung::keinWortMeldung(3),
             QStringLiteral("Für Level 3 steht in der Wortliste kein Wort, deshalb endet die Übung hier."));
}

void ZiehenRulesTest::levelUeberSiebenBehaeltGroessen()
{
    // A hand-made table with a 7-letter word on level 8, after the 13-letter word of level 7.
    Einstellungen e;
    e.worteJeLevel = 1;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 8;
    WortTabelle t(8, 1);
    for (int level = 1; level <= 7; ++level)
        t.ablegen(level, 1, QStringLiteral("ABCDEFGHIJKLM").left(level + 6), 1);
    t.ablegen(8, 1, QStringLiteral("NOPQRST"), 1);
    Aufbau a(e, std::move(t));
    for (int level = 1; level <= 7; ++level)
        wortLegen(*a.u);
    ZiehenUebung& u = *a.u;
    QCOMPARE(u.level(), 8);
    QCOMPARE(u.wort(), QStringLiteral("NOPQRST"));
    for (int i = 1; i <= 7; ++i) {
        QCOMPARE(u.kachel(i).seite, 315.0f);
        QCOMPARE(u.kachel(i).schriftgrad, 12);
        QCOMPARE(u.ziel(i).links, float(2032 + (i - 1) * 435)); // the 13-letter row of level 7
    }
    wortLegen(u);
    QCOMPARE(a.enden(), 1);
}

QTEST_GUILESS_MAIN(ZiehenRulesTest)
#include "test_ziehen_rules.moc"
