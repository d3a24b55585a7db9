// The keyboard panel of a guided input window of a small course of its own: where it appears, that the
// keys still go into the exercise, that it follows the input, and how F2 hides and shows it.
#include <guided_input/guided_input_window.h>
#include <guided_input/tastatur_tafel.h>

#include <pultino/widgets/fonts.h>
#include <pultino/widgets/plattform_aussenwelt.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using guided_input::TastaturBild;
using guided_input::TastaturTafel;
using guided_input::Taste;

namespace {

guided_input::Gestalt gestalt()
{
    return {
        .titel = QStringLiteral("Probe"),
        .breite = 6000,
        .hoehe = 4000,
        .vorlage = {600, 2400, 4935, 615},
        .vorlageSchrift = pultino::layoutFont(QStringLiteral("Arial"), 18),
        .eingabe = {480, 3120, 4000, 615},
        .eingabeSchrift = pultino::layoutFont(QStringLiteral("Arial"), 21.75),
        .weiter = {600, 3600, 1455, 375},
        .restAnzahl = {2400, 3600, 1695, 255},
        .gesicht = {0, 3120, 480, 480},
        .wiederholen = {5000, 3000, 855, 735},
        .info = {4500, 3600, 495, 375},
        .infoSchrift = pultino::layoutFont(QStringLiteral("Arial"), 8.25),
    };
}

class Fenster : public guided_input::EingabeFenster {
public:
    Fenster()
        : EingabeFenster(gestalt())
        , uebung_(probeKurs(), mitAnzeige(pultino::plattformAussenwelt()))
    {
    }
    guided_input::EingabeUebung& kurs() override { return uebung_; }

    static guided_input::Kurs probeKurs()
    {
        guided_input::Kurs k;
        k.aufgaben = {{.vorlage = QStringLiteral("Ka@"), .ziel = QStringLiteral("Ka@"), .hinweis = QString()}};
        return k;
    }

private:
    guided_input::EingabeUebung uebung_;
};

// The exercise at the top left of the screen, shown and active, then "Start".
void gestartet(Fenster& w)
{
    w.show();
    w.move(0, 0);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.tastatur());
    w.findChild<QPushButton*>(QStringLiteral("weiterKnopf"))->click();
    QVERIFY(w.tastatur());
    QVERIFY(w.tastatur()->isVisible());
}

QList<Taste> leuchtend(TastaturTafel* t)
{
    QList<Taste> tasten;
    for (const auto& anschlag : t->bild()->leuchtend())
        tasten << anschlag;
    return tasten;
}

} // namespace

class TastaturTafelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The exercise's own area stays as it is; the panel comes below it, and the window grows by it.
    void theWindowGrowsByThePanelAtStart()
    {
        Fenster w;
        w.show();
        const QSize uebung = w.size();
        const QRect eingabe = w.eingabe()->geometry();
        gestartet(w);
        TastaturTafel* t = w.tastatur();
        QCOMPARE(t->parentWidget(), &w);
        QCOMPARE(t->geometry().top(), uebung.height());
        QCOMPARE(w.height(), uebung.height() + t->height());
        QVERIFY(w.width() >= uebung.width());
        QCOMPARE(t->width(), w.width());
        QCOMPARE(w.eingabe()->geometry(), eingabe);
        // The keys are at least as tall as the input text, and the window with its frame is on the screen.
        QVERIFY(TastaturBild::tastenHoehe(t->bild()->size()) >= QFontMetricsF(w.eingabe()->font()).height());
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }

    void typingStillGoesIntoTheInput()
    {
        Fenster w;
        gestartet(w);
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ka"));
        QCOMPARE(w.eingabeText(), QStringLiteral("Ka"));
    }

    void theLitKeyFollowsTheInput()
    {
        Fenster w;
        gestartet(w);
        TastaturTafel* t = w.tastatur();
        QSignalSpy saetze(t, &TastaturTafel::satzGeaendert);
        QVERIFY(t->bild()->accessibleName().startsWith(QStringLiteral("Tastatur")));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::UmschaltLinks, Taste::K}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("Umschalttaste links und K"));
        QTest::keyClicks(w.eingabe(), QStringLiteral("K"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::A}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("A"));
        QCOMPARE(t->satz(), QStringLiteral("Als Nächstes „a“: A."));
        QCOMPARE(saetze.size(), 1);
        QCOMPARE(saetze.last().at(0).toString(), t->satz());
        // A wrong key: the way back is lit, in the wrong-input colour, until the input is right again.
        QTest::keyClicks(w.eingabe(), QStringLiteral("s"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::Ruecktaste}));
        QVERIFY(t->bild()->leuchtetFalsch());
        QCOMPARE(t->satz(), QStringLiteral("Falsch getippt: Löschen Sie 1 Zeichen mit der Rücktaste."));
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::A}));
        QVERIFY(!t->bild()->leuchtetFalsch());
        QTest::keyClicks(w.eingabe(), QStringLiteral("a"));
        QCOMPARE(leuchtend(t), (QList<Taste>{Taste::AltGr, Taste::Q}));
        QCOMPARE(t->bild()->accessibleDescription(), QStringLiteral("Alt Gr und Q"));
    }

    void f2HidesAndShowsThePanel()
    {
        Fenster w;
        w.show();
        const QSize uebung = w.size();
        gestartet(w);
        const QSize mitTastatur = w.size();
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("f2Hinweis"))->text().contains(QStringLiteral("F2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(w.tastatur()->isHidden());
        QCOMPARE(w.size(), uebung);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(w.tastatur()->isVisible());
        QCOMPARE(w.size(), mitTastatur);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
    }
};

QTEST_MAIN(TastaturTafelTest)
#include "test_tastatur_tafel.moc"
