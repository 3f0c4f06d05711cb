/*
 * Builds the parameter table of an event through chained calls and hands it to
 * AnalyticsController. A chain starts from Common or Base, adds fields, and ends with Log or
 * Track, which leave the table unchanged. Fields that come from the player's save are left out
 * while UserData::Instance is not set, so events can be built before a save exists.
 */
#include "game/analytics/EventParameters.h"

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

EventParameters EventParameters::Common() {
    EventParameters table;
    table.Add("device_id", GameFacts::DeviceId());
    if (const auto& save = UserData::Instance) {
        table.Add("PAY_COUNT", save->PurchaseData->Datas.size()).Add("PAY_PRICE", save->PurchaseData->TotalUSD);
    }
    // Add returns a reference to the local table, so returning by value copies it out before the
    // local is destroyed.
    return table.Add("APP_VERSION", GlobalVars::Version()).Add("IS_DEBUG", false);
}

EventParameters EventParameters::Base() {
    EventParameters table;
    table.Add("device_id", GameFacts::DeviceId());
    return table.Add("APP_VERSION", GlobalVars::Version()).Add("IS_DEBUG", false);
}

EventParameters& EventParameters::Add(std::string_view key, Json value) {
    _table.Set(key, std::move(value));
    return *this;
}

EventParameters& EventParameters::Counted(const std::string& eventName) {
    // Each call raises the saved count for this name by one, so use it once per event sent.
    return UserData::Instance ? Add("valueToSum", UserData::Instance->AppEventData->GetCount(eventName)) : *this;
}

EventParameters& EventParameters::UserLevel() {
    return UserData::Instance ? Add("USER_LEVEL", UserData::Instance->Level.Value()) : *this;
}

EventParameters& EventParameters::EverPaid() {
    return UserData::Instance ? YesNo("DID_PLAYER_EVER_PAY", UserData::Instance->Shop->IsPayUser) : *this;
}

EventParameters& EventParameters::ConnectedDays() { return ConnectedDays(DateTime::Now()); }

// Takes the day as an argument so that a report about an earlier day can carry that day's figure.
EventParameters& EventParameters::ConnectedDays(DateTime day) {
    return UserData::Instance ? Add("CONNECTED_DAYS", AnalyticsController::GetConnectedDays(day)) : *this;
}

EventParameters& EventParameters::PlayTime() {
    return UserData::Instance ? Add("TOTAL_PLAY_TIME", UserData::Instance->AppEventData->GetPlayTime()) : *this;
}

EventParameters& EventParameters::QuestsDone(std::string_view key) {
    // The caller picks the key, so events can report the same count under different names.
    return UserData::Instance ? Add(key, UserData::Instance->Quest->Completed.Count()) : *this;
}

EventParameters& EventParameters::EventPast() { return Add("EVENT_PAST", GameFacts::EventPastCompleteCount()); }

EventParameters& EventParameters::EventTime() {
    const int hours = GameFacts::EventHours();
    return Add("EVENT_TIME", hours).Add("EVENT_DAY", hours);
}

void EventParameters::Log(std::string_view eventName) const { AnalyticsController::LogEvent(eventName, *this); }

void EventParameters::Track(std::string_view eventName) const { AnalyticsController::LogAppEvent_Ta(eventName, *this); }

}  // namespace orvale
