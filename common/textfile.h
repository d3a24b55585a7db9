#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pultino {

// Decodes a text file's bytes: UTF-8 when the file starts with a byte-order mark or is valid UTF-8
// with at least one multi-byte sequence, Windows-1252 otherwise. The byte-order mark is dropped.
QString decodeText(const QByteArray& bytes);

// Splits text into lines. A line ends at CR LF, a lone CR or a lone LF; the terminator is not part
// of the line. Text after the last terminator is a line of its own; a final terminator opens none.
QStringList splitLines(const QString& text);

// Reads a whole text file as lines (decoded and split as above). No value when it is missing, cannot
// be opened or is larger than maxBytes; whyNot then gets a German sentence that says which.
std::optional<QStringList> readTextLines(const QString& path, QString* whyNot = nullptr,
                                         qint64 maxBytes = 4 * 1024 * 1024);

} // namespace pultino
