#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"

#include <string>

namespace orvale {

/// The player's progress in the current season.
struct SeasonPassLocal {
    std::string Name;
    ReactiveInt Exp;
    ReactiveProperty<DateTime> StartTime;
    ReactiveProperty<DateTime> EndTime;
    ReactiveProperty<bool> IsVip;
    ReactiveInt UnlockStep;
    ReactiveList<int> GetRewardStep;
    ReactiveList<int> GetRewardStepVip;
    ReactiveList<int> QuestOpened;
    ReactiveList<int> QuestCompleted;
    ORVALE_FIELDS(Name, Exp, StartTime, EndTime, IsVip, UnlockStep, GetRewardStep, GetRewardStepVip, QuestOpened,
                  QuestCompleted)

    /// Resets the record for a new season. The reactive members stay the same objects, so what subscribed to them
    /// at start-up hears the reset and keeps working.
    void Clear();
};

}  // namespace orvale
