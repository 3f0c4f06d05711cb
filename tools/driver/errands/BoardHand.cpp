#include "driver/errands/BoardHand.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"

namespace orvale::BoardHand {
namespace {

std::string NameOf(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }

/// A quest row of the errand's own making.
struct NeedsRow {
    int Id = 0;
    std::vector<std::string> NeedItem;
    std::vector<int> NeedItemCount;
};

}  // namespace

bool IsOn(Autoplayer& player, MergeBoardIdent board) {
    return player.IsOnBoard() && MergeBoardController::Instance->Board()->BoardIdent() == board;
}

QuestNeeds Needs(int id, const std::vector<std::pair<ItemType, int>>& items) {
    NeedsRow row{.Id = id};
    for (const auto& [type, count] : items) {
        if (type == ItemType::None || count <= 0) continue;
        row.NeedItem.push_back(std::string(EnumName(type)));
        row.NeedItemCount.push_back(count);
    }
    return QuestNeeds(row, QuestNeeds::Source::OwnBoard);
}

bool Move(Autoplayer& player, const std::vector<QuestNeeds>& tasks, bool mayProduce) {
    constexpr float Beat = 0.2f;
    using Action = BoardPlanner::Action;
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    const bool hasEnergy = mayProduce && player.User().Energy.Value() > 0;
    const auto move = BoardPlanner(board, tasks, hasEnergy).Choose();
    if (!move) return false;
    const std::string cell = NameOf(move->cell);
    switch (move->action) {
        case Action::Merge: player.Drag(cell, NameOf(move->onto), Beat); break;
        case Action::TakeFromStorage: return false;
        case Action::TakeFromStack: player.Tap("stackButton", Beat); break;
        default:
            player.Tap(cell, Beat);
            if (move->action == Action::OpenChest) player.Tap("openChestButton");
            if (move->action == Action::Sell && !player.Tap("sellButton")) player.Tap("dumpButton");
    }
    return true;
}

}  // namespace orvale::BoardHand
