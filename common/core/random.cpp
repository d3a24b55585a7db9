#include <pultino/core/random.h>

#include <chrono>

namespace pultino {

namespace {

std::uint64_t splitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::setState(std::uint64_t seed)
{
    state_[0] = splitMix(seed);
    state_[1] = splitMix(seed);
}

// xoroshiro128+: small, fast and the same on every platform and compiler.
double Random::next()
{
    const std::uint64_t s0 = state_[0];
    std::uint64_t s1 = state_[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    // The top 53 bits give every double in [0, 1) on an even grid; 1.0 itself is never reached.
    return double(result >> 11) * 0x1.0p-53;
}

void Random::reseedFromClock()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    setState(static_cast<std::uint64_t>(now));
}

Random& randomGenerator()
{
    static Random generator;
    return generator;
}

} // namespace pultino
