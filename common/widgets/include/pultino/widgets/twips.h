#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pultino {

// Windows place their controls in twips: 1440 to the inch, 15 to a device-independent pixel at 96 dpi.
// Qt's high-DPI scaling turns those pixels into device pixels.
inline constexpr double kTwipsPerPixel = 15.0;

// How large the program lays out its windows against their twips: 1, unless its main window would not
// fit the screen, in which case every window of the program is laid out smaller as one piece (see
// fitLayoutToScreen). Every conversion below and every layout font takes it into account.
double layoutScale();
void setLayoutScale(double scale);

// Twips to the nearest whole pixel at the layout scale, halves away from zero.
int px(double twips);

// Device-independent pixels (as a mouse event gives them) back to twips at the layout scale.
double twipsFromPx(double pixels);

QPoint pxPoint(double left, double top);
QSize pxSize(double width, double height);
// A rectangle in pixels whose four edges are each rounded on their own (right = left + width), so
// neighbouring controls whose twips meet also meet in pixels.
QRect pxRect(double left, double top, double width, double height);

// Places a widget by twips relative to its parent (or, for a window, on the screen).
void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height);

} // namespace pultino
