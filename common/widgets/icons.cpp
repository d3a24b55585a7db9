#include <pultino/widgets/icons.h>

#include <QImageReader>
#include <QPixmap>

namespace pultino {

QImage readImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pngIcon(const QString& path)
{
    return QIcon(QPixmap::fromImage(readImage(path, "png")));
}

} // namespace pultino
