#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>
#include <string>

namespace orvale {

/// The player's progress in one weekly pass.
struct PeriodicalEventPassLocal {
    ReactiveProperty<int> Index;
    ReactiveInt Exp;
    ReactiveProperty<bool> IsVip;
    ReactiveList<int> GetRewardStep;
    ReactiveList<int> GetRewardStepVip;
    ReactiveProperty<bool> CheckStart;
    ReactiveProperty<bool> CheckEnd;
    ReactiveProperty<bool> IsRebalancingReserved;
    ReactiveProperty<bool> CheckPassStart;
    ORVALE_FIELDS(Index, Exp, IsVip, GetRewardStep, GetRewardStepVip, CheckStart, CheckEnd, IsRebalancingReserved,
                  CheckPassStart)
};

/// The player's progress in the periodical event.
struct PeriodicalEventLocal {
    ReactiveProperty<std::string> EventKey;
    OrderedMap<int, std::shared_ptr<PeriodicalEventPassLocal>> PassData;
    ReactiveProperty<bool> CheckStart;
    ReactiveProperty<bool> IsEventStarted;
    int LatestPlayingPassIndex = 0;
    DateTime LatestPayingPassEndTime;
    bool IsEndPopupShown = false;
    bool IsEventCompleteCheck = false;
    /// The pass in which the last plant was found.
    int EventCompletedPassIndex = -1;
    ReactiveProperty<bool> IsOpenNewDecorationPopup;
    /// When each event stops using its easy pass table.
    OrderedMap<std::string, DateTime> EverEventKey;
    ORVALE_FIELDS(EventKey, PassData, CheckStart, IsEventStarted, LatestPlayingPassIndex, LatestPayingPassEndTime,
                  IsEndPopupShown, IsEventCompleteCheck, EventCompletedPassIndex, IsOpenNewDecorationPopup,
                  EverEventKey)
};

}  // namespace orvale
