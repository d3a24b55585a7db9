#pragma once

namespace pultino {

// Seconds on a clock that never jumps or turns back: for measuring how long something took.
double monotonicSeconds();

} // namespace pultino
