#pragma once

#include <pultino/core/aussenwelt.h>

namespace pultino {

// The real message box, end of the program, random generator and clock.
Aussenwelt plattformAussenwelt();

} // namespace pultino
