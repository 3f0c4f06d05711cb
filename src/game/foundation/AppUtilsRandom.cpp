/*
 * Draws random numbers from one shared generator, builds weighted and exclusion picks on them, and
 * adds two small formulas. Both weighted overloads meet in PickByWeight and the exclusion
 * functions in PickUnused, so each kind of value follows the same rules. The picks return an index
 * into the caller's list, not the entry.
 */
#include "game/foundation/AppUtils.h"

#include "engine/base/Random.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvale::AppUtils {
namespace {

template <class Weight>
int PickByWeight(const std::vector<Weight>& weights) {
    const Weight roll = RandomRange(Weight(0), std::accumulate(weights.begin(), weights.end(), Weight(0)));
    const int last = static_cast<int>(weights.size()) - 1;
    Weight sum = 0;
    // Weights {1, 0, 3} roll 0 to 3: 0 gives index 0 and the rest give 2, as the strict comparison
    // never lets index 1 be hit. The last index needs no test, which also makes an empty list
    // return -1.
    for (int i = 0; i < last; ++i) {
        sum += weights[i];
        if (roll < sum) {
            return i;
        }
    }
    return last;
}

template <class T>
int PickUnused(const std::vector<T>& pools, const std::vector<T>& excluded) {
    std::vector<T> candidates = pools;
    std::erase_if(candidates, [&](const T& entry) { return std::ranges::count(excluded, entry) > 0; });
    if (candidates.empty()) {
        Error(Format("GetNewIndex NotThisIndex Error {0} >= {1}", excluded.size(), pools.size()));
        return 0;
    }
    const T& picked = candidates[RandomRange(0, static_cast<int>(candidates.size()))];
    // The search is by value, so equal entries share the first one's index: {5, 5, 7} never gives
    // 1.
    return static_cast<int>(std::ranges::find(pools, picked) - pools.begin());
}

}  // namespace

int RandomRange(int min, int max) { return Random::Shared().Range(min, max); }

float RandomRange(float min, float max) { return Random::Shared().Range(min, max); }

int RandomWeightedList(const std::vector<int>& weights) { return PickByWeight(weights); }

int RandomWeightedList(const std::vector<float>& weights) { return PickByWeight(weights); }

bool RandomBoolFromPercent(float ratio) { return Random::Shared().NextDouble() <= ratio; }

int GetNewIndex(int range, const std::vector<int>& notThisIndex) {
    if (std::ssize(notThisIndex) == range) {
        return 0;
    }
    std::vector<int> pools(std::max(range, 0));
    // Each number sits at its own index, so the index that PickUnused returns is the number
    // itself.
    std::iota(pools.begin(), pools.end(), 0);
    return PickUnused(pools, notThisIndex);
}

int GetNewIndex(const std::vector<int>& pools, const std::vector<int>& notThisIndex) {
    return PickUnused(pools, notThisIndex);
}

int GetNewT(const std::vector<std::string>& pools, const std::vector<std::string>& notThisIndex) {
    return PickUnused(pools, notThisIndex);
}

int GetArithmeticalProgression(int a, int d, int n) {
    // For a = 2, d = 3 and n = 4 this is 4 * (4 + 9) = 52, halved to 26.
    return static_cast<int>(static_cast<float>(n * (2 * a + d * (n - 1))) * 0.5f);
}

float GetAngle1802D(Vec2 start, Vec2 end) {
    constexpr float DegreesPerRadian = 57.29578f;
    return std::atan2(end.y - start.y, end.x - start.x) * DegreesPerRadian;
}

}  // namespace orvale::AppUtils
