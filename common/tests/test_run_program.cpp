// How every program starts and ends: an error at load or in an event handler, whatever was thrown,
// ends it the same way (a message box with the program's title, then status 1; no abort, no hang), and
// without a window system it says so in German instead of aborting. The child mode is the program.
#include <pultino/core/runtime_error.h>
#include <pultino/widgets/run_program.h>
#include <pultino/widgets/services.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Throws a RuntimeError for "runtime" and a plain int for any other kind. This way the rows cover
// both a known error type and a thrown value of an unrelated type.
[[noreturn]] void fail(const QString& kind)
{
    if (kind == u"runtime")
        throw pultino::RuntimeError(QStringLiteral("Überlauf"));
    throw 42;
}

// where is "load", "event" or anything else (the tests pass "show"); kind matters only for the
// first two.
int runChild(int argc, char** argv, const QString& where, const QString& kind)
{
    const auto record = [](const QString& prompt, const QString& title) {
        std::printf("%s|%s\n", qPrintable(title), qPrintable(prompt));
        std::fflush(stdout);
    };
    return pultino::runProgram(argc, argv, QStringLiteral("Probe"), QStringLiteral("Probe"), pultino::WindowLayout{},
                               [&]() -> std::unique_ptr<QWidget> {
                                   pultino::setMessageHandler(record);
                                   // Failing at load throws out of the factory before any window
                                   // exists.
                                   if (where == u"load")
                                       fail(kind);
                                   auto window = std::make_unique<QWidget>();
                                   // With "event", the error comes from a zero-delay timer, so it
                                   // is thrown inside the running event loop.
                                   if (where == u"event")
                                       QTimer::singleShot(0, window.get(), [kind] { fail(kind); });
                                   else
                                       QTimer::singleShot(0, window.get(), [] {
                                           // Any other where prints the desktop file name the
                                           // running application carries. It then ends at once
                                           // with status 0, so the app-id test can read the name
                                           // without a window staying open.
                                           std::printf("%s\n", qPrintable(QGuiApplication::desktopFileName()));
                                           pultino::endProgramNow(0);
                                       });
                                   return window;
                               });
}

// Copies the parent's environment without the four variables that point Qt to a display or
// platform. Each row then starts from no window system and adds only its own settings.
QProcessEnvironment withoutWindowSystem()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

class RunProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both error types at both moments end with status 1. A RuntimeError shows its own text after
    // "Laufzeitfehler: ", while a thrown int shows "Unbekannter Fehler".
    void errorBecomesMessageAndStatusOne_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("run-time error at load") << "load"
                                                << "runtime"
                                                << "Probe|Laufzeitfehler: Überlauf";
        QTest::newRow("run-time error in an event handler") << "event"
                                                            << "runtime"
                                                            << "Probe|Laufzeitfehler: Überlauf";
        QTest::newRow("anything else at load") << "load"
                                               << "other"
                                               << "Probe|Laufzeitfehler: Unbekannter Fehler";
        QTest::newRow("anything else in an event handler") << "event"
                                                           << "other"
                                                           << "Probe|Laufzeitfehler: Unbekannter Fehler";
    }
    void errorBecomesMessageAndStatusOne()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QProcess child;
        // Three arguments after the program name, matching the argc == 4 check in main.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), where, kind});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), message);
    }

    // The window's app id is the name of the program's desktop entry.
    void appIdMatchesTheDesktopEntry()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("show"), QString()});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("example.pultino.Probe"));
    }

    // Over SSH or in a container: no display at all, one that nobody answers, a Wayland socket that
    // is not there. A plain German word on stderr and status 1, never Qt's abort.
    void noWindowSystemIsSaidPlainly_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("named");
        QTest::newRow("nothing set") << QStringList{} << "DISPLAY: nicht gesetzt, WAYLAND_DISPLAY: nicht gesetzt";
        QTest::newRow("X display nobody answers") << QStringList{"DISPLAY=:4093"} << "DISPLAY: „:4093“";
        QTest::newRow("Wayland socket missing")
            << QStringList{"WAYLAND_DISPLAY=pultino-nirgends", "QT_QPA_PLATFORM=wayland"}
            << "WAYLAND_DISPLAY: „pultino-nirgends“";
    }
    void noWindowSystemIsSaidPlainly()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, named);
        QProcessEnvironment env = withoutWindowSystem();
        // Each "NAME=value" is split at its first '='; section from 1 to the end keeps any further
        // '=' inside the value.
        for (const QString& setting : settings)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("show"), QString()});
        QVERIFY(child.waitForFinished(20000));
        // stderr is read as local 8-bit text because the child's message there is German with
        // umlauts and typographic quotes.
        const QString said = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        // The message must start with the program's name and end with a newline.
        QVERIFY2(said.contains(QStringLiteral("Probe: Es gibt keine grafische Oberfläche (keinen Desktop), auf der "
                                              "sich ein Fenster öffnen ließe.\n")),
                 qPrintable(said));
        // named shows how each variable was seen: unset ones as "nicht gesetzt", set ones with
        // their value in German quotes.
        QVERIFY2(said.contains(named), qPrintable(said));
        // "Reinstalling" belongs to Qt's own abort message for a platform it cannot start; its
        // absence shows the child did not end that way.
        QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
        // Qt's own words from the probe ("qt.qpa.xcb: could not connect to display") do not follow it.
        QVERIFY2(!said.contains(QStringLiteral("qt.qpa")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("could not connect")), qPrintable(said));
        // Nothing on stdout: the child never reached the point where it prints the desktop file
        // name.
        QVERIFY(child.readAllStandardOutput().isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    RunProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_run_program.moc"
