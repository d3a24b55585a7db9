#pragma once

#include <QFont>
#include <QString>

namespace pultino {

// Maps the font names the windows ask for (Arial, Times New Roman, Courier New, Comic Sans MS,
// Arial Rounded MT Bold, MS Sans Serif) onto the free fonts a Debian machine has (FreeSans,
// Liberation, Comic Neue, Quicksand). Called once at start, before any window is built.
void installFontSubstitutes();

// A font by one of those names and its size in points. Sizes are turned into pixels at 96 dpi, the
// density at which 15 twips make a pixel, so text keeps its size against its box in twips whatever
// dpi the screen reports; a window laid out smaller to fit its screen (layoutScale) gets its fonts
// smaller by the same factor.
QFont layoutFont(const QString& family, double points, bool bold = false, bool underline = false);

// The default dialog font of every control that names none: MS Sans Serif 8.25 pt.
QFont defaultFont();

} // namespace pultino
