#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/analytics/LobbyDailyDataLocal.h"
#include "game/board/records/MissionGameDailyDataLocal.h"
#include "game/data/DailyData.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <optional>
#include <string>

namespace orvale {

/// The analytics counters that must survive a restart.
struct AppEventDataLocal {
    /// The steps of the first-play funnel already reported.
    ReactiveList<int> FirstProgress;
    ReactiveMap<std::string, int64_t> AppEventSumValues;
    DateTime LobbyRewardAdsTime;
    int LobbyRewardAds_ExposeCount = 0;
    int LobbyRewardAds_ClickCount = 0;
    DateTime EnergyConsumeTime;
    OrderedMap<MergeBoardIdent, int> EnergyConsumeCount;
    DailyDataLocal ConnectCountData;
    int YesterdayConnectCount = 0;
    MissionGameDailyDataLocal MissionGameDailyData;
    LobbyDailyDataLocal LobbyDailyData;
    std::optional<DailyDataLocal> ShopVisitDailyCount;
    std::optional<WeeklyDataLocal> ShopVisitWeeklyCount;
    int PlayTimeSec = 0;
    DateTime ItemGeneratedTime;
    OrderedMap<std::string, int> ItemGeneratedCount;
    DateTime ItemMergedTime;
    int ItemMergedWebCount = 0;
    OrderedMap<std::string, int> ItemMergedCount;
    DailyDataLocal InterstitialAdsCountData;
    DateTime InterstitialAdsPlayedDate;
    ORVALE_FIELDS(FirstProgress, AppEventSumValues, LobbyRewardAdsTime, LobbyRewardAds_ExposeCount,
                  LobbyRewardAds_ClickCount, EnergyConsumeTime, EnergyConsumeCount, ConnectCountData,
                  YesterdayConnectCount, MissionGameDailyData, LobbyDailyData, ShopVisitDailyCount,
                  ShopVisitWeeklyCount, PlayTimeSec, ItemGeneratedTime, ItemGeneratedCount, ItemMergedTime,
                  ItemMergedWebCount, ItemMergedCount, InterstitialAdsCountData, InterstitialAdsPlayedDate)

    /// Counts one more of an event, and gives the new count.
    int64_t GetCount(const std::string& eventKey);
    int64_t GetCountOnly(const std::string& eventKey) const { return AppEventSumValues.GetOr(eventKey); }

    bool ContainsFirstProgress(int step) const { return FirstProgress.Contains(step); }
    void AddFirstProgress(int step);
    /// Gives today's connects, with this one.
    int AddConnectDailyCount();
    void AddPlayTime(int seconds);
    /// In minutes.
    int GetPlayTime() const { return PlayTimeSec / 60; }

    /// The first exposure of a day restarts both counts.
    void LobbyRewardAds_AddExposeCount();
    void LobbyRewardAds_AddClickCount() { ++LobbyRewardAds_ClickCount; }
    int GetInterstitialAdsCount() { return InterstitialAdsCountData.GetDailyCount(); }
    void LogInterstitialAdsPlayed();

    void AddShopVisitCount();
    int GetShopVisitDailyCount();
    int GetShopVisitWeeklyCount();

    // A day's board actions are reported on a later day, before the next one is counted.

    void AddObjectMerged(const std::string& objectName, MergeBoardIdent board);
    void AddObjectMoved(MergeBoardIdent board, bool toEmpty);
    void AddObjectGenerated(const std::string& objectName, MergeBoardIdent board);
    void TrySendMissionGameDailyData();

    // These are reported at most every two minutes.

    void AddLobbyDailyData(LobbyHUDButtonCategory category);
    void AddMissionGameDailyData(MissiongameButtonCategory category);
    void TrySendLobbyDailyData();

    void AddEnergyConsumeCount(MergeBoardIdent board, int value);
    void SendEnergyConsumeCountForce();

    /// Productions and merges are counted in the early game only.
    void AddItemGeneratedCount(ItemType itemType, int value);
    void TrySendItemGeneratedCount();
    void SendItemGeneratedCountForce();
    void AddItemMergedCount(ItemType itemType, int value, int webCount);
    void TrySendItemMergedCount();
    void SendItemMergedCountForce();
};

}  // namespace orvale
