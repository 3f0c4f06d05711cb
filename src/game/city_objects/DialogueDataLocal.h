#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <string>

namespace orvale {

/// Which dialogue groups have been played or put aside.
struct DialogueDataLocal {
    ReactiveList<int> CompletedOneTime;
    /// When each cool-down group last passed its gate.
    ReactiveMap<int, DateTime> DialogueCompleteTime;
    /// By area key.
    ReactiveMap<std::string, int> SkippedOpenQuestDialogue;
    ORVALE_FIELDS(CompletedOneTime, DialogueCompleteTime, SkippedOpenQuestDialogue)
};

}  // namespace orvale
