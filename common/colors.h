#pragma once

#include <QColor>
#include <cstdint>

namespace pultino {

// Colours are written &H00BBGGRR& in the layouts; values from &H80000000& on name system colours.
namespace colors {
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kWindowText = 0x80000008;
} // namespace colors

// The colour of a layout value; system colours come from the application's palette.
QColor layoutColor(std::uint32_t value);

} // namespace pultino
