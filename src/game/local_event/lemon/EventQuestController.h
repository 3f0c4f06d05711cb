#pragma once

#include "engine/core/Container.h"
#include "engine/core/Reactive.h"
#include "game/quests/BaseOnBoardQuestController.h"

#include <memory>
#include <vector>

namespace orvale {

class FundController;
class ItemCollectionController;
class LocalEventController;
class QuestPassRateController;
struct QuestLocal;

/// The orders of the lemon grove. What is open and done lives in the event's record, which each run starts afresh.
class EventQuestController final : public BaseOnBoardQuestController {
public:
    static inline Ref<EventQuestController> Instance;

    EventQuestController(UserData& userData, IMergeBoardController& boards, ItemCollectionController& collection,
                         LocalEventController& localEvent, FundController& fund, QuestPassRateController& passRate);
    void Dispose();

    /// The first order of a run.
    static std::vector<int> FirstQuestIds();

    /// Binds to the lemon grove's board when it is the one being set up, and lets go of it otherwise.
    void Init(MergeBoardIdent ident);
    /// Null while unbound.
    const ReactiveList<int>* QuestOpened() const;
    /// Takes the needs off the board and pays the order; call it once, after IsQuestComplete.
    std::vector<TakenItem> CompleteQuest(int id);
    bool IsQuestComplete(int id) const;
    bool IsClear(int id) const;
    bool IsQuestItem(ItemType type) const;
    Stream<bool> ObservableIsQuestItem(ItemType type) const;
    Stream<bool> ObservableHasQuestItem(ItemType type, int count) const;
    /// One tick a frame at most while bound, when orders or the board's items change.
    Stream<> ObservableCheckQuest() const { return _check; }

private:
    void CheckDefault();
    void CheckOpen();
    void OpenQuest(int id);
    void GetReward(int id);

    ItemCollectionController& _collection;
    LocalEventController& _localEvent;
    FundController& _fund;
    QuestPassRateController& _passRate;
    std::shared_ptr<QuestLocal> _quest;
    Stream<> _check;
};

}  // namespace orvale
