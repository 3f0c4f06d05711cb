#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <string>

namespace orvale {

/// The progress of one quest line: the main quests, the orders or an event's quests.
struct QuestLocal {
    ReactiveList<int> Opened;
    ReactiveList<int> Completed;
    /// When each quest's time limit for VIP points ends.
    ReactiveMap<int, DateTime> LimtVipPoint;
    /// The customer shown with each order.
    ReactiveMap<int, std::string> OrderActor;
    /// The area whose quest group the player bookmarked.
    std::string BookmarkKey;
    ORVALE_FIELDS(Opened, Completed, LimtVipPoint, OrderActor, OmitEmpty(BookmarkKey))
};

}  // namespace orvale
