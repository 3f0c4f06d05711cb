#include "game/board/BoardQuestItems.h"

#include "game/quests/QuestController.h"
#include "game/quests/QuestOrderController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"

namespace orvale {

void BoardQuestItems::Init(MergeBoardIdent) {
    // TODO(local_event): Init of EventCityBoardQuestController, then of EventQuestController.
    // TODO(farm_garden): Init of the garden's and the farm's factory quest view controllers.
}

bool BoardQuestItems::IsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestController::Instance)
        return QuestController::Instance->IsQuestItem(type);
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance)
        return SeasonPassQuestController::Instance->IsQuestItem(type) ||
               SeasonPassStepController::Instance->IsNeedItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's IsQuestItem.
    // TODO(farm_garden): on FlowerGarden and Farm, their factory quest view controller's IsQuestItem.
    return false;
}

Stream<bool> BoardQuestItems::ObservableIsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestOrderController::Instance)
        return QuestOrderController::Instance->ObservableIsQuestOrderItem(type);
    // TODO(local_event): on LemonTree, CityMan and Fortress, their quest controller's stream.
    // TODO(farm_garden): on FlowerGarden and Farm, the factories' stream or the quest board's.
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance) {
        // Either may want it: an open season quest, or the delivery of the next step.
        return AnyOf(SeasonPassQuestController::Instance->ObservableIsQuestItem(type).AsUnit(),
                     SeasonPassStepController::Instance->ObservableCheckQuest())
            .StartWith()
            .Select([board, type] { return IsQuestItem(board, type); });
    }
    return Stream<bool>::Return(false);
}

Stream<bool> BoardQuestItems::ObservableIsBingoItem(MergeBoardIdent, ItemType) {
    // TODO(guild): on Main, GuildBingoPopup::IsQuestItem at each order check.
    return Stream<bool>::Return(false);
}

}  // namespace orvale
