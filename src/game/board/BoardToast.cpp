#include "game/board/BoardToast.h"

#include "game/board/BoardQuestItems.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemSaleController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/MergeController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/BubbleupNoticeView.h"

#include <algorithm>

namespace orvale {
namespace {

/// Two alike in the board's open cells that the player may merge, which frees a cell.
bool AnyMerge(MergeBoardContent& board) {
    auto items = board.ItemContentManager().ItemContents();
    std::erase_if(items, [&](const Ref<IItemContent>& item) {
        return !item || !item->Coord() || board.IsDisabledCell(*item->Coord());
    });
    for (const auto& from : items) {
        if (!from->ItemLocal()->IsUsable()) continue;
        for (const auto& onto : items)
            if (from != onto && from->ItemType() == onto->ItemType() &&
                board.MergeController().PossibleMerge(*from, *onto))
                return true;
    }
    return false;
}

/// What the panel would let the player part with on this board as it stands.
struct ToPartWith {
    /// The item whose name the notice gives: of those the panel offers to sell, or else to toss, the one worth least,
    /// so that the player loses least by it. The kind matters: a generator or a booster in the same board is never
    /// sold, and a player sent to "an item" tried those first. An item that an order, a task or the guild's bingo
    /// wants, or that merges on the way to one, is never named: the player would undo their own work. Nor is one whose
    /// sale the panel would question, a chest still giving or a timer.
    Ref<IItemContent> named;
    bool sells = false;
    /// A collectable, as a coin stack, that a tap turns into what it gives: that loses nothing and frees its cell, and
    /// it needs no panel, so it is named first and with its own verb: the first tap selects it, the second collects it.
    bool collects = false;
    /// The panel would sell or toss something, but only what is wanted.
    bool onlyWanted = false, wantedSells = false;
    /// Before the shop opens the panel parts with nothing once a cell is free, so the notice says that it holds only
    /// while the board is full: a player who merges first and selects later finds no Sell.
    bool whileFull = false;
};

/// What a player keeps whatever its coins: a chest still gives what is in it, and a timer, as a level's reward gives,
/// is there to be started on the board. Neither is what to sell for room.
bool KeptForItsUse(const IItemContent& item) {
    if (item.TryResolve<IItemChest>()) return true;
    const ItemTapDesign* tap = item.Data().ItemTap.Find();
    return tap && (tap->TimeSkip > 0 || tap->TimeBooster > 0);
}

/// Whether the panel's Sell would ask the player to confirm the sale of this item first.
bool AsksBeforeSale(const IItemContent& item) {
    if (item.Data().SaleConform == 0) return false;
    const Ref<ItemSaleController> sales = ItemSaleController::Instance;
    return !sales || !sales->HasBeenSold(item.ItemType());
}

/// Whether a tap on it collects what it gives, experience, energy, coins, diamonds or points, and takes it off the
/// board. An hourglass or a clock is used on the board instead, and only while something waits for time.
bool CollectedByTap(const IItemContent& item) {
    const ItemTapDesign* tap = item.Data().ItemTap.Find();
    return tap && tap->TimeSkip == 0 && tap->TimeBooster == 0 && ItemSaleController::CanPartWith(item) &&
           item.ProcessAble();
}

ToPartWith FindToPartWith(MergeBoardContent& board) {
    ToPartWith found;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents()) {
        if (item && item->Coord() && !board.IsDisabledCell(*item->Coord()) && CollectedByTap(*item) &&
            !BoardQuestItems::IsWanted(board.BoardIdent(), item->ItemType())) {
            found.named = item;
            found.collects = true;
            return found;
        }
    }
    const Ref<GuideController> gates = GuideController::Instance;
    if (!gates || !ItemSaleController::SellingOpen(*gates, &board)) return found;
    found.whileFull = !gates->PossibleShopSale();
    Ref<IItemContent> cheapest, toss;
    bool wantedSells = false, wantedTossed = false;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents()) {
        if (!item || !item->Coord() || board.IsDisabledCell(*item->Coord())) continue;
        // Tossing a coin stack would throw its coins away.
        if (CollectedByTap(*item)) continue;
        const bool sale = ItemSaleController::PossibleSale(*item);
        if (!sale && !ItemSaleController::PossibleDump(*item)) continue;
        // One whose Sell asks first, as a producer or a part that merges into one, is no sale to send the player to.
        if (sale && AsksBeforeSale(*item)) continue;
        if (KeptForItsUse(*item)) continue;
        if (BoardQuestItems::IsWanted(board.BoardIdent(), item->ItemType())) {
            (sale ? wantedSells : wantedTossed) = true;
        } else if (sale) {
            if (!cheapest || item->Data().SaleGold < cheapest->Data().SaleGold) cheapest = item;
        } else if (!toss) {
            toss = item;
        }
    }
    found.named = cheapest ? cheapest : toss;
    found.sells = cheapest != nullptr;
    found.onlyWanted = !found.named && (wantedSells || wantedTossed);
    found.wantedSells = wantedSells;
    return found;
}

/// The term, or its variant that says the sale or toss holds only while the board is full.
std::string PanelTerm(std::string_view term, bool whileFull) {
    return whileFull ? std::string(term) + "_WhileFull" : std::string(term);
}

}  // namespace

void BoardToast::Show(std::string_view term, float rise) {
    BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(term), {0, rise});
}

std::string BoardToast::FullBoardText() {
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = boards ? boards->Board() : nullptr;
    if (!board) return AppUtils::LocFormat("SpaceNotEnough_Tips_01");
    const bool merge = AnyMerge(*board);
    const ToPartWith part = FindToPartWith(*board);
    if (part.named && part.collects)
        return AppUtils::LocFormat(merge ? "SpaceNotEnough_Tips_MergeCollect" : "SpaceNotEnough_Tips_Collect",
                                   DataItem::GetNameLoc(part.named->ItemType()));
    if (part.named) {
        const char* term = part.sells ? (merge ? "SpaceNotEnough_Tips_02" : "SpaceNotEnough_Tips_Sell")
                                      : (merge ? "SpaceNotEnough_Tips_MergeToss" : "SpaceNotEnough_Tips_Toss");
        return AppUtils::LocFormat(PanelTerm(term, part.whileFull), DataItem::GetNameLoc(part.named->ItemType()));
    }
    if (merge) return AppUtils::LocFormat("SpaceNotEnough_Tips_Merge");
    // With no pair left, parting with something wanted is the only way on: the notice says that it is.
    if (part.onlyWanted)
        return AppUtils::LocFormat(PanelTerm(
            part.wantedSells ? "SpaceNotEnough_Tips_WantedSell" : "SpaceNotEnough_Tips_WantedToss", part.whileFull));
    return AppUtils::LocFormat("SpaceNotEnough_Tips_01");
}

namespace {
/// The full board's notice that was shown last, while it may still stand.
std::string standingFullBoard;
}  // namespace

void BoardToast::FullBoard() {
    standingFullBoard = FullBoardText();
    BubbleupNoticeView::ToastOfTheBoard(standingFullBoard);
}

void BoardToast::WithdrawUntrueFullBoard() {
    if (standingFullBoard.empty()) return;
    const Ref<BubbleupNoticeView> toasts = BubbleupNoticeView::Instance;
    if (!toasts || std::ranges::count(toasts->LiveTexts(), standingFullBoard) == 0) {
        standingFullBoard.clear();
        return;
    }
    // A cell freed by a merge or a sale shuts selling again, and what it named may now be wanted: a notice that says
    // otherwise would send the player to a panel without the button it speaks of.
    if (FullBoardText() == standingFullBoard) return;
    BubbleupNoticeView::Withdraw(standingFullBoard);
    standingFullBoard.clear();
}

bool BoardToast::NamesThePanel(std::string_view text) {
    constexpr const char* PanelTerms[] = {"SpaceNotEnough_Tips_02", "SpaceNotEnough_Tips_Sell",
                                          "SpaceNotEnough_Tips_MergeToss", "SpaceNotEnough_Tips_Toss"};
    // The terms' words before the item's name, which is the only part that varies, as a mark stands in for it.
    const std::string mark(1, '\x1f');
    const auto leads = [&](const std::string& term) {
        const std::string words = AppUtils::LocFormat(term, mark);
        const std::string lead = words.substr(0, words.find(mark));
        return !lead.empty() && text.starts_with(lead) && text.size() > lead.size();
    };
    const auto wanted = [&](const std::string& term) {
        return text == AppUtils::LocFormat(PanelTerm(term, false)) ||
               text == AppUtils::LocFormat(PanelTerm(term, true));
    };
    const bool namesAnItem = std::ranges::any_of(
        PanelTerms, [&](const char* term) { return leads(PanelTerm(term, false)) || leads(PanelTerm(term, true)); });
    return namesAnItem || wanted("SpaceNotEnough_Tips_WantedSell") || wanted("SpaceNotEnough_Tips_WantedToss");
}

bool BoardToast::SpeaksOfTheLesson(std::string_view text) {
    return text == AppUtils::LocFormat("Board_DeliverFirst_Tips") ||
           text == AppUtils::LocFormat("Board_TaskFirst_Tips");
}

void BoardToast::NothingWaits(ItemType tapped, bool chestNotBegun) {
    const std::string name = DataItem::GetNameLoc(tapped);
    BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(
        chestNotBegun ? "Board_TimeSkipChestNotBegun_Tips" : "Board_TimeSkipNothingWaits_Tips", name));
}

void BoardToast::NothingBesideWaits(ItemType tapped, bool chestNotBegun) {
    const std::string name = DataItem::GetNameLoc(tapped);
    BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(
        chestNotBegun ? "Board_BoosterChestNotBegun_Tips" : "Board_BoosterNothingBesideWaits_Tips", name));
}

void BoardToast::TimeSkipped(int minutes) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes));
}

}  // namespace orvale
