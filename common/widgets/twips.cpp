/*
 * Converts twip measurements to pixels through one process-wide layout scale: setLayoutScale
 * changes it, and every later px, twipsFromPx and geometry call reads the new value.
 */
#include <pultino/widgets/twips.h>

#include <QWidget>
#include <cmath>

namespace pultino {

namespace {

double& scaleStore()
{
    static double scale = 1.0;
    return scale;
}

} // namespace

double layoutScale()
{
    return scaleStore();
}

void setLayoutScale(double scale)
{
    scaleStore() = scale;
}

int px(double twips)
{
    return int(std::lround(twips * layoutScale() / kTwipsPerPixel));
}

double twipsFromPx(double pixels)
{
    return pixels * kTwipsPerPixel / layoutScale();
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
    // The size is taken from the rounded far edges, not by rounding the width, so rectangles that
    // touch in twips also touch in pixels: if left comes to 10.4 px and width to 10.4 px, the left
    // edge rounds to 10 and the far edge (20.8) to 21, giving a width of 11 where rounding the
    // width alone would give 10.
    const QPoint topLeft = pxPoint(left, top);
    const QPoint pastBottomRight = pxPoint(left + width, top + height);
    return {topLeft, QSize(pastBottomRight.x() - topLeft.x(), pastBottomRight.y() - topLeft.y())};
}

void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(pxRect(left, top, width, height));
}

} // namespace pultino
