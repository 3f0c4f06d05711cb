#pragma once

#include "engine/base/Design.h"
#include "engine/base/TimeSpan.h"
#include "game/foundation/ItemType.h"

#include <string>
#include <vector>

namespace orvale {

/// One thing that a factory may ask for, with what it adds to the work and to the price of skipping it.
struct FactoryQuestRow {
    int Time = 0;
    int TimeSkipJewel = 0;
    std::string NeedItem;
    ORVALE_FIELDS(Time, TimeSkipJewel, NeedItem)
};

struct FarmFactoryQuestDesign : FactoryQuestRow {
    static constexpr std::string_view TableName = "FarmFactoryQuestDesign";
};
struct FlowerGardenFactoryQuestDesign : FactoryQuestRow {
    static constexpr std::string_view TableName = "FlowerGardenFactoryQuestDesign";
};

struct FactoryRequest {
    ItemType first{};
    ItemType second{};
    TimeSpan duration;
    int skipJewel = 0;
};

/// Draws a factory's request: two rows of two different items. Their order is shuffled anew at
/// every draw and kept for the next.
template <class Row>
class FactoryQuestData {
public:
    static FactoryRequest GetRandom();

private:
    /// Rows grouped by item, in the order the items first occur; rebuilt when the tables change.
    struct Groups {
        Groups();
        std::vector<std::vector<const Row*>> groups;
    };
};

using FarmFactoryQuestData = FactoryQuestData<FarmFactoryQuestDesign>;
using FlowerGardenFactoryQuestData = FactoryQuestData<FlowerGardenFactoryQuestDesign>;

}  // namespace orvale
