#pragma once

#include "engine/core/Math.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <optional>

namespace orvale {

class IItemContent;
class MergeBoardContent;

/// Decides whether one item may be dropped on another as a merge, and carries the merge out. Besides two
/// equal items, that covers a pin on a bubble and an ingredient on a mixer.
class MergeController {
public:
    explicit MergeController(MergeBoardContent& board) : _board(board) {}

    /// An item that comes out of the inventory has no cell, which a warehouse merge overlooks.
    bool PossibleMerge(const IItemContent& from, const IItemContent& to, bool isWarehouseMerge = false) const;
    /// Only for a pair that PossibleMerge allows.
    void Merge(IItemContent& from, IItemContent& to);

private:
    static bool PossibleMergeBubblePop(const IItemContent& from, const IItemContent& to);
    static bool PossibleMergeMixer(const IItemContent& from, const IItemContent& to);

    /// An equal pair other than coins and experience earns a point of the running events.
    static void EarnMergePoint(const IItemContent& from, const IItemContent& to, std::optional<Vec2> at);
    // Each gives the new item's type, or None when the merge made none.
    ItemType PopBubble(IItemContent& bubble, Coord cell);
    ItemType FeedMixer(IItemContent& from, IItemContent& mixer, Coord cell);
    ItemType MergePair(IItemContent& from, IItemContent& to, Coord cell);

    void ReplaceByResult(IItemContent& from, IItemContent& to, Coord cell, ItemType result);
    void MergeSpawnItem(ItemType type, Coord from);
    void MergeSpawnBubbleItem(ItemType type, int seed, Coord from);
    bool DrawBubbleAdOffer(ItemType type) const;

    MergeBoardContent& _board;
};

}  // namespace orvale
