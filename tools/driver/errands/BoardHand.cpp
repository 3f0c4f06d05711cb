/*
 * Plays single moves on whichever merge board is open, for errands that have their own tasks
 * there. An errand checks the board with IsOn, turns its wishes into QuestNeeds with Needs, and
 * calls Move once for each step. Move lets BoardPlanner choose and carries the choice out as taps
 * and drags through the Autoplayer.
 */
#include "driver/errands/BoardHand.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/foundation/Define.h"

namespace orvale::BoardHand {
namespace {

// The form in which a target names a board cell: Targets reads "3,4" as the node "cell_3_4".
std::string NameOf(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }

/// A quest row of the errand's own making.
struct NeedsRow {
    int Id = 0;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
};

}  // namespace

// The controller is touched only once the player is known to be on a board.
bool IsOn(Autoplayer& player, MergeBoardIdent board) {
    return player.IsOnBoard() && MergeBoardController::Instance->Board()->BoardIdent() == board;
}

QuestNeeds Needs(int id, const std::vector<std::pair<ItemType, int>>& items) {
    NeedsRow row{.Id = id};
    for (const auto& [type, count] : items) {
        // Empty entries are dropped before either list grows, so the two stay the same length and
        // match by index.
        if (type == ItemType::None || count <= 0) continue;
        row.NeedItem.push_back(std::string(EnumName(type)));
        row.NeedItemCount.push_back(count);
    }
    return QuestNeeds(row, QuestNeeds::Source::OwnBoard);
}

namespace {

/// A generator to tap for whatever it gives, while the board has room: what it gives merges beside the covered
/// items and uncovers them.
std::optional<Coord> AnyProducer(MergeBoardContent& board) {
    constexpr int Room = 3;
    int free = 0;
    std::optional<Coord> producer;
    for (int y = 0; y < board.GetRow(); ++y) {
        for (int x = 0; x < Define::BoardCol; ++x) {
            if (board.IsDisabledCell({x, y})) continue;
            const Ref<IItemContent> item = board.ItemContentManager().Get(Coord{x, y});
            if (!item) {
                ++free;
                continue;
            }
            const ItemDesign& data = item->Data();
            const auto* tap = item->TryResolve<IItemTap>();
            const bool produces = (data.ReachingProduct || data.DisposableProduct) && item->ItemLocal()->IsUsable();
            if (produces && tap && tap->PossibleTap().Value() && !producer) producer = Coord{x, y};
        }
    }
    // The scan goes on after the first producer, because the free cells of the whole board count:
    // with two free there is no tap, with three there is.
    return free >= Room ? producer : std::nullopt;
}

}  // namespace

// Needs an open board, since the controller is used unchecked; call IsOn first.
bool Move(Autoplayer& player, const std::vector<QuestNeeds>& tasks, bool mayProduce, bool explore) {
    constexpr float Beat = 0.2f;
    using Action = BoardPlanner::Action;
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    const bool hasEnergy = mayProduce && player.User().Energy.Value() > 0;
    const auto move = BoardPlanner(board, tasks, hasEnergy).Choose();
    if (!move) {
        // Exploring stops at the story's reserve: 21 energy allows a tap, 20 does not.
        const auto producer = explore && player.User().Energy.Value() > StoryEnergy ? AnyProducer(board) : std::nullopt;
        return producer && player.Tap(NameOf(*producer), Beat);
    }
    const std::string cell = NameOf(move->cell);
    switch (move->action) {
        case Action::Merge: player.Drag(cell, NameOf(move->onto), Beat); break;
        // Nothing is touched for this choice, and the caller is told that no move was made.
        case Action::TakeFromStorage: return false;
        case Action::TakeFromStack: player.Tap("stackButton", Beat); break;
        default:
            player.Tap(cell, Beat);
            if (move->action == Action::OpenChest) player.Tap("openChestButton");
            // The dump button is tried only when the sell button could not be tapped.
            if (move->action == Action::Sell && !player.Tap("sellButton")) player.Tap("dumpButton");
    }
    return true;
}

}  // namespace orvale::BoardHand
