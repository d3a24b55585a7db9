#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pultino {

// Bytes that do not read as their author meant them: a file marked as UTF-8 that is not, UTF-8 with a
// Windows-1252 byte in it, Windows-1252 with a UTF-8 character in it, or UTF-16. The text says what is wrong and how to
// save the file instead.
struct EncodingProblem {
    int line = 0; // the line (from 1) where the first such byte stands
    QString reason;
};

struct DecodedText {
    QString text;
    std::optional<EncodingProblem> problem; // the text is a best guess when set
};

// Decodes a text file's bytes: UTF-8 when the file starts with a byte-order mark or is valid UTF-8
// with at least one multi-byte sequence, Windows-1252 otherwise. The byte-order mark is dropped.
// A problem is reported for a byte-order mark followed by bytes that are no UTF-8, for UTF-8 that
// holds stray bytes, and for UTF-16. UTF-8 with stray bytes means at least as many valid multi-byte
// sequences as broken bytes: in a Windows-1252 file every umlaut is a broken byte, so one with a
// chance pair such as "ß“" (DF 93) among them still reads as Windows-1252. Windows-1252 with a UTF-8
// character in it means a sequence that such text does not hold by chance ("Ã¤" for "ä").
DecodedText decodeTextChecked(const QByteArray& bytes);

// Splits text into lines. A line ends at CR LF, a lone CR or a lone LF; the terminator is not part
// of the line. Text after the last terminator is a line of its own; a final terminator opens none.
QStringList splitLines(const QString& text);

struct TextLines {
    QStringList lines;
    std::optional<EncodingProblem> problem;
};

// Reads a whole text file as lines (decoded and split as above). No value when it is missing, cannot
// be opened or is larger than maxBytes; whyNot then gets a German sentence that says which.
std::optional<TextLines> readTextLines(const QString& path, QString* whyNot = nullptr,
                                       qint64 maxBytes = 4 * 1024 * 1024);

} // namespace pultino
