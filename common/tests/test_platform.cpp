#include <pultino/widgets/colors.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/info_menu.h>
#include <pultino/widgets/launch.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/screen_fit.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

void makeExecutable(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pultino::setUpLook(*qApp); }

    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("15 twips a pixel") << 15.0 << 1;
        QTest::newRow("third up") << 2840.0 << 189;
        QTest::newRow("two thirds up") << 4060.0 << 271;
        QTest::newRow("half away from zero") << 7.5 << 1;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(pultino::px(twips), pixels);
    }

    // Each edge is rounded on its own: controls whose twips meet also meet in pixels, and a control's
    // right edge is where its right edge in twips rounds to.
    void neighboursMeetInPixels_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("both edges round down") << 22.0 << 22.0 << QRect(1, 0, 2, 1);
        QTest::newRow("its neighbour") << 44.0 << 22.0 << QRect(3, 0, 1, 1);
        QTest::newRow("left rounds up, right down") << 10.0 << 50.0 << QRect(1, 0, 3, 1);
        QTest::newRow("half a pixel each side") << 7.5 << 15.0 << QRect(1, 0, 1, 1);
        QTest::newRow("whole pixels") << 2400.0 << 7110.0 << QRect(160, 0, 474, 1);
    }
    void neighboursMeetInPixels()
    {
        QFETCH(double, left);
        QFETCH(double, width);
        QFETCH(QRect, pixels);
        const QRect rect = pultino::pxRect(left, 0, width, 15);
        QCOMPARE(rect, pixels);
        QCOMPARE(rect.x() + rect.width(), pultino::px(left + width));
        // The same rounding holds downwards.
        const QRect column = pultino::pxRect(0, left, 15, width);
        QCOMPARE(column.y() + column.height(), pultino::px(left + width));
    }

    // A smaller layout scale shrinks positions, sizes and fonts alike, and a mouse position in pixels
    // comes back as the twips it stands for.
    void layoutScaleShrinksTheWholeLayout()
    {
        pultino::setLayoutScale(0.5);
        const int smallFont = pultino::layoutFont(QStringLiteral("Arial"), 18).pixelSize();
        const QRect small = pultino::pxRect(1560, 240, 6375, 6375);
        const double back = pultino::twipsFromPx(100);
        pultino::setLayoutScale(1.0);
        QCOMPARE(small, QRect(52, 8, 213, 213));
        QCOMPARE(smallFont, 12);
        QCOMPARE(back, 3000.0);
        QCOMPARE(pultino::layoutFont(QStringLiteral("Arial"), 18).pixelSize(), 24);
        QCOMPARE(pultino::twipsFromPx(100), 1500.0);
    }

    void fittingScale_data()
    {
        QTest::addColumn<QSize>("design");    // the window at scale 1
        QTest::addColumn<int>("fixedPixels"); // of its height, not shrinking with the layout (a menu bar's margins)
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // The frame allowance is 16 pixels across and 48 down.
        QTest::newRow("fits at scale 1") << QSize(792, 562) << 0 << QSize(1280, 1024) << 1.0 << 1.0;
        QTest::newRow("fits to the pixel") << QSize(792, 562) << 0 << QSize(808, 610) << 1.0 << 1.0;
        QTest::newRow("a pixel too high") << QSize(792, 562) << 0 << QSize(808, 609) << 0.995 << 0.9999;
        QTest::newRow("half the height") << QSize(400, 1000) << 0 << QSize(1000, 548) << 0.498 << 0.501;
        QTest::newRow("too wide") << QSize(2000, 100) << 0 << QSize(1016, 1000) << 0.498 << 0.501;
        QTest::newRow("part of it fixed") << QSize(600, 600) << 100 << QSize(1000, 348) << 0.398 << 0.401;
        QTest::newRow("no screen") << QSize(792, 562) << 0 << QSize() << 1.0 << 1.0;
        QTest::newRow("no room at all") << QSize(792, 562) << 0 << QSize(20, 20) << pultino::kSmallestLayoutScale
                                        << pultino::kSmallestLayoutScale;
    }
    // The largest scale at which the window fits with its frame: never above 1, never smaller than needed.
    void fittingScale()
    {
        QFETCH(QSize, design);
        QFETCH(int, fixedPixels);
        QFETCH(QSize, available);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const auto sizeAt = [&](double scale) {
            return QSize(qRound(design.width() * scale), qRound((design.height() - fixedPixels) * scale) + fixedPixels);
        };
        const double scale = pultino::fittingScale(sizeAt, available);
        QVERIFY2(scale >= lowest && scale <= highest, qPrintable(QString::number(scale)));
    }

    void placeBeside_data()
    {
        QTest::addColumn<QRect>("keepClear");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected"); // (-1, -1): no room anywhere
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("right of it") << QRect(400, 300, 425, 425) << screen << QPoint(833, 462);
        QTest::newRow("left where the right is full") << QRect(900, 300, 300, 425) << screen << QPoint(692, 462);
        QTest::newRow("below where both sides are full") << QRect(100, 100, 1080, 400) << screen << QPoint(540, 508);
        QTest::newRow("above where nothing else is free") << QRect(100, 700, 1080, 300) << screen << QPoint(540, 592);
        QTest::newRow("kept on the screen at its edge") << QRect(300, 0, 300, 60) << screen << QPoint(608, 0);
        QTest::newRow("on a second screen")
            << QRect(1700, 300, 425, 425) << QRect(1280, 0, 1280, 1024) << QPoint(2133, 462);
        QTest::newRow("no room") << QRect(0, 0, 1280, 1024) << screen << QPoint(-1, -1);
    }
    // A window of 200 × 100 pixels beside what must stay in sight.
    void placeBeside()
    {
        QFETCH(QRect, keepClear);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        const std::optional<QPoint> place = pultino::placeBeside(QSize(200, 100), keepClear, available);
        QCOMPARE(place.value_or(QPoint(-1, -1)), expected);
        if (place) {
            QVERIFY(!QRect(*place, QSize(200, 100)).intersects(keepClear));
            QVERIFY(available.contains(QRect(*place, QSize(200, 100))));
        }
    }

    void colourValuesAndSystemColours()
    {
        QCOMPARE(pultino::layoutColor(0x00C0FFFF), QColor(255, 255, 192));
        QCOMPARE(pultino::layoutColor(0x000000C0), QColor(192, 0, 0));
        QCOMPARE(pultino::layoutColor(pultino::colors::kButtonFace), qApp->palette().color(QPalette::Button));
        QCOMPARE(pultino::layoutColor(pultino::colors::kWindowText), qApp->palette().color(QPalette::Text));
    }

    void messageHandlerGetsTheApplicationTitle()
    {
        pultino::setApplicationTitle(QStringLiteral("Maus"));
        QStringList seen;
        pultino::setMessageHandler([&](const QString& p, const QString& t) { seen << t + QLatin1Char('|') + p; });
        pultino::messageBox(QStringLiteral("x"));
        pultino::messageBox(QStringLiteral("y"), QStringLiteral("Auf Wiedersehen!"));
        pultino::setMessageHandler({});
        QCOMPARE(seen, (QStringList{"Maus|x", "Auf Wiedersehen!|y"}));
    }

    // The real message box: no icon, one OK button, and its text as far from the left edge as from the
    // right one, whether the text, the title or the button sets the width, and when the text wraps.
    void messageBoxIsBalanced_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("short praise") << "Gut gemacht !"
                                      << "Doppelklick";
        QTest::newRow("lines") << "Gut gemacht!\n\nNächstes Level!"
                               << "Maus";
        QTest::newRow("title wider than the text") << "Ja"
                                                   << "Auf Wiedersehen und bis bald!";
        QTest::newRow("text that wraps") << QString(QStringLiteral("Leider haben Sie das Ziel verfehlt! ")).repeated(6)
                                         << "Klick";
    }
    void messageBoxIsBalanced()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QString seen;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                seen = QStringLiteral("no message box");
                return;
            }
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QList<QAbstractButton*> buttons = box->findChild<QDialogButtonBox*>()->buttons();
            QRect text = label->geometry();
            if (!label->wordWrap()) {
                // Where the lines are drawn, which need not be the whole label.
                text = label->fontMetrics()
                           .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                           .translated(label->pos());
            }
            const int leftMargin = text.left();
            const int rightMargin = box->width() - (text.x() + text.width());
            seen = QStringLiteral("%1 %2 %3 %4|%5|%6")
                       .arg(box->windowTitle(), label->text())
                       .arg(buttons.size())
                       .arg(buttons.value(0) ? buttons.value(0)->text() : QString())
                       .arg(box->icon() == QMessageBox::NoIcon ? QStringLiteral("no icon") : QStringLiteral("icon"))
                       .arg(qAbs(leftMargin - rightMargin) <= 1
                                ? QStringLiteral("balanced")
                                : QStringLiteral("left %1, right %2").arg(leftMargin).arg(rightMargin));
            box->accept();
        });
        pultino::messageBox(prompt, title);
        QCOMPARE(seen, QStringLiteral("%1 %2 1 OK|no icon|balanced").arg(title, prompt));
    }

    void versionTextJoinsItsPartsWithCarriageReturns()
    {
        QCOMPARE(pultino::composeVersionText(QStringLiteral("Probe"), QStringLiteral("AB12")),
                 QStringLiteral("Probe\rVersions-Nr.: AB12\rBei Rückfragen bitte stets angeben!\r"
                                "Windows 95/98/ME/XP/Vista"));
    }

    // The Info entry of a main window opens one dialog, modeless and without an owner, at its fixed
    // place; a second Info only raises it, and a closed one comes back at its place.
    void infoDialogIsOneAndComesBackAtItsPlace()
    {
        QMainWindow w;
        auto* knopf = new QPushButton(QStringLiteral("Weiter"), &w);
        w.setCentralWidget(knopf);
        int clicks = 0;
        connect(knopf, &QPushButton::clicked, knopf, [&clicks] { ++clicks; });
        QAction* info = pultino::addInfoMenu(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.menuBar()->actions().size(), 1);
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("&Info"));

        info->trigger();
        QWidget* dialog = pultino::infoDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // 2400, 1000 twips; 7110 x 5265 twips.
        QCOMPARE(dialog->pos(), QPoint(160, 67));
        QCOMPARE(dialog->size(), QSize(474, 351));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Information"));
        QVERIFY(!dialog->parentWidget());
        QVERIFY(!dialog->isModal());
        // Fixed in size: no maximise button.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

        // The version text shows each of its parts on a line of its own.
        auto* version = dialog->findChild<QLabel*>(QStringLiteral("version"));
        QVERIFY(version);
        QCOMPARE(version->text().split(u'\n'),
                 (QStringList{QStringLiteral("Pultino"),
                              QStringLiteral("Versions-Nr.: ") + QString::fromUtf16(pultino::kVersionCode),
                              QStringLiteral("Bei Rückfragen bitte stets angeben!"),
                              QStringLiteral("Windows 95/98/ME/XP/Vista")}));
        QCOMPARE(pultino::caption(version), QString(version->text()).replace(u'\n', u'\r'));

        // A second Info only raises the open dialog: same object, same place after the user moved it.
        dialog->move(dialog->pos() + QPoint(40, 30));
        const QPoint moved = dialog->pos();
        info->trigger();
        QCOMPARE(pultino::infoDialog(), dialog);
        QCOMPARE(dialog->pos(), moved);
        int infoWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            infoWindows += top->objectName() == QStringLiteral("infoFenster") && top->isVisible();
        QCOMPARE(infoWindows, 1);

        // Closed and opened again, it is loaded afresh at its fixed place.
        dialog->close();
        QTRY_VERIFY(!pultino::infoDialog());
        info->trigger();
        QVERIFY(pultino::infoDialog());
        QCOMPARE(pultino::infoDialog()->pos(), QPoint(160, 67));

        // The program goes on beside the open dialog.
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(clicks, 1);

        // Escape closes it, as it closes any dialog; the program's window stays.
        pultino::infoDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pultino::infoDialog()));
        QTest::keyClick(pultino::infoDialog(), Qt::Key_Escape);
        QTRY_VERIFY(!pultino::infoDialog());
        QVERIFY(w.isVisible());
    }

    // Closing the dialog with Escape gives the focus back to the control that had it, also when the dialog
    // was opened from the menu bar, which holds the focus while the menu is used.
    void infoEscapeGivesTheFocusBack()
    {
        QMainWindow w;
        auto* feld = new QLineEdit(&w);
        w.setCentralWidget(feld);
        QAction* info = pultino::addInfoMenu(&w);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        feld->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(feld, QStringLiteral("abc"));
        w.menuBar()->setFocus(Qt::MenuBarFocusReason);
        info->trigger();
        QVERIFY(pultino::infoDialog());
        pultino::infoDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pultino::infoDialog()));
        QTest::keyClick(pultino::infoDialog(), Qt::Key_Escape);
        QTRY_VERIFY(!pultino::infoDialog());
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QCOMPARE(feld->text(), QStringLiteral("abc"));
    }

    // The legal notice names the software's licence, then the short credits the program gives for its
    // pictures; the full credits are its tooltip, one line each, a line given twice once.
    void infoNoticeCarriesThePictureCredits()
    {
        const auto notice = [] {
            pultino::showInfoDialog();
            return pultino::infoDialog()->findChild<QLabel*>(QStringLiteral("rechtlicherHinweis"));
        };
        const auto closeDialog = [] {
            pultino::infoDialog()->close();
            QTRY_VERIFY(!pultino::infoDialog());
        };
        const QString text =
            QStringLiteral("Freie Software unter der GNU GPL 3.0 oder später, ohne jede Gewährleistung.");
        QLabel* label = notice();
        QVERIFY(label);
        QCOMPARE(pultino::caption(label), text);
        QCOMPARE(label->toolTip(), QString());
        closeDialog();

        pultino::addPictureCredit(QStringLiteral("Bild A"), QStringLiteral("A."));
        pultino::addPictureCredit(QStringLiteral("Bild B"), QStringLiteral("B."));
        pultino::addPictureCredit(QStringLiteral("Bild A"), QStringLiteral("A."));
        label = notice();
        QVERIFY(label);
        QCOMPARE(pultino::caption(label), text + QStringLiteral(" A. B."));
        QCOMPARE(label->toolTip(), QStringLiteral("Bild A\nBild B"));
        closeDialog();
    }

    // The launcher looks for its exercises in its own folder, then on the absolute entries of the search
    // path, and never in the current folder.
    void siblingsAreFoundByAbsolutePathOnly()
    {
        QTemporaryDir own, onPath, current;
        makeExecutable(own.filePath(QStringLiteral("Klick")));
        makeExecutable(onPath.filePath(QStringLiteral("Texlauf")));
        makeExecutable(current.filePath(QStringLiteral("Ziehen")));
        QVERIFY(QDir::setCurrent(current.path()));
        const QString path = QStringLiteral(".:") + QStringLiteral("relative:") + QStringLiteral("::") + onPath.path();

        QCOMPARE(pultino::locateSibling(QStringLiteral("Klick"), own.path(), path),
                 QDir::cleanPath(own.filePath(QStringLiteral("Klick"))));
        QCOMPARE(pultino::locateSibling(QStringLiteral("Texlauf"), own.path(), path),
                 QDir::cleanPath(onPath.filePath(QStringLiteral("Texlauf"))));
        QCOMPARE(pultino::locateSibling(QStringLiteral("Ziehen"), own.path(), path), QString());
        QCOMPARE(pultino::locateSibling(QStringLiteral("Ziehen"), QStringLiteral("."), path), QString());
    }

    void missingSiblingIsReportedNotStarted()
    {
        QString why;
        QVERIFY(!pultino::startSibling(QStringLiteral("GibtEsNicht-4711"), &why));
        QVERIFY(why.contains(QStringLiteral("GibtEsNicht-4711")));
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
