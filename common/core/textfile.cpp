#include <pultino/core/textfile.h>

#include <pultino/core/text.h>

#include <QFile>
#include <QStringDecoder>

namespace pultino {

namespace {

// What a pass over the bytes finds when they are read as UTF-8.
struct Utf8Scan {
    qsizetype multiByte = 0; // well-formed sequences of two to four bytes
    qsizetype broken = 0;    // bytes that start no well-formed sequence
    qsizetype firstBroken = -1;
    // Sequences that Windows-1252 text almost never holds by chance: three or four bytes, or two that
    // start with C2 or C3 ("Â", "Ã" followed by a sign). Every German letter outside ASCII, and the
    // typographic quotes and dashes, are such sequences in UTF-8; a capital umlaut or "ß" followed
    // by a sign ("ß“" is DF 93) is not counted.
    qsizetype telltale = 0;
    qsizetype firstTelltale = -1;
};

// The length of the well-formed multi-byte sequence at p[i], or 0 when there is none.
int sequenceAt(const unsigned char* p, qsizetype n, qsizetype i)
{
    const unsigned char c = p[i];
    int extra = 0;
    char32_t cp = 0;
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
        return 0;
    }
    if (i + extra >= n)
        return 0;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = p[i + k];
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return extra + 1;
}

Utf8Scan scanUtf8(const QByteArray& bytes, qsizetype from)
{
    Utf8Scan scan;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = from; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        if (const int length = sequenceAt(p, n, i)) {
            ++scan.multiByte;
            if ((length > 2 || p[i] <= 0xC3) && scan.telltale++ == 0)
                scan.firstTelltale = i;
            i += length;
            continue;
        }
        if (scan.broken++ == 0)
            scan.firstBroken = i;
        ++i;
    }
    return scan;
}

// UTF-16 shows itself by its byte-order mark, or without one by a zero byte in every other place: the
// high byte of every Latin letter, digit and line end.
bool looksLikeUtf16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype pairs = bytes.size() / 2;
    if (pairs == 0)
        return false;
    qsizetype zeroEven = 0;
    qsizetype zeroOdd = 0;
    for (qsizetype i = 0; i < pairs * 2; ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? zeroEven : zeroOdd);
    const auto mostly = [pairs](qsizetype zeros) { return zeros * 2 >= pairs; };
    const auto hardly = [pairs](qsizetype zeros) { return zeros * 10 <= pairs; };
    return (mostly(zeroOdd) && hardly(zeroEven)) || (mostly(zeroEven) && hardly(zeroOdd));
}

// The line (from 1) the byte at offset stands on; the byte itself is never a line end. Latin-1 keeps
// one character per byte, so the line ends stand where they stood.
int lineOf(const QByteArray& bytes, qsizetype offset)
{
    return int(splitLines(QString::fromLatin1(bytes.left(offset + 1))).size());
}

EncodingProblem strayByte(const QByteArray& bytes, const Utf8Scan& scan, const QString& claim, const QString& remedy)
{
    const auto byte = static_cast<std::uint8_t>(bytes[scan.firstBroken]);
    const QChar asAnsi = charFromAnsi(byte);
    const QString hex = QString::number(byte, 16).toUpper().rightJustified(2, u'0');
    QString reason = claim + QStringLiteral(", aber hier steht das Byte 0x%1, das in UTF-8 nicht vorkommt").arg(hex);
    if (asAnsi.isPrint())
        reason += QStringLiteral(" (in Windows-1252 wäre es „%1“)").arg(asAnsi);
    reason += QStringLiteral(". ") + remedy;
    if (scan.broken > 1)
        reason += QStringLiteral(" Die Datei enthält %1 solche Bytes.").arg(scan.broken);
    return {lineOf(bytes, scan.firstBroken), reason};
}

// A UTF-8 character in a file that is otherwise Windows-1252: an editor that writes UTF-8 added a word
// to a Windows-1252 file, and "ä" would show as "Ã¤".
EncodingProblem utf8InWindows1252(const QByteArray& bytes, const Utf8Scan& scan)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const QByteArray sequence = bytes.mid(scan.firstTelltale, sequenceAt(p, bytes.size(), scan.firstTelltale));
    QString asAnsi;
    for (const char b : sequence)
        asAnsi += charFromAnsi(static_cast<std::uint8_t>(b));
    QString reason = QStringLiteral("Diese Zeile sieht nach UTF-8 in einer Windows-1252-Datei (ANSI) aus: „%1“ ist "
                                    "hier in UTF-8 geschrieben und erscheint als „%2“. Bitte die Datei im Editor "
                                    "öffnen, das Zeichen in dieser Zeile neu schreiben und die ganze Datei "
                                    "einheitlich als „UTF-8“ speichern.")
                         .arg(QString::fromUtf8(sequence), asAnsi);
    if (scan.telltale > 1)
        reason += QStringLiteral(" Die Datei enthält %1 solche Zeichen.").arg(scan.telltale);
    return {lineOf(bytes, scan.firstTelltale), reason};
}

QString windows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = charFromAnsi(static_cast<std::uint8_t>(b));
    return text;
}

} // namespace

DecodedText decodeTextChecked(const QByteArray& bytes)
{
    DecodedText decoded;
    if (looksLikeUtf16(bytes)) {
        decoded.text = windows1252(bytes);
        decoded.problem = EncodingProblem{
            1, QStringLiteral("Die Datei ist in UTF-16 gespeichert (manche Editoren nennen das „Unicode“). Gelesen "
                              "werden nur UTF-8 und Windows-1252 (ANSI): Bitte die Datei als „UTF-8“ speichern.")};
        return decoded;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decoded.text = utf8(bytes.mid(3));
        if (const Utf8Scan scan = scanUtf8(bytes, 3); scan.broken > 0)
            decoded.problem = strayByte(
                bytes, scan, QStringLiteral("Die Datei ist durch ihre ersten drei Bytes als UTF-8 gekennzeichnet"),
                QStringLiteral("Bitte die Datei als „UTF-8“ neu speichern."));
        return decoded;
    }
    const Utf8Scan scan = scanUtf8(bytes, 0);
    if (scan.multiByte > 0 && scan.broken == 0) {
        decoded.text = QString::fromUtf8(bytes);
        return decoded;
    }
    decoded.text = windows1252(bytes);
    if (scan.multiByte > 0 && scan.multiByte >= scan.broken)
        decoded.problem = strayByte(bytes, scan, QStringLiteral("Die Datei ist in UTF-8 geschrieben"),
                                    QStringLiteral("Bitte die ganze Datei einheitlich als „UTF-8“ speichern."));
    else if (scan.telltale > 0)
        decoded.problem = utf8InWindows1252(bytes, scan);
    return decoded;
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
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<TextLines> readTextLines(const QString& path, QString* whyNot, qint64 maxBytes)
{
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
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return fail(QStringLiteral("Die Datei ist zu groß: Erlaubt sind höchstens %1 Bytes (%2 MB).")
                        .arg(maxBytes)
                        .arg(double(maxBytes) / (1024 * 1024)));
    DecodedText decoded = decodeTextChecked(bytes);
    return TextLines{splitLines(decoded.text), std::move(decoded.problem)};
}

} // namespace pultino
