/*
 * Fills a table of 55 numbers from the seed, then makes each new number by subtracting one entry
 * from another and storing the result back. Every draw therefore changes the state, and the order
 * and number of calls are part of the result.
 */
#include "game/board/random/SubtractiveRandom.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace orvale {
namespace {

constexpr int Stride = 21;
constexpr int WarmUpRounds = 4;
// Slightly more than 1 / MBIG; the last bits matter to saved boards.
constexpr double SampleScale = 4.6566128752458E-10;

int WrapNegative(int value) { return value < 0 ? value + SubtractiveRandom::MBIG : value; }

}  // namespace

void SubtractiveRandom::SetSeed(int seed) {
    // The absolute value of INT_MIN does not fit an int, so MBIG takes its place. A seed and its
    // negative start the same sequence.
    int previous = MSEED - (seed == INT_MIN ? MBIG : std::abs(seed));
    int current = 1;
    _seedArray[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once.
        const int slot = Stride * i % Lag;
        _seedArray[slot] = current;
        current = WrapNegative(previous - current);
        previous = _seedArray[slot];
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= Lag; ++i) {
            _seedArray[i] = WrapNegative(_seedArray[i] - _seedArray[1 + (i + 30) % Lag]);
        }
    }
    _inext = 0;
    _inextp = Stride;
}

int SubtractiveRandom::InternalSample() {
    _inext = _inext % Lag + 1;
    _inextp = _inextp % Lag + 1;
    const int difference = _seedArray[_inext] - _seedArray[_inextp];
    // Lowering MBIG by one keeps the result below MBIG, and so keeps a sample below 1.
    _seedArray[_inext] = WrapNegative(difference == MBIG ? MBIG - 1 : difference);
    return _seedArray[_inext];
}

double SubtractiveRandom::Sample() { return InternalSample() * SampleScale; }

double SubtractiveRandom::GetSampleForLargeRange() {
    const int magnitude = InternalSample();
    // The sign costs a second draw, so a large range moves the generator on by two steps.
    const bool negative = InternalSample() % 2 == 0;
    return ((negative ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
}

int SubtractiveRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("minValue' cannot be greater than maxValue");
    }
    // The widest range, 4294967295, needs 64 bits.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    const double sample = range <= MBIG ? Sample() : GetSampleForLargeRange();
    // The cast drops the fraction: for 5 to 8, a sample of 0.5 gives 1.5, then 1, and returns 6.
    return static_cast<int>(minValue + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

}  // namespace orvale
