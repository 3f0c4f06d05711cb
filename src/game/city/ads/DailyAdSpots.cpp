/*
 * Places ad gifts in areas of the city and replaces them as they end. A completed quest starts it;
 * a first draw then places spots, and each RewardAds message frees an area and, after a cool-down,
 * may place others. The list of areas with a spot and the purchase count of the shop entry
 * together limit how many are out at once and in a day.
 */
#include "game/city/ads/DailyAdSpots.h"

#include "engine/base/Design.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"

namespace orvale {
namespace {

using AppCommonUtils::Contains;

constexpr double StartDelay = 1.4;
constexpr double SecondsPerMinute = 60;

int Setting(const std::string& key) { return Design::Get<Shop_BaseDesign>(key).Var_3; }

MapController& Map() { return *SceneGame::Instance->mapManager; }

}  // namespace

ORVALE_COMPONENT(DailyAdSpots)

double DailyAdSpots::ChangeTimeSeconds() { return Setting("LobbyInteractionAD_ChangeTime") * SecondsPerMinute; }

void DailyAdSpots::Init_InteractionAsync() {
    _appearableMaxCount = Setting("LobbyInteractionAD_AppearableCount");
    _dailyMaxCount = Setting("LobbyInteractionAD_DailyMaxCount");
    const int quest = Setting("LobbyInteractionAD_AppearQuest");
    UserData::Instance->Quest->Completed.ObserveChange(true)
        .First([quest] { return UserData::Instance->Quest->Completed.Contains(quest); })
        .Subscribe(this, [this] { StartCheckInteraction(); });
}

Task<> DailyAdSpots::StartCheckInteraction() {
    co_await Delay(StartDelay);
    co_await WaitWhile(DialogueController::IsProgress);
    // The reset comes before the first draw, which reads the day's purchase count through
    // LeftToday.
    ResetOnNewDay();
    UpdateRewardInteraction();
    MapObjInteraction::Receive(MapObjInteraction::MapObjType::RewardAds)
        .Subscribe(this, [this](const MapObjInteraction& ended) { UpdateRewardInteraction(ended.data); });
}

void DailyAdSpots::ResetOnNewDay() {
    ShopLocal& shop = *UserData::Instance->Shop;
    // The entry's end time holds the moment of the last reset, from which the days are counted.
    if (AppUtils::GetFlooredDiffDays(shop.GetEndTime(InteractionShopKey)) < 1) return;
    shop.SetEndTime(InteractionShopKey, AppUtils::GetGameTime());
    shop.SetPurchaseCount(InteractionShopKey, 0);
}

int DailyAdSpots::LeftToday() const {
    // Spots still out are held back as if claimed: with a limit of 10, 6 claimed and 2 out, 2 are
    // left. A claim after expiry can bring this below zero, which callers take as none.
    return _dailyMaxCount - UserData::Instance->Shop->GetPurchaseCount(InteractionShopKey) - Listed();
}

void DailyAdSpots::UpdateRewardInteraction() {
    const int most = std::min(_appearableMaxCount, LeftToday());
    if (most < 1) return;
    const Areas questAreas = GetCurrentQuestAreas();
    // The upper bound is exclusive, so with `most` at 2 this places one or two spots.
    for (int count = AppUtils::RandomRange(1, most + 1); count > 0; --count) AddItem(questAreas);
}

Task<> DailyAdSpots::UpdateRewardInteraction(std::string map) {
    Areas& listed = _currentAdsInteractionArea;
    if (const auto entry = std::find(listed.begin(), listed.end(), map); entry != listed.end()) listed.erase(entry);
    const Areas questAreas = GetCurrentQuestAreas();
    co_await Delay(Setting("LobbyInteractionAD_CoolTime"));
    // Measured after the wait, as other spots may have ended or appeared meanwhile. With a cap of
    // 3, 2 out and 5 left today, there is room for 1.
    const int room = std::min(LeftToday(), _appearableMaxCount - Listed());
    for (int count = std::min(DrawReplacementCount(questAreas), room); count > 0; --count) AddItem(questAreas);
}

/// One for certain while no spot lies where the player is working; otherwise none, one or two, equally likely.
int DailyAdSpots::DrawReplacementCount(const Areas& questAreas) const {
    const auto hasQuest = [&](const std::string& area) { return Contains(questAreas, area); };
    if (std::none_of(_currentAdsInteractionArea.begin(), _currentAdsInteractionArea.end(), hasQuest)) return 1;
    // With a cap of 3, 2 spots out allow a draw of 0 or 1, and 1 spot out a draw of 0 to 2.
    const int most = Listed() + 1 >= _appearableMaxCount ? 1 : 2;
    return AppUtils::RandomRange(0, most + 1);
}

/// Gives a spot to an area that has none: one with an open quest if there is such an area.
void DailyAdSpots::AddItem(const Areas& questAreas) {
    const auto isFree = [this](const std::string& area) {
        return !Contains(_currentAdsInteractionArea, area) && Map().FindArea(area)->HasAdSpots();
    };
    Areas candidates = AppCommonUtils::FindAll(questAreas, isFree);
    if (candidates.empty()) candidates = AppCommonUtils::FindAll(Map().GetAllAreaList(), isFree);
    if (candidates.empty()) return;

    const std::string& area = candidates[AppUtils::RandomRange(0, static_cast<int>(candidates.size()))];
    // Listed at once, so that the next AddItem of the same loop passes this area over.
    _currentAdsInteractionArea.push_back(area);
    Map().FindArea(area)->StartShowAdsObj();
}

DailyAdSpots::Areas DailyAdSpots::GetCurrentQuestAreas() const {
    Areas areas;
    // Areas that the map does not contain are dropped here, because AddItem uses the result of
    // FindArea unchecked.
    for (const int id : UserData::Instance->Quest->Opened)
        if (const auto* quest = Design::Find<QuestDesign>(id); quest && Map().ContainsArea(quest->CompleteAreaKey))
            AppCommonUtils::TryAdd(areas, quest->CompleteAreaKey);
    return areas;
}

}  // namespace orvale
