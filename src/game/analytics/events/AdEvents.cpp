// Ads and what they earn.
#include "engine/base/KeyValueStore.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "platform/AdNetwork.h"

namespace orvale {

using namespace AnalyticsTexts;

namespace {

// One event name for the three ways to report a completed ad; they differ only in the entries they
// add.
constexpr const char* Completed = "REWARD_AD_WATCHING_COMPLETED";
constexpr const char* RevenueSinceLastCentKey = "DuruvaTroasCache";
constexpr const char* AllRevenueKey = "AdCashEarnings";
constexpr float Cent = 0.01f;

// Shop keys that stand for an ad, matched whole and with their case.
constexpr std::pair<std::string_view, RewardAdsType> ShopKeyTypes[] = {
    {"AdsEnergy_0", RewardAdsType::Missiongame_energy}, {"EventProlong_Ads", RewardAdsType::CityMan_Ads},
    {"DailyDeals_2", RewardAdsType::Daily_Gift},        {"Buff_AD", RewardAdsType::Buff},
    {"AdsStorage_AD", RewardAdsType::AdsStorage_AD},    {"Inventory_AD", RewardAdsType::InventoryAd}};

// The chain returns a reference into a temporary table, but the return by value copies it before
// that temporary ends.
EventParameters AccessedBy(RewardAdsType type) {
    return EventParameters::Common().Add("ACCESSED_BY", GetRewardAdsTypeByStr(type));
}

// Adds to the caller's own table and returns that same table for further chaining. The caller
// needs a named table, since a temporary does not bind to this reference.
EventParameters& AddViewer(EventParameters& table) {
    return table.Platform().UserLevel().ConnectedDays().Add("ov_uid", GameFacts::PlayerId());
}

}  // namespace

// "AdsEnergy_0" gives Missiongame_energy, while a key outside the table, such as "AdsEnergy_1",
// gives etc. A new ad offer in the shop therefore needs its own row, or it is reported as etc.
RewardAdsType AnalyticsController::GetRewardAdsTypeFromShopKey(std::string_view shopKey) {
    for (const auto& [key, type] : ShopKeyTypes) {
        if (key == shopKey) return type;
    }
    return RewardAdsType::etc;
}

void AnalyticsController::LogEvent_AD_CLOSED(std::string_view mediationAdapterClassName) {
    EventParameters::Common().Add("adapterClsName", mediationAdapterClassName).Track("ad_closed");
}

// Starts from an empty table, not the common one, so the report carries just the class and the
// message. Like the other two reports on closing and showing, it goes to the analytics service and
// not to the general sink.
void AnalyticsController::LogEvent_Load_ad_failed(std::string_view clsName, std::string_view errorMsg) {
    EventParameters().Add("className", clsName).Add("errMsg", errorMsg).Track("ad_failed_to_load");
}

void AnalyticsController::LogEvent_Show_ad_failed(std::string_view errorMsg) {
    EventParameters().Add("errMsg", errorMsg).Track("ad_failed_to_show");
}

void AnalyticsController::LogEvent_REWARD_AD_WATCHING_STARTED(AdsStepType step, RewardAdsType type) {
    auto table = EventParameters::Common();
    table.Add("STEP", GetAdsStepTypeByStr(step)).Add("ACCESSED_BY", GetRewardAdsTypeByStr(type));
    table.Platform().UserLevel().ConnectedDays().Log("REWARD_AD_WATCHING_STARTED");
}

// The overload for an ad whose reward is not named; the next one adds the reward's id and count.
void AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType type) {
    auto table = AccessedBy(type);
    AddViewer(table).EverPaid().Log(Completed);
}

void AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType type, std::string_view rewardItemId,
                                                                int rewardCount) {
    auto table = AccessedBy(type);
    table.Add("REWARD_TYPE", rewardItemId).Add("HOW_MANY_REWARDS", rewardCount);
    AddViewer(table).EverPaid().Log(Completed);
}

// The type is fixed to Missiongame_TimeSkip, and OBJ_NAME tells which item was hurried.
void AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED_TIME_SKIP(ItemType itemType) {
    auto table = AccessedBy(RewardAdsType::Missiongame_TimeSkip);
    AddViewer(table).Add("OBJ_NAME", itemType).EverPaid().Log(Completed);
}

void AnalyticsController::LogEvent_LOBBY_AD_ICON_EXPOSED() {
    // Both counts live in the save, so without one there is nothing to report.
    if (!UserData::Instance) return;
    const AppEventDataLocal& counters = *UserData::Instance->AppEventData;
    auto table = EventParameters::Common();
    table.Add("HOW_MANY_ICONS_EXPOSED", counters.LobbyRewardAds_ExposeCount);
    table.Add("HOW_MANY_ICONS_CLICKED", counters.LobbyRewardAds_ClickCount);
    table.Platform().ConnectedDays().Log("LOBBY_AD_ICON_EXPOSED");
}

// Sent as AD_BUTTON_EXPOSED, without the LOBBY of the method's name, and with a fixed category.
void AnalyticsController::LogEvent_LOBBY_AD_BUTTON_EXPOSED(AdsButtonType type, int jewel) {
    auto table = EventParameters::Common();
    table.Add("CATEGORY", "Missiongame energy popup").Add("BUTTON_CLICKED", GetAdsButtonTypeByStr(type));
    table.Add("HOW_MANY_GEMS", jewel).EverPaid().Log("AD_BUTTON_EXPOSED");
}

void AnalyticsController::LogEvent_AdValue(const AdValue& adValue, std::string_view mediationAdapterClass) {
    auto table = EventParameters::Common();
    table.Add("value", adValue.Dollars()).Add("currency", "USD").Add("precisionType", adValue.Precision);
    table.Add("adNetwork", mediationAdapterClass).Log("AD_VALUE");
}

void AnalyticsController::LogEvent_tROAS(const AdValue& adValue) {
    KeyValueStore& preferences = Preferences();
    // Only reads: gives what is stored under the key plus the dollars of this ad, narrowed to the
    // float that the store takes. The writing is left to the lines below.
    const auto withRevenue = [&](const char* key) {
        return static_cast<float>(preferences.GetFloat(key) + adValue.Dollars());
    };
    const float sinceLastCent = withRevenue(RevenueSinceLastCentKey);
    preferences.SetFloat(RevenueSinceLastCentKey, sinceLastCent >= Cent ? 0 : sinceLastCent);
    // The running total of all ads; it has a key of its own and is not reset here.
    preferences.SetFloat(AllRevenueKey, withRevenue(AllRevenueKey));
}

}  // namespace orvale
