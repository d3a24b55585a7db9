#pragma once

#include <pultino/core/color_values.h>

#include <QColor>
#include <cstdint>

namespace pultino {

// The colour of a colour value (color_values.h); system colours come from the application's palette.
QColor layoutColor(std::uint32_t value);

} // namespace pultino
