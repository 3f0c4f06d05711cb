#include "game/board/BoardQuestItems.h"

#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestOrderController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"

namespace orvale {
namespace {

FactoryQuestViewController* FactoriesOf(MergeBoardIdent board) {
    if (board == MergeBoardIdent::Farm) return FarmFactoryQuestViewController::Instance.Get();
    if (board == MergeBoardIdent::FlowerGarden) return FlowerGardenFactoryQuestViewController::Instance.Get();
    return nullptr;
}

/// The order board of a side board, or null.
BoardQuestController* QuestBoardOnBoard(MergeBoardIdent board) {
    if (board == MergeBoardIdent::Farm) return QuestBoardOf(QuestBoardKind::Farm);
    return board == MergeBoardIdent::FlowerGarden ? QuestBoardOf(QuestBoardKind::Flower) : nullptr;
}

}  // namespace

void BoardQuestItems::Init(MergeBoardIdent ident) {
    // TODO(local_event): Init of EventCityBoardQuestController, then of EventQuestController.
    if (FlowerGardenFactoryQuestViewController::Instance) FlowerGardenFactoryQuestViewController::Instance->Init(ident);
    if (FarmFactoryQuestViewController::Instance) FarmFactoryQuestViewController::Instance->Init(ident);
}

bool BoardQuestItems::IsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestController::Instance)
        return QuestController::Instance->IsQuestItem(type);
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance)
        return SeasonPassQuestController::Instance->IsQuestItem(type) ||
               SeasonPassStepController::Instance->IsNeedItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's IsQuestItem.
    // On a side board, a factory's request or an order of the quest board.
    const auto* factories = FactoriesOf(board);
    if (factories && factories->IsQuestItem(type)) return true;
    if (BoardQuestController* quests = QuestBoardOnBoard(board)) return quests->IsQuestItem(type);
    return false;
}

Stream<bool> BoardQuestItems::ObservableIsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestOrderController::Instance)
        return QuestOrderController::Instance->ObservableIsQuestOrderItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's stream.
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance) {
        // Either may want it: an open season quest, or the delivery of the next step.
        return AnyOf(SeasonPassQuestController::Instance->ObservableIsQuestItem(type).AsUnit(),
                     SeasonPassStepController::Instance->ObservableCheckQuest())
            .StartWith()
            .Select([board, type] { return IsQuestItem(board, type); });
    }
    auto* factories = FactoriesOf(board);
    BoardQuestController* quests = QuestBoardOnBoard(board);
    if (factories && quests) {
        return AnyOf(factories->ObservableIsQuestItem(type).AsUnit(), quests->ObservableIsQuestItem(type).AsUnit())
            .StartWith()
            .Select([board, type] { return IsQuestItem(board, type); });
    }
    if (factories) return factories->ObservableIsQuestItem(type);
    if (quests) return quests->ObservableIsQuestItem(type);
    return Stream<bool>::Return(false);
}

Stream<bool> BoardQuestItems::ObservableIsBingoItem(MergeBoardIdent, ItemType) {
    // TODO(guild): on Main, GuildBingoPopup::IsQuestItem at each order check.
    return Stream<bool>::Return(false);
}

}  // namespace orvale
