#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/base/Grid.h"
#include "engine/core/Reactive.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

/// One saved board: its cells, its reward stack and its clock.
struct MergeBoardLocal {
    MergeBoardIdent BoardIdent{};
    /// By column, then row. Null is an empty cell.
    Grid<ItemLocalPtr> BoardItems = Grid<ItemLocalPtr>(Define::BoardCol, Define::BoardRowMax);
    DateTime CreateTime = DateTime::Now();
    /// The next opening catches up from here.
    DateTime LastProcessingTime = CreateTime;
    /// The last item comes out next.
    ReactiveList<ItemLocalPtr> Stack;
    ReactiveList<int> AreaLock;
    ORVALE_FIELDS(BoardIdent, BoardItems, CreateTime, LastProcessingTime, Stack, AreaLock)

    static std::shared_ptr<MergeBoardLocal> DefaultBoard() { return CreateBoard(MergeBoardIdent::Main); }
    /// From the board's template, or empty when it has none.
    static std::shared_ptr<MergeBoardLocal> CreateBoard(MergeBoardIdent ident);
    /// The lemon board's template; null for every other board.
    static std::shared_ptr<MergeBoardLocal> EventBoard(MergeBoardIdent ident);

    /// Behind everything that is already waiting.
    void InsertStack(ItemLocalPtr item) { Stack.Insert(0, std::move(item)); }
    /// Ahead of everything that is already waiting.
    void InsertStackLast(ItemLocalPtr item) { Stack.Add(std::move(item)); }

    /// Throws JsonError for a board of the wrong shape.
    void OnLoaded() const;
};

/// An item type and how many of it.
using ItemCount = std::pair<ItemType, int>;

/// Counts and takes the usable items of a board, whether or not it is open. The board may be null.
namespace MergeBoardLocalExtensions {

int GetNormalItemCount(const std::shared_ptr<MergeBoardLocal>& board, ItemType type);
/// One type name for each item, column by column.
std::vector<std::string> GetAllNormalItems(const std::shared_ptr<MergeBoardLocal>& board);
/// Takes up to the counts asked for, row by row. True when anything was taken.
bool RemoveBoardNormalItem(const std::shared_ptr<MergeBoardLocal>& board, const std::vector<ItemCount>& requests,
                           std::vector<ItemLocalPtr>* removed = nullptr);

}  // namespace MergeBoardLocalExtensions

}  // namespace orvale
