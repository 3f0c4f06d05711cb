/*
 * Turns the name and count lists of tables into typed rewards, and those back into names and
 * icons. Parse builds the list; GetRewardStr and Icon choose by RewardType and read the variant
 * through the accessors. RewardItemInfo settles in its constructor whether its key is an item, so
 * that its GetReward can pick between RewardController and the shop.
 */
#include "game/economy/RewardData.h"

#include "engine/base/Strings.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/RewardController.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {
namespace {

// Parse matches this ignoring case and GetRewardStr writes it back. RewardsInfoData spells the
// same literal on its own, so both must change together.
constexpr const char* UnlimitedEnergyName = "huoli_wuqiong";

template <class T, class Variant>
T ValueOr(const Variant& variant) {
    // For another kind get_if yields null instead of throwing, so the wrong accessor gives a
    // default value.
    const T* value = std::get_if<T>(&variant);
    return value ? *value : T{};
}

}  // namespace

std::vector<RewardData> RewardData::Parse(const std::vector<std::string>& names, const std::vector<int>& counts) {
    std::vector<RewardData> rewards, decorations;
    for (const auto& [currency, count] : CurrenciesData::Parser(names, counts)) rewards.push_back(Of(currency, count));
    for (const auto& [item, count] : DataItem::Parser(names, counts)) rewards.push_back(Of(item, count));

    for (size_t i = 0; i < std::min(names.size(), counts.size()); ++i) {
        if (Strings::EqualsIgnoreCase(names[i], UnlimitedEnergyName)) {
            rewards.push_back({RewardType::huoli_wuqiong, {}, counts[i]});
        } else if (!EnumFromName<Currencies>(names[i], true) && !DataItem::FindByName(names[i])) {
            // Whatever no earlier test recognises is taken as a decoration key, so a new kind of
            // reward needs its test before this branch. Decorations are held apart to come last: a
            // decoration, huoli_wuqiong and Coin, in that order, end as Coin, huoli_wuqiong,
            // decoration.
            decorations.push_back({RewardType::LobbyItem, names[i], counts[i]});
        }
    }
    rewards.insert(rewards.end(), decorations.begin(), decorations.end());
    return rewards;
}

Currencies RewardData::Currency() const { return ValueOr<Currencies>(Reward); }
ItemType RewardData::Item() const { return ValueOr<ItemType>(Reward); }
std::string RewardData::LobbyObjectKey() const { return ValueOr<std::string>(Reward); }

std::string RewardData::GetRewardStr() const {
    switch (RewardType) {
        case RewardType::Currency: return EnumName(Currency());
        case RewardType::MissionGameItem: return EnumName(Item());
        case RewardType::LobbyItem: return LobbyObjectKey();
        case RewardType::huoli_wuqiong: return UnlimitedEnergyName;
        default: return {};
    }
}

std::string RewardData::Icon() const {
    switch (RewardType) {
        case RewardType::Currency: return CurrenciesData::GetCurrencyIcon(Currency(), Count);
        case RewardType::MissionGameItem: return AtlasConfig::GetItemIcon(Item());
        case RewardType::LobbyItem: return AtlasConfig::GetLobbyItemIcon(LobbyObjectKey());
        case RewardType::huoli_wuqiong: return CurrenciesData::Gethuoli_wuqiongIcon();
        default: return {};  // A profile picture reward does not say which picture it is.
    }
}

RewardItemInfo::RewardItemInfo(const std::string& key, int count) : itemCount(count) {
    // For a known ItemType `item` stays empty, and GetReward relies on that to tell the two forms
    // apart.
    if (const auto type = EnumFromName<ItemType>(key)) itemType = *type;
    else item = key;
}

void RewardItemInfo::GetReward(EarnedBy earnedBy) const {
    if (!RewardController::Instance) return;
    // A default-built info also lands here, with a count of 0, and grants nothing.
    if (item.empty()) return RewardController::Instance->GetReward(itemType, itemCount);
    ShopDataUtils::TryGetItem(item, itemCount, earnedBy, true);
}

}  // namespace orvale
