/*
 * Keeps a copy of the slot that a cell shows and the pointers through which it acts. Construct has
 * to come before SetData and before taps, since the pointers start out null.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/inventory/InventorySlots.h"

namespace orvale {

class Button;
class InventoryPopup;
class IContentPossible;
class ItemInventoryController;
class Label;
class Node;
class Refs;
class Sprite;
class UserData;

/// One cell of the inventory screen: a slot with or without an item, or one that is on offer.
class InventoryCellView final : public Component {
public:
    // Stores addresses only: the three objects must live as long as the cell uses them.
    void Construct(ItemInventoryController& inventory, UserData& user, IContentPossible& gates) {
        _inventory = &inventory;
        _user = &user;
        _gates = &gates;
    }

    void SetData(const InventorySlot& slot);
    // Refers to the cell's own copy, so the next SetData changes what a holder of the reference
    // sees.
    const InventorySlot& Slot() const { return _slot; }
    void SetGuideHand(bool shown) { GetNode()->Set("guided", shown); }
    void ShowExpandEffect();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnClick();
    void OnClickInfo();
    void TakeOut();
    InventoryPopup& Popup() const;

    ItemInventoryController* _inventory = nullptr;
    UserData* _user = nullptr;
    IContentPossible* _gates = nullptr;
    Ref<Button> _button;
    Ref<Button> _info;
    Ref<Sprite> _icon;
    Ref<Label> _price;
    Ref<Node> _expandEffect;
    InventorySlot _slot;
};

}  // namespace orvale
