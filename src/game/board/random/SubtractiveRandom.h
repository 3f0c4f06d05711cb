#pragma once

#include <array>

namespace orvale {

/// Knuth's subtractive generator. Saved items draw from it by seed, so its arithmetic must never change:
/// the same seed has to give the same product in every version of the game.
class SubtractiveRandom {
public:
    static constexpr int MBIG = 2147483647;
    static constexpr int MSEED = 161803398;

    explicit SubtractiveRandom(int seed) { SetSeed(seed); }

    void SetSeed(int seed);

    /// In [0, MBIG).
    int InternalSample();
    /// In [0, 1).
    double Sample();
    /// In [minValue, maxValue).
    int Next(int minValue, int maxValue);

private:
    static constexpr int Lag = 55;

    double GetSampleForLargeRange();

    std::array<int, Lag + 1> _seedArray{};  // Entry 0 is unused.
    int _inext = 0;
    int _inextp = 0;
};

}  // namespace orvale
