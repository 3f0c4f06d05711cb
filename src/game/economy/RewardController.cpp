/*
 * Grants rewards by sending each to the part of the game that keeps it. The overloads narrow step
 * by step: a RewardData is split by kind, a counted item is granted copy by copy, and a single
 * item is either cashed by its category or handed to GetStackItem. Items meant for a board stack
 * end in PutInStack, which also notes them in the reward history. Experience, energy, funds and
 * event points are changed through their own controllers, so no balance is held here.
 */
#include "game/economy/RewardController.h"

#include "game/board/design/CalcItem.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/economy/ShownBoard.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"

namespace orvale {
namespace {

/// Reports rely on the source's number travelling unchanged, whatever the currency.
EarnReason ReasonFor(EarnedBy source, Currencies currency) {
    switch (source) {
        case EarnedBy::QuestReward: return currency == Currencies::Coin ? CoinEarnedBy::QuestOrderReward : EarnReason{};
        case EarnedBy::SeasonPassQuestReward: return {JewelEarnedBy::SeasonPass, "QuestReward"};
        case EarnedBy::SeasonPassStepReward: return {JewelEarnedBy::SeasonPass, "StepReward"};
        case EarnedBy::VipQuest: return VipPointEarnedBy::TimedTask;
        case EarnedBy::HarboReward: return JewelEarnedBy::HarboReward;
        default: return {};
    }
}

}  // namespace

RewardController::RewardController(UserData& user, LevelController& level, EnergyController& energy,
                                   FundController& fund)
    : _user(user), _level(level), _energy(energy), _fund(fund) {
    Instance = this;
}

// The source goes on only with currencies. A decoration ignores Count, and a kind without a case
// throws before anything is granted.
void RewardController::GetReward(const RewardData& reward, EarnedBy earnedBy) {
    switch (reward.RewardType) {
        case RewardType::Currency: return GetReward(reward.Currency(), reward.Count, earnedBy);
        case RewardType::MissionGameItem: return GetReward(reward.Item(), reward.Count);
        case RewardType::LobbyItem: return LobbyObjectController::Instance->AddLobbyObject(reward.LobbyObjectKey());
        case RewardType::huoli_wuqiong: return _energy.Addhuoli_wuqiongTime(reward.Count);
        default: throw std::out_of_range("Cannot grant a reward of type " + EnumName(reward.RewardType));
    }
}

// Experience and event points are not kept by the fund, so they must branch off before
// AddCurrency.
void RewardController::GetReward(Currencies currency, int count, EarnedBy earnedBy) {
    if (currency == Currencies::XP) _level.AddExp(count);
    else if (currency == Currencies::LobbyEventPoint) AddLobbyEventPoints(count);
    else _fund.AddCurrency(currency, count, ReasonFor(earnedBy, currency));
}

void RewardController::GetReward(ItemType item, int count) {
    // Each copy is granted separately, so three stacked items make three stack entries and three
    // history rows. A count of zero or less grants nothing.
    for (int i = 0; i < count; ++i) GetReward(item, false, false);
}

void RewardController::GetReward(ItemType item, bool isCurrentBoardItemForce, bool toLastStack, EarnedBy earnedBy) {
    switch (DataItem::GetCategory(item)) {
        case ItemCategory::Gold:
            // A worth of zero skips the call, here and for diamonds, energy and event points, so
            // no empty change is passed on.
            if (const int coins = CalcItem::GetGold(item)) _fund.AddGold(coins, CoinEarnedBy::Object_Level_Reward);
            return;
        case ItemCategory::XP: return _level.AddExp(CalcItem::GetExp(item));
        case ItemCategory::Jewel:
            if (const int diamonds = CalcItem::GetJewel(item)) AddJewelItem(diamonds, earnedBy);
            return;
        case ItemCategory::huoli:
            if (const int energy = CalcItem::GetEnergy(item)) _energy.AddEnergy(energy);
            return;
        case ItemCategory::wanshengjie_jingyanzhi:
        case ItemCategory::dongtian_21_jingyanzhi:
        case ItemCategory::chuntian_22_jingyanzhi:
            if (const int points = CalcItem::GetLobbyEventExp(item)) AddLobbyEventPoints(points);
            return;
        // Seed boxes are of no use on any board but their own.
        case ItemCategory::zhiwu_zhongzi_hezi:
        // The force flag is replaced with false, so a caller that asks for the open board still
        // gets these boxes on their own.
        case ItemCategory::zhiwu_xiyoude_zhongzi_hezi: return GetStackItem(item, false, toLastStack);
        default: return GetStackItem(item, isCurrentBoardItemForce, toLastStack);
    }
}

int RewardController::AmountGiven(ItemType item, int count) {
    int each = 0;
    switch (DataItem::GetCategory(item)) {
        case ItemCategory::Gold: each = CalcItem::GetGold(item); break;
        case ItemCategory::XP: each = CalcItem::GetExp(item); break;
        case ItemCategory::Jewel: each = CalcItem::GetJewel(item); break;
        case ItemCategory::huoli: each = CalcItem::GetEnergy(item); break;
        // An item of any other category counts as itself, so 3 of it show 3; for 3 energy items
        // worth 10 each the product below gives 30.
        default: return count;
    }
    return count * each;
}

void RewardController::AddJewelItem(int amount, EarnedBy earnedBy) {
    // Diamond items bypass ReasonFor: quests and friends' presents have their jewel reasons here,
    // and any other source is booked with what AddJewel takes by default.
    switch (earnedBy) {
        case EarnedBy::QuestReward: return _fund.AddJewel(amount, JewelEarnedBy::Quest);
        case EarnedBy::FriendPresent: return _fund.AddJewel(amount, JewelEarnedBy::Friend, {"Present"});
        default: return _fund.AddJewel(amount);
    }
}

void RewardController::AddLobbyEventPoints(int points) {
    if (LobbyEventController::Instance) {
        LobbyEventController::Instance->AddCurrentEventPoint(points, 0, {}, EventPointEarnedCategory::ETC);
    }
}

void RewardController::GetStackItem(ItemType item, bool isCurrentBoard, bool toLastStack) {
    // Farm quest items go to the farm inventory instead of a stack, so neither the board flags nor
    // the reward history applies to them.
    if (DataItem::IsFarmQuestItem(item)) {
        if (FarmInventoryController::Instance) FarmInventoryController::Instance->AddPlantItem(item, 1);
        return;
    }
    // The open board is used only if it is asked for and FindBoard has a record of it; otherwise
    // the item falls back to its own board.
    const bool toShownBoard = isCurrentBoard && _user.FindBoard(ShownBoard());
    PutInStack(toShownBoard ? ShownBoard() : ItemDataUtils::GetBoard(item), MergeItemLocalFactory::CreateDefault(item),
               toLastStack);
}

void RewardController::GetRecycleStackItem(ItemLocalPtr item, bool toLastStack) {
    PutInStack(ItemDataUtils::GetBoard(item->ItemType), item, toLastStack);
}

void RewardController::PutInStack(MergeBoardIdent board, ItemLocalPtr item, bool toLastStack) {
    const auto record = _user.GetBoard(board);
    toLastStack ? record->InsertStackLast(item) : record->InsertStack(item);
    _user.RewardHistory->AddItemQueueHistory(EnumName(item->ItemType));
}

std::shared_ptr<MergeBoardLocal> RewardController::EventBoard() const {
    const EventDataLocal& event = *_user.EventDataLocal;
    // The order decides if several keys match: Lemon, then CityMan, then Fortress. With none of
    // them the main board is looked up, so a result does not prove that an event runs.
    if (event.CheckEventKey(LocalEvent::Lemon)) return _user.FindBoard(MergeBoardIdent::LemonTree);
    if (event.CheckEventKey(LocalEvent::CityMan)) return _user.FindBoard(MergeBoardIdent::CityMan);
    if (event.CheckEventKey(LocalEvent::Fortress)) return _user.FindBoard(MergeBoardIdent::Fortress);
    return _user.FindBoard(MergeBoardIdent::Main);
}

}  // namespace orvale
