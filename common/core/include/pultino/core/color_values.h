#pragma once

#include <cstdint>

namespace pultino {

// Colours are written &H00BBGGRR& in the layouts; values from &H80000000& on name system colours.
// The values alone, for rules that know no window; layoutColor() in colors.h turns them into colours.
namespace colors {
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kWindowText = 0x80000008;
} // namespace colors

} // namespace pultino
