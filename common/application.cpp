#include "application.h"

#include "fonts.h"
#include "info_dialog.h"
#include "runtime_error.h"
#include "services.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace pultino {

namespace {

// Whatever was thrown, the same report: a start-up step and an event handler end alike.
[[noreturn]] void reportCurrentException()
{
    try {
        throw;
    } catch (const RuntimeError& e) {
        reportFatalError(e.message());
    } catch (const std::exception& e) {
        reportFatalError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFatalError(QStringLiteral("Unbekannter Fehler"));
    }
}

// Fusion, except for the chevron a menu bar keeps ready for when it is too narrow: Qt reads that
// picture through its image plugins, loading every one of them, and that alone costs more at start-up
// than showing the window. The chevron is drawn here instead.
class LayoutStyle : public QProxyStyle {
public:
    LayoutStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return chevron(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Message boxes show their OK button as text alone.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static QIcon chevron(bool vertical)
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(60, 60, 60), 1.5));
        if (vertical) {
            painter.rotate(90);
            painter.translate(0, -16);
        }
        for (int x : {4, 9}) {
            painter.drawLine(QPointF(x, 4), QPointF(x + 3.5, 8));
            painter.drawLine(QPointF(x + 3.5, 8), QPointF(x, 12));
        }
        return QIcon(pixmap);
    }
};

// The desktop entries are named example.pultino.<program>; the window's app id must match them, so that
// a desktop can link a window to its menu entry.
constexpr auto kDesktopIdPrefix = u"example.pultino.";

// Without a reachable window system Qt stops the program with an abort and the advice to reinstall it.
// While the window system is being opened, Qt's messages are held back: if it cannot be opened, the
// program says in German what is missing and ends with status 1; otherwise they are passed on.
class WindowSystemStart {
public:
    static int& begin(int& argc, const QString& programName)
    {
        program() = programName;
        previous() = qInstallMessageHandler(&hold);
        return argc;
    }

    static void end()
    {
        qInstallMessageHandler(previous());
        std::vector<Held> held;
        held.swap(heldMessages());
        for (const Held& h : held) {
            const QMessageLogContext context(h.file.constData(), h.line, h.function.constData(),
                                             h.category.constData());
            qt_message_output(h.type, context, h.message);
        }
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
    };

    static QString& program()
    {
        static QString name;
        return name;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static std::vector<Held>& heldMessages()
    {
        static std::vector<Held> messages;
        return messages;
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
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

    [[noreturn]] static void noWindowSystem()
    {
        const auto setting = [](const char* name) {
            const QString value = qEnvironmentVariable(name);
            return QStringLiteral("%1: %2").arg(QLatin1String(name), value.isEmpty()
                                                                         ? QStringLiteral("nicht gesetzt")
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
        // What the window system said, without Qt's own conclusion about its plugins.
        for (const Held& h : heldMessages()) {
            if (h.category == "qt.qpa.plugin")
                continue;
            text += QStringLiteral("  ");
            if (!h.category.isEmpty() && h.category != "default")
                text += QString::fromLatin1(h.category) + QStringLiteral(": ");
            text += h.message + QLatin1Char('\n');
        }
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
};

} // namespace

void setUpLook(QApplication& app)
{
    installFontSubstitutes();
    auto* style = new LayoutStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(defaultFont());
    Q_UNUSED(app);
}

Application::Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle)
    : QApplication(WindowSystemStart::begin(argc, programName), argv)
{
    WindowSystemStart::end();
    setApplicationName(programName);
    setDesktopFileName(QString::fromUtf16(kDesktopIdPrefix) + programName);
    setApplicationDisplayName(QString());
    setApplicationTitle(applicationTitle);
    setUpLook(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
}

void reportFatalError(const QString& message)
{
    // A second error while the first is shown must not recurse into another box.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        try {
            messageBox(QStringLiteral("Laufzeitfehler: ") + message);
        } catch (...) {
        }
    }
    endProgramNow(1);
}

int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const WindowLayout& mainWindow, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow)
{
    Application app(argc, argv, programName, applicationTitle);
    fitProgramToScreen(mainWindow);
    std::unique_ptr<QWidget> window;
    try {
        window = makeMainWindow();
        window->show();
    } catch (...) {
        reportCurrentException();
    }
    const int status = app.exec();
    window.reset();
    return status;
}

void fitProgramToScreen(const WindowLayout& mainWindow)
{
    fitLayoutToScreen({mainWindow, kInfoDialogLayout});
}

QPoint centredPosition(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return window->pos();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // pos() and frameGeometry() differ by the window manager's frame.
    return frame.topLeft() + (window->pos() - window->frameGeometry().topLeft());
}

void centreOnScreen(QWidget* window)
{
    window->move(centredPosition(window));
}

namespace {

// On Wayland, Qt's own window decorations draw a maximise button on every window, and weston, for one,
// grants the request; Qt then keeps the fixed size the compositor did not ask for, and the compositor
// ends the connection at the window's next frame. The guard takes the request back by showing the
// window afresh: its old surface goes, with the request, before it ever draws at the wrong size.
class FixedSizeGuard : public QObject {
public:
    explicit FixedSizeGuard(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != watching_) {
            watching_ = window_->windowHandle();
            connect(watching_, &QWindow::windowStateChanged, this, &FixedSizeGuard::stateChanged);
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

    void stateChanged(Qt::WindowState state)
    {
        if (!(state & kLarger) || remapping_)
            return;
        // Not from inside the decoration's own mouse handling, which hiding would pull away.
        remapping_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                window_->hide();
                // The request came to the platform window, past the widget: both forget it.
                if (watching_)
                    watching_->setWindowStates(watching_->windowStates() & ~kLarger);
                window_->setWindowState(window_->windowState() & ~kLarger);
                window_->show();
                remapping_ = false;
            },
            Qt::QueuedConnection);
    }

    QWidget* window_;
    QPointer<QWindow> watching_;
    bool remapping_ = false;
};

} // namespace

void keepFixedSize(QWidget* window)
{
    window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    window->setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    if (onWayland())
        new FixedSizeGuard(window);
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QAction* addInfoMenu(QMainWindow* window)
{
    QAction* info = window->menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("infoMenu"));
    QObject::connect(info, &QAction::triggered, window, [] { showInfoDialog(); });
    return info;
}

} // namespace pultino
