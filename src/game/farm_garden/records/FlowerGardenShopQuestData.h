#pragma once

#include "engine/base/Fields.h"

#include <string>

namespace orvale {

/// One order of the garden's shop, as the designers wrote it.
struct FlowerGardenShopItemQuestDesign {
    int NeedCount = 0;
    int RefreshTime = 0;
    int TimeSkipJewel = 0;
    int RewardGold = 0;
    int RewardJewel = 0;
    /// Drawing weight.
    float Ratio = 0;
    std::string NeedItem;
    std::string RewardItem;
    ORVALE_FIELDS(NeedCount, RefreshTime, TimeSkipJewel, RewardGold, RewardJewel, Ratio, NeedItem, RewardItem)
};

struct FlowerGardenShopQuestDesign {
    int NeedCount = 0;
    int RewardGold = 0;
    int RewardJewel = 0;
    std::string RewardItem;
    ORVALE_FIELDS(NeedCount, RewardGold, RewardJewel, RewardItem)
};

namespace FlowerGardenShopQuestData {

/// Below 1 the first row; a number without a row gives the last. Null only for an empty table.
const FlowerGardenShopQuestDesign* GetData(int id);

}  // namespace FlowerGardenShopQuestData

namespace FlowerGardenShopItemQuestData {

const FlowerGardenShopItemQuestDesign* GetData(int id);
/// Weighted by `Ratio`; the same seed gives the same row. A seed of 0 is drawn at random first.
const FlowerGardenShopItemQuestDesign* GetRandom(int seed);

}  // namespace FlowerGardenShopItemQuestData

}  // namespace orvale
