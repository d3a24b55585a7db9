// The guided input window of the three typing programs, driven with real mouse and key events.
#include "normelo_window.h"
#include "texlauf_texte.h"
#include "texlauf_window.h"
#include "zeichora_rules.h"
#include "zeichora_window.h"

#include <application.h>
#include <call_recorder.h>
#include <controls.h>
#include <fonts.h>
#include <info_dialog.h>
#include <services.h>
#include <twips.h>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

using guided_input::Form1;

namespace {

std::unique_ptr<Form1> makeWindow(const QString& programm)
{
    if (programm == u"Zeichora")
        return zeichora::makeForm1();
    if (programm == u"Normelo")
        return normelo::makeForm1();
    return texlauf::makeForm1();
}

QWidget* child(Form1& w, const QString& name)
{
    return w.findChild<QWidget*>(name);
}
QPushButton* button(Form1& w, const QString& name)
{
    return w.findChild<QPushButton*>(name);
}
QString captionOf(Form1& w, const QString& name)
{
    return pultino::caption(w.findChild<QLabel*>(name));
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

QColor textColour(QWidget* eingabe)
{
    return eingabe->palette().color(QPalette::Active, QPalette::Text);
}

struct Control {
    const char* name;
    double left, top, width, height;
    const char* family; // empty: the default dialog font
    double points;
    bool bold;
    const char* text;
    const char* toolTip;
};

const char* const kTippInfo = "Informationen und rechtlicher Hinweis";

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    QStringList calls_;

    void shown(Form1& w)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

private Q_SLOTS:
    void initTestCase() { pultino::setUpLook(*qApp); }

    void init() { pultino::testing::recordCalls(calls_); }

    void cleanup() { pultino::testing::stopRecording(); }

    void layout_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QList<Control>>("controls");
        const char* none = "";
        const Control zeichoraNormelo[] = {
            {"Trauer", 0, 3120, 480, 480, none, 0, false, none, none},
            {"Lachen", 0, 3120, 480, 480, none, 0, false, none, none},
            {"Eingabe", 480, 3120, 5055, 615, "Arial", 21.75, false, none, none},
            {"Command2", 5640, 3000, 855, 735, none, 0, false, none, "Noch einmal üben!"},
            {"Command1", 600, 3840, 1455, 375, none, 0, false, "Start", "nächste Aufgabe"},
            {"Anzahl", 2400, 3840, 1695, 255, none, 0, false, none, none},
            {"Command3", 5880, 3840, 495, 375, "Arial", 8.25, false, "Info", kTippInfo},
        };
        QList<Control> zeichora(std::begin(zeichoraNormelo), std::end(zeichoraNormelo));
        QList<Control> normelo = zeichora;
        zeichora << Control{"Label1", 360, 240, 5175, 1815, "Arial", 12, true, none, none}
                 << Control{"Label2", 480, 2160, 2415, 375, none, 0, false, "Geben Sie folgenden Text ein:", none}
                 << Control{"Anzeige", 600, 2400, 4935, 615, "Arial", 18, false, none, none};
        normelo << Control{"Label1", 360, 240, 5175, 1815, "Arial", 12, true, none, none}
                << Control{"Anzeige", 240, 1440, 5295, 1575, "Arial", 18, false, none, none}
                << Control{"Command4", 5640,
                           240,        855,
                           735,        "Arial",
                           15.75,      false,
                           "?",        "Lösung wird angezeigt. Klicken Sie danach auf Eingabe wiederholen!"};
        const QList<Control> texlauf = {
            {"Anzeige", 120, 120, 7600, 1455, "Arial", 12, false, none, none},
            {"Eingabe", 120, 1680, 7695, 1455, "Arial", 12, false, none, none},
            {"Command1", 120, 3360, 1455, 375, none, 0, false, "Start", "nächste Aufgabe"},
            {"Anzahl", 1800, 3360, 1455, 255, none, 0, false, none, none},
            {"Trauer", 2640, 3240, 480, 480, none, 0, false, none, none},
            {"Lachen", 2640, 3240, 480, 480, none, 0, false, none, none},
            {"Zeit", 3360, 3360, 2175, 375, none, 0, false, none, none},
            {"Command2", 5520, 3360, 1695, 375, none, 0, false, "Eingabe wiederholen", "Noch einmal üben!"},
            {"Command3", 7320, 3360, 495, 375, "Arial", 8.25, false, "Info", kTippInfo},
            {"Label1", 120, 3840, 6855, 255, none, 0, false, none, "Kontakt: kontakt@pultino.example"},
        };
        QTest::newRow("Zeichora") << QStringLiteral("Zeichora") << QStringLiteral("Tastatur kennen lernen")
                                  << pultino::pxSize(6600, 4305) << zeichora;
        QTest::newRow("Normelo") << QStringLiteral("Normelo") << QStringLiteral("Übungen zur DIN 5008")
                                 << pultino::pxSize(6600, 4305) << normelo;
        QTest::newRow("Texlauf") << QStringLiteral("Texlauf") << QStringLiteral("Schreibtraining")
                                 << pultino::pxSize(7890, 4080) << texlauf;
    }
    void layout()
    {
        QFETCH(QString, programm);
        QFETCH(QString, titel);
        QFETCH(QSize, flaeche);
        QFETCH(QList<Control>, controls);
        auto w = makeWindow(programm);
        shown(*w);
        QCOMPARE(w->windowTitle(), titel);
        QCOMPARE(w->size(), flaeche);
        QVERIFY(!w->windowIcon().isNull());
        for (const Control& c : controls) {
            const QString name = QString::fromLatin1(c.name);
            QWidget* widget = child(*w, name);
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->geometry(), pultino::pxRect(c.left, c.top, c.width, c.height));
            const QFont expected = *c.family ? pultino::layoutFont(QString::fromLatin1(c.family), c.points, c.bold)
                                             : pultino::defaultFont();
            QCOMPARE(widget->font().family(), expected.family());
            QCOMPARE(widget->font().pixelSize(), expected.pixelSize());
            QCOMPARE(widget->font().bold(), expected.bold());
            QCOMPARE(widget->toolTip(), QString::fromUtf8(c.toolTip));
            if (*c.text) {
                if (auto* b = qobject_cast<QPushButton*>(widget))
                    QCOMPARE(b->text(), QString::fromUtf8(c.text));
                else
                    QCOMPARE(pultino::caption(static_cast<QLabel*>(widget)), QString::fromUtf8(c.text));
            }
        }
        // Design state: only "Start" and the instruction show; the faces are hidden, the box disabled.
        QVERIFY(button(*w, QStringLiteral("Command1"))->isVisible());
        QVERIFY(!child(*w, QStringLiteral("Lachen"))->isVisible());
        QVERIFY(!child(*w, QStringLiteral("Trauer"))->isVisible());
        QVERIFY(!w->eingabe()->isEnabled());
        QVERIFY(w->eingabeText().isEmpty());
        // Each face draws its picture: the yellow disc shows between the eyes.
        for (const QString& name : {QStringLiteral("Lachen"), QStringLiteral("Trauer")}) {
            QWidget* face = child(*w, name);
            const QImage bild = face->grab().toImage();
            QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 4), QColor(Qt::yellow));
        }
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        if (programm == u"Texlauf") {
            QCOMPARE(captionOf(*w, QStringLiteral("Anzeige")), texlauf::anleitung());
            auto* feld = w->findChild<QPlainTextEdit*>(QStringLiteral("Eingabe"));
            QCOMPARE(feld->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(feld->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(feld->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(captionOf(*w, QStringLiteral("Label1")).contains(u'\n'), false);
        } else {
            QVERIFY(captionOf(*w, QStringLiteral("Label1"))
                        .endsWith(QStringLiteral("Klicken Sie auf [Start], um die Übung zu beginnen!")));
            QVERIFY(captionOf(*w, QStringLiteral("Anzeige")).isEmpty());
            // The narrow button wraps its caption at word ends; every line fits inside the button.
            QPushButton* command2 = button(*w, QStringLiteral("Command2"));
            QCOMPARE(command2->property("caption").toString(), QStringLiteral("Eingabe wieder- holen"));
            const QStringList zeilen = command2->text().split(u'\n');
            QVERIFY(zeilen.size() >= 2);
            QCOMPARE(zeilen.join(u' '), QStringLiteral("Eingabe wieder- holen"));
            for (const QString& zeile : zeilen)
                QVERIFY2(command2->fontMetrics().horizontalAdvance(zeile) < command2->width() - 4, qPrintable(zeile));
        }
        w->close();
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("reihenfolge");
        const QStringList drei = {QStringLiteral("Command1"), QStringLiteral("Eingabe"), QStringLiteral("Command2"),
                                  QStringLiteral("Command3")};
        QTest::newRow("Zeichora") << QStringLiteral("Zeichora") << drei;
        QTest::newRow("Normelo") << QStringLiteral("Normelo") << (drei + QStringList{QStringLiteral("Command4")});
        QTest::newRow("Texlauf") << QStringLiteral("Texlauf") << drei;
    }
    void tabOrder()
    {
        QFETCH(QString, programm);
        QFETCH(QStringList, reihenfolge);
        auto w = makeWindow(programm);
        shown(*w);
        QStringList chain;
        QWidget* start = button(*w, QStringLiteral("Command1"));
        QWidget* next = start;
        do {
            if (next->focusPolicy() & Qt::TabFocus)
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next != start);
        QCOMPARE(chain, reihenfolge);
        // Labels and pictures never take the focus.
        for (QLabel* label : w->findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        w->close();
    }

    // Real key events, including the signs that need Shift or AltGr on the keyboard.
    void typingWithKeys_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("Zeichora euro sign")
            << QStringLiteral("Zeichora") << 9 << QStringLiteral("67,89 €") << false << true;
        QTest::newRow("Zeichora quotation marks")
            << QStringLiteral("Zeichora") << 11 << QStringLiteral("Er sagte: \"Komm her!\"") << false << true;
        QTest::newRow("Zeichora micro sign")
            << QStringLiteral("Zeichora") << 30 << QStringLiteral("6 µ") << false << true;
        QTest::newRow("Zeichora small c")
            << QStringLiteral("Zeichora") << 1 << QStringLiteral("computer") << true << false;
        QTest::newRow("Normelo umlaut in the task, euro in the solution")
            << QStringLiteral("Normelo") << 4 << QStringLiteral("1.234.567 €") << false << true;
        QTest::newRow("Texlauf umlaut") << QStringLiteral("Texlauf") << 0
                                        << QStringLiteral("Das ist der erste Beispieltext. Schreiben Sie die Sätze")
                                        << false << false;
        QTest::newRow("Texlauf ae for ä")
            << QStringLiteral("Texlauf") << 0
            << QStringLiteral("Das ist der erste Beispieltext. Schreiben Sie die Saetze") << true << false;
    }
    void typingWithKeys()
    {
        QFETCH(QString, programm);
        QFETCH(int, item);
        QFETCH(QString, tasten);
        QFETCH(bool, falsch);
        QFETCH(bool, weiter);
        auto w = makeWindow(programm);
        shown(*w);
        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        while (w->ablauf().AufgabeNr() < item)
            w->ablauf().Naechste();
        QCOMPARE(QApplication::focusWidget(), w->eingabe());

        tippe(w->eingabe(), tasten);
        QCOMPARE(w->eingabeText(), tasten);
        QCOMPARE(textColour(w->eingabe()), falsch ? QColor(Qt::red) : pultino::layoutColor(guided_input::kFensterText));
        QCOMPARE(child(*w, QStringLiteral("Trauer"))->isVisible(), falsch);
        QCOMPARE(child(*w, QStringLiteral("Lachen"))->isVisible(), !falsch);
        QCOMPARE(button(*w, QStringLiteral("Command1"))->isVisible(), weiter);
        if (weiter)
            QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        w->close();
    }

    void weiterFromTheKeyboard()
    {
        auto w = zeichora::makeForm1();
        shown(*w);
        QPushButton* command1 = button(*w, QStringLiteral("Command1"));
        // "Start" has the focus when the window opens: the space bar starts.
        QTest::keyClick(command1, Qt::Key_Space);
        QCOMPARE(captionOf(*w, QStringLiteral("Anzeige")), QStringLiteral("wissbegierig"));
        QCOMPARE(captionOf(*w, QStringLiteral("Anzahl")), QStringLiteral("...noch 30"));
        QVERIFY(child(*w, QStringLiteral("Label2"))->isVisible());
        QVERIFY(child(*w, QStringLiteral("Lachen"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->eingabe());

        tippe(QApplication::focusWidget(), QStringLiteral("wissbegierig"));
        QCOMPARE(QApplication::focusWidget(), command1);
        QCOMPARE(command1->text(), QStringLiteral("Weiter"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(captionOf(*w, QStringLiteral("Anzeige")), QStringLiteral("Computer"));
        QCOMPARE(captionOf(*w, QStringLiteral("Anzahl")), QStringLiteral("...noch 29"));
        QCOMPARE(captionOf(*w, QStringLiteral("Label1")), zeichora::ZeichoraAblauf::hinweis().at(1));
        QVERIFY(!command1->isVisible());
        QVERIFY(w->eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->eingabe());

        tippe(QApplication::focusWidget(), QStringLiteral("Computer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(captionOf(*w, QStringLiteral("Anzeige")), QStringLiteral("UNESCO"));
        w->close();
    }

    // "Weiter" takes the focus after a mouse click on "Start" and typing: its focus frame is drawn, so a
    // beginner sees where Return goes without having pressed Tab.
    void weiterShowsItsFocusFrame()
    {
        auto w = zeichora::makeForm1();
        shown(*w);
        QPushButton* command1 = button(*w, QStringLiteral("Command1"));
        QTest::mouseClick(command1, Qt::LeftButton);
        tippe(w->eingabe(), QStringLiteral("wissbegierig"));
        QCOMPARE(QApplication::focusWidget(), command1);
        QStyleOptionButton option;
        option.initFrom(command1);
        QVERIFY(option.state & QStyle::State_HasFocus);
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
        // And the style really draws it: without the keyboard's focus change the button looks different.
        const QImage mitRahmen = command1->grab().toImage();
        w->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QVERIFY(mitRahmen != command1->grab().toImage());
        w->close();
    }

    void texlaufCountsErrorsInTheCaption()
    {
        auto w = texlauf::makeForm1();
        shown(*w);
        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(captionOf(*w, QStringLiteral("Anzahl")), QStringLiteral("...noch 20"));
        QVERIFY(captionOf(*w, QStringLiteral("Zeit")).isEmpty());

        tippe(w->eingabe(), QStringLiteral("Dax"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        QCOMPARE(textColour(w->eingabe()), QColor(Qt::red));
        tippe(w->eingabe(), QStringLiteral("yz"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w->eingabe(), Qt::Key_Backspace);
        QCOMPARE(w->eingabeText(), QStringLiteral("D"));
        QVERIFY(child(*w, QStringLiteral("Lachen"))->isVisible());

        // Enter makes a line break in the box: wrong, and counted.
        QTest::keyClick(w->eingabe(), Qt::Key_Return);
        QCOMPARE(w->eingabeText(), QStringLiteral("D\n"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 2 Fehler"));
        QVERIFY(child(*w, QStringLiteral("Trauer"))->isVisible());

        QTest::mouseClick(button(*w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QVERIFY(w->eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->eingabe());

        // Pasted at once, within the first second: a rating, no division by zero.
        static_cast<QPlainTextEdit*>(w->eingabe())->insertPlainText(w->ablauf().aufgaben().at(0).ziel);
        QVERIFY(captionOf(*w, QStringLiteral("Zeit")).startsWith(QStringLiteral("ca. ")));
        QVERIFY(captionOf(*w, QStringLiteral("Zeit")).endsWith(QStringLiteral(" Anschläge pro min")));
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        w->close();
    }

    // A character that looks like the right one, or like none, is still another character.
    void texlaufLookalikesAreWrong_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("eingefuegt"); // pasted rather than typed (Tab moves the focus on)
        QTest::newRow("no-break space (AltGr+Space)") << QStringLiteral("\u00A0") << false;
        QTest::newRow("tab") << QStringLiteral("\t") << true;
        QTest::newRow("zero-width space") << QStringLiteral("\u200B") << false;
    }
    void texlaufLookalikesAreWrong()
    {
        QFETCH(QString, zeichen);
        QFETCH(bool, eingefuegt);
        auto w = texlauf::makeForm1();
        shown(*w);
        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        tippe(w->eingabe(), QStringLiteral("Das"));
        QVERIFY(child(*w, QStringLiteral("Lachen"))->isVisible());
        if (eingefuegt) {
            QApplication::clipboard()->setText(zeichen);
            QTest::keyClick(w->eingabe(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::sendKeyEvent(QTest::Press, w->eingabe(), Qt::Key_unknown, zeichen, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w->eingabe(), Qt::Key_unknown, zeichen, Qt::NoModifier);
        }
        QCOMPARE(w->eingabeText(), QStringLiteral("Das") + zeichen);
        QVERIFY(child(*w, QStringLiteral("Trauer"))->isVisible());
        QCOMPARE(textColour(w->eingabe()), QColor(Qt::red));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        w->close();
    }

    // The multi-line box keeps at most 32767 characters, as a single-line box does: a paste is cut to
    // what fits, a key that would write into a full box is refused, shortcuts still work.
    void texlaufBoxTakesNoMoreThanItsLimit()
    {
        auto w = texlauf::makeForm1();
        shown(*w);
        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        const QString lang(40000, u'a');
        QApplication::clipboard()->setText(lang);
        QTest::keyClick(w->eingabe(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->eingabeText(), lang.left(32767));
        QCOMPARE(w->ablauf().ansicht().Eingabe_Text.size(), 32767);
        QTest::keyClick(w->eingabe(), Qt::Key_B);
        QTest::keyClick(w->eingabe(), Qt::Key_Return);
        QCOMPARE(w->eingabeText().size(), 32767);
        QTest::keyClick(w->eingabe(), Qt::Key_Backspace);
        QTest::keyClick(w->eingabe(), Qt::Key_B);
        QVERIFY(w->eingabeText().endsWith(u'b'));
        QTest::keyClick(w->eingabe(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->eingabe(), Qt::Key_D);
        QCOMPARE(w->eingabeText(), QStringLiteral("d"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        w->close();
    }

    void normeloRevealsIntoTheBox()
    {
        auto w = normelo::makeForm1();
        shown(*w);
        QPushButton* fragezeichen = button(*w, QStringLiteral("Command4"));
        QTest::mouseClick(fragezeichen, Qt::LeftButton);
        QVERIFY(w->eingabeText().isEmpty());
        QVERIFY(!w->eingabe()->isEnabled());
        QCOMPARE(w->ablauf().LoesungGezeigt(), 0);

        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        QTest::mouseClick(fragezeichen, Qt::LeftButton);
        QCOMPARE(w->eingabeText(), QStringLiteral("Schulze ./. Schmidt"));
        QCOMPARE(textColour(w->eingabe()), pultino::layoutColor(guided_input::kFensterText));
        QVERIFY(child(*w, QStringLiteral("Lachen"))->isVisible());
        QVERIFY(!button(*w, QStringLiteral("Command1"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command2")));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(w->eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->eingabe());
        tippe(w->eingabe(), QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(button(*w, QStringLiteral("Command1"))->isVisible());
        w->close();
    }

    void repeatBeforeStartDoesNothing_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::newRow("Zeichora") << QStringLiteral("Zeichora");
        QTest::newRow("Normelo") << QStringLiteral("Normelo");
        QTest::newRow("Texlauf") << QStringLiteral("Texlauf");
    }
    void repeatBeforeStartDoesNothing()
    {
        QFETCH(QString, programm);
        auto w = makeWindow(programm);
        shown(*w);
        const QString titel = w->windowTitle();
        QTest::mouseClick(button(*w, QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(!w->eingabe()->isEnabled());
        QVERIFY(button(*w, QStringLiteral("Command1"))->isVisible());
        QCOMPARE(button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("Start"));
        QCOMPARE(w->windowTitle(), titel);
        QVERIFY(calls_.isEmpty());
        QVERIFY(w->isVisible());
        w->close();
    }

    void closingMessageAfterTheLastWeiter()
    {
        auto w = zeichora::makeForm1();
        shown(*w);
        QPushButton* command1 = button(*w, QStringLiteral("Command1"));
        QTest::mouseClick(command1, Qt::LeftButton);
        while (w->ablauf().AufgabeNr() < 30)
            w->ablauf().Naechste();
        tippe(w->eingabe(), QStringLiteral("6 µ"));
        QCOMPARE(captionOf(*w, QStringLiteral("Anzahl")), QStringLiteral("...noch 0"));
        QVERIFY(calls_.isEmpty());

        QString anzeigeBeimMelden;
        pultino::setMessageHandler([&](const QString& prompt, const QString& title) {
            anzeigeBeimMelden = captionOf(*w, QStringLiteral("Anzeige"));
            calls_ << QStringLiteral("meldung[%1]:%2").arg(title, prompt);
        });
        QTest::mouseClick(command1, Qt::LeftButton);
        QCOMPARE(calls_, (QStringList{QStringLiteral("meldung[Auf Wiedersehen!]:Herzlichen Glückwunsch! Alle "
                                                     "Beispiele wurden richtig eingegeben!"),
                                      QStringLiteral("ende")}));
        QCOMPARE(anzeigeBeimMelden, QStringLiteral("6 µ"));
        w->close();
    }

    void infoOpensTheDialogBeside()
    {
        auto w = texlauf::makeForm1();
        shown(*w);
        QTest::mouseClick(button(*w, QStringLiteral("Command3")), Qt::LeftButton);
        QTRY_VERIFY(pultino::infoDialog());
        QVERIFY(!pultino::infoDialog()->isModal());
        // The exercise stays usable meanwhile.
        QTest::mouseClick(button(*w, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(w->windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge"));
        w->close();
    }
};

QTEST_MAIN(Form1Test)
#include "test_guided_input_window.moc"
