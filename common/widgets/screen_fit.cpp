#include <pultino/widgets/screen_fit.h>

#include <pultino/widgets/fonts.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/twips.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace pultino {

namespace {

// The menu bar every main window has: one entry, "Info", in the application's default font.
int menuBarHeight()
{
    QMenuBar bar;
    bar.addAction(QStringLiteral("&Info"));
    return bar.sizeHint().height();
}

void applyLayoutScale(double scale)
{
    setLayoutScale(scale);
    QApplication::setFont(defaultFont());
}

} // namespace

double fittingScale(const std::function<QSize(double scale)>& sizeAt, QSize available)
{
    if (available.isEmpty())
        return 1.0;
    double scale = 1.0;
    // Scaling by the shortfall overshoots a little where parts of the window (a menu bar's margins, the
    // pixels of thin lines) do not shrink with it; a few steps close the rest.
    for (int step = 0; step < 16 && scale > kSmallestLayoutScale; ++step) {
        const QSize needed = sizeAt(scale).grownBy(kFrameAllowance);
        if (needed.width() <= available.width() && needed.height() <= available.height())
            return scale;
        const double shortfall =
            std::min(double(available.width()) / needed.width(), double(available.height()) / needed.height());
        // Pixels are whole: a step of at least a thousandth keeps a window a pixel too large from
        // stopping the search.
        scale = std::min(scale * shortfall, scale - 0.001);
    }
    return std::max(scale, kSmallestLayoutScale);
}

QSize windowSize(const WindowLayout& layout)
{
    QSize size = pxSize(std::max(layout.clientWidth, layout.panelWidth), layout.clientHeight + layout.panelHeight);
    if (layout.menuBar)
        size.rheight() += menuBarHeight();
    return size;
}

void fitLayoutToScreen(std::initializer_list<WindowLayout> windows)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    double scale = 1.0;
    for (const WindowLayout& window : windows) {
        // Where the window fits with room for a menu bar twice as high as a line of its text, as it
        // does on any ordinary screen, no menu bar need be built to measure it: start-up stays as fast.
        const int menuBound = window.menuBar ? 2 * QFontMetrics(QApplication::font()).height() : 0;
        const QSize bound =
            (pxSize(std::max(window.clientWidth, window.panelWidth), window.clientHeight + window.panelHeight) +
             QSize(0, menuBound))
                .grownBy(kFrameAllowance);
        if (layoutScale() == 1.0 && bound.width() <= available.width() && bound.height() <= available.height())
            continue;
        const auto sizeAt = [&](double probe) {
            applyLayoutScale(probe);
            return windowSize(window);
        };
        scale = std::min(scale, fittingScale(sizeAt, available));
    }
    if (scale != layoutScale())
        applyLayoutScale(scale);
}

void fitProgramToScreen(const WindowLayout& mainWindow)
{
    fitLayoutToScreen({mainWindow, kInfoDialogLayout});
}

} // namespace pultino
