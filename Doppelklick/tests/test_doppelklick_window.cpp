/*
 * Drives a real DoppelklickFenster with simulated mouse and key input and checks geometry, painted
 * pixels and the calls out. For each test, init starts recording messages and the end into calls_,
 * then builds and shows a fresh window. cleanup stops recording, waits until no info dialog
 * remains, then destroys the window. The helpers find tiles by object name and compare what is
 * shown with the exercise state. Expected rectangles are fixed pixel values for the 632 × 453
 * client area.
 */
#include "doppelklick_window.h"

#include "call_recorder.h"
#include <pultino/widgets/colors.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The grid in pixels, worked out by hand: 85-pixel squares from (104, 16).
QRect expectedTileRect(int index)
{
    // Tiles run row by row. Tile 13 gives row 2 and column 2, so its square starts at (104 + 170,
    // 16 + 170) = (274, 186).
    const int row = (index - 1) / 5;
    const int column = (index - 1) % 5;
    return {104 + 85 * column, 16 + 85 * row, 85, 85};
}

// Compares red, green and blue separately, each within tolerance, and ignores alpha.
bool sameColour(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class DoppelklickWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<doppelklick::DoppelklickFenster> window_;
    QStringList calls_; // messages and the end, in the order they came

    QLabel* tile(int index) const
    {
        // qFatal stops the whole run, because every caller uses the returned label without a
        // check.
        auto* label = window_->findChild<QLabel*>(QStringLiteral("kachel%1").arg(index));
        if (!label)
            qFatal("tile %d missing", index);
        return label;
    }

    QWidget* client() const { return window_->centralWidget(); }

    QList<int> visibleTiles() const
    {
        // isVisible is true only while the window itself is shown, so these lists rely on init
        // having shown it.
        QList<int> visible;
        for (int index = 1; index <= 25; ++index)
            if (tile(index)->isVisible())
                visible.append(index);
        return visible;
    }

    // The tiles shown must always be the tiles the exercise holds visible.
    void verifyTilesMirrorBoard() const
    {
        // A failing QCOMPARE returns from this helper and marks the current test failed.
        for (int index = 1; index <= 25; ++index)
            QCOMPARE(tile(index)->isVisible(), window_->uebung().kachelSichtbar(index));
    }

    // (42, 42) lies inside the 85-pixel tile, so the double-click reaches the tile's own label.
    void doubleClickTile(int index) { QTest::mouseDClick(tile(index), Qt::LeftButton, {}, QPoint(42, 42)); }

    static QList<int> allBut(const QList<int>& hidden)
    {
        QList<int> rest;
        for (int index = 1; index <= 25; ++index)
            if (!hidden.contains(index))
                rest.append(index);
        return rest;
    }

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("Doppelklick"));
    }

    void init()
    {
        // Recording starts before construction, so any call made while the window is built would
        // land in calls_.
        pultino::testing::recordCalls(calls_);
        window_ = std::make_unique<doppelklick::DoppelklickFenster>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        pultino::testing::stopRecording();
        // Polls until any info dialog opened by a test is gone, before the window is destroyed.
        QTRY_VERIFY(!pultino::infoDialog());
        window_.reset();
    }

    void tilesCoverThePhotoExactlyAtEveryWindowSize()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Doppelklick"));
        QVERIFY(!window_->windowIcon().isNull());
        // The twips layout gives 632 × 453 pixels. Inside it the photo box is 425 pixels square,
        // five tiles of 85.
        QCOMPARE(client()->size(), QSize(632, 453));
        QCOMPARE(client()->palette().color(client()->backgroundRole()),
                 pultino::layoutColor(pultino::colors::kButtonFace));

        const QList<QAction*> entries = window_->menuBar()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0]->objectName(), QStringLiteral("infoMenu"));
        QCOMPARE(entries[0]->text(), QStringLiteral("&Info"));
        QVERIFY(!entries[0]->menu());

        // The three sizes are the natural one, larger and smaller. The controls sit at fixed
        // places, so every geometry below must stay the same.
        for (const QSize size : {QSize(632, 453), QSize(1000, 800), QSize(300, 200)}) {
            const QString at = QStringLiteral("client %1 x %2").arg(size.width()).arg(size.height());
            // The menu bar's height is added so that the client area alone reaches the requested
            // size.
            window_->resize(size.width(), size.height() + window_->menuBar()->height());
            QTRY_COMPARE(client()->size(), size);

            QCOMPARE(client()->findChild<QWidget*>(QStringLiteral("trennlinie"))->geometry(), QRect(0, 0, 632, 1));
            auto* image = client()->findChild<QWidget*>(QStringLiteral("foto"));
            QCOMPARE(image->geometry(), QRect(104, 16, 425, 425));
            // Each tile must miss every earlier tile. So the final comparison holds only if the 25
            // squares are disjoint and together fill the box.
            QRegion covered;
            for (int index = 1; index <= 25; ++index) {
                QVERIFY2(tile(index)->geometry() == expectedTileRect(index),
                         qPrintable(QStringLiteral("tile %1, %2").arg(index).arg(at)));
                QVERIFY2(!covered.intersects(tile(index)->geometry()),
                         qPrintable(QStringLiteral("tile %1 overlaps another").arg(index)));
                covered += tile(index)->geometry();
            }
            // Together the tiles are exactly the photo box: no gap, no overhang.
            QCOMPARE(covered, QRegion(image->geometry()));
        }
        QVERIFY(calls_.isEmpty());
    }

    void singleClickHidesNothing()
    {
        // The tiles react only to doubleClicked, so single clicks must leave every tile in place.
        for (int index : {1, 13, 25})
            QTest::mouseClick(tile(index), Qt::LeftButton, {}, QPoint(42, 42));
        QCOMPARE(visibleTiles(), allBut({}));
        verifyTilesMirrorBoard();
        QVERIFY(calls_.isEmpty());
    }

    void doubleClickHidesExactlyItsTile_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("top left") << 1;
        QTest::newRow("centre") << 13;
        QTest::newRow("bottom right") << 25;
        QTest::newRow("bottom left") << 21;
    }

    void doubleClickHidesExactlyItsTile()
    {
        QFETCH(int, index);
        const QRect square = tile(index)->geometry();

        doubleClickTile(index);
        QCOMPARE(visibleTiles(), allBut({index}));
        verifyTilesMirrorBoard();
        // With the tile gone, childAt finds the photo beneath its former square, so the tile was
        // hidden rather than moved.
        const QWidget* under = client()->childAt(square.center());
        QVERIFY(under);
        QCOMPARE(under->objectName(), QStringLiteral("foto"));

        // The uncovered photo, the line and the empty area beside the photo take no double-click.
        for (const QPoint spot : {square.center(), QPoint(300, 0), QPoint(580, 200), QPoint(20, 440)})
            QTest::mouseDClick(client(), Qt::LeftButton, {}, spot);
        QCOMPARE(visibleTiles(), allBut({index}));
        QVERIFY(calls_.isEmpty());
    }

    void lastDoubleClickPraisesThenEnds_data()
    {
        QTest::addColumn<QList<int>>("order");
        QList<int> inOrder;
        for (int index = 1; index <= 25; ++index)
            inOrder.append(index);
        QList<int> backwards(inOrder.rbegin(), inOrder.rend());
        QTest::newRow("in order") << inOrder;
        QTest::newRow("backwards") << backwards;
        QTest::newRow("scattered, centre last")
            << QList<int>{25, 1, 21, 5, 7, 19, 3, 23, 11, 15, 2, 24, 6, 20, 4, 22, 8, 18, 9, 17, 10, 16, 12, 14, 13};
    }

    void lastDoubleClickPraisesThenEnds()
    {
        QFETCH(QList<int>, order);
        // The window must already show the state the message is about.
        int tilesShowingAtMessage = -1;
        // Replaces the message handler for this test and logs the title too. "Doppelklick" in the
        // expected entry comes from setApplicationTitle, since the rules pass an empty title.
        pultino::setMessageHandler([&](const QString& prompt, const QString& title) {
            tilesShowingAtMessage = int(visibleTiles().size());
            calls_ << QStringLiteral("meldung[%1]:%2").arg(title, prompt);
        });

        // Every step but the last must stay silent and leave exactly the final tile showing.
        for (qsizetype step = 0; step + 1 < order.size(); ++step) {
            doubleClickTile(order[step]);
            QVERIFY2(calls_.isEmpty(), qPrintable(QStringLiteral("message after %1 tiles").arg(step + 1)));
        }
        QCOMPARE(visibleTiles(), QList<int>{order.last()});

        doubleClickTile(order.last());
        QCOMPARE(calls_, (QStringList{QStringLiteral("meldung[Doppelklick]:Gut gemacht !"), QStringLiteral("ende")}));
        // Zero tiles showing confirms that zeigeKacheln ran before the message, as
        // zeigenVorMeldung in the window's aussenwelt arranges.
        QCOMPARE(tilesShowingAtMessage, 0);
        verifyTilesMirrorBoard();
    }

    // The real closing message stands beside the photo: while it waits for OK, no part of the photo is
    // covered, and OK ends the program.
    void praiseLeavesThePhotoInSight()
    {
        // Recording stops so the real box appears. Only the end is redirected, so accepting the
        // box leaves "ende" as the single entry.
        pultino::testing::stopRecording();
        pultino::setEndHandler([this] { calls_ << QStringLiteral("ende"); });
        auto* foto = client()->findChild<QWidget*>(QStringLiteral("foto"));
        const QRect photoOnScreen(foto->mapToGlobal(QPoint(0, 0)), foto->size());
        QRect boxOnScreen;
        QString boxText;
        // The modal box blocks inside the last doubleClickTile. So this timer polls every 10 ms
        // for the active modal box, records its frame and text, and accepts it.
        QTimer waiter;
        connect(&waiter, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxOnScreen = box->frameGeometry();
            boxText = box->text();
            box->accept();
        });
        waiter.start(10);
        for (int index = 1; index <= 25; ++index)
            doubleClickTile(index);
        waiter.stop();

        QCOMPARE(boxText, QStringLiteral("Gut gemacht !"));
        QCOMPARE(calls_, QStringList{QStringLiteral("ende")});
        QVERIFY2(!boxOnScreen.intersects(photoOnScreen),
                 qPrintable(QStringLiteral("box %1,%2 %3×%4 over the photo %5,%6 %7×%8")
                                .arg(boxOnScreen.x())
                                .arg(boxOnScreen.y())
                                .arg(boxOnScreen.width())
                                .arg(boxOnScreen.height())
                                .arg(photoOnScreen.x())
                                .arg(photoOnScreen.y())
                                .arg(photoOnScreen.width())
                                .arg(photoOnScreen.height())));
        // The box must also lie wholly inside the available area of the window's screen.
        QVERIFY(window_->screen()->availableGeometry().contains(boxOnScreen));
    }

    void infoOpensTheDialogAndLeavesTheTiles()
    {
        doubleClickTile(7);
        QVERIFY(!pultino::infoDialog());

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(pultino::infoDialog() && pultino::infoDialog()->isVisible());

        QCOMPARE(visibleTiles(), allBut({7}));
        verifyTilesMirrorBoard();
        QVERIFY(calls_.isEmpty());

        // The window gives the photo's credit to the dialog, whose legal notice names it and shows it in
        // full as its tooltip; a screen reader hears it on the photo.
        auto* notice = pultino::infoDialog()->findChild<QLabel*>(QStringLiteral("rechtlicherHinweis"));
        QVERIFY(notice);
        QCOMPARE(pultino::caption(notice),
                 QStringLiteral("Freie Software unter der GNU GPL 3.0 oder später, ohne jede Gewährleistung. Foto: "
                                "„aitzgorri“ von Aitzol Berasategi, CC BY 4.0, zugeschnitten und verkleinert."));
        QCOMPARE(notice->toolTip(), doppelklick::fotoNachweis());
        QCOMPARE(client()->findChild<QWidget*>(QStringLiteral("foto"))->accessibleDescription(),
                 doppelklick::fotoNachweis());

        // The dialog does not wait: the exercise goes on beside it.
        doubleClickTile(8);
        QCOMPARE(visibleTiles(), allBut({7, 8}));
    }

    // The launcher's screenshot is taken from a window that is built but never shown: it must render
    // whole, and building it must ask nothing of the user.
    void rendersWithoutBeingShown()
    {
        // A second window, built but never shown. grab still renders it, and its construction must
        // call nothing out.
        doppelklick::DoppelklickFenster unshown;
        const QImage shot = unshown.grab().toImage();
        QVERIFY(!unshown.isVisible());
        QVERIFY(calls_.isEmpty());
        QVERIFY(!pultino::infoDialog());

        const int menu = unshown.menuBar()->height();
        QCOMPARE(shot.size(), QSize(632, 453 + menu));
        // The first client row is the separator line, painted in the text colour.
        QCOMPARE(shot.pixelColor(0, menu), pultino::layoutColor(pultino::colors::kWindowText));
        for (int index : {1, 13, 25}) {
            const QRect square = expectedTileRect(index).translated(0, menu);
            // At start each tile shows its border in the text colour and its middle in the button
            // face, so no part of the photo shows through.
            QCOMPARE(shot.pixelColor(square.topLeft()), pultino::layoutColor(pultino::colors::kWindowText));
            QCOMPARE(shot.pixelColor(square.center()), pultino::layoutColor(pultino::colors::kButtonFace));
        }
    }

    // Uncovered squares show the whole square photo in the box inside its border, neither squeezed
    // nor cut.
    void uncoveredSquaresShowTheWholeSquarePhoto()
    {
        const QList<int> uncovered{1, 5, 13, 21, 25};
        for (int index : uncovered)
            doubleClickTile(index);

        const QImage shot = client()->grab().toImage();
        // The photo is scaled to 423, the box's 425 minus a one-pixel border on each side. The
        // aspect ratio is ignored, which matches only if the source is square.
        const QImage photo = QImage(QStringLiteral(":/doppelklick/foto-quadrat.jpg"))
                                 .scaled(423, 423, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!photo.isNull());
        const QPoint photoOrigin(105, 17); // inside the one-pixel border of the box at (104, 16)
        for (int index : uncovered) {
            const QRect square = expectedTileRect(index);
            // All four offsets lie within 0..84, inside the uncovered square.
            for (const QPoint offset : {QPoint(10, 10), QPoint(42, 42), QPoint(75, 20), QPoint(20, 75)}) {
                const QPoint at = square.topLeft() + offset;
                QVERIFY2(sameColour(shot.pixelColor(at), photo.pixelColor(at - photoOrigin), 6),
                         qPrintable(QStringLiteral("tile %1 at %2,%3").arg(index).arg(at.x()).arg(at.y())));
            }
        }
        // A tile still in place shows the plain button face, not the photo.
        QCOMPARE(shot.pixelColor(expectedTileRect(7).center()), pultino::layoutColor(pultino::colors::kButtonFace));
    }
};

QTEST_MAIN(DoppelklickWindowTest)
#include "test_doppelklick_window.moc"
