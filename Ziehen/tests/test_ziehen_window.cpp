#include "application.h"
#include "info_dialog.h"
#include "random.h"
#include "services.h"
#include "twips.h"
#include "ziehen_window.h"
#include "wort_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

using namespace ziehen;
using namespace ziehen::testing;

namespace {

struct Fenster {
    pultino::Random zufall{7};
    std::unique_ptr<Form1> form;

    Fenster(const Einstellungen& e, WortTabelle t)
    {
        form = std::make_unique<Form1>(e, std::move(t), Zufallsquelle{[this] { return zufall.next(); }, [] {}});
        form->show();
    }
    ~Fenster() { form->close(); }

    QLabel* kachel(int i) const { return form->findChild<QLabel*>(QStringLiteral("lbl_start_%1").arg(i)); }
    QLabel* ziel(int i) const { return form->findChild<QLabel*>(QStringLiteral("lbl_ziel_%1").arg(i)); }
    QWidget* teil(const char* name) const { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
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
    const QPointF ziel_mitte = QRectF(ziel->geometry()).center();
    bewegen(kachel, ziel_mitte - QPointF(kachel->pos()), Qt::LeftButton);
    bewegen(kachel, QPointF(kachel->width() / 2.0 + 1, kachel->height() / 2.0), Qt::NoButton);
}

bool ueber(QWidget* oben, QWidget* unten)
{
    const QObjectList& kinder = oben->parent()->children();
    return kinder.indexOf(oben) > kinder.indexOf(unten);
}

} // namespace

class TestZiehenWindow : public QObject {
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

private:
    QStringList meldungen_;
    int enden_ = 0;
    std::function<void()> beiMeldung_;
};

void TestZiehenWindow::initTestCase()
{
    pultino::setUpLook(*qApp);
    pultino::setApplicationTitle(QStringLiteral("Maus"));
    pultino::setMessageHandler([this](const QString& text, const QString& titel) {
        QCOMPARE(titel, QStringLiteral("Maus"));
        meldungen_.append(text);
        if (beiMeldung_)
            beiMeldung_();
    });
    pultino::setEndHandler([this] { ++enden_; });
}

void TestZiehenWindow::init()
{
    meldungen_.clear();
    enden_ = 0;
    beiMeldung_ = nullptr;
}

void TestZiehenWindow::aufbauMitBeispieldatei()
{
    const Leseergebnis daten = woerterDateiLesen(QStringLiteral(ZIEHEN_BEISPIEL));
    QVERIFY(daten.geladen());
    Fenster f(daten.einstellungen, daten.woerter);
    Form1& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Maustraining"));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.centralWidget()->size(), QSize(632, 434));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 255));
    QAction* info = form.findChild<QAction*>(QStringLiteral("mnuInfo"));
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("&Info"));
    QCOMPARE(f.teil("Line2")->geometry(), QRect(0, 0, 632, 1));
    QCOMPARE(f.teil("Line1")->geometry(), QRect(16, 280, 600, 2));
    QVERIFY(f.teil("Line1")->isVisible());

    auto* wort = qobject_cast<QLabel*>(f.teil("lbl_Wort"));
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

void TestZiehenWindow::ziehenUndEinrasten()
{
    Fenster f(einzeln(), einWort(QStringLiteral("FENSTER")));
    QLabel* k = f.kachel(1);
    const Feld vorher = f.form->uebung().kachel(1);
    QCOMPARE(k->geometry(), pultino::pxRect(vorher.left, vorher.top, 615, 615));

    // The centre jumps to the pointer: 10 pixels are 150 twips.
    bewegen(k, QPointF(10, 12), Qt::LeftButton);
    QCOMPARE(f.form->uebung().kachel(1).left, vorher.left + 150 - 307.5f);
    QCOMPARE(f.form->uebung().kachel(1).top, vorher.top + 180 - 307.5f);
    QCOMPARE(k->pos(), pultino::pxPoint(vorher.left + 150 - 307.5f, vorher.top + 180 - 307.5f));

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

void TestZiehenWindow::andereTastenBewegenNicht()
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

void TestZiehenWindow::meldungZeigtFertigesWort()
{
    Einstellungen e;
    e.rundenJeLevel = 1;
    e.levelAnzahl = 1;
    Fenster f(einzeln(e), einWort(QStringLiteral("Schüssel")));
    // When the message appears, the window already shows every tile in its slot.
    bool fertigGezeigt = false;
    beiMeldung_ = [&] {
        fertigGezeigt = true;
        for (int i = 1; i <= 8; ++i)
            fertigGezeigt = fertigGezeigt && f.kachel(i)->isVisible() && !f.kachel(i)->isEnabled() &&
                            f.kachel(i)->geometry() == f.ziel(i)->geometry();
    };
    for (int i = 1; i <= 8; ++i)
        ablegen(f.kachel(i), f.ziel(i));
    QCOMPARE(meldungen_, QStringList{QStringLiteral("Gut gemacht!")});
    QVERIFY(fertigGezeigt);
    QCOMPARE(enden_, 1);
    for (int i = 1; i <= 13; ++i) {
        QVERIFY(!f.kachel(i)->isVisible());
        QVERIFY(!f.ziel(i)->isVisible());
    }
    QVERIFY(!f.teil("Line1")->isVisible());
    QCOMPARE(qobject_cast<QLabel*>(f.teil("lbl_Wort"))->text(), QString());
}

void TestZiehenWindow::levelMeldungDannKleinereKacheln()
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
    beiMeldung_ = [&] { groesseBeiMeldung = f.kachel(1)->size(); };
    for (int i = 1; i <= 7; ++i)
        ablegen(f.kachel(i), f.ziel(i));
    QCOMPARE(meldungen_, QStringList{QStringLiteral("Gut gemacht!\r\rNächstes Level!")});
    QCOMPARE(groesseBeiMeldung, QSize(41, 41));
    QCOMPARE(enden_, 0);
    QCOMPARE(qobject_cast<QLabel*>(f.teil("lbl_Wort"))->text(), QStringLiteral("FLUGZEUG"));
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(f.kachel(i)->isEnabled());
        QCOMPARE(f.kachel(i)->size(), QSize(38, 38));  // 565 twips
        QCOMPARE(f.kachel(i)->font().pixelSize(), 29); // 22 points
        QCOMPARE(f.ziel(i)->size(), QSize(38, 38));
    }
    QCOMPARE(f.ziel(1)->x(), pultino::px(2120));
}

void TestZiehenWindow::infoMenue()
{
    Fenster f(einzeln(), einWort(QStringLiteral("FENSTER")));
    QList<QRect> vorher;
    for (int i = 1; i <= 7; ++i)
        vorher.append(f.kachel(i)->geometry());
    f.form->findChild<QAction*>(QStringLiteral("mnuInfo"))->trigger();
    QTRY_VERIFY(pultino::infoDialog() != nullptr);
    QVERIFY(pultino::infoDialog()->isVisible());
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(f.kachel(i)->geometry(), vorher[i - 1]);
    pultino::infoDialog()->close();
    QTRY_VERIFY(pultino::infoDialog() == nullptr);
}

QTEST_MAIN(TestZiehenWindow)
#include "test_ziehen_window.moc"
