#include "wort_fixtures.h"
#include "ziehen_window.h"
#include <pultino/core/random.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <call_recorder.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using namespace ziehen;
using namespace ziehen::testing;

namespace {

// The window with a fixed random generator and the platform's message box and end, which the test
// records. beiMeldung runs as a message comes, to look at the window at that moment.
struct Fenster {
    pultino::Random zufall{7};
    std::function<void()> beiMeldung;
    std::unique_ptr<ZiehenFenster> form;

    Fenster(const Einstellungen& e, WortTabelle t)
    {
        pultino::Aussenwelt welt = pultino::plattformAussenwelt();
        welt.zufall = [this] { return zufall.next(); };
        welt.zufallNeuSaeen = [] {};
        welt.meldung = [this, meldung = welt.meldung](const QString& text, const QString& titel) {
            if (beiMeldung)
                beiMeldung();
            meldung(text, titel);
        };
        form = std::make_unique<ZiehenFenster>(e, std::move(t), std::move(welt));
        form->show();
    }
    ~Fenster() { form->close(); }

    QLabel* kachel(int i) const { return form->findChild<QLabel*>(QStringLiteral("kachel%1").arg(i)); }
    QLabel* ziel(int i) const { return form->findChild<QLabel*>(QStringLiteral("ziel%1").arg(i)); }
    QWidget* teil(const char* name) const { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
    QWidget* flaeche() const { return form->centralWidget(); }
    // A point of the playing area in the coordinates of the top-level window.
    QPoint imFenster(QPoint p) const { return flaeche()->mapTo(form.get(), p); }
};

// A pointer movement over a widget as the window system delivers it, with the buttons held.
void bewegen(QWidget* w, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Drags a tile with the left button so that its centre is over the centre of a slot, then lets go
// and moves a little.
void ablegen(QWidget* kachel, QWidget* ziel)
{
    const QPointF zielMitte = QRectF(ziel->geometry()).center();
    bewegen(kachel, zielMitte - QPointF(kachel->pos()), Qt::LeftButton);
    bewegen(kachel, QPointF(kachel->width() / 2.0 + 1, kachel->height() / 2.0), Qt::NoButton);
}

bool ueber(QWidget* oben, QWidget* unten)
{
    const QObjectList& kinder = oben->parent()->children();
    return kinder.indexOf(oben) > kinder.indexOf(unten);
}

// A drag as a person does it, through the window system: Qt picks the widget under the pointer (a
// disabled one hands the press to its parent), and the pressed widget gets every movement until the
// button is let go. Then the pointer moves a little with no button held. Points in the playing area.
void ziehenMitMaus(const Fenster& f, QPoint von, QPoint nach)
{
    QWindow* fenster = f.form->windowHandle();
    QTest::mouseMove(fenster, f.imFenster(von));
    QTest::mousePress(fenster, Qt::LeftButton, {}, f.imFenster(von));
    for (int schritt = 1; schritt <= 4; ++schritt)
        QTest::mouseMove(fenster, f.imFenster(von + (nach - von) * schritt / 4));
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, f.imFenster(nach));
    QTest::mouseMove(fenster, f.imFenster(nach + QPoint(1, 0)));
}

} // namespace

class ZiehenWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void aufbauMitBeispieldatei();
    void ziehenUndEinrasten();
    void andereTastenBewegenNicht();
    void meldungZeigtFertigesWort();
    void levelMeldungDannKleinereKacheln();
    void infoMenue();
    void losgelassenAmRandKommtGanzHerein_data();
    void losgelassenAmRandKommtGanzHerein();
    void falscheKachelWeichtDerRichtigen();
    void cleanup();

private:
    QStringList calls_;
};

void ZiehenWindowTest::initTestCase()
{
    pultino::setUpLook(*qApp);
    pultino::setApplicationTitle(QStringLiteral("Maus"));
}

void ZiehenWindowTest::init()
{
    pultino::testing::recordCalls(calls_);
}

void ZiehenWindowTest::cleanup()
{
    pultino::testing::stopRecording();
}

void ZiehenWindowTest::aufbauMitBeispieldatei()
{
    const Leseergebnis daten = woerterDateiLesen(QStringLiteral(ZIEHEN_BEISPIEL));
    QVERIFY(daten.geladen());
    Fenster f(daten.einstellungen, daten.woerter);
    ZiehenFenster& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Maustraining"));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint)); // fixed in size
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.centralWidget()->size(), QSize(632, 434));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 255));
    QAction* info = form.findChild<QAction*>(QStringLiteral("infoMenu"));
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("&Info"));
    QCOMPARE(f.teil("obereKante")->geometry(), QRect(0, 0, 632, 1));
    QCOMPARE(f.teil("trennlinie")->geometry(), QRect(16, 280, 600, 2));
    QVERIFY(f.teil("trennlinie")->isVisible());

    auto* wort = qobject_cast<QLabel*>(f.teil("wort"));
    QCOMPARE(wort->geometry(), QRect(184, 384, 265, 33));
    QCOMPARE(wort->text(), form.uebung().wort());
    QCOMPARE(wort->text().size(), 7);
    QCOMPARE(wort->font().pixelSize(), 24);
    QVERIFY(wort->font().bold());

    for (int i = 1; i <= 13; ++i) {
        QLabel* k = f.kachel(i);
        QLabel* z = f.ziel(i);
        QVERIFY(k && z);
        QCOMPARE(k->isVisible(), i <= 7);
        QCOMPARE(z->isVisible(), i <= 7);
        QVERIFY(ueber(k, z));
        if (i > 7)
            continue;
        QCOMPARE(k->text(), wort->text().mid(i - 1, 1));
        QCOMPARE(k->size(), QSize(41, 41));
        QCOMPARE(k->font().pixelSize(), 32);
        QVERIFY(k->font().bold());
        QCOMPARE(k->palette().color(QPalette::Window), QColor(0, 0, 192));
        QCOMPARE(k->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QVERIFY(k->geometry().bottom() < 280); // above the separator line
        QCOMPARE(z->geometry(), QRect(pultino::px(2287 + (i - 1) * 735), 320, 41, 41));
        QCOMPARE(z->palette().color(QPalette::Window), QColor(128, 128, 255));
    }
    QVERIFY(!form.grab().isNull());
}

void ZiehenWindowTest::ziehenUndEinrasten()
{
    Fenster f(einzeln(), einWort(QStringLiteral("FENSTER")));
    QLabel* k = f.kachel(1);
    const Buchstabenquadrat vorher = f.form->uebung().kachel(1);
    QCOMPARE(k->geometry(), pultino::pxRect(vorher.links, vorher.oben, 615, 615));

    // The centre jumps to the pointer: 10 pixels are 150 twips.
    bewegen(k, QPointF(10, 12), Qt::LeftButton);
    QCOMPARE(f.form->uebung().kachel(1).links, vorher.links + 150 - 307.5f);
    QCOMPARE(f.form->uebung().kachel(1).oben, vorher.oben + 180 - 307.5f);
    QCOMPARE(k->pos(), pultino::pxPoint(vorher.links + 150 - 307.5f, vorher.oben + 180 - 307.5f));

    // Over the slot with the button held it does not snap; the next movement without it does.
    const QPointF mitte = QRectF(f.ziel(1)->geometry()).center();
    bewegen(k, mitte - QPointF(k->pos()), Qt::LeftButton);
    QVERIFY(k->isEnabled());
    QVERIFY(!f.form->uebung().belegt(1));
    bewegen(k, QPointF(21, 21), Qt::NoButton);
    QVERIFY(f.form->uebung().belegt(1));
    QCOMPARE(k->geometry(), f.ziel(1)->geometry());
    QVERIFY(!k->isEnabled());
    QVERIFY(ueber(k, f.ziel(1)));
    // The placed letter is drawn greyed, clearly apart from the white of a free tile.
    QCOMPARE(k->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(160, 160, 160));

    // A tile near the slot of another letter stays where it is let go.
    ablegen(f.kachel(2), f.ziel(3));
    QVERIFY(f.kachel(2)->isEnabled());
    QCOMPARE(f.kachel(2)->geometry(), f.ziel(3)->geometry());
}

void ZiehenWindowTest::andereTastenBewegenNicht()
{
    Fenster f(einzeln(), einWort(QStringLiteral("FENSTER")));
    QLabel* k = f.kachel(3);
    const QRect vorher = k->geometry();
    for (Qt::MouseButtons buttons : {Qt::MouseButtons(Qt::LeftButton | Qt::RightButton),
                                     Qt::MouseButtons(Qt::RightButton), Qt::MouseButtons(Qt::MiddleButton)}) {
        bewegen(k, QPointF(2, 2), buttons);
        QCOMPARE(k->geometry(), vorher);
    }
    // It still comes to the front: above every other tile.
    for (int i = 1; i <= 13; ++i)
        if (i != 3)
            QVERIFY(ueber(k, f.kachel(i)));
}

void ZiehenWindowTest::meldungZeigtFertigesWort()
{
    Einstellungen e;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 1;
    Fenster f(einzeln(e), einWort(QStringLiteral("Schüssel")));
    // When the message appears, the window already shows every tile in its slot.
    bool fertigGezeigt = false;
    f.beiMeldung = [&] {
        fertigGezeigt = true;
        for (int i = 1; i <= 8; ++i)
            fertigGezeigt = fertigGezeigt && f.kachel(i)->isVisible() && !f.kachel(i)->isEnabled() &&
                            f.kachel(i)->geometry() == f.ziel(i)->geometry();
    };
    for (int i = 1; i <= 8; ++i)
        ablegen(f.kachel(i), f.ziel(i));
    QCOMPARE(calls_, (QStringList{QStringLiteral("meldung[Maus]:Gut gemacht!"), QStringLiteral("ende")}));
    QVERIFY(fertigGezeigt);
    for (int i = 1; i <= 13; ++i) {
        QVERIFY(!f.kachel(i)->isVisible());
        QVERIFY(!f.ziel(i)->isVisible());
    }
    QVERIFY(!f.teil("trennlinie")->isVisible());
    QCOMPARE(qobject_cast<QLabel*>(f.teil("wort"))->text(), QString());
}

void ZiehenWindowTest::levelMeldungDannKleinereKacheln()
{
    Einstellungen e;
    e.worteJeLevel = 1;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 2;
    WortTabelle t(2, 1);
    t.ablegen(1, 1, QStringLiteral("FENSTER"), 5);
    t.ablegen(2, 1, QStringLiteral("FLUGZEUG"), 6);
    Fenster f(e, std::move(t));
    QSize groesseBeiMeldung;
    f.beiMeldung = [&] { groesseBeiMeldung = f.kachel(1)->size(); };
    for (int i = 1; i <= 7; ++i)
        ablegen(f.kachel(i), f.ziel(i));
    // No end after the level message.
    QCOMPARE(calls_, QStringList{QStringLiteral("meldung[Maus]:Gut gemacht!\n\nNächstes Level!")});
    QCOMPARE(groesseBeiMeldung, QSize(41, 41));
    QCOMPARE(qobject_cast<QLabel*>(f.teil("wort"))->text(), QStringLiteral("FLUGZEUG"));
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(f.kachel(i)->isEnabled());
        // 565 twips: 37 or 38 pixels, as the edges of the place round.
        for (const QSize size : {f.kachel(i)->size(), f.ziel(i)->size()})
            QVERIFY(size.width() >= 37 && size.width() <= 38 && size.height() >= 37 && size.height() <= 38);
        QCOMPARE(f.kachel(i)->font().pixelSize(), 29); // 22 points
    }
    QCOMPARE(f.ziel(1)->x(), pultino::px(2120));
}

void ZiehenWindowTest::infoMenue()
{
    Fenster f(einzeln(), einWort(QStringLiteral("FENSTER")));
    QList<QRect> vorher;
    for (int i = 1; i <= 7; ++i)
        vorher.append(f.kachel(i)->geometry());
    f.form->findChild<QAction*>(QStringLiteral("infoMenu"))->trigger();
    QTRY_VERIFY(pultino::infoDialog() != nullptr);
    QVERIFY(pultino::infoDialog()->isVisible());
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(f.kachel(i)->geometry(), vorher[i - 1]);
    pultino::infoDialog()->close();
    QTRY_VERIFY(pultino::infoDialog() == nullptr);
}

void ZiehenWindowTest::losgelassenAmRandKommtGanzHerein_data()
{
    // Where the pointer lets go, relative to the playing area's corners (632 x 434 pixels); tiles are
    // 41 pixels at level 1 and 21 at level 7.
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("loslassen");
    const std::pair<const char*, QPoint> orte[] = {
        {"weit links", QPoint(-300, 150)},
        {"über die Ecke links oben", QPoint(-200, -200)},
        {"über die Ecke rechts unten", QPoint(632 + 200, 434 + 200)},
        {"knapp unter dem unteren Rand", QPoint(300, 434 + 25)},
    };
    for (int level : {1, 7})
        for (const auto& [name, ort] : orte)
            QTest::addRow("Level %d, %s", level, name) << level << ort;
}

void ZiehenWindowTest::losgelassenAmRandKommtGanzHerein()
{
    QFETCH(int, level);
    QFETCH(QPoint, loslassen);

    // One word a level, one round each; the words of the levels before are laid first.
    Einstellungen e;
    e.worteJeLevel = 1;
    e.rundenJeLevel = 1;
    e.levelAnzahl = std::int16_t(level);
    WortTabelle t(level, 1);
    for (int l = 1; l <= level; ++l)
        t.ablegen(l, 1, QStringLiteral("ABCDEFGHIJKLM").left(l + 6), l);
    Fenster f(e, std::move(t));
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    while (f.form->uebung().level() < level) {
        const int laenge = f.form->uebung().wortlaenge();
        for (int i = 1; i <= laenge; ++i)
            ablegen(f.kachel(i), f.ziel(i));
    }
    const int n = level + 6;
    QCOMPARE(f.form->uebung().wortlaenge(), n);
    QLabel* k = f.kachel(4);
    ziehenMitMaus(f, k->geometry().center(), loslassen);

    // The whole tile is back in the playing area, its letter whole.
    QVERIFY2(f.flaeche()->rect().contains(k->geometry()),
             qPrintable(QStringLiteral("the tile lies at %1, %2").arg(k->x()).arg(k->y())));
    QVERIFY(k->isEnabled());
    QCOMPARE(f.flaeche()->childAt(k->geometry().center()), k);

    // Taken again, it goes into its slot; then the rest of the word.
    ziehenMitMaus(f, k->geometry().center(), f.ziel(4)->geometry().center());
    QVERIFY(!k->isEnabled());
    QCOMPARE(k->geometry(), f.ziel(4)->geometry());
    for (int i = 1; i <= n; ++i)
        if (i != 4)
            ziehenMitMaus(f, f.kachel(i)->geometry().center(), f.ziel(i)->geometry().center());
    QCOMPARE(calls_.mid(level - 1),
             (QStringList{QStringLiteral("meldung[Maus]:Gut gemacht!"), QStringLiteral("ende")}));
}

void ZiehenWindowTest::falscheKachelWeichtDerRichtigen()
{
    Einstellungen e;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 1;
    Fenster f(einzeln(e), einWort(QStringLiteral("FENSTER")));
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QLabel* n = f.kachel(3);
    QLabel* eKachel = f.kachel(2);
    const QPoint zielE = f.ziel(2)->geometry().center();

    // "N" let go on the slot of "E" stays there, loose.
    ziehenMitMaus(f, n->geometry().center(), zielE);
    QVERIFY(n->isEnabled());
    QVERIFY((n->geometry() & f.ziel(2)->geometry()).width() >= n->width() - 1);
    // "E" dragged onto its slot snaps there, and the "N" moves aside: the slot shows its "E".
    ziehenMitMaus(f, eKachel->geometry().center(), zielE);
    QVERIFY(!eKachel->isEnabled());
    QCOMPARE(eKachel->geometry(), f.ziel(2)->geometry());
    QVERIFY(ueber(eKachel, f.ziel(2)));
    QCOMPARE(f.flaeche()->childAt(zielE), eKachel);
    QVERIFY(!n->geometry().intersects(f.ziel(2)->geometry()));
    QVERIFY(f.flaeche()->rect().contains(n->geometry()));
    QVERIFY(n->isEnabled());

    // Taken where it lies now, the "N" goes to its own slot; the word can be finished.
    QCOMPARE(f.flaeche()->childAt(n->geometry().center()), n);
    ziehenMitMaus(f, n->geometry().center(), f.ziel(3)->geometry().center());
    QVERIFY(!n->isEnabled());
    QCOMPARE(n->geometry(), f.ziel(3)->geometry());
    for (int i : {1, 4, 5, 6, 7})
        ziehenMitMaus(f, f.kachel(i)->geometry().center(), f.ziel(i)->geometry().center());
    QCOMPARE(calls_, (QStringList{QStringLiteral("meldung[Maus]:Gut gemacht!"), QStringLiteral("ende")}));
}

QTEST_MAIN(ZiehenWindowTest)
#include "test_ziehen_window.moc"
