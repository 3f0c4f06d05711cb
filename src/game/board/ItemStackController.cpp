/*
 * Moves rewards between the open board's stack and its cells. Push adds to the end of the stack
 * and Pop takes from the same end, so the newest item comes out first. When no cell is free, Pop
 * hands over to SoltNoEnough, which picks between a notice, the shop and the inventory.
 */
#include "game/board/ItemStackController.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardToast.h"
#include "game/board/ItemMergeHintController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/shop/ShopFrom.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <string>

namespace orvale {
namespace {

// The pointing hand's animations.
constexpr int LastingHand = 0;
constexpr int BriefHand = 1;

// With A pushed before B, B is the next out.
ItemLocalPtr NextOut(const MergeBoardLocal& board) {
    return board.Stack.empty() ? nullptr : board.Stack.Items().back();
}

}  // namespace

Stream<ItemLocalPtr> ItemStackController::StackItem() const {
    // Switch leaves the old board's stack as soon as another board opens.
    return _boardManager.BoardContainer().WhereNotNull().Switch([](const Ref<MergeBoardContent>& board) {
        return board->Data()->Stack.ObserveChange(true).Select([data = board->Data()] { return NextOut(*data); });
    });
}

// Needs an open board: without one nothing is stored and no message goes out.
void ItemStackController::Push(ItemLocalPtr item) {
    if (const auto board = _boardManager.Board()) {
        board->Data()->InsertStack(item);
        MessageBus::Publish(ItemStackPush{item->ItemType});
    }
}

void ItemStackController::Pop() {
    const auto board = _boardManager.Board();
    if (!board) {
        return;
    }
    // The cell is looked for before the stack, so a full board gets its advice whether or not an
    // item waits.
    const auto cell = board->SlotManager().GetEmptyNearestFromStack();
    if (!cell) {
        SoltNoEnough();
    } else if (const auto item = NextOut(*board->Data())) {
        // An item that its table no longer knows is named, and waits on the stack for the table to be mended.
        DataItem::Require(item->ItemType);
        // Off the stack before it comes alive, so the record is never in both places.
        board->Data()->Stack.Remove(item);
        board->ItemContentManager().CreateByStack(item, *cell);
        MessageBus::Publish(ItemStackPop{item->ItemType});
    }
}

Task<> ItemStackController::SoltNoEnough() {
    const MergeBoardIdent ident = _boardManager.BoardIdent().Value();
    const bool isMain = ident == MergeBoardIdent::Main;
    // Only the main and LemonTree boards go on to the expansion checks, and only once selling in
    // the shop is open.
    if ((!isMain && ident != MergeBoardIdent::LemonTree) || !_gates->PossibleShopSale()) {
        BoardToast::FullBoard();
        co_return;
    }
    // A board that is already expanded has no more rows to offer, which leaves the inventory.
    if (isMain ? _userData.Shop->CheckBoardExpand() : _userData.Shop->CheckEventBoardExpand()) {
        PointToInventory();
        co_return;
    }
    const std::string tab = isMain ? "LimitedTimeSpecial" : "EventSale_Lemon";
    const auto shop =
        UIViewController::ShowInAnswer(ViewDB::Shop, {tab, isMain ? ShopFrom::Lobby : ShopFrom::MissionGameEvent});
    // Ends when the shop is showing or its handle has emptied, hence the second test before the
    // toast.
    co_await WaitUntil([shop] { return !shop || !shop->IsHidden(); });
    // The shop came instead of an item: it says why, and leaves the offer to the player, with no hand on its price.
    if (shop) BubbleupNoticeView::Toast(AppUtils::LocFormat("SpaceNotEnough_Tips_Expand"));
    MessageBus::Publish(GuideHand{false, GuideHandType::MainPlate_InventroyButton, LastingHand});
}

void ItemStackController::PointToInventory() {
    // Room in the inventory gives the brief hand, and an inventory that can only be expanded gives
    // the lasting one. With neither, the message carries false, and the notice appears unless a
    // merge hint already shows a way to make room.
    const bool canPush = _inventory->PossiblePush();
    const bool helps = canPush || _inventory->PossibleExpand();
    MessageBus::Publish(GuideHand{helps, GuideHandType::MainPlate_InventroyButton, canPush ? BriefHand : LastingHand});
    if (!helps && _hints->ItemHint().empty()) {
        BoardToast::FullBoard();
    }
}

}  // namespace orvale
