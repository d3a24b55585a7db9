#pragma once

#include <QMargins>
#include <QSize>
#include <functional>
#include <initializer_list>

namespace pultino {

// What a window needs on the screen: its client area in twips, whether a menu bar stands above it, and the
// room in twips of a panel that it may add below its client area while it is open (the typing exercises'
// keyboard), which may be wider than the client area.
struct WindowLayout {
    double clientWidth = 0;
    double clientHeight = 0;
    bool menuBar = false;
    double panelWidth = 0;
    double panelHeight = 0;
};

// The room kept around a window for what a window manager adds to it: a title bar above and a border
// on every side, in device-independent pixels.
inline constexpr QMargins kFrameAllowance{8, 40, 8, 8};

// Below this a window would be too small to use anyway.
inline constexpr double kSmallestLayoutScale = 0.25;

// The largest layout scale, never above 1, at which a window whose size at a scale is sizeAt(scale)
// (device-independent pixels, frame left out) fits into the available area with kFrameAllowance around
// it. An empty area gives 1: there is nothing to fit.
double fittingScale(const std::function<QSize(double scale)>& sizeAt, QSize available);

// A window's size in device-independent pixels at the present layout scale, its menu bar and panel included.
QSize windowSize(const WindowLayout& layout);

// Chooses the program's layout scale before its first window is built: 1 where every window given fits
// the primary screen's available area with room for a frame, else the largest scale at which all of them
// do. The application's default font follows the scale.
void fitLayoutToScreen(std::initializer_list<WindowLayout> windows);

// Chooses the layout scale of a program whose main window needs the given room: its main window and its
// information dialog both fit the screen.
void fitProgramToScreen(const WindowLayout& mainWindow);

} // namespace pultino
