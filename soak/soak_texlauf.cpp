// Texlauf with a megabyte of text pasted into its input box: every change is still checked at once,
// keys typed into the big text do not lag, and pasting and clearing again and again does not eat memory.
#include "soak_support.h"
#include "texlauf_texte.h"
#include "texlauf_window.h"

#include <beispiele.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

constexpr qsizetype kPasteChars = 1024 * 1024;
// A change of the input, its check and the repaint, as the learner waits for it.
constexpr qint64 kChangeBoundMs = 100;
// Pasting a megabyte is one step the learner takes once; it may take a little longer.
constexpr qint64 kPasteBoundMs = 300;
constexpr int kCycles = 10;
constexpr int kWarmUpCycles = 2;
// The text itself takes 2 MiB (UTF-16); the box keeps it with its blocks, the check keeps a copy.
constexpr qint64 kPasteMemoryBound = 32 * 1024 * 1024;
// Six keys must not keep a copy of the megabyte each; the allocator may keep one freed copy around.
constexpr qint64 kKeysMemoryBound = 6 * 1024 * 1024;
constexpr qint64 kCycleGrowthBound = 4 * 1024 * 1024;

// The box takes no more characters than this, as a single-line box does.
constexpr qsizetype kBoxLimit = 32767;

// The texts to copy, one after another up to the given length, each followed by the separator: a line
// break, as text comes from a document, or a blank, as one endless paragraph. (The box lays out a
// paragraph whole at every change; without its limit, a paragraph of a megabyte cost half a second a key.)
QString bigText(qsizetype length, QChar separator)
{
    const QList<guided_input::Aufgabe> texts = lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf);
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; text.size() < length; ++i)
        text += texts.at(i % texts.size()).ziel + separator;
    text.truncate(length);
    return text;
}

// Milliseconds a step takes until its result is on the screen.
qint64 timed(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    return clock.elapsed();
}

} // namespace

class TexlaufSoak : public QObject {
    Q_OBJECT

    QStringList messages_;

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setApplicationTitle(QStringLiteral("Texlauf"));
        pultino::setMessageHandler([this](const QString& prompt, const QString&) { messages_ << prompt; });
        pultino::setEndHandler([this] { messages_ << QStringLiteral("ende"); });
    }

    void cleanupTestCase()
    {
        pultino::setMessageHandler({});
        pultino::setEndHandler({});
    }

    void megabytePasteAndKeysStayQuick_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("texts on lines of their own") << QChar(u'\n');
        QTest::newRow("one endless paragraph") << QChar(u' ');
    }

    void megabytePasteAndKeysStayQuick()
    {
        QFETCH(QChar, separator);
#ifndef Q_OS_LINUX
        QSKIP("reads the resident memory from /proc");
#endif
        auto w = std::make_unique<texlauf::TexlaufFenster>(lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* eingabe = w->findChild<QPlainTextEdit*>(QStringLiteral("eingabe"));
        QVERIFY(eingabe);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("weiterKnopf")), Qt::LeftButton);
        QVERIFY(eingabe->isEnabled());
        QVERIFY(eingabe->hasFocus());
        const QString ziel = lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf).first().ziel;
        QCOMPARE(w->kurs().ansicht().vorlage, ziel);
        QApplication::processEvents();

        const QString text = bigText(kPasteChars, separator);
        // The paste starts with the text to copy, so only what follows it is wrong.
        QVERIFY(text.startsWith(ziel + separator));
        // What the box keeps of the paste.
        const QString kept = text.left(kBoxLimit);
        QApplication::clipboard()->setText(text);
        const qint64 before = soak::residentBytes();
        QVERIFY(before > 0);

        const qint64 pasteMs = timed([&] { QTest::keyClick(eingabe, Qt::Key_V, Qt::ControlModifier); });
        QCOMPARE(eingabe->toPlainText().size(), kept.size());
        QCOMPARE(w->kurs().ansicht().eingabe.size(), kept.size());
        QVERIFY(w->kurs().ansicht().gesicht == guided_input::Gesicht::Traurig);
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" 1 Fehler")));
        const qint64 afterPaste = soak::residentBytes();

        // Keys at the end of the big text, then at its start, where the whole text moves on.
        struct Key {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Key keys[] = {
            {"Backspace at the end", Qt::Key_Backspace, Qt::NoModifier},
            {"x at the end", Qt::Key_X, Qt::NoModifier},
            {"x at the end of a full box", Qt::Key_X, Qt::NoModifier},
            {"Backspace at the end", Qt::Key_Backspace, Qt::NoModifier},
            {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
            {"x at the start", Qt::Key_X, Qt::NoModifier},
            {"Delete at the start", Qt::Key_Delete, Qt::NoModifier},
            {"Backspace at the start", Qt::Key_Backspace, Qt::NoModifier},
        };
        qint64 slowestKeyMs = 0;
        QString slowestKey;
        for (const Key& k : keys) {
            const qint64 ms = timed([&] { QTest::keyClick(eingabe, k.key, k.modifiers); });
            qInfo("Texlauf soak: %s took %lld ms", k.what, ms);
            if (ms >= slowestKeyMs) {
                slowestKeyMs = ms;
                slowestKey = QString::fromLatin1(k.what);
            }
        }
        // The full box refused the second x; the first Backspace took the last character, Delete the first.
        const QString expected = kept.chopped(1).mid(1);
        QVERIFY(w->kurs().ansicht().eingabe == expected);
        QVERIFY(eingabe->toPlainText() == expected);
        const qint64 afterKeys = soak::residentBytes();

        // Select all and type the right first letter: the megabyte goes, the face laughs again.
        const qint64 replaceMs = timed([&] {
            QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(eingabe, ziel.left(1));
        });
        QCOMPARE(w->kurs().ansicht().eingabe, ziel.left(1));
        QVERIFY(w->kurs().ansicht().gesicht == guided_input::Gesicht::Lachend);

        // Paste and clear again and again, as a bored learner might: cleared by hand (select all, Delete),
        // pasted again, then cleared with "Eingabe wiederholen".
        auto* wiederholen = w->findChild<QPushButton*>(QStringLiteral("wiederholenKnopf"));
        QVERIFY(wiederholen);
        QList<qint64> residentAfterCycle;
        qint64 slowestCycleStepMs = 0;
        for (int i = 0; i < kCycles; ++i) {
            const auto paste = [&] {
                const qint64 ms = timed([&] {
                    QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(eingabe, Qt::Key_V, Qt::ControlModifier);
                });
                return w->kurs().ansicht().eingabe.size() == kept.size() ? ms : -1;
            };
            const qint64 paste1 = paste();
            const qint64 clearByHand = timed([&] {
                QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(eingabe, Qt::Key_Delete);
            });
            QCOMPARE(w->kurs().ansicht().eingabe, QString());
            const qint64 paste2 = paste();
            QVERIFY(paste1 >= 0 && paste2 >= 0);
            const qint64 clearByButton = timed([&] { QTest::mouseClick(wiederholen, Qt::LeftButton); });
            QCOMPARE(w->kurs().ansicht().eingabe, QString());
            QVERIFY(eingabe->toPlainText().isEmpty());
            slowestCycleStepMs = std::max({slowestCycleStepMs, paste1, clearByHand, paste2, clearByButton});
            residentAfterCycle << soak::residentBytes();
            qInfo("Texlauf soak: cycle %d: paste %lld ms, clear by hand %lld ms, paste %lld ms, clear by button "
                  "%lld ms, resident %.2f MiB",
                  i + 1, paste1, clearByHand, paste2, clearByButton, soak::mib(residentAfterCycle.last()));
        }
        const qint64 cycleGrowth = residentAfterCycle.last() - residentAfterCycle.at(kWarmUpCycles - 1);

        qInfo("Texlauf soak: paste of %lld characters %lld ms; slowest key %lld ms (%s); select all and type %lld "
              "ms; slowest step in the cycles %lld ms",
              qint64(text.size()), pasteMs, slowestKeyMs, qPrintable(slowestKey), replaceMs, slowestCycleStepMs);
        qInfo("Texlauf soak: resident memory %.2f MiB before the paste, %.2f MiB after it, %.2f MiB after the keys; "
              "%.2f MiB after cycle %d, %.2f MiB after cycle %d (%+.2f MiB)",
              soak::mib(before), soak::mib(afterPaste), soak::mib(afterKeys),
              soak::mib(residentAfterCycle.at(kWarmUpCycles - 1)), kWarmUpCycles, soak::mib(residentAfterCycle.last()),
              kCycles, soak::mib(cycleGrowth));

        QVERIFY2(pasteMs <= kPasteBoundMs, qPrintable(QStringLiteral("the paste took %1 ms").arg(pasteMs)));
        QVERIFY2(slowestKeyMs <= kChangeBoundMs && replaceMs <= kChangeBoundMs,
                 qPrintable(QStringLiteral("a key took %1 ms").arg(std::max(slowestKeyMs, replaceMs))));
        QVERIFY2(slowestCycleStepMs <= kPasteBoundMs,
                 qPrintable(QStringLiteral("a paste or clear took %1 ms").arg(slowestCycleStepMs)));
        QVERIFY2(afterPaste - before <= kPasteMemoryBound,
                 qPrintable(QStringLiteral("the paste took %1 MiB").arg(soak::mib(afterPaste - before), 0, 'f', 2)));
        QVERIFY2(afterKeys - afterPaste <= kKeysMemoryBound,
                 qPrintable(QStringLiteral("six keys took %1 MiB").arg(soak::mib(afterKeys - afterPaste), 0, 'f', 2)));
        QVERIFY2(
            cycleGrowth <= kCycleGrowthBound,
            qPrintable(QStringLiteral("memory grew by %1 MiB over the cycles").arg(soak::mib(cycleGrowth), 0, 'f', 2)));
        // However big the input, a slip is a slip: no message, no end.
        QCOMPARE(messages_, QStringList());
        w->close();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TexlaufSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_texlauf.moc"
