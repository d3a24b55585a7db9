/*
 * Reads images only in the format given, and builds icons that carry a double-size image next to
 * the normal one when the path names a 32-pixel file.
 */
#include <pultino/widgets/icons.h>

#include <QImageReader>
#include <QPixmap>

namespace pultino {

QImage readImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    // With auto-detection off, a file in another format fails to load instead of being read as
    // that format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pngIcon(const QString& path)
{
    QIcon icon(QPixmap::fromImage(readImage(path, "png")));
    QString twice = path;
    // "tool-32.png" becomes "tool-64.png". A path without "-32.png" stays the same and gets one
    // pixmap only.
    twice.replace(QStringLiteral("-32.png"), QStringLiteral("-64.png"));
    if (twice != path)
        icon.addPixmap(QPixmap::fromImage(readImage(twice, "png")));
    return icon;
}

} // namespace pultino
