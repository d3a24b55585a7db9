/*
 * Turns a file's bytes into lines of text. decodeText picks the decoding: UTF-8 when the bytes
 * start with a UTF-8 byte-order mark or pass the strict multi-byte check, otherwise one character
 * per byte through charFromAnsi. splitLines then cuts the decoded text at CR LF, lone CR or lone
 * LF. readTextLines joins these steps: it opens the file, reads at most maxBytes, decodes, then
 * splits, and reports why it failed when it could not.
 */
#include "textfile.h"

#include "text.h"

#include <QFile>
#include <QStringDecoder>

namespace pultino {

namespace {

// True when the bytes are well-formed UTF-8 and hold at least one multi-byte sequence.
bool isMultiByteUtf8(const QByteArray& bytes)
{
    bool sawMultiByte = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // Lead bytes 0xC0 and 0xC1 only start overlong two-byte forms, so the range starts at
        // 0xC2.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end fails: a lone 0xC3 at the end gives i=0, extra=1, n=1, and
        // 1 >= 1.
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Reject overlong forms, surrogates and code points beyond Unicode.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        sawMultiByte = true;
        i += extra + 1;
    }
    // Pure ASCII returns false, so it takes the per-byte path.
    return sawMultiByte;
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark is cut off with mid(3) before decoding, so it never reaches the text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8(bytes.mid(3));
    }
    if (isMultiByteUtf8(bytes))
        return QString::fromUtf8(bytes);
    // Each byte makes exactly one QChar, so the length is the byte count and every uninitialized
    // slot gets written.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = charFromAnsi(static_cast<std::uint8_t>(b));
    return text;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // The line is taken before the LF of a CR LF pair is skipped. For "a\r\nb\n" this gives
        // "a", then skips to i=2 and start=3, then gives "b".
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last terminator still counts; empty text gives an empty list, and "\n\n"
    // gives two empty lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path, QString* whyNot, qint64 maxBytes)
{
    // whyNot may be null, and then only the empty optional reports the failure.
    const auto fail = [whyNot](const QString& reason) {
        if (whyNot)
            *whyNot = reason;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.exists())
        return fail(QStringLiteral("Die Datei wurde nicht gefunden."));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei kann nicht geöffnet werden."));
    // One byte more than the limit is asked for, so a file of exactly maxBytes passes and a larger
    // one is caught without reading all of it.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return fail(QStringLiteral("Die Datei ist zu groß."));
    return splitLines(decodeText(bytes));
}

} // namespace pultino
