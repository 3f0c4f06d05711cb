/*
 * Draws one inventory slot and turns taps on it into actions. SetData copies the slot and passes
 * its state to the node as named properties; the tap handlers later decide from that same copy, so
 * a tap acts on what the cell last drew. Taking an item out goes straight to the inventory
 * controller, while unlocking, expansion and tips go through the enclosing InventoryPopup, which
 * holds the bubbles and the purchase guard.
 */
#include "game/inventory/views/InventoryCellView.h"

#include "engine/base/Enum.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardToast.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/inventory/views/InventoryPopup.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/offers/VipNotice.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

ORVALE_COMPONENT(InventoryCellView)

using Kind = InventorySlot::Kind;

void InventoryCellView::Bind(Refs& refs) {
    refs("slot", _button);
    refs("info", _info);
    refs("icon", _icon);
    refs("price", _price);
    refs("expandEffect", _expandEffect);
}

void InventoryCellView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_button).Subscribe(this, [this] { OnClick(); });
    ReactiveAssistant::OnClickSoundAsObservable(_info).Subscribe(this, [this] { OnClickInfo(); });
}

// The lookup's result is dereferenced at once, so a cell has to sit below an InventoryPopup before
// it is tapped.
InventoryPopup& InventoryCellView::Popup() const { return *GetComponentInParent<InventoryPopup>(); }

void InventoryCellView::SetData(const InventorySlot& slot) {
    _slot = slot;
    _icon->SetSprite(slot.item ? AtlasConfig::GetItemIcon(slot.item->ItemType) : "");
    _price->SetText(_inventory->ExpansionGoldJewel());

    Node& node = *GetNode();
    node.SetName(slot.item ? EnumName(slot.item->ItemType) : EnumName(slot.kind));
    node.Set("kind", EnumName(slot.kind));
    node.Set("filled", slot.item != nullptr);
    // A negative StoredState is what makes an item locked; OnClick applies the same test.
    node.Set("locked", slot.item && slot.item->StoredState < 0);
    node.Set("forCoins", _inventory->IsNextSlotSoldForCoins());
    node.Set("adReady", _inventory->IsAdAvailable());
}

void InventoryCellView::ShowExpandEffect() {
    // Switched off first, so that an effect still on from an earlier expansion is activated
    // afresh.
    _expandEffect->SetActive(false);
    _expandEffect->SetActive(true);
}

void InventoryCellView::OnClick() {
    // A locked item returns before TipsAction fires. The popup closes its bubbles on that signal,
    // and ToggleBubble would then find the panel closed and open it again instead of toggling it.
    if (_slot.item && _slot.item->StoredState < 0) {
        Popup().ToggleUnlockPanel(*this);
        return;
    }
    _inventory->TipsAction.OnNext();
    if (_slot.item) {
        TakeOut();
    } else if (_slot.kind == Kind::ForSale || _slot.kind == Kind::ForAd) {
        Popup().Expand(_slot.kind == Kind::ForAd ? InventoryBuyType::Ad : InventoryBuyType::CoinAndJewel);
    } else if (_slot.kind == Kind::LockedVip) {
        BubbleupNoticeView::ToastOfTheBoard(VipPassNeededNotice(*_gates, *_user));
    }
}

void InventoryCellView::TakeOut() {
    // Read before Pop, because the effect still needs the type once the item has left the
    // inventory.
    const ItemType type = _slot.item->ItemType;
    if (_inventory->Pop(_slot.item)) {
        GetEffectController::PopInventory(type, _icon->GetNode()->Position());
        GameSoundController::PlaySfx(SFX::xu_faming_chuqu);
    }
}

void InventoryCellView::OnClickInfo() {
    if (_slot.item) {
        _inventory->TipsAction.OnNext();
        ItemInfoPopup::CheckAndShow(_slot.item->ItemType);
    } else if (_slot.kind == Kind::LockedVip) {
        _inventory->TipsAction.OnNext();
        UIViewController::ShowView(ViewDB::Subscribe);
    } else {
        // Empty slots and those on offer end here, without TipsAction, so that a second tap can
        // close the tips.
        Popup().ToggleTips(*this);
    }
}

}  // namespace orvale
