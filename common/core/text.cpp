#include <pultino/core/text.h>

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>

namespace pultino {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F. The five bytes without a character map to the
// control code of the same number, as Windows itself does.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr QChar kNoBreakSpace(0x00A0);

// A last word this short would look lost alone on a line.
constexpr qsizetype kShortestLoneWord = 5;

// Spaces that must not break the line, each the first captured group of its pattern.
const std::array<QRegularExpression, 2>& unbreakableSpaces()
{
    static const std::array<QRegularExpression, 2> patterns{
        // a number and its unit or sign
        QRegularExpression(QStringLiteral(
            R"(\d( )(?:%|‰|€|\$|°C|°|µ|o/oo|km/h|km|cm|mm|m|kg|g|l|h|min|Min\.|Std\.|Uhr|Euro|EUR|Cent|Prozent|)"
            R"(Grad|Meter|Kilometer|Gramm|Kilogramm|Liter)(?=$|[\s.,;:!?)/]))")),
        // a norm, a licence or a legal reference and the number or name that completes it
        QRegularExpression(QStringLiteral(
            R"((?<![^\s(])(?:§§?|Nr\.|Abs\.|Art\.|Satz|S\.|[A-ZÄÖÜ]{2,})( )(?=\d|[A-ZÄÖÜ]{2,}(?:$|[\s.,;:!?)])))")),
    };
    return patterns;
}

QString keepLine(const QString& line)
{
    QString shown = line;
    // Inside a key name in brackets.
    static const QRegularExpression keyName(QStringLiteral(R"(\[[^\[\]]*\])"));
    for (auto it = keyName.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i)
            if (shown[i] == u' ')
                shown[i] = kNoBreakSpace;
    }
    for (const QRegularExpression& pattern : unbreakableSpaces()) {
        // Matches may share a name ("CC BY 4.0"): each search starts right after the space it found.
        for (qsizetype from = 0;;) {
            const QRegularExpressionMatch match = pattern.match(line, from);
            if (!match.hasMatch())
                break;
            shown[match.capturedStart(1)] = kNoBreakSpace;
            from = match.capturedStart(1) + 1;
        }
    }
    // Before a short last word.
    const QString trimmed = shown.trimmed();
    const qsizetype lastSpace = trimmed.lastIndexOf(u' ');
    if (lastSpace > 0 && trimmed.size() - lastSpace - 1 < kShortestLoneWord) {
        const qsizetype at = shown.indexOf(trimmed) + lastSpace;
        shown[at] = kNoBreakSpace;
    }
    return shown;
}

} // namespace

QString keepTogether(const QString& text)
{
    // Line by line, whichever way the lines are separated; the separators stay as they are.
    QString shown;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        shown += keepLine(text.mid(start, i - start));
        if (i < text.size())
            shown += text[i];
        start = i + 1;
    }
    return shown;
}

QChar charFromAnsi(std::uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(char16_t(code));
}

int ansiCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u)
            return int(0x80 + i);
    return '?';
}

double leadingNumber(const QString& text)
{
    const auto isDigit = [&](qsizetype k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    const auto isAny = [&](qsizetype k, char16_t a, char16_t b = 0) {
        return k < text.size() && (text[k] == a || (b != 0 && text[k] == b));
    };
    qsizetype i = 0;
    while (isAny(i, u' ', u'\t'))
        ++i;
    const qsizetype start = i;
    if (isAny(i, u'+', u'-'))
        ++i;
    qsizetype digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    if (isAny(i, u'.')) {
        ++i;
        for (; isDigit(i); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it ("1e5", not "1e").
    if (isAny(i, u'e', u'E')) {
        qsizetype j = i + 1;
        if (isAny(j, u'+', u'-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    const QString number = text.mid(start, i - start);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // Only an exponent too large for a double gets here: it is far outside every counter's range.
    return number.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

bool fitsInt16(double value)
{
    return std::isfinite(value) && value >= -32768.0 && value <= 32767.0;
}

} // namespace pultino
