#pragma once

#include <QString>
#include <cstdint>

namespace pultino {

// The Windows-1252 code of a character; characters the code page lacks give '?' (63).
int ansiCode(QChar c);

// The character of a Windows-1252 code (0..255).
QChar charFromAnsi(std::uint8_t code);

// The number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point and exponent. A text that starts with no number gives 0.
double leadingNumber(const QString& text);

// Rounds to the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// True when a whole number fits a 16-bit signed counter.
bool fitsInt16(double value);

// The value as a 16-bit counter; throws RuntimeError("Überlauf") outside -32768..32767.
std::int16_t toInt16(double value);

} // namespace pultino
