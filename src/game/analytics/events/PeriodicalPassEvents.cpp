#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/economy/RewardData.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalEventController.h"

namespace orvale {

namespace {

/// The weekly pass that the key names, while it is the running one.
PeriodicalEventController* RunningPass(std::string_view eventKey) {
    PeriodicalEventController* event = PeriodicalEventController::Instance.Get();
    return event && !eventKey.empty() && event->GetEventKey() == eventKey ? event : nullptr;
}

EventParameters PassTable(std::string_view eventKey) {
    auto table = EventParameters::Common();
    table.Add("UID", GameFacts::PlayerId()).UserLevel().EverPaid().Add("EVENT_KEY", eventKey);
    if (const auto* event = RunningPass(eventKey))
        table.Add("PASS_INDEX", event->GetPassIndex()).Add("PASS_PLAYED", event->GetEventPassParticipatedCount());
    return table;
}

EventParameters StepTable(std::string_view eventKey, const PeriodicalEventController& event) {
    auto table = EventParameters::Common();
    table.Add("PASS_ID", std::string(eventKey) + "_" + std::to_string(event.GetPassIndex()));
    table.Add("STEP", event.GetPassStep(event.GetSeasonPassDataKeyFromUserData())).YesNo("VIP", event.IsPassVip());
    return table;
}

}  // namespace

void AnalyticsController::LogEvent_SEASON_PASS_STARTED(std::string_view eventKey) {
    PassTable(eventKey).Log("SEASON_PASS_STARTED");
}

void AnalyticsController::LogEvent_SEASON_PASS_END(std::string_view eventKey) {
    PassTable(eventKey).Log("SEASON_PASS_END");
}

void AnalyticsController::LogEvent_SEASON_PASS_PURCHASED(std::string_view shopKey, std::string_view eventKey) {
    PassTable(eventKey).Add("SHOP_KEY", shopKey).Log("SEASON_PASS_PURCHASED");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassStep(std::string_view eventKey) {
    if (!Design::Find<PeriodicalEventDesign>(std::string(eventKey))) return;
    if (const auto* event = RunningPass(eventKey)) StepTable(eventKey, *event).Log("periodical_pass_step");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassBuyVIP(std::string_view eventKey) {
    if (const auto* event = RunningPass(eventKey)) StepTable(eventKey, *event).Log("periodical_pass_buy_vip");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassGetReward(std::string_view eventKey, int step, bool isVip,
                                                                   const RewardData& reward) {
    auto table = EventParameters::Common();
    table.Add("EVENT_KEY", eventKey).Add("STEP", step).YesNo("VIP", isVip);
    table.Add("REWARD", reward.GetRewardStr()).Add("COUNT", reward.Count).Log("periodical_pass_get_reward");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassSettlement(std::string_view passId, int step, bool isVip) {
    EventParameters::Common()
        .Add("PASS_ID", passId)
        .Add("STEP", step)
        .YesNo("VIP", isVip)
        .Log("periodical_pass_settlement");
}

}  // namespace orvale
