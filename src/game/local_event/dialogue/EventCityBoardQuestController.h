#pragma once

#include "engine/core/Container.h"
#include "engine/core/Reactive.h"
#include "game/quests/BaseOnBoardQuestController.h"

namespace orvale {

class ItemCollectionController;
class QuestPassRateController;
struct LocalEventDialogueQuestDesign;

/// The request of the story that stands on the city man's or the fortress's board: the next one of the chain.
class EventCityBoardQuestController final : public BaseOnBoardQuestController {
public:
    static inline Ref<EventCityBoardQuestController> Instance;
    using Row = LocalEventDialogueQuestDesign;

    EventCityBoardQuestController(UserData& userData, IMergeBoardController& boards,
                                  ItemCollectionController& collection, QuestPassRateController& passRate);
    void Dispose();

    /// Null while no request stands on the board. Rows are told apart by identity.
    const ReactiveProperty<const Row*>& Quest() const { return _quest; }

    /// Binds to a story board when it is the one being set up, and lets go of it otherwise.
    void Init(MergeBoardIdent ident);
    void OpenQuest(const Row* row);

    /// While the board holds every item the row asks for.
    Stream<bool> ObservableHasAllQuestItem(const Row* row) const;
    Stream<bool> ObservableHasQuestItem(ItemType type, int count) const;
    Stream<bool> ObservableIsQuestItem(ItemType type) const;
    bool IsQuestItem(ItemType type) const;
    /// Every need held: items on the bound board, currencies in the wallet. A need that is neither is never held.
    bool HasAllNeeds(const Row& row) const;

private:
    ItemCollectionController& _itemCollectionManager;
    QuestPassRateController& _questPassRateManager;
    ReactiveProperty<const Row*> _quest{nullptr};
    /// Once a frame at most: the request changed, or an item came onto or left a board.
    Stream<> _observableCheckQuest;
};

}  // namespace orvale
