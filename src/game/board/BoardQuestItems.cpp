/*
 * Tells whether anything on a board asks for an item, by passing the question to the controllers
 * that serve that board. IsQuestItem covers what is asked for now, while IsWanted also follows the
 * item up its merge chain and, on the main board, looks at tasks and orders that open next. The
 * Observable functions give answers as streams that change over time. A controller may be absent,
 * so its instance is tested before use, and Init tells those present which board is meant.
 */
#include "game/board/BoardQuestItems.h"

#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/lemon/EventQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"

namespace orvale {
namespace {

/// The order board of a side board, or null.
BoardQuestController* QuestBoardOnBoard(MergeBoardIdent board) {
    if (board == MergeBoardIdent::Farm) return QuestBoardOf(QuestBoardKind::Farm);
    return board == MergeBoardIdent::FlowerGarden ? QuestBoardOf(QuestBoardKind::Flower) : nullptr;
}

}  // namespace

void BoardQuestItems::Init(MergeBoardIdent ident) {
    // Each controller present is told the board, whichever board it is; none is chosen by the
    // identifier here.
    if (EventCityBoardQuestController::Instance) EventCityBoardQuestController::Instance->Init(ident);
    if (EventQuestController::Instance) EventQuestController::Instance->Init(ident);
    if (FlowerGardenFactoryQuestViewController::Instance) FlowerGardenFactoryQuestViewController::Instance->Init(ident);
    if (FarmFactoryQuestViewController::Instance) FarmFactoryQuestViewController::Instance->Init(ident);
}

namespace {

FactoryQuestViewController* FactoriesOf(MergeBoardIdent board) {
    // The result is null for other boards, and also while the controller for this board does not
    // exist, so callers have to test it.
    if (board == MergeBoardIdent::Farm) return FarmFactoryQuestViewController::Instance.Get();
    if (board == MergeBoardIdent::FlowerGarden) return FlowerGardenFactoryQuestViewController::Instance.Get();
    return nullptr;
}

}  // namespace

bool BoardQuestItems::IsQuestItem(MergeBoardIdent board, ItemType type) {
    // When the controller is missing, the test fails and the call runs on through the other
    // boards' conditions to the false at the end.
    if (board == MergeBoardIdent::Main && QuestController::Instance)
        return QuestController::Instance->IsQuestItem(type);
    // Needs both controllers, since either of them may want the item; with only one present the
    // answer is false.
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance)
        return SeasonPassQuestController::Instance->IsQuestItem(type) ||
               SeasonPassStepController::Instance->IsNeedItem(type);
    if (board == MergeBoardIdent::LemonTree && EventQuestController::Instance)
        return EventQuestController::Instance->IsQuestItem(type);
    if ((board == MergeBoardIdent::CityMan || board == MergeBoardIdent::Fortress) &&
        EventCityBoardQuestController::Instance)
        return EventCityBoardQuestController::Instance->IsQuestItem(type);
    if (const auto* factories = FactoriesOf(board)) return factories->IsQuestItem(type);
    return false;
}

namespace {

/// How many tasks past an open one are looked at: the story's tasks come in runs of a few that ask only for coins.
constexpr int TasksAhead = 3;

/// Whether a task or an order that opens once the open ones are done asks for it: a player who sells it now would have
/// to make it again for the very next one.
bool IsAskedForNext(ItemType type) {
    const UserData* user = UserData::Instance.Get();
    if (!user) return false;
    for (const int open : user->Quest->Opened.Items()) {
        // Holds the tasks of the current depth, starting with the open one, while "after" gathers
        // those one step further. If task 10 opens 11, 11 opens 12, 12 opens 13 and 13 opens 14,
        // the three steps look at 11, 12 and 13, and 14 is not reached.
        std::vector<int> next{open};
        for (int step = 0; step < TasksAhead && !next.empty(); ++step) {
            std::vector<int> after;
            for (const int id : next) {
                const QuestDesign* data = QuestData::GetData(id);
                // A task without data ends only its own branch.
                if (!data) continue;
                for (const int follows : data->CompleteOpenQuest) {
                    // A completed task is not asked for again, and what it opens is not followed
                    // from here either.
                    if (user->Quest->Completed.Contains(follows)) continue;
                    if (QuestData::GetNeedItem(follows).Contains(type)) return true;
                    // A task reached by two ways is entered twice, which only repeats the look at
                    // it. The limit on steps ends the search even if tasks were to lead back to
                    // each other.
                    after.push_back(follows);
                }
            }
            next = std::move(after);
        }
    }
    // Orders are followed one step only, unlike the tasks above.
    for (const int open : user->QuestOrder->Opened.Items()) {
        const QuestOrderDesign* data = QuestOrderData::GetData(open);
        if (!data) continue;
        for (const int follows : data->CompleteOpenQuest)
            if (!user->QuestOrder->Completed.Contains(follows) && QuestOrderData::GetNeedItem(follows).Contains(type))
                return true;
    }
    return false;
}

bool IsAskedFor(MergeBoardIdent board, ItemType type) {
    if (BoardQuestItems::IsQuestItem(board, type)) return true;
    // The main board has more sources than IsQuestItem covers: orders, the guild's bingo card and
    // what opens next. A missing order controller drops only its own part.
    if (board == MergeBoardIdent::Main)
        return (QuestOrderController::Instance && QuestOrderController::Instance->IsQuestOrderItem(type)) ||
               GuildBingoPopup::IsQuestItem(type) || IsAskedForNext(type);
    const BoardQuestController* quests = QuestBoardOnBoard(board);
    return quests && quests->IsQuestItem(type);
}

}  // namespace

// Asks about the item and then about each item it can be merged into. If an order wants level 3
// and the item is level 1, the first two rounds find nothing and the third returns true.
bool BoardQuestItems::IsWanted(MergeBoardIdent board, ItemType type) {
    // A chain is never longer than its category has levels.
    for (int step = 0; step < DataItem::CategoryStride; ++step) {
        if (IsAskedFor(board, type)) return true;
        const ItemDesign* next = DataItem::GetDataMergeItem(type);
        // The chain ends where there is no next item or where the next one is the item itself,
        // which would otherwise be asked about again in each remaining round.
        if (!next || next->ItemType() == type) return false;
        type = next->ItemType();
    }
    return false;
}

// The source is picked once, at the call. A controller that comes into being later is not taken up
// by a stream handed out before.
Stream<bool> BoardQuestItems::ObservableIsQuestItem(MergeBoardIdent board, ItemType type) {
    if (board == MergeBoardIdent::Main && QuestOrderController::Instance)
        return QuestOrderController::Instance->ObservableIsQuestOrderItem(type);
    if (board == MergeBoardIdent::LemonTree && EventQuestController::Instance)
        return EventQuestController::Instance->ObservableIsQuestItem(type);
    if ((board == MergeBoardIdent::CityMan || board == MergeBoardIdent::Fortress) &&
        EventCityBoardQuestController::Instance)
        return EventCityBoardQuestController::Instance->ObservableIsQuestItem(type);
    // The two streams serve only as signals. At each one IsQuestItem is asked anew, and StartWith
    // puts a signal in front so that an answer is there from the start.
    if (board == MergeBoardIdent::Season && SeasonPassQuestController::Instance && SeasonPassStepController::Instance) {
        // Either may want it: an open season quest, or the delivery of the next step.
        return AnyOf(SeasonPassQuestController::Instance->ObservableIsQuestItem(type).AsUnit(),
                     SeasonPassStepController::Instance->ObservableCheckQuest())
            .StartWith()
            .Select([board, type] { return IsQuestItem(board, type); });
    }
    if (const auto* factories = FactoriesOf(board)) {
        // Both controllers are asked anew at each signal, because the value of one stream alone
        // could unmark an item the other still wants. They are captured as plain pointers and must
        // outlive the subscription.
        BoardQuestController* quests = QuestBoardOnBoard(board);
        if (!quests) return factories->ObservableIsQuestItem(type);
        // Marked while a workshop or an order asks for it.
        return AnyOf(factories->ObservableIsQuestItem(type), quests->ObservableIsQuestItem(type))
            .Select([factories, quests, type] { return factories->IsQuestItem(type) || quests->IsQuestItem(type); });
    }
    return Stream<bool>::Return(false);
}

Stream<bool> BoardQuestItems::ObservableIsBingoItem(MergeBoardIdent board, ItemType type) {
    if (board != MergeBoardIdent::Main) return Stream<bool>::Return(false);
    // The card changes with every delivery of the guild, so the mark is asked again each second.
    return Stream<bool>::Defer([type] {
        // Built inside Defer, so the first answer is taken when someone subscribes and not when
        // this function is called. The repeated question passes on only a changed answer.
        return TimeUtil::IntervalRemainTime()
            .Select([type] { return GuildBingoPopup::IsQuestItem(type); })
            .StartWith(GuildBingoPopup::IsQuestItem(type))
            .DistinctUntilChanged();
    });
}

}  // namespace orvale
