/*
 * Reports the course of a weekly pass, from its start and purchase to claimed rewards and the
 * final settlement. The events sent through Log go out even when the pass is not running, with
 * fewer fields. Those sent through Track with an event key are dropped unless the key names the
 * running weekly pass. Settlement looks nothing up and relies on the caller's values.
 */
#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/economy/RewardData.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"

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
    // Index and play count can only be read from the running pass. For another key both fields are
    // left out and the event is still sent.
    if (const auto* event = RunningPass(eventKey))
        table.Add("PASS_INDEX", event->GetPassIndex()).Add("PASS_PLAYED", event->GetEventPassParticipatedCount());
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

// Builds an id that tells one run of a pass from the next. A key of pass, running from 3 May to 10
// May, gives pass_V0503_0510.
std::string AnalyticsController::GetPeriodicalEventPassID(std::string_view eventKey) {
    const std::string key(eventKey);
    const auto* passes = SeasonPassController::Instance.Get();
    const auto* event = RunningPass(eventKey);
    // A pass of another type, or one that is not running, has no dates to add here, so its bare
    // key is the id. The null test on event guards the two calls below.
    if (!passes || passes->GetPassType(key) != SeasonPassController::PassEventType::PeriodicalEvent || !event)
        return key;
    return key + "_V" + event->GetPassStartTime().ToString("MMdd") + "_" + event->GetPassEndTime().ToString("MMdd");
}

namespace {

/// The weekly pass that the key names, while it runs and is a weekly pass.
const PeriodicalEventController* WeeklyPass(std::string_view eventKey) {
    const auto* passes = SeasonPassController::Instance.Get();
    // The type is tested apart from the running state, so a key registered as another kind of pass
    // gives null even if it is the running one.
    if (!passes || passes->GetPassType(std::string(eventKey)) != SeasonPassController::PassEventType::PeriodicalEvent)
        return nullptr;
    return RunningPass(eventKey);
}

// The step is looked up with the data key from the player's save and not with the event key.
int CurrentStep(const PeriodicalEventController& event) {
    return event.GetPassStep(event.GetSeasonPassDataKeyFromUserData());
}

}  // namespace

void AnalyticsController::LogAppEvent_PeriodicalEventPassStep(std::string_view eventKey) {
    const auto* event = WeeklyPass(eventKey);
    if (!event) return;
    auto table = EventParameters::Common();
    table.Add("smallpass_id", GetPeriodicalEventPassID(eventKey)).Add("is_golden", event->IsPassVip());
    table.Add("pass_stage", CurrentStep(*event)).Track("smallpass");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassBuyVIP(std::string_view eventKey) {
    const auto* event = WeeklyPass(eventKey);
    if (!event) return;
    auto table = EventParameters::Common();
    table.Add("smallpass_id", GetPeriodicalEventPassID(eventKey)).Add("pass_stage", CurrentStep(*event));
    table.Track("buy_smallpassgolden");
    // Sent as well as the tracked event. The early return above covers it too, so a key that names
    // no running weekly pass sends neither.
    LogAppEvent_Attribution("purchase_smallpassgolden");
}

void AnalyticsController::LogAppEvent_PeriodicalEventPassGetReward(std::string_view eventKey, int step, bool isVip,
                                                                   const RewardData& reward) {
    const auto* event = WeeklyPass(eventKey);
    if (!event) return;
    auto table = EventParameters::Common();
    // The stage is the step of the claimed reward, which may lie below the player's current step.
    // is_extraReward is the caller's flag for this claim and is_golden the state of the pass, so a
    // common reward on a golden pass gives false and true.
    table.Add("smallpass_id", GetPeriodicalEventPassID(eventKey)).Add("pass_stage", step);
    table.Add("is_extraReward", isVip).Add("is_golden", event->IsPassVip()).Add("item_id", reward.GetRewardStr());
    table.Track("smallpass_claim");
}

// Works after the pass has stopped running, since it asks no controller. To match the earlier
// events, passId has to be the id built while the pass still ran; afterwards
// GetPeriodicalEventPassID gives only the bare key.
void AnalyticsController::LogAppEvent_PeriodicalEventPassSettlement(std::string_view passId, int step, bool isVip) {
    EventParameters::Common()
        .Add("smallpass_id", passId)
        .Add("pass_stage", step)
        .Add("is_golden", isVip)
        .Track("smallpass_settlement");
}

}  // namespace orvale
