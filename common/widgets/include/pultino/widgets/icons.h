#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace pultino {

// Reads a picture of a known format. Left to itself, Qt's image reader loads every image plugin on
// the machine to guess the format, which costs more at start-up than the window itself.
QImage readImage(const QString& path, const char* format);

// A window icon from a PNG resource, read as above.
QIcon pngIcon(const QString& path);

} // namespace pultino
