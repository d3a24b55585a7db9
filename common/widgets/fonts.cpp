#include <pultino/widgets/fonts.h>

#include <pultino/widgets/twips.h>

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pultino {

void installFontSubstitutes()
{
    // FreeSans has the closer widths, but its small ascent clips the dots of capital umlauts at the
    // default size (Ü at 11 px reaches one pixel above the line), so Liberation Sans comes first.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("FreeSerif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("FreeMono")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"),
                               {QStringLiteral("Quicksand"), QStringLiteral("Liberation Sans")});
}

QFont layoutFont(const QString& family, double points, bool bold, bool underline)
{
    QFont font(family);
    // A layout laid out smaller takes its pixel size down with it, rounded down, so that a text is never
    // larger against its box than it is in the layout.
    const double pixels = std::lround(points * 96.0 / 72.0) * layoutScale();
    font.setPixelSize(std::max(1, layoutScale() < 1.0 ? int(std::floor(pixels)) : int(std::lround(pixels))));
    // Quicksand stands in for a rounded bold face, so it is always set bold.
    font.setBold(bold || family == QStringLiteral("Arial Rounded MT Bold"));
    font.setUnderline(underline);
    if (family == QStringLiteral("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    else if (family == QStringLiteral("Times New Roman"))
        font.setStyleHint(QFont::Serif);
    else
        font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont defaultFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace pultino
