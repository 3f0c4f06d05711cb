/*
 * Builds the rows of icon and count that a screen lists. The constructors and helpers end in one
 * of the two Add overloads: the item one looks up the icon and keeps the type, the sprite one
 * leaves the type None. Lists that do not match are logged and still yield the rows that can be
 * paired.
 */
#include "game/economy/RewardsInfoData.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {

RewardsInfoData::RewardsInfoData(std::string_view item, int count) {
    // These keys are compared exactly, unlike in RewardData::Parse, which accepts huoli_wuqiong in
    // any case.
    if (item == "Diamond") Add(CurrenciesData::GetDiamondShopIcon(count), count);
    else if (item == "Coin") Add(CurrenciesData::GetCoinShopIcon(count), count);
    else if (item == "Energy") Add(CurrenciesData::GetEnergyIcon(count), count);
    else if (item == "huoli_wuqiong") Add(CurrenciesData::Gethuoli_wuqiongIcon(), count);
    else Guarded([&] { Add(ShopDataUtils::ItemOf(item), count); });
}

RewardsInfoData::RewardsInfoData(const std::vector<ItemType>& types, const std::vector<int>& counts) {
    if (types.size() != counts.size())
        Log::Error(Format("RewardsInfoData quantity does not match! {0} != {1}", types.size(), counts.size()));
    for (size_t i = 0; i < std::min(types.size(), counts.size()); ++i) Add(types[i], counts[i]);
}

RewardsInfoData::RewardsInfoData(const std::vector<std::string>& sprites, const std::vector<int>& counts) {
    if (sprites.size() != counts.size())
        Log::Error(Format("RewardsInfoData quantity not correct! {0} != {1}", sprites.size(), counts.size()));
    for (size_t i = 0; i < std::min(sprites.size(), counts.size()); ++i) {
        if (sprites[i].empty()) Log::Error(Format("RewardsInfoData {0} Data Sprite null!", i));
        // A row without a sprite is still added, so row indexes keep matching the input.
        Add(sprites[i], counts[i]);
    }
}

RewardsInfoData RewardsInfoData::GetRewardsInfo(const std::vector<std::string>& items, const std::vector<int>& counts) {
    std::vector<std::string> sprites;
    // With 3 items and 2 counts, the third sprite is looked up for a count of 0; the constructor
    // then logs the mismatch and keeps 2 rows.
    for (size_t i = 0; i < items.size(); ++i)
        sprites.push_back(ShopDataUtils::TryGetSprite(items[i], i < counts.size() ? counts[i] : 0));
    return {sprites, counts};
}

void RewardsInfoData::Add(ItemType type, int count) { _rows.push_back({AtlasConfig::GetItemIcon(type), count, type}); }

RewardsInfoData RewardDataAssistant::ToRewardsInfoData(const std::vector<RewardData>& rewards) {
    RewardsInfoData rows;
    for (const RewardData& reward : rewards) {
        // Items go through the typed overload, since a row made from Icon alone would lose the
        // type.
        if (reward.RewardType == RewardType::MissionGameItem) rows.Add(reward.Item(), reward.Count);
        else rows.Add(reward.Icon(), reward.Count);
    }
    return rows;
}

}  // namespace orvale
