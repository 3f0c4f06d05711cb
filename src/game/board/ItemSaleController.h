#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <memory>

namespace orvale {

struct BoardServices;
class IItemContent;
class IMergeBoardController;
class ItemSelectController;
struct MergeItemLocal;

/// Sells board items, and takes the last sale back until the player turns to another item.
class ItemSaleController final : public Object {
public:
    static constexpr size_t RecycleBinSize = 15;
    static inline Ref<ItemSaleController> Instance;

    ItemSaleController(BoardServices& services, IMergeBoardController& boardManager, ItemSelectController& selection);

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
