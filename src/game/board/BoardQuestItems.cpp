#include "game/board/BoardQuestItems.h"

#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestOrderController.h"

namespace orvale {
namespace {

/// The order board of a side board, or null.
BoardQuestController* QuestBoardOnBoard(MergeBoardIdent board) {
    if (board == MergeBoardIdent::Farm) return QuestBoardOf(QuestBoardKind::Farm);
    return board == MergeBoardIdent::FlowerGarden ? QuestBoardOf(QuestBoardKind::Flower) : nullptr;
}

}  // namespace

void BoardQuestItems::Init(MergeBoardIdent) {
    // TODO(local_event): Init of EventCityBoardQuestController, then of EventQuestController.
    // TODO(farm_garden): Init of the garden's and the farm's factory quest view controllers.
}

bool BoardQuestItems::IsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestController::Instance)
        return QuestController::Instance->IsQuestItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's IsQuestItem.
    // TODO(farm_garden): on FlowerGarden and Farm, their factory quest view controller's IsQuestItem.
    if (BoardQuestController* quests = QuestBoardOnBoard(board)) return quests->IsQuestItem(type);
    return false;
}

Stream<bool> BoardQuestItems::ObservableIsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestOrderController::Instance)
        return QuestOrderController::Instance->ObservableIsQuestOrderItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's stream.
    // TODO(farm_garden): on FlowerGarden and Farm, the factories' stream as well as the quest board's.
    if (BoardQuestController* quests = QuestBoardOnBoard(board)) return quests->ObservableIsQuestItem(type);
    // TODO(season): on Season, the season quests' stream or the steps'.
    return Stream<bool>::Return(false);
}

Stream<bool> BoardQuestItems::ObservableIsBingoItem(MergeBoardIdent, ItemType) {
    // TODO(guild): on Main, GuildBingoPopup::IsQuestItem at each order check.
    return Stream<bool>::Return(false);
}

}  // namespace orvale
