#include "game/board/BoardQuestItems.h"

namespace orvale {

void BoardQuestItems::Init(MergeBoardIdent) {
    // TODO(local_event): Init of EventCityBoardQuestController, then of EventQuestController.
    // TODO(farm_garden): Init of the garden's and the farm's factory quest view controllers.
}

bool BoardQuestItems::IsQuestItem(MergeBoardIdent, ItemType) {
    // TODO(quests): on Main, QuestController::IsQuestItem.
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's IsQuestItem.
    // TODO(farm_garden): on FlowerGarden and Farm, their factory quest view controller's IsQuestItem.
    return false;
}

Stream<bool> BoardQuestItems::ObservableIsQuestItem(MergeBoardIdent, ItemType) {
    // TODO(quests): on Main, QuestOrderController::ObservableIsQuestOrderItem.
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's stream.
    // TODO(farm_garden): on FlowerGarden and Farm, the factories' stream or the quest board's.
    // TODO(season): on Season, the season quests' stream or the steps'.
    return Stream<bool>::Return(false);
}

Stream<bool> BoardQuestItems::ObservableIsBingoItem(MergeBoardIdent, ItemType) {
    // TODO(guild): on Main, GuildBingoPopup::IsQuestItem at each order check.
    return Stream<bool>::Return(false);
}

}  // namespace orvale
