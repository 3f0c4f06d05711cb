#pragma once

#include "game/local_event/LocalEventDesign.h"
#include "game/quests/QuestProgress.h"

namespace orvale {

/// The quest list's row of the local event that is being held.
struct QuestLocalEvent : IQuestProgress {
    int SortOrder() const override { return 99; }

    std::string EventKey;
    std::string NameKey;
    std::string DescKey;
    /// Its entrance in the city.
    std::string AreaKey;
    int ObjIndex;

protected:
    QuestLocalEvent(const LocalEventDesign& event, int questId, std::string descKey)
        : EventKey(event.Key),
          NameKey(event.NameKey),
          DescKey(std::move(descKey)),
          AreaKey(event.MarkAreaKey),
          ObjIndex(event.MarkObjIndex) {
        Id = questId;
        Type = "OpenedEvent";
    }
};

/// It can be played.
struct QuestOpenedLocalEvent final : QuestLocalEvent {
    QuestOpenedLocalEvent(const LocalEventDesign& event, int questId)
        : QuestLocalEvent(event, questId, event.DescriptionKey) {}
};

/// It is over, and its reward waits.
struct QuestRewardLocalEvent final : QuestLocalEvent {
    QuestRewardLocalEvent(const LocalEventDesign& event, int questId)
        : QuestLocalEvent(event, questId, event.RewardDescriptionKey) {}
};

}  // namespace orvale
