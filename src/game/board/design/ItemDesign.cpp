/*
 * Reads the parallel lists of the producer rows with a bounds check on each access, and turns the
 * names of extra merge items into rows.
 */
#include "game/board/design/ItemDesign.h"

#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"

#include <string_view>

namespace orvale {
namespace {

// A list of 3 has entries 0 to 2, so index 3 throws. A negative step from the callers becomes a
// huge size_t and throws as well.
int EntryOf(const std::vector<int>& list, size_t index, const std::string& key, std::string_view column) {
    if (index >= list.size()) {
        throw DesignError(Format("the producer {0} has no entry {1} in {2}", key, index, column));
    }
    return list[index];
}

// The names set the length: a missing weight throws, while surplus weights are ignored.
WeightedItems Weigh(const std::vector<std::string>& names, const std::vector<int>& weights, const std::string& key) {
    WeightedItems items;
    for (size_t i = 0; i < names.size(); ++i) {
        items.emplace_back(names[i], static_cast<float>(EntryOf(weights, i, key, "its weights")));
    }
    return items;
}

}  // namespace

WeightedItems ProducerDesign::GetProducts() const { return Weigh(Items, Probability, Key); }

int ReachingProductDesign::GetChargeTime(int index) const { return EntryOf(ChargeTime, index, Key, "ChargeTime"); }

int ReachingProductDesign::GetChargeAmount(int index) const {
    return EntryOf(ChargeAmount, index, Key, "ChargeAmount");
}

int ReachingProductDesign::GetSpeedUpJewel(int index) const {
    return EntryOf(SpeedUpJewel, index, Key, "SpeedUpJewel");
}

WeightedItems DisposableProductDesign::GetConsumed() const { return Weigh(Consumed, ConsumedProbability, Key); }

std::vector<const ItemDesign*> ItemDesign::GetAllMergeSpawnData() const {
    std::vector<const ItemDesign*> rows;
    for (const std::string& name : {MergeSpawn1, MergeSpawn2}) {
        // A blank column is skipped silently and an unknown name is logged and skipped, so the
        // result has 0 to 2 rows. The same name in both columns gives its row twice.
        if (const ItemDesign* row = DataItem::GetDataByName(name)) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace orvale
