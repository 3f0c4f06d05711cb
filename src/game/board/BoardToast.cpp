#include "game/board/BoardToast.h"

#include "game/board/IItemContent.h"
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

/// The item whose name the notice gives, of those the panel offers to sell on this board as it stands, or else to
/// toss: the one worth least, so that the player loses least by it. The kind matters: a generator or a booster in
/// the same board is never sold, and a player sent to "an item" tried those first.
Ref<IItemContent> ToPartWith(MergeBoardContent& board, bool& sells) {
    const Ref<GuideController> gates = GuideController::Instance;
    if (!gates || !ItemSaleController::SellingOpen(*gates, &board)) return nullptr;
    Ref<IItemContent> cheapest, toss;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents()) {
        if (!item || !item->Coord() || board.IsDisabledCell(*item->Coord())) continue;
        if (ItemSaleController::PossibleSale(*item)) {
            if (!cheapest || item->Data().SaleGold < cheapest->Data().SaleGold) cheapest = item;
        } else if (!toss && ItemSaleController::PossibleDump(*item)) {
            toss = item;
        }
    }
    sells = cheapest != nullptr;
    return cheapest ? cheapest : toss;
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
    bool sells = false;
    const Ref<IItemContent> part = ToPartWith(*board, sells);
    if (part) {
        const char* term = sells ? (merge ? "SpaceNotEnough_Tips_02" : "SpaceNotEnough_Tips_Sell")
                                 : (merge ? "SpaceNotEnough_Tips_MergeToss" : "SpaceNotEnough_Tips_Toss");
        return AppUtils::LocFormat(term, DataItem::GetNameLoc(part->ItemType()));
    }
    return AppUtils::LocFormat(merge ? "SpaceNotEnough_Tips_Merge" : "SpaceNotEnough_Tips_01");
}

void BoardToast::FullBoard() { BubbleupNoticeView::ToastOfTheBoard(FullBoardText()); }

bool BoardToast::NamesThePanel(std::string_view text) {
    constexpr const char* PanelTerms[] = {"SpaceNotEnough_Tips_02", "SpaceNotEnough_Tips_Sell",
                                          "SpaceNotEnough_Tips_MergeToss", "SpaceNotEnough_Tips_Toss"};
    // The terms' words before the item's name, which is the only part that varies, as a mark stands in for it.
    const std::string mark(1, '\x1f');
    return std::ranges::any_of(PanelTerms, [&](const char* term) {
        const std::string words = AppUtils::LocFormat(term, mark);
        const std::string lead = words.substr(0, words.find(mark));
        return !lead.empty() && text.starts_with(lead) && text.size() > lead.size();
    });
}

void BoardToast::TimeSkipped(int minutes) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes));
}

}  // namespace orvale
