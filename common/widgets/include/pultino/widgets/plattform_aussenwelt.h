#pragma once

#include <pultino/core/aussenwelt.h>

namespace pultino {

// The real message box, end of the program, random generator and clock; results go to the program's
// Ergebnisziel (<pultino/core/ergebnis.h>), which writes what waits before the end.
Aussenwelt plattformAussenwelt();

} // namespace pultino
