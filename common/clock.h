#pragma once

namespace pultino {

// Seconds since local midnight, with fractions; back to 0 at midnight.
double secondsSinceMidnight();

// Seconds on a clock that never jumps or turns back: for measuring how long something took.
double monotonicSeconds();

} // namespace pultino
