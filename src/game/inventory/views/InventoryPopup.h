#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/foundation/Enums.h"
#include "game/inventory/InventorySlots.h"
#include "game/inventory/views/CellRow.h"
#include "game/inventory/views/InventoryCellView.h"
#include "game/ui/BasePopup.h"

#include <optional>
#include <vector>

namespace orvale {

class Button;
class ItemInventoryController;
class Label;
class Node;
class Refs;
class ScrollView;
class UserData;

/// The inventory screen: every slot, and those that can be added.
class InventoryPopup final : public BasePopup {
public:
    void Construct(ItemInventoryController& inventory, UserData& userData);

    /// Once per save: scrolls to the first slot that an ad unlocks, and points at it.
    void ADScrollGuide();
    /// One purchase at a time.
    Task<> Expand(InventoryBuyType type);
    /// Each bubble floats over one cell, until anything else is tapped.
    void ToggleUnlockPanel(const InventoryCellView& cell);
    void ToggleTips(const InventoryCellView& cell) { ToggleBubble(_tipsPanel, cell); }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void OnFinishedShow() override;
    void OnDisable() override;

    void ReloadScroll();
    void ShowExpandEffect(InventoryBuyType type);
    void ToggleBubble(const Ref<Node>& bubble, const InventoryCellView& cell);
    void CloseBubbles();

    ItemInventoryController* _inventory = nullptr;
    UserData* _userData = nullptr;
    Ref<ScrollView> _scroll;
    Ref<Label> _usage;
    Ref<Node> _unlockPanel;
    Ref<Node> _tipsPanel;
    Ref<Button> _unlockJewel;
    Ref<Button> _unlockAd;
    CellRow<InventoryCellView> _cells;
    std::vector<InventorySlot> _slots;
    /// The kind of cell whose first one gets the pointing hand.
    std::optional<InventorySlot::Kind> _guided;
    Ref<const InventoryCellView> _bubbleCell;
    bool _tryExpansionPending = false;
};

}  // namespace orvale
