/*
 * Keeps items and their weights in two parallel lists and picks from them with one generator,
 * seeded once. Each draw rebuilds the distribution and uses up one sample, so a result depends on
 * the seed, the order of adding and the number of draws before it.
 */
#pragma once

#include "game/board/random/RandomSeedMath.h"
#include "game/board/random/SubtractiveRandom.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace orvale {

/// Draws items by weight. Items without weight never enter.
template <class T>
class RandomSeedSelector {
public:
    explicit RandomSeedSelector(int seed) : _random(seed) {}

    void Add(T item, float weight) {
        if (weight != 0) {
            _items.push_back(std::move(item));
            _weights.push_back(weight);
        }
    }

    int Count() const { return static_cast<int>(_items.size()); }

    // With nothing added, building the distribution throws before the list is indexed.
    T SelectRandomItem() { return _items[Draw(_weights)]; }

    /// Distinct items, in the order drawn.
    std::vector<T> SelectRandomItemCount(int count) {
        if (Count() < count) {
            throw std::invalid_argument("random list count < select count");
        }
        // Drawing from copies leaves the selector's own items in place, though its generator still
        // moves on.
        auto items = _items;
        auto weights = _weights;
        std::vector<T> drawn;
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<std::ptrdiff_t>(Draw(weights));
            drawn.push_back(std::move(items[index]));
            // Item and weight must go together to keep the indexes matched. The next draw shares
            // out what is left: after 2 is drawn from weights 1, 1 and 2, the others have half
            // each.
            items.erase(items.begin() + index);
            weights.erase(weights.begin() + index);
        }
        return drawn;
    }

private:
    std::size_t Draw(std::span<const float> weights) {
        const auto distribution = RandomSeedMath::BuildCumulativeDistribution(weights);
        return RandomSeedMath::SelectIndex(distribution, static_cast<float>(_random.Sample()));
    }

    SubtractiveRandom _random;
    std::vector<T> _items;
    std::vector<float> _weights;
};

}  // namespace orvale
