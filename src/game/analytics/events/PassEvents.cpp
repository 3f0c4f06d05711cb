/*
 * Logs a reward taken from the season pass, with its step as SEQUENCE, the side of the pass it
 * came from as TYPE, and the event day as the caller counted it.
 */
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"

namespace orvale {

void AnalyticsController::LogEvent_SEASON_PASS_GET_ITEM(std::string_view eventKey, std::string_view reward, int step,
                                                        bool isVip, int eventDay) {
    auto table = EventParameters::Common();
    table.Add("UID", GameFacts::PlayerId()).UserLevel().Add("CATEGORY", reward).EverPaid().ConnectedDays();
    table.Add("TYPE", isVip ? "VIP" : "COMMON").Add("SEQUENCE", step).Add("EVENT_KEY", eventKey);
    table.Add("EVENT_DAY", eventDay).Log("SEASON_PASS_GET_ITEM");
}

}  // namespace orvale
