#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace pultino {

// Reads a picture of a known format. Left to itself, Qt's image reader loads every image plugin on
// the machine to guess the format, which costs more at start-up than the window itself.
QImage readImage(const QString& path, const char* format);

// A window icon from the PNG resource of 32 pixels ("…-32.png") and, for screens at 200 %, its sibling of
// 64 pixels ("…-64.png"), both read as above.
QIcon pngIcon(const QString& path);

} // namespace pultino
