/*
 * Turns twips into whole pixels by dividing by kTwipsPerPixel and rounding to the nearest pixel,
 * and turns pixels back into twips. Rectangles and widget geometry are built from these
 * conversions.
 */
#include "twips.h"

#include <QWidget>
#include <cmath>

namespace pultino {

int px(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

double twipsFromPx(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QPoint pxPoint(double left, double top)
{
    return {px(left), px(top)};
}

QSize pxSize(double width, double height)
{
    return {px(width), px(height)};
}

QRect pxRect(double left, double top, double width, double height)
{
    // Position and size are rounded separately, so the right edge can fall a pixel away from
    // px(left + width).
    return {pxPoint(left, top), pxSize(width, height)};
}

void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(pxRect(left, top, width, height));
}

} // namespace pultino
