#pragma once

#include <cstdint>

namespace pultino {

// A uniform generator on [0, 1). Unless it is re-seeded it starts from the same state on every start
// of a program, so a sequence of draws repeats exactly.
class Random {
public:
    static constexpr std::uint64_t kStartState = 0x50756C74696E6F31ULL;

    explicit Random(std::uint64_t seed = kStartState) { setState(seed); }

    double next();
    void reseedFromClock();

private:
    void setState(std::uint64_t seed);
    std::uint64_t state_[2] = {};
};

// The program's one generator, at its fixed start state until something re-seeds it.
Random& randomGenerator();

} // namespace pultino
