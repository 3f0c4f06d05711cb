/*
 * Matches the requests of one side's factories with the items on its board. Init merges item
 * spawns, removals and request changes into one check stream, and the observables ask the board or
 * the factories again at each check. CompleteQuest starts the work and then removes the items.
 */
#include "game/farm_garden/factories/FactoryQuestViewController.h"

#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/factories/FarmFactoryContent.h"

namespace orvale {
namespace {

constexpr DateTime Unset = DateTime::MinValue();

}  // namespace

void FactoryQuestViewController::Init(MergeBoardIdent ident) {
    if (ident != _side.board) {
        _ident = MergeBoardIdent::None;
        return;
    }
    _ident = ident;
    std::vector<Stream<>> sources = {MessageBus::Receive<ItemSpawn>().AsUnit(),
                                     MessageBus::Receive<ItemRemove>().AsUnit()};
    // A changed request alters the answers without any item moving, so the request lists feed the
    // check too.
    for (const auto& factory : _side.factories(_userData)) {
        if (factory) sources.push_back(factory->QuestItems.ObserveCountChanged().AsUnit());
    }
    // Changes within one frame are joined into one check, which all subscribers share.
    _check = Merge(sources).BatchFrame().Share();
}

bool FactoryQuestViewController::IsQuestItem(ItemType type) const {
    for (const auto& factory : _side.factories(_userData)) {
        if (factory && factory->IsOpen.Value() && factory->Start.Value() == Unset && factory->End.Value() == Unset &&
            factory->ProductAmount.Value() < 1 && factory->QuestItems.Contains(type)) {
            return true;
        }
    }
    return false;
}

Stream<bool> FactoryQuestViewController::ObservableIsQuestItem(ItemType type) const {
    return _check.Select([this, type] { return IsQuestItem(type); });
}

Stream<bool> FactoryQuestViewController::ObservableHasQuestItem(ItemType type) const {
    return _check.StartWith().Select([this, type] { return HasQuestItem(type); });
}

Stream<bool> FactoryQuestViewController::ObservableIsComplete(const FarmFactoryQuest& quest) const {
    const auto complete = [this, &quest] {
        const auto& items = quest.QuestItems();
        return items.Count() == 2 && HasQuestItem(items[0]) && HasQuestItem(items[1]);
    };
    // The list is watched directly as well, so a new request is judged without waiting for the
    // batched check.
    return AnyOf(_check, quest.QuestItems().ObserveCountChanged(true)).Select(complete);
}

std::vector<BaseOnBoardQuestController::TakenItem> FactoryQuestViewController::CompleteQuest(FarmFactoryQuest& quest) {
    GameSoundController::PlaySfx(SFX::QuestSuccess);
    // Copied before Complete, so the removal does not depend on what the start of work does to the
    // request.
    const std::vector<ItemType> items = quest.QuestItems().Items();
    quest.Complete();
    std::vector<ItemCount> removals;
    for (const ItemType type : items) removals.emplace_back(type, 1);
    return RemoveBoardItem(removals);
}

int FactoryQuestViewController::GetQuestEventPoints(const FarmFactoryQuest* quest) const {
    if (!quest) return 0;
    int points = 0;
    for (const ItemType type : quest->QuestItems()) {
        const ItemDesign* row = DataItem::GetData(type);
        // Items without a design row and negative values count as 0, so points of 5 and -2 give 5.
        points += row ? std::max(0, row->LobbyEventPoint) : 0;
    }
    return points;
}

}  // namespace orvale
