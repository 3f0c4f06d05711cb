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
    /// The area whose completion has been granted but whose celebration the player has not closed yet.
    std::string UnclaimedAreaKey;
    ORVALE_FIELDS(Opened, Completed, LimtVipPoint, OrderActor, OmitEmpty(BookmarkKey), OmitEmpty(UnclaimedAreaKey))

    bool IsOpenOrComplete(int id) const { return Opened.Contains(id) || Completed.Contains(id); }
    bool AreComplete(const std::vector<int>& ids) const;
    /// A repeated quest is listed as complete only once.
    void MarkComplete(int id);
    /// Signals on subscription, and whenever a quest opens or completes.
    Stream<> ObserveCounts() const;
    /// Whether the quest is complete: now, and whenever any quest completes.
    Stream<bool> ObserveComplete(int id) const;

    /// A limit that exists is kept, even when it has run out.
    void AddLimtVip(int questID, DateTime endTime);
    void RemoveLimtVip(int questID) { LimtVipPoint.Remove(questID); }
    /// Whether the limit still runs.
    bool ContainLimtVip(int questID) const;
    /// Whole seconds left; 0 without a running limit.
    int GetLimtVipTime(int questID) const;
};

}  // namespace orvale
