/*
 * Updates the saved analytics counters and turns them into events for AnalyticsController. The Add
 * methods count an action, and the reporting ones also check whether a day or a two-minute wait
 * has passed. Board and button counts are sent before the new action is added, so it falls into
 * the new period; energy and item counts are sent after it, so the report includes it. A report
 * empties its counters, so an amount is not sent twice.
 */
#include "game/analytics/AppEventDataLocal.h"

#include "game/analytics/AnalyticsController.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

constexpr int ReportMinutes = 2;
// The cap equals 100,000 minutes in GetPlayTime.
constexpr int MostPlaySeconds = 6'000'000;
constexpr int FirstInventoryMilestone = 38;
constexpr int LastInventoryMilestone = 55;

bool ReportIsDue(DateTime lastReport) { return (AppUtils::GetGameTime() - lastReport).TotalMinutes() >= ReportMinutes; }

// Items of one category share a key, so their amounts are added together in the early-game
// reports.
std::string CategoryName(ItemType type) { return EnumName(DataItem::GetCategory(type)); }

// Makes the counter on first use and returns a reference into the optional, so changes reach the
// saved value.
template <class Counter>
Counter& Created(std::optional<Counter>& counter) {
    return counter ? *counter : counter.emplace();
}

}  // namespace

// This writes as well as reads: with 4 stored, it stores and returns 5. Use GetCountOnly to look
// without counting.
int64_t AppEventDataLocal::GetCount(const std::string& eventKey) {
    const int64_t count = GetCountOnly(eventKey) + 1;
    AppEventSumValues.Set(eventKey, count);
    return count;
}

void AppEventDataLocal::AddFirstProgress(int step) {
    if (!ContainsFirstProgress(step)) FirstProgress.Add(step);
}

int AppEventDataLocal::AddConnectDailyCount() {
    // The old count is copied out before AddDailyCount runs, since that call may begin a new day's
    // count.
    if (ConnectCountData.IsNeedToChange()) YesterdayConnectCount = ConnectCountData.DailyCount;
    return ConnectCountData.AddDailyCount();
}

// The sum is capped on each call, so 5,999,990 plus 30 gives 6,000,000 and the stored total stays
// far from the limit of int.
void AppEventDataLocal::AddPlayTime(int seconds) { PlayTimeSec = std::min(PlayTimeSec + seconds, MostPlaySeconds); }

void AppEventDataLocal::LobbyRewardAds_AddExposeCount() {
    if (AppUtils::GetFlooredDiffDays(LobbyRewardAdsTime) >= 1) {
        LobbyRewardAds_ExposeCount = LobbyRewardAds_ClickCount = 0;
        // The time moves only on a reset, so it keeps marking the exposure that began the current
        // counts. Clicks are cleared here as well, so count an exposure before its click.
        LobbyRewardAdsTime = AppUtils::GetGameTime();
    }
    ++LobbyRewardAds_ExposeCount;
}

void AppEventDataLocal::LogInterstitialAdsPlayed() {
    InterstitialAdsCountData.AddDailyCount();
    InterstitialAdsPlayedDate = AppUtils::GetGameTime();
    GetCount("interstitialAds");
}

void AppEventDataLocal::AddShopVisitCount() {
    Created(ShopVisitDailyCount).AddDailyCount();
    Created(ShopVisitWeeklyCount).AddWeeklyCount();
}

// Even a read creates a missing counter, which is why this and the weekly getter are not const.
int AppEventDataLocal::GetShopVisitDailyCount() { return Created(ShopVisitDailyCount).GetDailyCount(); }

int AppEventDataLocal::GetShopVisitWeeklyCount() { return Created(ShopVisitWeeklyCount).GetWeeklyCount(); }

void AppEventDataLocal::AddObjectMerged(const std::string& objectName, MergeBoardIdent board) {
    // An earlier day's data must go out first, or this merge would be reported with that day.
    TrySendMissionGameDailyData();
    MissionGameDailyData.AddMergedData(objectName, EnumName(board));
}

void AppEventDataLocal::AddObjectMoved(MergeBoardIdent board, bool toEmpty) {
    TrySendMissionGameDailyData();
    MissionGameDailyData.AddMovedData(EnumName(board), toEmpty);
}

void AppEventDataLocal::AddObjectGenerated(const std::string& objectName, MergeBoardIdent board) {
    TrySendMissionGameDailyData();
    MissionGameDailyData.AddGeneratedData(objectName, EnumName(board));
}

void AppEventDataLocal::TrySendMissionGameDailyData() {
    MissionGameDailyDataLocal& day = MissionGameDailyData;
    DateTime began;
    // TryChangeDay also fills in began, which goes with each row so that the report names the
    // period it covers.
    if (!day.TryChangeDay(began)) return;
    for (const auto& [key, data] : day.MergedDatas) AnalyticsController::LogEvent_MissionGame_MergedDay(data, began);
    for (const auto& [key, data] : day.MovedDatas) AnalyticsController::LogEvent_MissionGame_MovedDay(data, began);
    for (const auto& [key, data] : day.GeneratedDatas) {
        AnalyticsController::LogEvent_MissionGame_ProductDay(data, began);
    }
    // day is a reference, so this empties the saved member itself, after the three loops have read
    // it.
    day.Clear();
}

void AppEventDataLocal::AddLobbyDailyData(LobbyHUDButtonCategory category) {
    TrySendLobbyDailyData();
    ++LobbyDailyData.LobbyHUDButtonClicked[category];
}

void AppEventDataLocal::AddMissionGameDailyData(MissiongameButtonCategory category) {
    TrySendLobbyDailyData();
    ++LobbyDailyData.MissionGameButtonClicked[category];

    int& uses = LobbyDailyData.InventoryClicked;
    // Counting ends at 55, so later inventory clicks return before the increment and cannot send
    // the last milestone again.
    if (category != MissiongameButtonCategory::Inventory || uses >= LastInventoryMilestone) return;
    ++uses;
    // Equality after the increment picks out a single click: going from 37 to 38 sends the event,
    // going from 38 to 39 does not.
    if (uses == FirstInventoryMilestone) AnalyticsController::LogAttributionEvent(AttributionEvent::open_inven_38);
    if (uses == LastInventoryMilestone) AnalyticsController::LogAttributionEvent(AttributionEvent::open_inven_55);
}

void AppEventDataLocal::TrySendLobbyDailyData() {
    DateTime began;
    // A changed day is enough to report; the two-minute check is made only when the day is the
    // same.
    if (!LobbyDailyData.TryChangeDay(began) && !LobbyDailyData.TryChangeMin(ReportMinutes, began)) return;
    for (const auto& [category, count] : LobbyDailyData.LobbyHUDButtonClicked) {
        AnalyticsController::LogEvent_Lobby_ButtonClickedMin(category, count, began);
    }
    for (const auto& [category, count] : LobbyDailyData.MissionGameButtonClicked) {
        AnalyticsController::LogEvent_Missiongame_ButtonClickedMin(category, count, began);
    }
    LobbyDailyData.Clear();
}

void AppEventDataLocal::AddEnergyConsumeCount(MergeBoardIdent board, int value) {
    EnergyConsumeCount[board] += value;
    if (ReportIsDue(EnergyConsumeTime)) SendEnergyConsumeCountForce();
}

void AppEventDataLocal::SendEnergyConsumeCountForce() {
    // The wait restarts even if there is nothing to send. Direct callers skip the two-minute
    // check.
    EnergyConsumeTime = AppUtils::GetGameTime();
    for (const auto& [board, amount] : EnergyConsumeCount) AnalyticsController::LogEvent_ENERGY_CONSUME(board, amount);
    EnergyConsumeCount.Clear();
}

void AppEventDataLocal::AddItemGeneratedCount(ItemType itemType, int value) {
    if (AnalyticsController::IsEarlyGame()) {
        ItemGeneratedCount[CategoryName(itemType)] += value;
        if (!ReportIsDue(ItemGeneratedTime)) return;
    }
    // Reached when a report is due, or once the early game is over. In the latter case the new
    // amount is not counted, but amounts left from before still go out.
    TrySendItemGeneratedCount();
}

void AppEventDataLocal::TrySendItemGeneratedCount() {
    // During the early game this sends even an empty map and does not look at the time; afterwards
    // it sends only leftovers.
    if (AnalyticsController::IsEarlyGame() || !ItemGeneratedCount.empty()) SendItemGeneratedCountForce();
}

void AppEventDataLocal::SendItemGeneratedCountForce() {
    ItemGeneratedTime = AppUtils::GetGameTime();
    AnalyticsController::LogEvent_OBJ_GENERATED_EARLY(ItemGeneratedCount);
    ItemGeneratedCount.Clear();
}

void AppEventDataLocal::AddItemMergedCount(ItemType itemType, int value, int webCount) {
    if (AnalyticsController::IsEarlyGame()) {
        ItemMergedCount[CategoryName(itemType)] += value;
        ItemMergedWebCount += webCount;
        if (!ReportIsDue(ItemMergedTime)) return;
    }
    TrySendItemMergedCount();
}

void AppEventDataLocal::TrySendItemMergedCount() {
    // Testing the category map is enough, because the web count grows only together with it and
    // both are cleared in one report.
    if (AnalyticsController::IsEarlyGame() || !ItemMergedCount.empty()) SendItemMergedCountForce();
}

void AppEventDataLocal::SendItemMergedCountForce() {
    ItemMergedTime = AppUtils::GetGameTime();
    AnalyticsController::LogEvent_OBJ_MERGED_EARLY(ItemMergedCount, ItemMergedWebCount);
    ItemMergedCount.Clear();
    ItemMergedWebCount = 0;
}

}  // namespace orvale
