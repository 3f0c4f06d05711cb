/*
 * Declares the drop target that sits with an ItemFacade and answers for the item it holds.
 * Construct must run before anything is dragged here, since both controller pointers start null
 * and are used unchecked.
 */
#pragma once

#include "game/board_view/DropZone.h"

namespace orvale {

class IItemContent;
class IMergeBoardController;
class InOutEffect;
class ItemInventoryController;

/// The rules for dropping one item on another: store, merge, swap, or settle beside it.
class ViewFacadeDropZone final : public DropZone {
public:
    void Construct(IMergeBoardController& boardManager, ItemInventoryController& inventory);

    bool MergeAble(const ItemFacade& view) const;
    void In(ItemFacade& view) override;
    void Out(ItemFacade& view) override;
    // True also covers an item merely sent back to its own cell.
    bool Drop(ItemFacade& view) override;

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;
    IItemContent& Target() const;
    bool TradeWithInventory(ItemFacade& view);
    bool Swap(ItemFacade& view);
    bool SettleBeside(ItemFacade& view);

    Ref<ItemFacade> _facade;
    Ref<InOutEffect> _effectMergeAble;
    IMergeBoardController* _boardManager = nullptr;
    ItemInventoryController* _inventory = nullptr;
};

}  // namespace orvale
