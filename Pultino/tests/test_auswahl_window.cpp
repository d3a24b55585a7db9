#include "auswahl_window.h"
#include "uebungskacheln.h"

#include <call_recorder.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

using auswahl::AuswahlFenster;

class AuswahlWindowTest : public QObject {
    Q_OBJECT

    QStringList started_;
    QStringList calls_; // message boxes and the end of the program
    QStringList missing_;

    auswahl::Starter recorder()
    {
        return [this](const QString& programm, QString* why) {
            if (missing_.contains(programm)) {
                *why = QStringLiteral("Das Programm „%1“ wurde nicht gefunden.").arg(programm);
                return false;
            }
            started_ << programm;
            return true;
        };
    }

    template <typename T = QWidget> T* child(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // The tile with the given caption, and its start label found as a learner finds it: the label in that
    // frame that reads "Programm starten".
    pultino::Frame* tile(QWidget& w, const QString& caption)
    {
        for (pultino::Frame* frame : w.findChildren<pultino::Frame*>())
            if (frame->title() == caption)
                return frame;
        qFatal("no tile %s", qPrintable(caption));
    }

    pultino::ClickLabel* startLabel(QWidget& w, const QString& caption)
    {
        QList<pultino::ClickLabel*> labels = tile(w, caption)->findChildren<pultino::ClickLabel*>();
        labels.removeIf([](const QLabel* l) { return l->text() != u"Programm starten"; });
        if (labels.size() != 1)
            qFatal("tile %s has %d start labels", qPrintable(caption), int(labels.size()));
        return labels.first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("pultino"));
    }

    void init()
    {
        started_.clear();
        missing_.clear();
        pultino::testing::recordCalls(calls_);
    }

    void cleanup() { pultino::testing::stopRecording(); }

    void eachStartLabelStartsItsProgram_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("program");
        for (const auswahl::Uebungskachel& k : auswahl::kUebungskacheln)
            QTest::newRow(k.programm) << QString::fromUtf16(k.titel) << QString::fromLatin1(k.programm);
    }
    void eachStartLabelStartsItsProgram()
    {
        QFETCH(QString, tile);
        QFETCH(QString, program);
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.findChildren<pultino::Frame*>().size(), qsizetype(auswahl::kUebungskacheln.size()));
        QLabel* start = startLabel(w, tile);
        QCOMPARE(start->text(), QStringLiteral("Programm starten"));
        QCOMPARE(start->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(start->font().underline());
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(started_, QStringList{program});
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(started_, (QStringList{program, program}));
        // The tile's picture starts it too.
        QTest::mouseClick(child(w, qPrintable(QStringLiteral("bild") + program)), Qt::LeftButton);
        QCOMPARE(started_, (QStringList{program, program, program}));
        QVERIFY(w.isVisible());
        QVERIFY(calls_.isEmpty());
    }

    // A double-click is one Click and one DblClick on the desktop: beginners who double-click a start
    // label get one exercise, not two.
    void doubleClickStartsOnce()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The events of a double-click as X11 delivers them: press, release, double-click, release.
        QWidget* start = startLabel(w, QStringLiteral("Doppelklick"));
        const QPoint mitte = start->rect().center();
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent ereignis(art, mitte, start->mapToGlobal(mitte), Qt::LeftButton, gehalten, Qt::NoModifier);
            QCoreApplication::sendEvent(start, &ereignis);
        }
        QCOMPARE(started_, QStringList{QStringLiteral("Doppelklick")});
    }

    void otherPartsOfATileStartNothing()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* name : {"kachelKlick", "ueberschriftKlick", "beschreibungKlick", "kachelZiehen",
                                 "beschreibungZiehen", "fusszeile"})
            QTest::mouseClick(child(w, name), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(startLabel(w, QStringLiteral("Ziehen")), Qt::RightButton);
        QVERIFY(started_.isEmpty());
    }

    // Without a mouse: Tab goes through the tiles in their order, to each picture and then to its start
    // label, and round again; Return, Enter and the space bar start the focused control's program, other
    // keys nothing. The focused control alone has a frame around it, drawn in the gap beside it.
    void keyboardReachesEveryTileInOrder()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QStringList reihenfolge;
        for (qsizetype i = 0; i <= 2 * qsizetype(auswahl::kUebungskacheln.size()); ++i) {
            QVERIFY(QApplication::focusWidget());
            reihenfolge << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList erwartet;
        for (const auswahl::Uebungskachel& k : auswahl::kUebungskacheln)
            erwartet << QStringLiteral("bild") + QLatin1String(k.programm)
                     << QStringLiteral("start") + QLatin1String(k.programm);
        erwartet << QStringLiteral("bildKlick");
        QCOMPARE(reihenfolge, erwartet);

        QWidget* start = startLabel(w, QStringLiteral("Ziehen"));
        QWidget* bild = child(w, "bildNormelo");
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Return);
        QTest::keyClick(start, Qt::Key_Space);
        QTest::keyClick(start, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(start, Qt::Key_A);
        QTest::keyClick(start, Qt::Key_Return, Qt::ControlModifier);
        bild->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bild, Qt::Key_Space);
        const QString ziehen = QStringLiteral("Ziehen");
        QCOMPARE(started_, (QStringList{ziehen, ziehen, ziehen, QStringLiteral("Normelo")}));

        // The frame around the focused picture, in the highlight colour, and none around the start label
        // that had the focus before.
        const auto farbeNeben = [](QWidget* control) {
            const QPoint links(control->geometry().left() - 1, control->geometry().center().y());
            return control->parentWidget()->grab().toImage().pixelColor(links);
        };
        const QColor hervorgehoben = w.palette().color(QPalette::Highlight);
        QTRY_COMPARE(farbeNeben(bild), hervorgehoben);
        QCOMPARE(farbeNeben(start), QColor(255, 255, 192));
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(farbeNeben(start), hervorgehoben);
        QCOMPARE(farbeNeben(bild), QColor(255, 255, 192));
        QVERIFY(calls_.isEmpty());
    }

    // A screen reader finds each start label as a button and each picture as an image, both named with
    // their tile and told what the tile offers, and presses them as it presses a button.
    void screenReaderPressesTheStartControls()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList erwartet;
        for (const auswahl::Uebungskachel& k : auswahl::kUebungskacheln) {
            const QString programm = QString::fromLatin1(k.programm);
            const QString titel = QString::fromUtf16(k.titel);
            QAccessibleInterface* kachel = QAccessible::queryAccessibleInterface(tile(w, titel));
            QCOMPARE(kachel->role(), QAccessible::Grouping);
            QCOMPARE(kachel->text(QAccessible::Name), titel);
            const struct {
                QWidget* control;
                QAccessible::Role role;
                QString name;
            } controls[] = {
                {startLabel(w, titel), QAccessible::Button, QStringLiteral("Programm starten: ") + titel},
                {child(w, qPrintable(QStringLiteral("bild") + programm)), QAccessible::Graphic,
                 QStringLiteral("Bildschirmfoto: ") + titel},
            };
            for (const auto& c : controls) {
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(c.control);
                QVERIFY(zugang);
                QCOMPARE(zugang->role(), c.role);
                QCOMPARE(zugang->text(QAccessible::Name), c.name);
                QVERIFY2(zugang->text(QAccessible::Description).contains(QString::fromUtf16(k.beschreibung)),
                         qPrintable(zugang->text(QAccessible::Description)));
                QVERIFY(zugang->state().focusable);
                QVERIFY(zugang->actionInterface());
                QVERIFY(zugang->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
                zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                erwartet << programm;
            }
        }
        QCOMPARE(started_, erwartet);
    }

    void missingProgramIsReportedAndTheLauncherStays()
    {
        missing_ << QStringLiteral("Ziehen");
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(startLabel(w, QStringLiteral("Ziehen")), Qt::LeftButton);
        QCOMPARE(calls_, QStringList{QStringLiteral("meldung[pultino]:Das Programm „Ziehen“ wurde nicht gefunden.")});
        QVERIFY(w.isVisible());
        // The other tiles still work.
        QTest::mouseClick(startLabel(w, QStringLiteral("Klicken üben")), Qt::LeftButton);
        QCOMPARE(started_, QStringList{QStringLiteral("Klick")});
    }

    void opensWithTilesPicturesAndFooterAtTheirPlaces()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("ZERBO-Übungsprogramme - Auswahl"));
        // The window is as large as the tiles of the table: as much room right of them as left, the footer
        // below the lowest, and 75 twips (5 pixels) under it.
        QRect kacheln;
        for (const pultino::Frame* rahmen : w.findChildren<pultino::Frame*>())
            kacheln |= rahmen->geometry();
        const QRect fuss = child(w, "fusszeile")->geometry();
        QCOMPARE(w.centralWidget()->width() - kacheln.x() - kacheln.width(), kacheln.x());
        QCOMPARE(fuss.top(), kacheln.bottom() + 1 + 7);
        QCOMPARE(w.centralWidget()->height() - fuss.y() - fuss.height(), 5);
        QCOMPARE(tile(w, QStringLiteral("Tippen üben"))->geometry(), pultino::pxRect(6600, 4080, 3135, 3855));
        QCOMPARE(tile(w, QStringLiteral("Klicken üben"))->geometry(), pultino::pxRect(120, 120, 3135, 3855));
        QCOMPARE(startLabel(w, QStringLiteral("Ziehen"))->geometry(), pultino::pxRect(840, 3360, 1335, 255));
        QCOMPARE(child(w, "beschreibungDoppelklick")->geometry(), pultino::pxRect(120, 720, 2895, 615));
        QCOMPARE(child(w, "bildTexlauf")->geometry(), QRect(pultino::pxPoint(240, 1560), QSize(176, 112)));
        QCOMPARE(child<QLabel>(w, "fusszeile")->text(),
                 QStringLiteral("Weitere Lerninhalte finden Sie unter www.pultino.example"));
        QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(w.menuBar()->actions().size(), 1);
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("&Info"));

        w.menuBar()->actions().first()->trigger();
        QVERIFY(pultino::infoDialog());
        // The tile of "Doppelklick" shows part of its photo: the Info dialog credits the photo.
        auto* notice = pultino::infoDialog()->findChild<QLabel*>(QStringLiteral("rechtlicherHinweis"));
        QVERIFY(notice);
        QVERIFY(notice->toolTip().contains(QStringLiteral("„aitzgorri“ von Aitzol Berasategi")));
        QVERIFY(notice->toolTip().contains(QStringLiteral("CC BY 4.0")));
    }
};

QTEST_MAIN(AuswahlWindowTest)
#include "test_auswahl_window.moc"
