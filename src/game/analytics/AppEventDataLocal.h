#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/analytics/LobbyDailyDataLocal.h"
#include "game/board/records/MissionGameDailyDataLocal.h"
#include "game/data/DailyData.h"
#include "game/foundation/Enums.h"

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
};

}  // namespace orvale
