// Handing out what an entry holds.
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipLevelData.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {
namespace {

MergeBoardIdent OpenBoard() { return MergeBoardController::Instance->BoardIdent().Value(); }

// Checks the lists before choosing, so a faulty entry throws before any of its rewards is given.
// More counts than rewards is allowed.
std::vector<ShopController::Granted> ChooseRewards(const BaseShopData& entry) {
    if (entry.ItemCount.size() < entry.ItemKey.size())
        throw DesignError("Shop entry " + entry.Key + " has fewer counts than rewards");
    if (!entry.ItemRandomChance.empty()) {
        // With chances given, just one reward is drawn, and the index picks its key and its count
        // together.
        const int index = AppUtils::RandomWeightedList(entry.ItemRandomChance);
        const int least = entry.ItemCount.at(index);
        // The second list counts as upper bounds only if it is as long as the first; otherwise the
        // count is fixed.
        const bool isRange = entry.ItemCountRandom.size() == entry.ItemCount.size();
        return {
            {entry.ItemKey.at(index), isRange ? AppUtils::RandomRange(least, entry.ItemCountRandom[index]) : least}};
    }
    std::vector<ShopController::Granted> rewards;
    for (size_t i = 0; i < entry.ItemKey.size(); ++i) rewards.push_back({entry.ItemKey[i], entry.ItemCount[i]});
    return rewards;
}

}  // namespace

ShopController::Granted ShopController::ProvideItems(const BaseShopData& baseData, const Origins& origins) {
    return Provide(baseData, &origins);
}
// Null origins mean more than no flight: Give then adds no VIP bonus, and GiveItems does not send
// items to the open board.
ShopController::Granted ShopController::JustProvideItems(const BaseShopData& baseData) {
    return Provide(baseData, nullptr);
}

ShopController::Granted ShopController::Provide(const BaseShopData& entry, const Origins* origins) {
    const std::vector<Granted> rewards = ChooseRewards(entry);
    for (size_t i = 0; i < rewards.size(); ++i) {
        std::optional<Vec2> origin;
        // An empty list still flies, from the centre. With two origins and three rewards, the
        // third starts from the first origin.
        if (origins) origin = origins->empty() ? Canvas::Center() : (*origins)[i < origins->size() ? i : 0];
        // One bad key must not cost the buyer the rest.
        Guarded([&] { Give(entry, rewards[i], origin); });
    }
    // The last reward chosen, even if giving it failed. After a draw it is the only one.
    return rewards.empty() ? Granted{} : rewards.back();
}

void ShopController::Give(const BaseShopData& entry, const Granted& reward, std::optional<Vec2> origin) {
    const auto& [key, count] = reward;
    // The bonus needs an origin and a tab whose name contains the reward's key, so coins inside a
    // pack on another tab get none. The flying icon shows the count without the bonus.
    const int withVipBonus =
        count + (origin && Strings::Contains(entry.TabID, key) ? GetVipCoinJewelExtraReward(count, key) : 0);
    ShopDataUtils::PlayGetSound(key);
    using enum ShopDataUtils::Kind;
    switch (ShopDataUtils::KindOf(key)) {
        case Diamond: _funds.AddJewel(withVipBonus, JewelEarnedBy::Purchased_with_Money, {entry.Key}); break;
        case Coin:
            _funds.AddGold(withVipBonus, entry.Key == "AdsInteraction_0" ? CoinEarnedBy::LobbyAds
                                                                         : CoinEarnedBy::Purchased_with_Money);
            break;
        case Energy:
            _energy.AddEnergy(count);
            AnalyticsController::LogDBEvent(AppEventType::buy_energy);
            AnalyticsController::LogEvent_CHARGE_ENERGY(OpenBoard(), entry.Key, count);
            break;
        case Item: return GiveItems(entry, reward, origin);
        // These return early: GiveItems flies its own icon, and other kinds fly none from here.
        default: ShopDataUtils::TryGetItem(key, count, EarnedBy::ETC, false); return;
    }
    if (origin) GetEffectController::Get(ShopDataUtils::TryGetSprite_Shop(key, count), *origin);
}

void ShopController::GiveItems(const BaseShopData& entry, const Granted& reward, std::optional<Vec2> origin) {
    using enum ItemType;
    const ItemType type = ShopDataUtils::ItemOf(reward.ItemKey);
    // Items go to the board only when the rewards fly and a board is open.
    const bool toOpenBoard = origin && OpenBoard() != MergeBoardIdent::None;
    const bool isChest = type == zongsede_xiongbu_01 || type == zongsede_xiongbu_02 || type == lansede_xiongbu_01 ||
                         type == lansede_xiongbu_02;
    // Given one by one, so a count of 3 makes three rewards and, for a chest, three history
    // entries. The icon flies once for all.
    for (int i = 0; i < reward.Count; ++i) {
        _rewards.GetReward(type, toOpenBoard, true);
        if (isChest) _userData.RewardHistory->AddShopItemQueueHistory(reward.ItemKey, entry.Key);
        if (type == huoli_hezi_01) AnalyticsController::LogDBEvent(AppEventType::buy_energy_box);
        if (type == Bank_01) AnalyticsController::LogDBEvent(AppEventType::buy_safe);
    }
    if (origin) GetEffectController::Get(type, *origin, toOpenBoard);
}

// Returns just the extra amount, for the caller to add. It is 0 without active privileges and for
// anything but coins and diamonds.
int ShopController::GetVipCoinJewelExtraReward(int count, std::string_view type) {
    const VipLevelDesign* vip =
        SubscribeVIPController::Instance ? SubscribeVIPController::Instance->ActivePrivileges() : nullptr;
    if (!vip) return 0;
    const int64_t percent = type == "Coin"      ? vip->ShopExtraCoinResourcePer
                            : type == "Diamond" ? vip->ShopExtraDiamondResourcePer
                                                : 0;
    // Rounds up, so any positive bonus gives at least 1: 25 at 10 percent is (250 + 99) / 100 = 3.
    // The 64-bit percent keeps the product from overflowing an int.
    return static_cast<int>((count * percent + 99) / 100);
}

}  // namespace orvale
