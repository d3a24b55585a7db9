// An error that leaves an event handler ends the program the same way every time: a message box with
// the program's title, then exit status 1 — no abort, no hang. The child mode is the program under test.
#include <application.h>
#include <runtime_error.h>
#include <services.h>

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Runs the program under test in the child process: "load" throws from the window factory, and any
// other value builds a window whose first timer tick throws from an event handler.
int runChild(int argc, char** argv, const char* where)
{
    // Replaces the message box with a "title|prompt" line on stdout. The line is flushed at once
    // so the parent reads it even though the child ends with status 1 right after.
    const auto record = [](const QString& prompt, const QString& title) {
        std::printf("%s|%s\n", qPrintable(title), qPrintable(prompt));
        std::fflush(stdout);
    };
    if (std::strcmp(where, "load") == 0) {
        return pultino::runProgram(argc, argv, QStringLiteral("Probe"), QStringLiteral("Probe"),
                                   [&]() -> std::unique_ptr<QWidget> {
                                       // The handler is set inside the factory, so it is in place
                                       // before the throw that follows.
                                       pultino::setMessageHandler(record);
                                       throw pultino::RuntimeError(QStringLiteral("Datei nicht gefunden"));
                                   });
    }
    return pultino::runProgram(argc, argv, QStringLiteral("Probe"), QStringLiteral("Probe"), [&] {
        pultino::setMessageHandler(record);
        auto window = std::make_unique<QWidget>();
        // A zero delay makes the throw happen once the event loop runs, from inside a timer's
        // handler, not during load.
        QTimer::singleShot(0, window.get(), [] { throw pultino::RuntimeError(QStringLiteral("Überlauf")); });
        return window;
    });
}

} // namespace

class FatalErrorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void errorBecomesMessageAndStatusOne_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        QTest::newRow("while the window loads") << "load"
                                                << "Probe|Laufzeitfehler: Datei nicht gefunden";
        QTest::newRow("in an event handler") << "event"
                                             << "Probe|Laufzeitfehler: Überlauf";
    }
    // Starts this same executable in child mode. It expects a normal exit, not a crash or abort,
    // with exit code 1, and exactly one message line.
    void errorBecomesMessageAndStatusOne()
    {
        QFETCH(QString, where);
        QFETCH(QString, message);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), where});
        // A child that hangs makes this fail after 20 seconds instead of blocking the test.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), message);
    }
};

int main(int argc, char** argv)
{
    // Exactly "--child WHERE" selects child mode, and it returns before any application object is
    // made here; any other command line runs the tests.
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    FatalErrorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fatal_error.moc"
