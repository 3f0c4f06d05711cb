#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Lifetime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>
#include <string>

namespace orvale {

/// The player's progress in one weekly pass. The controller keeps one more, unsaved, as a mirror of
/// the current pass's record: screens subscribe to the mirror, which outlives a change of pass.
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

    /// Takes `data`'s values and writes every later change back into it, until Dispose.
    void DeepCopyFrom(PeriodicalEventPassLocal& data);
    /// Ends the write-back. Claims reach the bound record first, so a rebind loses none.
    void Dispose();
    void Clear();

private:
    std::shared_ptr<Lifetime> _disposables;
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

    /// The record of the pass last played, created when missing.
    PeriodicalEventPassLocal& GetPassInitialize();
    /// The record of pass `index`, created when missing; it becomes the pass last played.
    PeriodicalEventPassLocal& GetPass(int index, DateTime endTime);
    /// Forgets the event but keeps the pass records, emptied, and the easy-table stamps.
    void Clear();

private:
    PeriodicalEventPassLocal& Record(int index);
};

}  // namespace orvale
