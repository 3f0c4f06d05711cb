/*
 * Times the stay on each screen and adds it to the saved play time when the player moves on.
 * Initialize must run first, as it starts the clock and subscribes to board changes and the hourly
 * state report.
 */
#include "game/analytics/AppEventScreenController.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

void AppEventScreenController::Initialize() {
    _since = Clock::Time();
    MessageBus::Receive<BoardChanged>().Subscribe(this, [this](const BoardChanged& to) { OnChangeScreen(to.Ident); });
    TimeUtil::IntervalHour().Subscribe(this, [] { AnalyticsController::LogEvent_STATE_INFO(); });
}

void AppEventScreenController::OnChangeScreen(MergeBoardIdent next) {
    // A repeated message for the same board must not split one stay into two.
    if (next == _screen) return;
    const MergeBoardIdent left = std::exchange(_screen, next);
    // The cast drops fractions, so a stay of 59.8 seconds counts as 59.
    const int seconds = static_cast<int>(Clock::Time() - std::exchange(_since, Clock::Time()));
    _userData.AppEventData->AddPlayTime(seconds);
    AnalyticsController::LogEvent_SessionTime(left == MergeBoardIdent::None ? "Lobby" : "MissionGame_" + EnumName(left),
                                              seconds);
}

}  // namespace orvale
