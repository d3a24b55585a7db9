#include <pultino/widgets/window_placement.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pultino {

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

} // namespace pultino
