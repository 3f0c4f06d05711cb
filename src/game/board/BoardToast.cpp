#include "game/board/BoardToast.h"

#include "game/board/IItemContent.h"
#include "game/board/ItemSaleController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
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

/// An item that the panel offers to sell or toss on this board as it stands.
bool AnyToPartWith(MergeBoardContent& board) {
    const Ref<GuideController> gates = GuideController::Instance;
    if (!gates || !ItemSaleController::SellingOpen(*gates, &board)) return false;
    const auto items = board.ItemContentManager().ItemContents();
    return std::ranges::any_of(items, [](const Ref<IItemContent>& item) {
        return item && (ItemSaleController::PossibleSale(*item) || ItemSaleController::PossibleDump(*item));
    });
}

}  // namespace

void BoardToast::Show(std::string_view term, float rise) {
    BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(term), {0, rise});
}

std::string_view BoardToast::FullBoardTerm() {
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = boards ? boards->Board() : nullptr;
    if (!board) return "SpaceNotEnough_Tips_01";
    const bool merge = AnyMerge(*board), part = AnyToPartWith(*board);
    if (merge && part) return "SpaceNotEnough_Tips_02";
    if (merge) return "SpaceNotEnough_Tips_Merge";
    if (part) return "SpaceNotEnough_Tips_Sell";
    return "SpaceNotEnough_Tips_01";
}

void BoardToast::TimeSkipped(int minutes) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes));
}

}  // namespace orvale
