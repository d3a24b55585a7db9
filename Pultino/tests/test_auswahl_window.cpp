#include "auswahl_window.h"
#include "kacheln.h"

#include <application.h>
#include <info_dialog.h>
#include <services.h>
#include <twips.h>

#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

using auswahl::AuswahlFenster;

class AuswahlWindowTest : public QObject {
    Q_OBJECT

    QStringList started_;
    QStringList messages_;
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

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("pultino"));
        pultino::setMessageHandler([this](const QString& p, const QString& t) { messages_ << t + QLatin1Char('|') + p; });
    }

    void init()
    {
        started_.clear();
        messages_.clear();
        missing_.clear();
    }

    void eachStartLabelStartsItsProgram_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("program");
        for (const auto& k : auswahl::kKacheln)
            QTest::newRow(k.startName) << QString::fromLatin1(k.startName) << QString::fromLatin1(k.programm);
    }
    void eachStartLabelStartsItsProgram()
    {
        QFETCH(QString, label);
        QFETCH(QString, program);
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* start = w.findChild<QLabel*>(label);
        QVERIFY(start);
        QCOMPARE(start->text(), QStringLiteral("Programm starten"));
        QCOMPARE(start->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(start->font().underline());
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(started_, QStringList{program});
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(started_, (QStringList{program, program}));
        QVERIFY(w.isVisible());
    }

    // A double-click is one Click and one DblClick on the desktop: beginners who double-click a start
    // label get one exercise, not two.
    void doubleClickStartsOnce()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The events of a double-click as X11 delivers them: press, release, double-click, release.
        QWidget* start = child(w, "Label6");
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
        for (const char* name : {"Frame1", "Label1", "Label2", "pctKlick", "Frame3", "Label8", "pctZiehen", "lblLizenz"})
            QTest::mouseClick(child(w, name), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(child(w, "Label9"), Qt::RightButton);
        QVERIFY(started_.isEmpty());
    }

    void missingProgramIsReportedAndTheLauncherStays()
    {
        missing_ << QStringLiteral("Ziehen");
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(child(w, "Label9"), Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.first().startsWith(QStringLiteral("pultino|")));
        QVERIFY(messages_.first().contains(QStringLiteral("Ziehen")));
        QVERIFY(w.isVisible());
        // The other tiles still work.
        QTest::mouseClick(child(w, "Label3"), Qt::LeftButton);
        QCOMPARE(started_, QStringList{QStringLiteral("Klick")});
    }

    void layoutAsDesigned()
    {
        AuswahlFenster w(recorder());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("ZERBO-Übungsprogramme - Auswahl"));
        QCOMPARE(w.centralWidget()->size(), pultino::pxSize(9855, 8370));
        QCOMPARE(child(w, "Frame6")->geometry(), pultino::pxRect(6600, 4080, 3135, 3855));
        QCOMPARE(child(w, "Label9")->geometry(), pultino::pxRect(840, 3360, 1335, 255));
        QCOMPARE(child(w, "Label5")->geometry(), pultino::pxRect(120, 720, 2895, 615));
        QCOMPARE(child(w, "pctTexlauf")->geometry(), QRect(pultino::pxPoint(240, 1560), QSize(176, 112)));
        QCOMPARE(child<QLabel>(w, "lblLizenz")->text(),
                 QStringLiteral("Weitere Lerninhalte finden Sie unter www.pultino.example"));
        QCOMPARE(child(w, "Flaeche")->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(w.menuBar()->actions().size(), 1);

        w.menuBar()->actions().first()->trigger();
        QVERIFY(pultino::infoDialog());
        pultino::infoDialog()->close();
    }
};

QTEST_MAIN(AuswahlWindowTest)
#include "test_auswahl_window.moc"
