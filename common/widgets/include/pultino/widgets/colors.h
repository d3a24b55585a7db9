#pragma once

#include <pultino/core/color_values.h>

#include <QColor>
#include <cstdint>

namespace pultino {

// The colour of a layout value; system colours come from the application's palette.
QColor layoutColor(std::uint32_t value);

} // namespace pultino
