#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pultino {

// Layouts are given in twips: 1440 to the inch, 15 to a device-independent pixel at 96 dpi.
// Qt's high-DPI scaling turns those pixels into device pixels.
inline constexpr double kTwipsPerPixel = 15.0;

// Twips to the nearest whole pixel, halves away from zero.
int px(double twips);

QPoint pxPoint(double left, double top);
QSize pxSize(double width, double height);
// A rectangle in pixels whose four edges are each rounded on their own (right = left + width), so
// neighbouring controls whose twips meet also meet in pixels.
QRect pxRect(double left, double top, double width, double height);

// Places a widget by twips relative to its parent (or, for a window, on the screen).
void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height);

} // namespace pultino
