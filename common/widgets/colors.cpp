/*
 * Maps a layout colour value to a QColor, either from the application palette or from packed RGB
 * bytes.
 */
#include <pultino/widgets/colors.h>

#include <QGuiApplication>
#include <QPalette>

namespace pultino {

QColor layoutColor(std::uint32_t value)
{
    // With the top bit set, the low byte picks a palette role; any index not listed falls back to
    // the Window colour.
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 0x05:
            return palette.color(QPalette::Base); // window background
        case 0x08:
            return palette.color(QPalette::Text); // window text
        case 0x0F:
            return palette.color(QPalette::Button); // button face
        case 0x12:
            return palette.color(QPalette::ButtonText); // button text
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x11:
            return palette.color(QPalette::Disabled, QPalette::Text);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace pultino
