// The guided input window over a small course and Gestalten of its own, driven with real mouse and key
// events.
#include <guided_input/guided_input_window.h>

#include <ansage_mithoerer.h>
#include <call_recorder.h>
#include <guided_input/tastatur.h>
#include <guided_input/tastatur_tafel.h>
#include <pultino/widgets/ansage.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

using guided_input::EingabeFenster;
using guided_input::Gestalt;

namespace {

guided_input::Kurs kurs()
{
    guided_input::Kurs kurs;
    kurs.vorlageVorDemStart = QStringLiteral("Vorweg");
    kurs.hinweisVorDemStart = QStringLiteral("Anleitung");
    kurs.aufgaben = {
        {.vorlage = QStringLiteral("Sätze"), .ziel = QStringLiteral("Sätze"), .hinweis = QStringLiteral("eins")},
        {.vorlage = QStringLiteral("Euro"), .ziel = QStringLiteral("67,89 € 6 µ"), .hinweis = QStringLiteral("zwei")},
    };
    return kurs;
}

// A single-line Gestalt with a hint, and a multi-line one without; places chosen so that no two
// controls share an edge by accident.
Gestalt einzeilig()
{
    return {
        .titel = QStringLiteral("Probe einzeilig"),
        .breite = 6000,
        .hoehe = 4000,
        .vorlage = {600, 2400, 4935, 615},
        .vorlageSchrift = pultino::layoutFont(QStringLiteral("Arial"), 18),
        .eingabe = {480, 3120, 4000, 615},
        .eingabeSchrift = pultino::layoutFont(QStringLiteral("Arial"), 21.75),
        .hinweis = guided_input::Platz{360, 240, 5175, 1815},
        .hinweisSchrift = pultino::layoutFont(QStringLiteral("Arial"), 12, true),
        .weiter = {600, 3600, 1455, 375},
        .restAnzahl = {2400, 3600, 1695, 255},
        .gesicht = {0, 3120, 480, 480},
        .wiederholen = {5000, 3000, 855, 735},
        .wiederholenText = QStringLiteral("Eingabe wieder- holen"),
        .info = {4500, 3600, 495, 375},
        .infoSchrift = pultino::layoutFont(QStringLiteral("Arial"), 8.25),
    };
}

Gestalt mehrzeilig()
{
    Gestalt g = einzeilig();
    g.titel = QStringLiteral("Probe mehrzeilig");
    g.vorlage = {120, 120, 5000, 900};
    g.vorlageSchrift = pultino::layoutFont(QStringLiteral("Arial"), 12);
    g.eingabe = {120, 1200, 5000, 900};
    g.eingabeSchrift = g.vorlageSchrift;
    g.mehrzeilig = true;
    g.hinweis.reset();
    g.wiederholen = {3000, 3000, 1695, 375};
    g.wiederholenText = QStringLiteral("Eingabe wiederholen");
    return g;
}

class Fenster : public EingabeFenster {
public:
    Fenster(const Gestalt& gestalt, guided_input::Kurs k)
        : EingabeFenster(gestalt)
        , uebung_(std::move(k), mitAnzeige(pultino::plattformAussenwelt()))
    {
    }
    guided_input::EingabeUebung& kurs() override { return uebung_; }

private:
    guided_input::EingabeUebung uebung_;
};

QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}
QWidget* child(QWidget& w, const char* name)
{
    return w.findChild<QWidget*>(QString::fromLatin1(name));
}

// Key presses as a keyboard gives them: QTest only maps ASCII, so the signs above it (umlauts, the
// euro and micro signs) come as key events with their text, as a German keyboard layout sends them.
void tippe(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            const QChar upper = c.toUpper();
            const auto key = upper.unicode() <= 0xFF ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
        }
    }
}

// The button has the focus and the style draws its focus frame: without the keyboard's focus change
// the same button looks different.
void pruefeFokusrahmen(QPushButton* knopf)
{
    QStyleOptionButton option;
    option.initFrom(knopf);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    QWidget* fenster = knopf->window();
    const QImage mitRahmen = knopf->grab().toImage();
    fenster->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage ohneRahmen = knopf->grab().toImage();
    fenster->setAttribute(Qt::WA_KeyboardFocusChange);
    QVERIFY(mitRahmen != ohneRahmen);
}

QString beschreibung(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

QColor textColour(QWidget* eingabe)
{
    return eingabe->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

class GuidedInputWindowTest : public QObject {
    Q_OBJECT

    QStringList calls_;

    void shown(QWidget& w) { QVERIFY(pultino::testing::showActive(w)); }

private Q_SLOTS:
    void initTestCase() { pultino::setUpLook(*qApp); }
    void init() { pultino::testing::recordCalls(calls_); }
    void cleanup() { pultino::testing::stopRecording(); }

    void controlsAtTheirPlacesBeforeStart_data()
    {
        QTest::addColumn<Gestalt>("gestalt");
        QTest::newRow("single line with hint") << einzeilig();
        QTest::newRow("multi-line") << mehrzeilig();
    }
    // Every control at the place, in the font and with the tip its Gestalt gives it; before the first
    // "Start" only the button and the instruction show.
    void controlsAtTheirPlacesBeforeStart()
    {
        QFETCH(Gestalt, gestalt);
        Fenster w(gestalt, kurs());
        shown(w);
        QCOMPARE(w.windowTitle(), gestalt.titel);
        // 6000 x 4000 twips.
        QCOMPARE(w.size(), QSize(400, 267));
        // The places in pixels (twips / 15, each edge rounded on its own) and the fonts in pixels at
        // 96 dpi, worked out by hand from the two Gestalten above.
        struct Erwartet {
            const char* name;
            QRect platz;
            const char* schrift; // nullptr: a face, which shows no text
            int px;
            bool fett;
            QString tipp;
        };
        const char* arial = "Arial";
        const char* standard = "MS Sans Serif";
        const QString weiterTipp = QStringLiteral("nächste Aufgabe");
        const QString wiederholenTipp = QStringLiteral("Noch einmal üben!");
        const QString infoTipp = QStringLiteral("Informationen und rechtlicher Hinweis");
        QList<Erwartet> controls = {
            {"weiterKnopf", QRect(40, 240, 97, 25), standard, 11, false, weiterTipp},
            {"restAnzahl", QRect(160, 240, 113, 17), standard, 11, false, {}},
            {"lachen", QRect(0, 208, 32, 32), nullptr, 0, false, {}},
            {"trauer", QRect(0, 208, 32, 32), nullptr, 0, false, {}},
            {"infoKnopf", QRect(300, 240, 33, 25), arial, 11, false, infoTipp},
        };
        if (gestalt.mehrzeilig) {
            controls.append({"vorlage", QRect(8, 8, 333, 60), arial, 16, false, {}});
            controls.append({"eingabe", QRect(8, 80, 333, 60), arial, 16, false, {}});
            controls.append({"wiederholenKnopf", QRect(200, 200, 113, 25), standard, 11, false, wiederholenTipp});
        } else {
            controls.append({"vorlage", QRect(40, 160, 329, 41), arial, 24, false, {}});
            controls.append({"eingabe", QRect(32, 208, 267, 41), arial, 29, false, {}});
            controls.append({"wiederholenKnopf", QRect(333, 200, 57, 49), standard, 11, false, wiederholenTipp});
            controls.append({"hinweis", QRect(24, 16, 345, 121), arial, 16, true, {}});
        }
        for (const Erwartet& c : controls) {
            QWidget* widget = child(w, c.name);
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->geometry(), c.platz);
            if (c.schrift) {
                QCOMPARE(widget->font().family(), QString::fromLatin1(c.schrift));
                QCOMPARE(widget->font().pixelSize(), c.px);
                QCOMPARE(widget->font().bold(), c.fett);
            }
            QCOMPARE(widget->toolTip(), c.tipp);
        }
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("hinweis")) != nullptr, gestalt.hinweis.has_value());
        QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("eingabe")) != nullptr, gestalt.mehrzeilig);

        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("vorlage"))), QStringLiteral("Vorweg"));
        if (gestalt.hinweis)
            QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("hinweis"))), QStringLiteral("Anleitung"));
        QCOMPARE(button(w, "weiterKnopf")->text(), QStringLiteral("Start"));
        QVERIFY(button(w, "weiterKnopf")->isVisible());
        QVERIFY(!child(w, "lachen")->isVisible());
        QVERIFY(!child(w, "trauer")->isVisible());
        QVERIFY(!w.eingabe()->isEnabled());
        QVERIFY(w.eingabeText().isEmpty());
        // Each face draws its picture: the yellow disc shows between the eyes.
        for (const char* name : {"lachen", "trauer"}) {
            const QImage bild = child(w, name)->grab().toImage();
            QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 4), QColor(Qt::yellow));
        }
        QCOMPARE(QApplication::focusWidget(), button(w, "weiterKnopf"));

        // Labels and pictures never take the focus; the buttons and the box in this order.
        for (QLabel* label : w.findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QStringList chain;
        QWidget* next = button(w, "weiterKnopf");
        do {
            if (next->focusPolicy() & Qt::TabFocus)
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != button(w, "weiterKnopf"));
        QCOMPARE(chain, (QStringList{QStringLiteral("weiterKnopf"), QStringLiteral("eingabe"),
                                     QStringLiteral("wiederholenKnopf"), QStringLiteral("infoKnopf")}));
    }

    // A caption too wide for its button wraps at word ends; every line fits inside the button, and the
    // caption itself stays one text.
    void narrowButtonWrapsItsCaption()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* knopf = button(w, "wiederholenKnopf");
        QCOMPARE(knopf->property("caption").toString(), QStringLiteral("Eingabe wieder- holen"));
        // A screen reader reads the caption without the hyphen that only breaks the word.
        QCOMPARE(knopf->accessibleName(), QStringLiteral("Eingabe wiederholen"));
        const QStringList zeilen = knopf->text().split(u'\n');
        QVERIFY(zeilen.size() >= 2);
        QCOMPARE(zeilen.join(u' '), QStringLiteral("Eingabe wieder- holen"));
        for (const QString& zeile : zeilen)
            QVERIFY2(knopf->fontMetrics().horizontalAdvance(zeile) < knopf->width() - 4, qPrintable(zeile));
    }

    // Only a hyphen that breaks a word goes from the name; one that stands for a left-out word stays.
    void wrappedCaptionReadsAsAWhole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("broken word") << QStringLiteral("Eingabe wieder- holen")
                                     << QStringLiteral("Eingabe wiederholen");
        QTest::newRow("left-out word") << QStringLiteral("Ein- und Ausgabe") << QStringLiteral("Ein- und Ausgabe");
        QTest::newRow("capital after it") << QStringLiteral("Tasten- Übung") << QStringLiteral("Tasten- Übung");
    }
    void wrappedCaptionReadsAsAWhole()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QWidget w;
        auto* knopf = guided_input::makeKnopf(&w, QStringLiteral("knopf"), caption, {0, 0, 855, 735}, QString(),
                                              pultino::layoutFont(QStringLiteral("Arial"), 8.25));
        QVERIFY(knopf->text().contains(u'\n'));
        QCOMPARE(QAccessible::queryAccessibleInterface(knopf)->text(QAccessible::Name), name);
    }

    // Real key events, including the signs that need Shift or AltGr on the keyboard.
    void typingWithKeys_data()
    {
        QTest::addColumn<Gestalt>("gestalt");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("umlaut") << einzeilig() << 0 << QStringLiteral("Sätze") << false << true;
        QTest::newRow("ae for ä") << einzeilig() << 0 << QStringLiteral("Saetze") << true << false;
        QTest::newRow("euro and micro signs") << einzeilig() << 1 << QStringLiteral("67,89 € 6 µ") << false << true;
        QTest::newRow("multi-line, beginning") << mehrzeilig() << 1 << QStringLiteral("67,89") << false << false;
        QTest::newRow("multi-line, complete") << mehrzeilig() << 1 << QStringLiteral("67,89 € 6 µ") << false << true;
    }
    void typingWithKeys()
    {
        QFETCH(Gestalt, gestalt);
        QFETCH(int, item);
        QFETCH(QString, tasten);
        QFETCH(bool, falsch);
        QFETCH(bool, weiter);
        Fenster w(gestalt, kurs());
        shown(w);
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        while (w.kurs().aufgabeNr() < item)
            w.kurs().weiter();
        QCOMPARE(QApplication::focusWidget(), w.eingabe());

        tippe(w.eingabe(), tasten);
        QCOMPARE(w.eingabeText(), tasten);
        QCOMPARE(textColour(w.eingabe()),
                 falsch ? QColor(Qt::red) : pultino::layoutColor(pultino::colors::kWindowText));
        QCOMPARE(child(w, "trauer")->isVisible(), falsch);
        QCOMPARE(child(w, "lachen")->isVisible(), !falsch);
        QCOMPARE(button(w, "weiterKnopf")->isVisible(), weiter);
        if (weiter)
            QCOMPARE(QApplication::focusWidget(), button(w, "weiterKnopf"));
    }

    void weiterFromTheKeyboard()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* weiter = button(w, "weiterKnopf");
        // "Start" has the focus when the window opens: the space bar starts.
        QTest::keyClick(weiter, Qt::Key_Space);
        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("vorlage"))), QStringLiteral("Sätze"));
        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("restAnzahl"))), QStringLiteral("...noch 1"));
        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("hinweis"))), QStringLiteral("eins"));
        QVERIFY(child(w, "lachen")->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.eingabe());

        tippe(QApplication::focusWidget(), QStringLiteral("Sätze"));
        QCOMPARE(QApplication::focusWidget(), weiter);
        QCOMPARE(weiter->text(), QStringLiteral("Weiter"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("vorlage"))), QStringLiteral("Euro"));
        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("restAnzahl"))), QStringLiteral("...noch 0"));
        QCOMPARE(pultino::caption(w.findChild<QLabel*>(QStringLiteral("hinweis"))), QStringLiteral("zwei"));
        QVERIFY(!weiter->isVisible());
        QVERIFY(w.eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
    }

    // "Weiter" takes the focus after a mouse click on "Start" and typing: its focus frame is drawn, so a
    // beginner sees where Return goes without having pressed Tab.
    void weiterShowsItsFocusFrame()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* weiter = button(w, "weiterKnopf");
        QTest::mouseClick(weiter, Qt::LeftButton);
        tippe(w.eingabe(), QStringLiteral("Sätze"));
        QCOMPARE(QApplication::focusWidget(), weiter);
        pruefeFokusrahmen(weiter);
    }

    // "Start" has the focus when the window opens, and its frame is drawn once the window is active (the
    // activation itself counts as no keyboard focus change), and again when the learner comes back
    // from another window.
    void startShowsItsFocusFrameWhenTheWindowIsActive()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* start = button(w, "weiterKnopf");
        QCOMPARE(QApplication::focusWidget(), start);
        QTRY_VERIFY(w.testAttribute(Qt::WA_KeyboardFocusChange));
        pruefeFokusrahmen(start);

        QWidget anderes;
        QVERIFY(pultino::testing::showActive(anderes));
        QVERIFY(pultino::testing::showActive(w));
        QCOMPARE(QApplication::focusWidget(), start);
        QTRY_VERIFY(w.testAttribute(Qt::WA_KeyboardFocusChange));
        pruefeFokusrahmen(start);
    }

    // A screen reader follows the focus: after Start, Weiter and "Eingabe wiederholen" the box has the
    // focus before its text changes, and its description holds the item and its hint, and says when the
    // input is wrong. The window is a window, the faces pictures.
    void screenReaderHearsTheItemInTheBox_data()
    {
        QTest::addColumn<bool>("mehrzeiligerKasten");
        QTest::newRow("single line, with a hint") << false;
        QTest::newRow("multi-line, without") << true;
    }
    void screenReaderHearsTheItemInTheBox()
    {
        QFETCH(bool, mehrzeiligerKasten);
        Fenster w(mehrzeiligerKasten ? mehrzeilig() : einzeilig(), kurs());
        shown(w);
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
        for (const char* gesicht : {"lachen", "trauer"})
            QCOMPARE(QAccessible::queryAccessibleInterface(child(w, gesicht))->role(), QAccessible::Graphic);
        QWidget* eingabe = w.eingabe();
        // For every change of the box's text: whether the box had the focus then.
        QList<bool> mitFokus;
        const auto merken = [&] { mitFokus << (QApplication::focusWidget() == eingabe); };
        if (auto* zeile = qobject_cast<QLineEdit*>(eingabe))
            connect(zeile, &QLineEdit::textChanged, &w, merken);
        else
            connect(qobject_cast<QPlainTextEdit*>(eingabe), &QPlainTextEdit::textChanged, &w, merken);
        const auto hinweisDazu = [&](const QString& hinweis) {
            return mehrzeiligerKasten ? QString() : u'\n' + hinweis;
        };

        QTest::keyClick(button(w, "weiterKnopf"), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), eingabe);
        QCOMPARE(beschreibung(eingabe), QStringLiteral("Sätze") + hinweisDazu(QStringLiteral("eins")));

        tippe(eingabe, QStringLiteral("Sätze"));
        mitFokus.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), eingabe);
        QCOMPARE(mitFokus, QList<bool>{true});
        QCOMPARE(beschreibung(eingabe), QStringLiteral("Euro") + hinweisDazu(QStringLiteral("zwei")));

        tippe(eingabe, QStringLiteral("6x"));
        QCOMPARE(beschreibung(eingabe), QStringLiteral("Eingabe falsch\nEuro") + hinweisDazu(QStringLiteral("zwei")));
        QTest::keyClick(eingabe, Qt::Key_Backspace);
        QCOMPARE(beschreibung(eingabe), QStringLiteral("Euro") + hinweisDazu(QStringLiteral("zwei")));

        QPushButton* wiederholen = button(w, "wiederholenKnopf");
        wiederholen->setFocus(Qt::TabFocusReason);
        mitFokus.clear();
        QTest::keyClick(wiederholen, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), eingabe);
        QVERIFY(w.eingabeText().isEmpty());
        QCOMPARE(mitFokus, QList<bool>{true});
    }

    // The multi-line box keeps at most 32767 characters, as a single-line box does: a paste is cut to
    // what fits, a key that would write into a full box is refused, shortcuts still work.
    void multiLineBoxTakesNoMoreThanItsLimit()
    {
        Fenster w(mehrzeilig(), kurs());
        shown(w);
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        const QString lang(40000, u'a');
        QApplication::clipboard()->setText(lang);
        QTest::keyClick(w.eingabe(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.eingabeText(), lang.left(32767));
        QCOMPARE(w.kurs().ansicht().eingabe.size(), 32767);
        QTest::keyClick(w.eingabe(), Qt::Key_B);
        QTest::keyClick(w.eingabe(), Qt::Key_Return);
        QCOMPARE(w.eingabeText().size(), 32767);
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QTest::keyClick(w.eingabe(), Qt::Key_B);
        QVERIFY(w.eingabeText().endsWith(u'b'));
        QTest::keyClick(w.eingabe(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.eingabe(), Qt::Key_S);
        QCOMPARE(w.eingabeText(), QStringLiteral("s"));
        QVERIFY(child(w, "trauer")->isVisible());
    }

    // A shown text too long for its box at its Gestalt's size is set a pixel smaller at a time until it
    // fits; a multi-line box takes the same size, so the copy wraps as the text does.
    void longTextShrinksToItsBox()
    {
        guided_input::Kurs k = kurs();
        const QString lang =
            QStringLiteral("Ein Satz, der in seinem Kasten mehr als drei Zeilen braucht. ").repeated(3);
        k.aufgaben = {{.vorlage = QStringLiteral("kurz"), .ziel = QStringLiteral("kurz"), .hinweis = {}},
                      {.vorlage = lang, .ziel = lang, .hinweis = {}}};
        const Gestalt g = mehrzeilig();
        Fenster w(g, k);
        shown(w);
        auto* vorlage = w.findChild<QLabel*>(QStringLiteral("vorlage"));
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        QCOMPARE(vorlage->font().pixelSize(), g.vorlageSchrift.pixelSize());
        QCOMPARE(w.eingabe()->font().pixelSize(), g.vorlageSchrift.pixelSize());

        tippe(w.eingabe(), QStringLiteral("kurz"));
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        QCOMPARE(pultino::caption(vorlage), lang);
        const int px = vorlage->font().pixelSize();
        QVERIFY(px < g.vorlageSchrift.pixelSize());
        QCOMPARE(w.eingabe()->font().pixelSize(), px);
        const auto hoehe = [&](int size) {
            QFont f = vorlage->font();
            f.setPixelSize(size);
            return QFontMetrics(f).boundingRect(vorlage->contentsRect(), Qt::TextWordWrap, lang).height();
        };
        // The largest size that fits: one pixel more would not.
        QVERIFY(hoehe(px) <= vorlage->contentsRect().height());
        QVERIFY(hoehe(px + 1) > vorlage->contentsRect().height());
    }

    void repeatBeforeStartDoesNothing()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QTest::mouseClick(button(w, "wiederholenKnopf"), Qt::LeftButton);
        QVERIFY(!w.eingabe()->isEnabled());
        QVERIFY(button(w, "weiterKnopf")->isVisible());
        QCOMPARE(button(w, "weiterKnopf")->text(), QStringLiteral("Start"));
        QVERIFY(calls_.isEmpty());
        QVERIFY(w.isVisible());
    }

    // The closing message comes with "Weiter" after the last item, and then the end; not before.
    void closingMessageAfterTheLastWeiter()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* weiter = button(w, "weiterKnopf");
        QTest::mouseClick(weiter, Qt::LeftButton);
        w.kurs().weiter();
        tippe(w.eingabe(), QStringLiteral("67,89 € 6 µ"));
        QVERIFY(calls_.isEmpty());

        QTest::mouseClick(weiter, Qt::LeftButton);
        QCOMPARE(calls_, (QStringList{QStringLiteral("meldung[Auf Wiedersehen!]:Herzlichen Glückwunsch! Alle "
                                                     "Beispiele wurden richtig eingegeben!"),
                                      QStringLiteral("ende")}));
    }

    // Going from the box to another control and back keeps what is typed: nothing is selected, the caret is at
    // the end, and the next key adds to the text.
    void tabBackKeepsWhatIsTyped_data()
    {
        QTest::addColumn<Gestalt>("gestalt");
        QTest::addColumn<QList<Qt::Key>>("tasten");
        const QList<Qt::Key> hinUndZurueck{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab};
        // Box, "Eingabe wiederholen", "Info", and round to the box: the hidden "Weiter" is left out.
        const QList<Qt::Key> rundherum{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab};
        QTest::newRow("single line, Tab and Shift+Tab") << einzeilig() << hinUndZurueck;
        QTest::newRow("single line, Tab round") << einzeilig() << rundherum;
        QTest::newRow("multi-line, Tab and Shift+Tab") << mehrzeilig() << hinUndZurueck;
    }
    void tabBackKeepsWhatIsTyped()
    {
        QFETCH(Gestalt, gestalt);
        QFETCH(QList<Qt::Key>, tasten);
        Fenster w(gestalt, kurs());
        shown(w);
        QTest::keyClick(button(w, "weiterKnopf"), Qt::Key_Space);
        tippe(w.eingabe(), QStringLiteral("Sä"));
        for (const Qt::Key taste : tasten) {
            QTest::keyClick(QApplication::focusWidget(), taste,
                            taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        if (auto* zeile = qobject_cast<QLineEdit*>(w.eingabe())) {
            QVERIFY(!zeile->hasSelectedText());
            QCOMPARE(zeile->cursorPosition(), 2);
        } else {
            QVERIFY(!qobject_cast<QPlainTextEdit*>(w.eingabe())->textCursor().hasSelection());
        }
        tippe(w.eingabe(), QStringLiteral("t"));
        QCOMPARE(w.eingabeText(), QStringLiteral("Sät"));
        QVERIFY(!child(w, "trauer")->isVisible());
    }

    // What a screen reader says at once, with the focus left where it is: the instruction with "Start" before
    // the first item, "Eingabe falsch", the way back and the keys once per change to wrong, the keyboard's sentence on
    // F3, "Eingabe richtig" when the item is complete, before the focus moves to "Weiter".
    void screenReaderHearsRightAndWrong()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* weiter = button(w, "weiterKnopf");
        QCOMPARE(beschreibung(weiter), QStringLiteral("Anleitung Vorweg"));
        pultino::testing::AnsageMithoerer ohr;
        QTest::keyClick(weiter, Qt::Key_Space);
        QCOMPARE(beschreibung(weiter), QStringLiteral("nächste Aufgabe"));

        const QString tastenFuerS = guided_input::naechsterSchritt(QStringLiteral("Sätze"), QString()).beschreibung;
        QVERIFY(tastenFuerS.endsWith(QStringLiteral(" S")));
        tippe(w.eingabe(), QStringLiteral("xy"));
        // Said at the first wrong key: the way back, then the keys for the expected character.
        QCOMPARE(ohr.gehoert,
                 QStringList{QStringLiteral("Eingabe falsch. Löschen Sie 1 Zeichen mit der Rücktaste. Dann ") +
                             tastenFuerS + u'.'});
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QTest::keyClick(w.eingabe(), Qt::Key_F3);
        QCOMPARE(ohr.gehoert.size(), 2);
        // The panel's sentence, as it stands under the keyboard.
        QCOMPARE(ohr.gehoert.last(), w.tastatur()->satz());
        QVERIFY(ohr.gehoert.last().contains(tastenFuerS));
        tippe(w.eingabe(), QStringLiteral("x"));
        QCOMPARE(ohr.gehoert.size(), 3);
        QTest::keyClick(w.eingabe(), Qt::Key_Backspace);

        // Said before the focus moves: when "Weiter" takes the focus, "Eingabe richtig" has been said.
        QStringList gehoertBeimFokus;
        // The connection ends with the guard, before the list it writes to.
        QObject wache;
        connect(qApp, &QApplication::focusChanged, &wache, [&, weiter](QWidget*, QWidget* neu) {
            if (neu == weiter)
                gehoertBeimFokus = ohr.gehoert;
        });
        tippe(w.eingabe(), QStringLiteral("Sätze"));
        QCOMPARE(QApplication::focusWidget(), weiter);
        QCOMPARE(ohr.gehoert.size(), 4);
        QCOMPARE(ohr.gehoert.last(), QStringLiteral("Eingabe richtig"));
        QCOMPARE(gehoertBeimFokus, ohr.gehoert);
    }

    // The announcements show nothing: the window looks the same with them.
    void announcementsShowNothing()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QTest::keyClick(button(w, "weiterKnopf"), Qt::Key_Space);
        const QImage vorher = w.grab().toImage();
        pultino::ansagen(&w, QStringLiteral("Eingabe falsch. Umschalttaste links und S"));
        QCOMPARE(w.grab().toImage(), vorher);
        QCOMPARE(QApplication::focusWidget(), w.eingabe());
    }

    // Escape on the Info dialog opened from the keyboard gives the focus back to "Info".
    void escapeOnInfoGivesTheFocusBack()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QPushButton* info = button(w, "infoKnopf");
        info->setFocus(Qt::TabFocusReason);
        QTest::keyClick(info, Qt::Key_Space);
        QTRY_VERIFY(pultino::infoDialog());
        pultino::infoDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pultino::infoDialog()));
        QTest::keyClick(pultino::infoDialog(), Qt::Key_Escape);
        QTRY_VERIFY(!pultino::infoDialog());
        QTRY_COMPARE(QApplication::focusWidget(), info);
    }

    void infoOpensTheDialogBeside()
    {
        Fenster w(einzeilig(), kurs());
        shown(w);
        QTest::mouseClick(button(w, "infoKnopf"), Qt::LeftButton);
        QTRY_VERIFY(pultino::infoDialog());
        QVERIFY(!pultino::infoDialog()->isModal());
        // The exercise stays usable meanwhile.
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        QCOMPARE(w.kurs().aufgabeNr(), 0);
        QVERIFY(w.eingabe()->isEnabled());
    }
};

QTEST_MAIN(GuidedInputWindowTest)
#include "test_guided_input_window.moc"
