/*
 * Looks up the design rows of main quests and orders by id and turns their columns into needs and
 * rewards. Nothing is kept between calls. GetData hands out null for a missing row, while the
 * calls built on it answer with an empty value, so their callers need no null check.
 */
#include "game/quests/QuestData.h"

#include <cmath>

#include "game/data/GameBaseData.h"

namespace orvale {
namespace {

// Area key on the left, group key on the right. Several areas may share a group, but an area
// belongs here once: TryGetAreaKey stops at the first match.
constexpr std::pair<std::string_view, std::string_view> AreaKeyMap[] = {
    {"CentralRoad", "FrontGate"},
    {"Pool", "Terrarium"},
    {"KioskLeft", "Kiosk"},
    {"KioskRight", "Kiosk"},
    {"OrchardFrontGate", "LemonOrchard"},
    {"OrchardBackGate", "LemonOrchard"},
    {"LemonOrchard_1", "LemonOrchard"},
    {"LemonOrchard_2", "LemonOrchard"},
    {"FlowerGardenEvent", "FlowerGarden"},
    {"FlowerGardenCustom", "FlowerGardenCustom"},
    {"MazeRoad", "MazeGarden"},
    {"MansionCentralStatue", "Mansion"},
    {"MansionRightGazebo", "Mansion"},
    {"MansionLeftPool", "Mansion"},
    {"MansionOutside", "Mansion"},
    {"MainsionBackGarden", "Mansion"},
};

constexpr const char* CoinsPerJewelKey = "Quest_CoinJewel_ConversionFactor";

}  // namespace

const QuestDesign* QuestData::GetData(const DesignKey& id) { return Design::Find<QuestDesign>(id); }

QuestNeeds QuestData::GetNeedItem(int id) {
    const QuestDesign* quest = GetData(id);
    return quest ? QuestNeeds(*quest) : QuestNeeds();
}

QuestNeeds QuestData::GetNeedItemWithJewel(int id) { return GetNeedItem(id).WithJewel(); }

// Rounds up, so that part of a jewel's worth costs a whole one: with a factor of 10, 25 coins give
// 2.5 and so 3. An int division would drop the fraction before ceil sees it.
int QuestData::GetNeedJewelByCoin(int coin) {
    const int factor = GameBaseData::GetRegularID(CoinsPerJewelKey);
    if (factor <= 0) throw DesignError(std::string(CoinsPerJewelKey) + " must be above 0");
    return static_cast<int>(std::ceil(static_cast<float>(coin) / static_cast<float>(factor)));
}

std::vector<RewardData> QuestData::GetRewardData(int id) {
    const QuestDesign* quest = GetData(id);
    return quest ? RewardData::Parse(quest->Reward, quest->RewardCount) : std::vector<RewardData>();
}

// The match is exact, and an area that is not listed gives nullopt, not its own key.
std::optional<std::string> QuestData::TryGetAreaKey(std::string_view areaKey) {
    for (const auto& [area, group] : AreaKeyMap)
        if (area == areaKey) return std::string(group);
    return std::nullopt;
}

// Takes a group key, the right column of AreaKeyMap. Other groups get an empty text.
std::string QuestData::CustomQuestTitle(std::string_view groupKey) {
    return groupKey == "FlowerGardenCustom" ? "Flowerbed" : "";
}

const QuestOrderDesign* QuestOrderData::GetData(const DesignKey& id) { return Design::Find<QuestOrderDesign>(id); }

QuestNeeds QuestOrderData::GetNeedItem(int id) {
    const QuestOrderDesign* order = GetData(id);
    return order ? QuestNeeds(*order) : QuestNeeds();
}

std::vector<RewardData> QuestOrderData::GetQuestOrderReward(int id, bool showAd) {
    const QuestOrderDesign* order = GetData(id);
    if (!order) return {};
    std::vector<RewardData> rewards = RewardData::Parse(order->Reward, order->RewardCount);
    for (RewardData& reward : rewards)
        if (showAd && reward.Currency() == Currencies::Coin) reward.Count *= 2;
    return rewards;
}

}  // namespace orvale
