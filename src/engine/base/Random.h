#pragma once

#include <cstdint>
#include <string>

namespace orvale {

/// A small uniform generator (SplitMix64) that gives the same sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The game's generator, for the main thread. Differs on every run unless it is seeded.
    static Random& Shared();
    static void Seed(uint64_t seed) { Shared() = Random(seed); }

    uint64_t NextBits();
    /// From 0 up to, but without, 1.
    double NextDouble();
    /// From min up to, but without, max; min when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t _state;
};

namespace Guid {

/// A random version 4 identifier in lower case with hyphens. Never follows the game's seed.
std::string New();

}  // namespace Guid
}  // namespace orvale
