#pragma once

#include "engine/core/Stream.h"
#include "game/farm_garden/factories/FactorySide.h"
#include "game/quests/BaseOnBoardQuestController.h"

#include <vector>

namespace orvale {

class FarmFactoryQuest;

/// Which board items the asking factories want, and the hand-in of a request.
class FactoryQuestViewController : public BaseOnBoardQuestController {
public:
    /// Starts the checks on this controller's board; any other board turns it off.
    void Init(MergeBoardIdent ident);

    /// An open factory that is asking, not working or holding products, wants the type.
    bool IsQuestItem(ItemType type) const;
    /// At each check, without a first value.
    Stream<bool> ObservableIsQuestItem(ItemType type) const;
    bool HasQuestItem(ItemType type) const { return GetItemCount(type) > 0; }
    /// Now, then at each check.
    Stream<bool> ObservableHasQuestItem(ItemType type) const;
    /// True while the request has two items and the board holds both.
    Stream<bool> ObservableIsComplete(const FarmFactoryQuest& quest) const;
    /// Starts the work and takes one of each asked-for item off the board, with where each stood.
    std::vector<TakenItem> CompleteQuest(FarmFactoryQuest& quest);
    int GetQuestEventPoints(const FarmFactoryQuest* quest) const;

protected:
    FactoryQuestViewController(UserData& userData, IMergeBoardController& boards, const FactorySide& side)
        : BaseOnBoardQuestController(userData, boards), _side(side) {}

private:
    const FactorySide& _side;
    Stream<> _check;
};

class FarmFactoryQuestViewController final : public FactoryQuestViewController {
public:
    static inline Ref<FarmFactoryQuestViewController> Instance;

    FarmFactoryQuestViewController(UserData& userData, IMergeBoardController& boards)
        : FactoryQuestViewController(userData, boards, FactorySide::Farm) {
        Instance = this;
    }
};

class FlowerGardenFactoryQuestViewController final : public FactoryQuestViewController {
public:
    static inline Ref<FlowerGardenFactoryQuestViewController> Instance;

    FlowerGardenFactoryQuestViewController(UserData& userData, IMergeBoardController& boards)
        : FactoryQuestViewController(userData, boards, FactorySide::FlowerGarden) {
        Instance = this;
    }
};

}  // namespace orvale
