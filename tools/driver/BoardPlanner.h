#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "game/board/IItemContent.h"
#include "game/quests/QuestNeeds.h"

namespace orvale {

class MergeBoardContent;

/// What stands on the cells of the board that are in play, and how many of those cells are free.
struct BoardCells {
    std::vector<const IItemContent*> items;
    int freeCells = 0;
};
BoardCells CellsInPlay(MergeBoardContent& board);

/// Looks at the open board as a sensible player would and picks one move. It changes nothing.
class BoardPlanner {
public:
    enum class Action { Merge, Tap, OpenChest, TakeFromStack, TakeFromStorage, Sell };
    struct Move {
        Action action;
        Coord cell{};
        Coord onto{};
        /// What to take from storage.
        orvale::ItemType item{};
    };

    /// `tasks` are the open quests and orders, the most pressing first; `stored` is what lies in storage.
    BoardPlanner(MergeBoardContent& board, const std::vector<QuestNeeds>& tasks, bool hasEnergy,
                 std::span<const std::shared_ptr<MergeItemLocal>> stored = {});

    /// None when only waiting helps.
    std::optional<Move> Choose() const;

private:
    using Item = const IItemContent*;

    void SetAsideFor(const QuestNeeds& task);
    std::optional<Move> MergePair() const;
    std::optional<Move> Collect() const;
    std::optional<Move> Unpack() const;
    std::optional<Move> Produce() const;
    std::optional<Move> MakeRoom() const;
    std::optional<Move> MergeHeld() const;
    std::optional<Move> Retrieve() const;
    /// Whether it is wanted, or makes what is wanted.
    bool IsWanted(const ItemDesign& item) const;
    /// The place in `_missing` of the first item that this one is or merges into; past its end for none.
    size_t Urgency(const ItemDesign& item) const;

    MergeBoardContent& _board;
    bool _hasEnergy;
    std::span<const std::shared_ptr<MergeItemLocal>> _stored;
    int _freeCells = 0;
    /// All that lie in open rows, and the usable ones among them that no task is waiting for.
    std::vector<Item> _items, _spare, _setAside;
    std::vector<ItemType> _missing;
};

}  // namespace orvale
