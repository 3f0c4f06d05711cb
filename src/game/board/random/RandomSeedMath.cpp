/*
 * Turns weights into running shares of their sum, then finds the first share that is not below a
 * draw. Weights of 1 and 3 give 0.25 and 1, so a draw of 0.2 picks index 0 and one of 0.5 picks
 * index 1. Both searches rely on ascending shares, which weights of zero or more give.
 */
#include "game/board/random/RandomSeedMath.h"

#include <numeric>
#include <stdexcept>

namespace orvale::RandomSeedMath {

std::vector<float> BuildCumulativeDistribution(std::span<const float> weights) {
    if (weights.empty()) {
        throw std::invalid_argument("Cannot build with no items.");
    }
    const double scale = 1.0 / std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<float> distribution;
    distribution.reserve(weights.size());
    double total = 0;
    for (const float weight : weights) {
        total += scale * weight;
        distribution.push_back(static_cast<float>(total));
    }
    // Rounding may leave the last sum just under 1, and a draw above it would send the binary
    // search past the end.
    distribution.back() = 1.0f;
    return distribution;
}

std::size_t SelectIndexLinearSearch(std::span<const float> distribution, float draw) {
    std::size_t index = 0;
    while (index + 1 < distribution.size() && distribution[index] < draw) {
        ++index;
    }
    return index;
}

std::size_t SelectIndexBinarySearch(std::span<const float> distribution, float draw) {
    std::size_t low = 0;
    std::size_t end = distribution.size();
    while (low < end) {
        // The end is exclusive and above low here, so subtracting 1 cannot wrap below zero.
        const std::size_t middle = (low + end - 1) / 2;
        if (distribution[middle] == draw) {
            return middle;
        }
        if (distribution[middle] < draw) {
            low = middle + 1;
        } else {
            end = middle;
        }
    }
    return low;
}

std::size_t SelectIndex(std::span<const float> distribution, float draw) {
    return distribution.size() < ListBreakpoint ? SelectIndexLinearSearch(distribution, draw)
                                                : SelectIndexBinarySearch(distribution, draw);
}

}  // namespace orvale::RandomSeedMath
