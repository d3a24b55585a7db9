#pragma once

#include <QString>
#include <cstdint>

namespace pultino {

// A text as it is shown, with no line break where a reader would stumble over one: inside a key name
// in brackets ("[Alt Gr]"), between a number and its unit or sign ("5 °C", "67,89 €", "60 km/h"), between
// the name of a norm, a licence or a legal reference and what follows it ("DIN 676", "CC BY 4.0",
// "§ 3 Abs. 2"), and before a short last word of a line, which would otherwise stand alone on the last line
// ("und [M]."). Each such space becomes a no-break space. Only for showing: what the learner types is
// compared with the text itself.
QString keepTogether(const QString& text);

// The Windows-1252 code of a character; characters the code page lacks give '?' (63).
int ansiCode(QChar c);

// The character of a Windows-1252 code (0..255).
QChar charFromAnsi(std::uint8_t code);

// The number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point and exponent. A text that starts with no number gives 0.
double leadingNumber(const QString& text);

// Rounds to the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// True when a number lies in -32768..32767, the range of the word file's settings.
bool fitsInt16(double value);

} // namespace pultino
