// Klick at its fastest pace, left alone with the praise open for minutes: the button keeps counting
// down every 100 ms without a tick coming late, and the program's memory does not grow.
#include "klick_window.h"
#include "soak_support.h"

#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kFastestInterval = 100;
constexpr int kDefaultSeconds = 180;
constexpr int kSampleMs = 2000;
// A tick may come late by up to one interval; later than that the learner sees the count stall.
constexpr qint64 kLatestGapMs = 2 * kFastestInterval;
// After warm-up the memory stays where it is, give or take what the allocator keeps around.
constexpr qint64 kGrowthBound = 2 * 1024 * 1024;

// Notes the moment each new caption of the button reaches the screen, that is, each tick as the
// learner sees it.
class TickWatch : public QObject {
public:
    TickWatch(QAbstractButton* button, const QElapsedTimer& clock)
        : button_(button)
        , clock_(clock)
        , shown_(button->text())
    {
        button_->installEventFilter(this);
    }
    ~TickWatch() override { button_->removeEventFilter(this); }

    const QList<qint64>& ticksMs() const { return ticks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::Paint && button_->text() != shown_) {
            shown_ = button_->text();
            ticks_.append(clock_.elapsed());
        }
        return false;
    }

private:
    QAbstractButton* button_;
    const QElapsedTimer& clock_;
    QString shown_;
    QList<qint64> ticks_;
};

struct Sample {
    qint64 atMs;
    qint64 resident;
};

} // namespace

class KlickSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("Klick"));
    }

    void praiseOpenForMinutesAtTheFastestPace()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the resident memory from /proc");
#endif
        const int seconds = soak::seconds(kDefaultSeconds);
        // The real message box stays open; only the end of the program is recorded instead of done.
        pultino::setMessageHandler({});
        int ends = 0;
        pultino::setEndHandler([&] { ++ends; });

        klick::KlickFenster w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* button = w.findChild<QAbstractButton*>(QStringLiteral("klickKnopf"));
        QVERIFY(button);
        for (int i = 0; i < 49; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w.zustand().treffer, 49);

        // Everything below runs inside the praise box's own event loop, opened by the 50th hit.
        QElapsedTimer clock;
        QList<Sample> samples;
        std::unique_ptr<TickWatch> watch;
        QTimer sampler;
        sampler.setInterval(kSampleMs);
        connect(&sampler, &QTimer::timeout, this, [&] { samples.append({clock.elapsed(), soak::residentBytes()}); });
        QString boxText, titleDuringBox;
        int intervalDuringBox = 0;
        bool closedByUs = false;

        QTimer waitForBox;
        waitForBox.setInterval(10);
        connect(&waitForBox, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            waitForBox.stop();
            boxText = box->text();
            titleDuringBox = w.windowTitle();
            intervalDuringBox = w.zustand().intervallMs;
            clock.start();
            samples.append({0, soak::residentBytes()});
            watch = std::make_unique<TickWatch>(button, clock);
            sampler.start();
            QTimer::singleShot(seconds * 1000, box, [&, box] {
                sampler.stop();
                samples.append({clock.elapsed(), soak::residentBytes()});
                closedByUs = true;
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        });
        waitForBox.start();
        QTest::mouseClick(button, Qt::LeftButton);
        waitForBox.stop();

        QVERIFY2(closedByUs, "the praise box did not open, or closed before its time");
        QCOMPARE(boxText, QStringLiteral("Gratulation! Sie können perfekt mit dem Mausklick umgehen!"));
        QCOMPARE(titleDuringBox, QStringLiteral("Maus-Klick-Training abgeschlossen!"));
        QCOMPARE(intervalDuringBox, kFastestInterval);
        QCOMPARE(ends, 1);

        // Ticks: each gap between two captions on the screen.
        const QList<qint64> ticks = watch->ticksMs();
        watch.reset();
        QVERIFY2(ticks.size() >= 2, "the button did not count down while the praise was open");
        qint64 maxGap = 0, maxGapAt = 0;
        for (qsizetype i = 1; i < ticks.size(); ++i) {
            const qint64 gap = ticks.at(i) - ticks.at(i - 1);
            if (gap > maxGap) {
                maxGap = gap;
                maxGapAt = ticks.at(i);
            }
        }
        // Silence before the first tick or after the last one is a late tick too.
        const qint64 lead = ticks.first(), tail = samples.last().atMs - ticks.last();
        const double meanGap = double(ticks.last() - ticks.first()) / double(ticks.size() - 1);

        // Memory: from the end of warm-up (a third of the run, at most a minute) to the end.
        const qint64 warmUpMs = std::min<qint64>(60'000, seconds * 1000 / 3);
        const auto afterWarmUp =
            std::find_if(samples.cbegin(), samples.cend(), [&](const Sample& s) { return s.atMs >= warmUpMs; });
        QVERIFY(afterWarmUp != samples.cend());
        qint64 peak = 0;
        for (const Sample& s : samples) {
            QVERIFY2(s.resident > 0, "could not read /proc/self/statm");
            peak = std::max(peak, s.resident);
        }
        const qint64 growth = samples.last().resident - afterWarmUp->resident;

        qInfo("Klick soak: %d s at %d ms, %lld ticks, gap mean %.1f ms, max %lld ms (at %.1f s), first tick "
              "after %lld ms, last tick %lld ms before the end",
              seconds, intervalDuringBox, qint64(ticks.size()), meanGap, maxGap, maxGapAt / 1000.0, lead, tail);
        qInfo("Klick soak: resident memory %.2f MiB at the start, %.2f MiB after warm-up (%.0f s), %.2f MiB at "
              "the end, peak %.2f MiB; growth after warm-up %+.3f MiB",
              soak::mib(samples.first().resident), soak::mib(afterWarmUp->resident), afterWarmUp->atMs / 1000.0,
              soak::mib(samples.last().resident), soak::mib(peak), soak::mib(growth));

        QVERIFY2(maxGap <= kLatestGapMs,
                 qPrintable(QStringLiteral("a tick came %1 ms after the one before").arg(maxGap)));
        QVERIFY2(lead <= kLatestGapMs && tail <= kLatestGapMs,
                 qPrintable(QStringLiteral("no tick for %1 ms").arg(std::max(lead, tail))));
        QVERIFY2(growth <= kGrowthBound,
                 qPrintable(QStringLiteral("memory grew by %1 MiB after warm-up").arg(soak::mib(growth), 0, 'f', 2)));

        w.close();
        pultino::setEndHandler({});
    }
};

int main(int argc, char** argv)
{
    soak::allowTestFunctionsOf(soak::seconds(kDefaultSeconds));
    QApplication app(argc, argv);
    KlickSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_klick.moc"
