/*
 * Holds back Qt's log messages while the window system is being opened, so that a missing platform
 * plugin is reported with one German explanation and exit status 1. begin stores the program name
 * and installs hold, keeping the previous handler. hold stores each message with copies of its
 * context, sends the platform-plugin fatal message to noWindowSystem and passes any other fatal
 * message straight on. end reinstalls the previous handler and replays the held messages in their
 * order, so begin must come before the window system is opened and end after it.
 */
#include "window_system_start.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pultino {

namespace {

// Keeps its own copies of the context strings, since the context's pointers need not outlive the
// handler call; end builds a new context that points into these copies.
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
};

QString& program()
{
    static QString name;
    return name;
}
QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}
std::vector<Held>& heldMessages()
{
    static std::vector<Held> messages;
    return messages;
}

// Ends with _Exit, so no atexit handlers or static destructors run after the message is written.
[[noreturn]] void noWindowSystem()
{
    const auto setting = [](const char* name) {
        const QString value = qEnvironmentVariable(name);
        return QStringLiteral("%1: %2").arg(QLatin1String(name), value.isEmpty() ? QStringLiteral("nicht gesetzt")
                                                                                 : QStringLiteral("„%1“").arg(value));
    };
    QString text = QStringLiteral("%1: Es gibt keine grafische Oberfläche (keinen Desktop), auf der sich ein "
                                  "Fenster öffnen ließe.\n"
                                  "Bitte starten Sie das Programm auf dem Desktop des Rechners, nicht über eine "
                                  "reine Textverbindung (etwa SSH) oder in einem Container ohne Bildschirm.\n"
                                  "(%2, %3")
                       .arg(program(), setting("DISPLAY"), setting("WAYLAND_DISPLAY"));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        text += QStringLiteral(", ") + setting("QT_QPA_PLATFORM");
    text += QStringLiteral(")\n");
    // The German text stands alone: what Qt said while it probed the window system ("could not
    // connect to display", its plugin advice) is dropped with the held messages.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Any other fatal message is passed on at once through the previous handler, which is reinstalled
// first, so that Qt's usual fatal handling is not delayed behind the held messages.
void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
        noWindowSystem();
    if (type == QtFatalMsg) {
        qInstallMessageHandler(previous());
        qt_message_output(type, context, message);
        return;
    }
    heldMessages().push_back({type, context.file, context.function, context.category, context.line, message});
}

} // namespace

int& WindowSystemStart::begin(int& argc, const QString& programName)
{
    program() = programName;
    previous() = qInstallMessageHandler(&hold);
    return argc;
}

void WindowSystemStart::end()
{
    // The previous handler is reinstalled before the replay, so the replayed messages do not come
    // back into hold.
    qInstallMessageHandler(previous());
    std::vector<Held> held;
    // Swapping empties the shared store, so a second end call replays nothing twice.
    held.swap(heldMessages());
    for (const Held& h : held) {
        const QMessageLogContext context(h.file.constData(), h.line, h.function.constData(), h.category.constData());
        qt_message_output(h.type, context, h.message);
    }
}

} // namespace pultino
