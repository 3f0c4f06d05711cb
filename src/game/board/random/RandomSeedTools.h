#pragma once

#include "game/board/random/RandomSeedSelector.h"

#include <optional>

/// Draws that depend on their seed alone, so reloading the game never changes what an item gives next.
namespace orvale::RandomSeedTools {

inline double NextDouble(int seed) { return SubtractiveRandom(seed).Sample(); }
inline int Next(int seed) { return SubtractiveRandom(seed).InternalSample(); }
inline int Next(int seed, int minValue, int maxValue) { return SubtractiveRandom(seed).Next(minValue, maxValue); }

template <class T>
std::optional<T> RandomSelect(const std::vector<T>& items, int seed) {
    if (items.empty()) {
        return std::nullopt;
    }
    return items[Next(seed, 0, static_cast<int>(items.size()))];
}

template <class T, class Weight>
T RandomSelectByWeight(const std::vector<std::pair<T, Weight>>& weighted, int seed) {
    RandomSeedSelector<T> selector(seed);
    for (const auto& [item, weight] : weighted) {
        selector.Add(item, static_cast<float>(weight));
    }
    return selector.SelectRandomItem();
}

}  // namespace orvale::RandomSeedTools
