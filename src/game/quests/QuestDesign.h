#pragma once

#include "engine/base/Design.h"

namespace orvale {

struct LocalEventDesign;

/// What main quests and orders have in common. Each list of names has its list of counts.
struct QuestBaseDesign {
    int Id = 0;
    /// Item names, or names of Currencies.
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    std::vector<std::string> Reward;
    std::vector<int> RewardCount;
    /// The follow-ups. Each opens once all of its own NeedCompleteQuestToOpen are complete.
    std::vector<int> CompleteOpenQuest;
    std::vector<int> NeedCompleteQuestToOpen;
    ORVALE_FIELDS(Id, NeedItem, NeedItemCount, Reward, RewardCount, CompleteOpenQuest, NeedCompleteQuestToOpen)
};

/// A main quest: one step of the town's restoration, or the opening of an event.
struct QuestDesign : QuestBaseDesign {
    /// "EventOpen" when completing it opens a local event.
    std::string Type;
    std::string Title;
    std::string Desc;
    std::string AreaGroupKey;
    /// Not 0 when it may open again after it was completed.
    int RepeatType = 0;
    /// From 2 up, a quest without needs asks for this level: of NeedEvent, or else of the player.
    int NeedLevel = 0;
    std::string NeedEvent;
    /// Follow-ups of which the player takes one.
    std::vector<int> CompleteSelectableQuest;
    std::vector<int> EventEndOpenQuest;
    std::vector<int> EventEndMaxLevelOpenQuest;
    DesignRef<LocalEventDesign> LocalEvent;

    // How the city changes when the quest opens.
    std::string OpenAreaKey;
    std::vector<int> OpenObjIndexes;
    std::vector<bool> OpenObjOnOff;
    int OpenPosIndex = 0;
    int OpenDialogue = 0;

    // How it changes on completion. CompleteAreaKey is also the area of the quest as a whole.
    std::string CompleteAreaKey;
    std::vector<int> CompleteObjIndexes;
    std::vector<bool> CompleteObjOnOff;
    int CompletePosIndex = 0;
    int CompleteDialogue = 0;

    ORVALE_FIELDS(Inherited<QuestBaseDesign>(this), Type, Title, Desc, AreaGroupKey, RepeatType, NeedLevel, NeedEvent,
                  CompleteSelectableQuest, EventEndOpenQuest, EventEndMaxLevelOpenQuest, LocalEvent, OpenAreaKey,
                  OpenObjIndexes, OpenObjOnOff, OpenPosIndex, OpenDialogue, CompleteAreaKey, CompleteObjIndexes,
                  CompleteObjOnOff, CompletePosIndex, CompleteDialogue)

    bool IsRepeatable() const { return RepeatType != 0; }
    bool OpensEvent() const { return Type == "EventOpen" && LocalEvent; }
    /// The object that carries the quest's marker; -1 for none.
    int AnchorIndex() const { return CompleteObjIndexes.empty() ? -1 : CompleteObjIndexes.front(); }
};

/// A customer's order.
struct QuestOrderDesign : QuestBaseDesign {
    /// Minutes from its opening within which completing it earns VipPoint; 0 for no limit.
    int VipCountDown = 0;
    int VipPoint = 0;
    /// In diamonds; -1 when it cannot be skipped.
    int SkipCost = 0;
    /// Whether an ad may double the reward.
    bool DoubleRewardOnOff = false;
    ORVALE_FIELDS(Inherited<QuestBaseDesign>(this), VipCountDown, VipPoint, SkipCost, DoubleRewardOnOff)
};

/// A customer who may bring an order.
struct OrderActorDesign {
    int Id = 0;
    /// A sprite.
    std::string Actor;
    /// A term: the customer's name as a sentence says it, so that a text can tell one order on the bar from another.
    std::string NameKey;
    ORVALE_FIELDS(Id, Actor, NameKey)
};

/// A quest that opens on a decoration slot when its timed variant has run out.
struct CustomQuestDesign {
    int Id = 0;
    std::string Title;
    std::string Desc;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
    int NeedLevel = 0;
    std::vector<std::string> Reward;
    std::vector<int> RewardItemCount;
    int OpenDialogue = 0;
    int CompleteDialogue = 0;
    ORVALE_FIELDS(Id, Title, Desc, NeedItem, NeedItemCount, NeedLevel, Reward, RewardItemCount, OpenDialogue,
                  CompleteDialogue)
};

/// Whether a main or custom quest asks for a level instead of items.
template <class Quest>
bool IsLevelQuest(const Quest& quest) {
    return quest.NeedItem.empty() && quest.NeedLevel > 1;
}

}  // namespace orvale
