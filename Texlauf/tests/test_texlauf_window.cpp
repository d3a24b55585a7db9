// Texlauf's window: the counts in the window title, the rating, and an exact comparison of what was
// typed, driven with real key events.
#include "texlauf_texte.h"
#include "texlauf_window.h"

#include <ansage_mithoerer.h>
#include <beispiele.h>
#include <call_recorder.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/look.h>

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using texlauf::TexlaufFenster;

namespace {

// Looks a button up by object name among all descendants of w, not only its direct children.
QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Reads the caption of the label with this object name through pultino::caption, which the checks
// compare with the expected texts.
QString captionOf(QWidget& w, const char* name)
{
    return pultino::caption(w.findChild<QLabel*>(QString::fromLatin1(name)));
}

// isVisible is true only while the widget and every ancestor are shown, so this reflects the
// window's state only after shown().
bool sichtbar(QWidget& w, const char* name)
{
    return w.findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
}

} // namespace

class TexlaufWindowTest : public QObject {
    Q_OBJECT

    QStringList calls_;

    void shown(QWidget& w) { QVERIFY(pultino::testing::showActive(w)); }

private Q_SLOTS:
    // Runs once before any test function, so every window below is built with the same look, fonts
    // and sizes.
    void initTestCase() { pultino::setUpLook(*qApp); }
    // Recording starts before and stops after each test function, so one test's calls do not reach
    // the next.
    void init() { pultino::testing::recordCalls(calls_); }
    void cleanup() { pultino::testing::stopRecording(); }

    void opensWithTheInstruction()
    {
        TexlaufFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf)};
        shown(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining"));
        // Before Weiter is clicked, the text field shows the instruction and no rating is shown
        // yet.
        QCOMPARE(captionOf(w, "vorlage"), texlauf::anleitung());
        QVERIFY(captionOf(w, "zeit").isEmpty());
        auto* impressum = w.findChild<QLabel*>(QStringLiteral("impressum"));
        // The imprint must fit on one line; the contact address is only in the tooltip.
        QVERIFY(impressum && !impressum->text().contains(u'\n'));
        QCOMPARE(impressum->toolTip(), QStringLiteral("Kontakt: kontakt@pultino.example"));
    }

    // A teacher's text of any length the check lets through is shown whole, at most one pixel smaller
    // than the normal size, and its keystrokes are counted in the title: the longest texts of five
    // estimated lines, one of wide letters and one of narrow ones.
    void aTextTheCheckPassesIsShownWhole_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::newRow("words of the sample") << QStringLiteral("Feststelltaste");
        QTest::newRow("wide letters") << QStringLiteral("Wmw");
        QTest::newRow("capitals kept together") << QStringLiteral("WMWM");
        QTest::newRow("narrow letters") << QStringLiteral("lil");
    }
    void aTextTheCheckPassesIsShownWhole()
    {
        QFETCH(QString, wort);
        QString text = wort;
        // Grows the text word by word while one more word plus the closing period still fits the
        // display lines. Since the period is part of each check, appending it below cannot push
        // the text past the limit.
        while (lehrstoff::texlaufAnzeigeZeilen(text + u' ' + wort + u'.') <= lehrstoff::kTexlaufAnzeigeZeilen)
            text += u' ' + wort;
        text += u'.';
        // The text has to pass the same byte check as a teacher's file, or the row would prove
        // nothing about texts that check lets through.
        QVERIFY(lehrstoff::bytesLesen(lehrstoff::Uebung::Texlauf, text.toUtf8()).brauchbar());

        TexlaufFenster w{{{.vorlage = text, .ziel = text, .hinweis = {}}}};
        shown(w);
        // Leaves the instruction and shows the only text.
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        auto* vorlage = w.findChild<QLabel*>(QStringLiteral("vorlage"));
        QCOMPARE(pultino::caption(vorlage), text);
        QVERIFY2(vorlage->font().pixelSize() >= 15, qPrintable(QString::number(vorlage->font().pixelSize())));
        const QRect box = vorlage->contentsRect();
        // The height the word-wrapped text needs at the label's inner width, with a height cap
        // large enough never to cut it off.
        const QRect gebraucht =
            QFontMetrics(vorlage->font()).boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
        QVERIFY2(gebraucht.height() <= box.height(), qPrintable(QString::number(gebraucht.height())));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Schreibtraining %1 Anschläge").arg(texlauf::TexlaufUebung::anschlaegeVon(text)));
    }

    // Where two controls overlap, the one on top is drawn whole: the face over the end of
    // the count, "Eingabe wiederholen" over the last pixel of the rating.
    void overlappingControlsAreDrawnWhole_data()
    {
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("unten");
        QTest::newRow("face over the count") << QStringLiteral("lachen") << QStringLiteral("restAnzahl");
        QTest::newRow("repeat button over the rating") << QStringLiteral("wiederholenKnopf") << QStringLiteral("zeit");
    }
    void overlappingControlsAreDrawnWhole()
    {
        QFETCH(QString, oben);
        QFETCH(QString, unten);
        TexlaufFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf)};
        shown(w);
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        QWidget* control = w.findChild<QWidget*>(oben);
        QVERIFY(control->isVisible());
        // Without a real overlap the pixel comparison below would pass trivially.
        QVERIFY(control->geometry().intersects(w.findChild<QWidget*>(unten)->geometry()));
        // Both images are converted to one format so their pixel values can be compared directly.
        const QImage imFenster = w.grab(control->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage allein = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(imFenster.size(), allein.size());
        int verdeckt = 0;
        // Only fully opaque pixels of the control alone are compared, because transparent ones may
        // show whatever lies below; any difference counts as covered.
        for (int y = 0; y < allein.height(); ++y)
            for (int x = 0; x < allein.width(); ++x)
                if (qAlpha(allein.pixel(x, y)) == 255 && imFenster.pixel(x, y) != allein.pixel(x, y))
                    ++verdeckt;
        QCOMPARE(verdeckt, 0);
    }

    void countsErrorsInTheCaption()
    {
        TexlaufFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf)};
        shown(w);
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        // What a screen reader hears of it: each new count once, after "Eingabe falsch", and the result.
        pultino::testing::AnsageMithoerer ohr;
        // Reduces each "Eingabe falsch. …" announcement to "falsch", so the rest of it does not
        // matter, and clears the list so each check sees only what was heard since the last one.
        const auto gehoert = [&ohr] {
            QStringList ohneTasten;
            for (const QString& ansage : std::as_const(ohr.gehoert))
                ohneTasten << (ansage.startsWith(QStringLiteral("Eingabe falsch. ")) ? QStringLiteral("falsch")
                                                                                     : ansage);
            ohr.gehoert.clear();
            return ohneTasten;
        };
        // 320 is text 0's figure: 293 characters, 23 capitals, two "!" and two '"'.
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QCOMPARE(captionOf(w, "restAnzahl"), QStringLiteral("...noch 20"));
        QVERIFY(captionOf(w, "zeit").isEmpty());

        // "Da" matches the text and "x" is the slip, so the text turns red and one error is
        // counted and announced.
        QTest::keyClicks(w.eingabe(), QStringLiteral("Dax"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        QCOMPARE(w.eingabe()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
        QCOMPARE(gehoert(), (QStringList{QStringLiteral("falsch"), QStringLiteral("1 Fehler")}));
        // Further wrong keys add no error while the slip stands, and nothing new is announced.
        QTest::keyClicks(w.eingabe(), QStringLiteral("yz"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
        QCOMPARE(gehoert(), QStringList());
        // Four backspaces remove "xyz" and "a", leaving the correct prefix "D". The happy face
        // returns, and the next slip counts again.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w.eingabe(), Qt::Key_Backspace);
        QCOMPARE(w.eingabeText(), QStringLiteral("D"));
        QVERIFY(sichtbar(w, "lachen"));

        // Enter makes a line break in the box: wrong, and counted.
        QTest::keyClick(w.eingabe(), Qt::Key_Return);
        QCOMPARE(w.eingabeText(), QStringLiteral("D\n"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 2 Fehler"));
        QVERIFY(sichtbar(w, "trauer"));
        QCOMPARE(gehoert(), (QStringList{QStringLiteral("falsch"), QStringLiteral("2 Fehler")}));

        // Repeating resets the error count and the title, empties the box and gives the box the
        // focus back.
        QTest::mouseClick(button(w, "wiederholenKnopf"), Qt::LeftButton);
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge"));
        QVERIFY(w.eingabeText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.eingabe());

        // Pasted at once, within the first second: a rating, no division by zero.
        static_cast<QPlainTextEdit*>(w.eingabe())
            ->insertPlainText(lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf).at(0).ziel);
        QVERIFY(captionOf(w, "zeit").startsWith(QStringLiteral("ca. ")));
        QVERIFY(captionOf(w, "zeit").endsWith(QStringLiteral(" Anschläge pro min")));
        // After a completed text the focus moves on to Weiter.
        QCOMPARE(QApplication::focusWidget(), button(w, "weiterKnopf"));
        // The completion is heard once: "Eingabe richtig. ", then the rating and ", keine Fehler".
        QCOMPARE(gehoert(), QStringList{QStringLiteral("Eingabe richtig. ") + captionOf(w, "zeit") +
                                        QStringLiteral(", keine Fehler")});
    }

    // A character that looks like the right one, or like none, is still another character.
    void lookalikesAreWrong_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("eingefuegt"); // pasted rather than typed (Tab moves the focus on)
        // Looks like a space but is another character.
        QTest::newRow("no-break space (AltGr+Space)") << QStringLiteral("\u00A0") << false;
        // Pasted with Ctrl+V, because a typed Tab would move the focus instead of entering the
        // character.
        QTest::newRow("tab") << QStringLiteral("\t") << true;
        QTest::newRow("zero-width space") << QStringLiteral("\u200B") << false;
    }
    void lookalikesAreWrong()
    {
        QFETCH(QString, zeichen);
        QFETCH(bool, eingefuegt);
        TexlaufFenster w{lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf)};
        shown(w);
        QTest::mouseClick(button(w, "weiterKnopf"), Qt::LeftButton);
        QTest::keyClicks(w.eingabe(), QStringLiteral("Das"));
        QVERIFY(sichtbar(w, "lachen"));
        if (eingefuegt) {
            QApplication::clipboard()->setText(zeichen);
            QTest::keyClick(w.eingabe(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // Key_unknown with the character as the event's text delivers it as typed text with no
            // key the box treats specially.
            QTest::sendKeyEvent(QTest::Press, w.eingabe(), Qt::Key_unknown, zeichen, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w.eingabe(), Qt::Key_unknown, zeichen, Qt::NoModifier);
        }
        // The box keeps the character rather than filtering it out, so the comparison sees it.
        QCOMPARE(w.eingabeText(), QStringLiteral("Das") + zeichen);
        QVERIFY(sichtbar(w, "trauer"));
        QCOMPARE(w.eingabe()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
        // One lookalike counts as exactly one error.
        QCOMPARE(w.windowTitle(), QStringLiteral("Schreibtraining 320 Anschläge 1 Fehler"));
    }
};

// QTEST_MAIN, not the GUI-less variant, because the window and its key events need a QApplication.
QTEST_MAIN(TexlaufWindowTest)
#include "test_texlauf_window.moc"
