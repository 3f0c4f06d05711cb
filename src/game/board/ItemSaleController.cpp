/*
 * Moves an item off the board for gold and can reverse the latest such sale. Sale removes the
 * item, pays, files main board records in the recycle bin and remembers the record and its cell;
 * UndoSale uses those two to charge the gold back and return the item. The remembered record also
 * drives PossibleUndoSale, so setting or clearing it is enough to switch the undo on or off. The
 * static tests answer whether an item may go at all, and Sale leaves asking them to its caller.
 */
#include "game/board/ItemSaleController.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/Invalidate.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardServices.h"
#include "game/board/BoardToast.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/Enums.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/IContentPossible.h"

#include <algorithm>

namespace orvale {

ItemSaleController::ItemSaleController(BoardServices& services, IMergeBoardController& boardManager,
                                       ItemSelectController& selection)
    : _services(services), _boardManager(boardManager) {
    Instance = this;
    _lastSale.Subscribe(this, [this](const ItemLocalPtr& sold) { _possibleUndoSale = sold != nullptr; });
    // WhereNotNull lets a cleared selection pass, so the undo survives when the selection merely
    // empties. Only turning to an item, or a change of board, ends it.
    AnyOf(selection.Select().WhereNotNull(), boardManager.BoardContainer()).Subscribe(this, [this] { Clear(); });
    // The full board's notice says what the panel offers; once a cell is taken or freed it may no longer. Nor once
    // an order or a task opens that wants what it names.
    AnyOf(MessageBus::Receive<ItemMove>(), MessageBus::Receive<ItemRemove>(), MessageBus::Receive<ItemMerge>(),
          MessageBus::Receive<ItemStored>(), boardManager.BoardContainer(), services.Save.QuestOrder->ObserveCounts(),
          services.Save.Quest->ObserveCounts())
        .BatchFrame()
        .Subscribe(this, [] { BoardToast::WithdrawUntrueFullBoard(); });
}

// The last condition turns away an item that has no cell on the board.
bool ItemSaleController::CanPartWith(const IItemContent& item) {
    return item.ItemLocal()->IsUsable() && !item.ItemLocal()->Booster && item.Coord();
}

// The sign of SaleGold sorts the items: 5 can be sold, 0 can be tossed and -1 is neither.
bool ItemSaleController::PossibleSale(const IItemContent& item) {
    return CanPartWith(item) && item.Data().SaleGold > 0;
}

bool ItemSaleController::PossibleDump(const IItemContent& item) {
    return CanPartWith(item) && item.Data().SaleGold == 0;
}

bool ItemSaleController::NeverParted(const IItemContent& item) { return item.Data().SaleGold < 0; }

// With no board and the shop gate shut the answer is false.
bool ItemSaleController::SellingOpen(const IContentPossible& gates, MergeBoardContent* board) {
    if (gates.PossibleShopSale()) return true;
    return board && board->SlotManager().GetEmptyCount() == 0;
}

bool ItemSaleController::HasBeenSold(ItemType type) const {
    return std::ranges::count(_services.Save.ItemSold, type) > 0;
}

void ItemSaleController::Sale(IItemContent& item) {
    const auto board = _boardManager.Board();
    if (!board || !board->ItemContentManager().Contains(item) || !item.Coord()) {
        return;
    }
    const bool onMainBoard = board->BoardIdent() == MergeBoardIdent::Main;
    // Kept for the effect below and for UndoSale, which tries this cell first.
    _lastCoord = *item.Coord();
    // Removed first: its notification is keyed by the creation time that the recycle bin overwrites.
    board->ItemContentManager().Remove(item.ItemLocal());
    _services.Funds->AddGold(item.Data().SaleGold, CoinEarnedBy::Object_Sell);
    // Sales on other boards skip the bin, so there the undo is the only way back that this class
    // offers.
    if (onMainBoard) {
        SetRecycleInfo(item.ItemLocal());
    }
    // ItemSold holds a type once, however many of its items are sold.
    if (!HasBeenSold(item.ItemType())) {
        _services.Save.ItemSold.push_back(item.ItemType());
    }
    // Notifies the constructor's subscription, which turns PossibleUndoSale on.
    _lastSale = item.ItemLocal();

    PlaySaleEffect(item.ItemType(), _lastCoord, onMainBoard);
    Invalidate::Publish(Invalidate::TargetType::Gold);
    BoardAnalytics::Sold(board->BoardIdent(), item.Data());
}

void ItemSaleController::SetRecycleInfo(const ItemLocalPtr& record) {
    auto& bin = _services.Save.RecycleItem;
    record->CreateTime = TimeUtil::Now();
    // The list is sorted by sale time, so the front is the oldest. With 15 records one is dropped
    // and the new one makes 15 again.
    if (bin.size() >= RecycleBinSize) {
        bin.erase(bin.begin());
    }
    bin.push_back(record);
    std::ranges::stable_sort(bin, {}, &MergeItemLocal::CreateTime);
}

void ItemSaleController::PlaySaleEffect(ItemType type, Coord cell, bool toRecycleBin) const {
    // Without slots there are no positions to play at, and the sale goes through with no effect.
    if (const auto* slots = _services.Slots()) {
        if (toRecycleBin) {
            GetEffectController::Get(type, slots->GetPosition(cell), FindInjected(InjectId::RecycleButton));
        }
        GetEffectController::ScaledOut(type, slots->GetPosition(cell));
    }
}

void ItemSaleController::UndoSale() {
    const auto board = _boardManager.Board();
    // A copy of the pointer, because Clear below empties _lastSale while the record is still
    // needed.
    const ItemLocalPtr record = _lastSale.Value();
    if (!board || !record) {
        return;
    }
    const ItemDesign& data = DataItem::Require(record->ItemType);
    // Checked before anything changes, so a refused undo can be tried again. If the sale brought 5
    // and the player has 3 left, the shop dialog opens and the sale stands.
    if (!_services.Funds->EnoughGold(data.SaleGold)) {
        FundController::DialogNotEnoughResourceShop("Coins", data.SaleGold);
        return;
    }
    Clear();
    // Finds nothing for a sale from another board, which is harmless.
    std::erase(_services.Save.RecycleItem, record);
    _services.Funds->AddGold(-data.SaleGold, CoinEarnedBy::ETC);

    const auto& slots = board->SlotManager();
    // The old cell comes first, then another empty one. If the board has filled up since, the item
    // goes to the stack, so it isn't lost after the gold is taken.
    if (const auto cell = slots.IsEmpty(_lastCoord) ? _lastCoord : slots.GetEmptyAnyCoord(_lastCoord)) {
        board->ItemContentManager().CreateUndoSale(record, *cell);
    } else {
        _services.Stack->Push(record);
    }
    Invalidate::Publish(Invalidate::TargetType::Gold);
    BoardAnalytics::SaleUndone(data);
}

}  // namespace orvale
