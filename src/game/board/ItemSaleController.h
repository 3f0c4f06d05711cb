#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <memory>

namespace orvale {

struct BoardServices;
class IContentPossible;
class IItemContent;
class IMergeBoardController;
class MergeBoardContent;
class ItemSelectController;
struct MergeItemLocal;

/// Sells board items, and takes the last sale back until the player turns to another item.
class ItemSaleController final : public Object {
public:
    static constexpr size_t RecycleBinSize = 15;
    static inline Ref<ItemSaleController> Instance;

    ItemSaleController(BoardServices& services, IMergeBoardController& boardManager, ItemSelectController& selection);

    /// Whether the item may leave the board now, sold or tossed, once selling is open.
    static bool CanPartWith(const IItemContent& item);
    static bool PossibleSale(const IItemContent& item);
    /// Worth nothing: it is tossed rather than sold.
    static bool PossibleDump(const IItemContent& item);
    /// Never sold nor tossed, whatever the board: a working generator, the only source of its chain.
    static bool NeverParted(const IItemContent& item);
    /// Selling opens with the shop; before that a board with no free cell lets the player part with an item all the
    /// same, since nothing else may make room on it.
    static bool SellingOpen(const IContentPossible& gates, MergeBoardContent* board);

    /// Does nothing for an item that is no longer on the board.
    void Sale(IItemContent& item);
    /// Refused, with the usual offer of coins, when the player has spent what the sale brought.
    void UndoSale();
    void Clear() { _lastSale = nullptr; }

    bool HasBeenSold(ItemType type) const;
    const ReactiveProperty<std::shared_ptr<MergeItemLocal>>& LastSale() const { return _lastSale; }
    const ReactiveProperty<bool>& PossibleUndoSale() const { return _possibleUndoSale; }

private:
    void SetRecycleInfo(const std::shared_ptr<MergeItemLocal>& record);
    void PlaySaleEffect(ItemType type, Coord cell, bool toRecycleBin) const;

    BoardServices& _services;
    IMergeBoardController& _boardManager;
    ReactiveProperty<std::shared_ptr<MergeItemLocal>> _lastSale;
    ReactiveProperty<bool> _possibleUndoSale;
    Coord _lastCoord;
};

}  // namespace orvale
