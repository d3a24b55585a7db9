#pragma once

#include <QColor>
#include <cstdint>

namespace pultino {

// A colour value is 0x00BBGGRR (blue in the high byte, red in the low one); values from 0x80000000
// on name a system colour by its number in the low byte (button face 0x0F, window text 0x08 …).
namespace colors {
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kWindowText = 0x80000008;
} // namespace colors

// The colour of a colour value; system colours come from the application's palette.
QColor layoutColor(std::uint32_t value);

} // namespace pultino
