/*
 * Provides two places to drop a dragged item into storage: the inventory button and the free part
 * of the strip. Both leave the decision to ItemInventoryController and pass its answer back as the
 * result of Drop. The button also carries a guide hand, which messages on the bus show or hide,
 * and which goes away once an item is stored, the button is clicked or it is disabled. A click may
 * pass the guidance on to the store popup.
 */
#include "engine/core/MessageBus.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/board/BoardMessages.h"
#include "game/board/IItemContent.h"
#include "game/board_view/DropZone.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/data/UserData.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/views/GuideHandAnimation.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

/// Opens the inventory screen, and stores the item that is dropped on it.
class InventoryButton final : public DropZone {
public:
    void Construct(ItemInventoryController& inventory, IContentPossible& gates, UserData& userData) {
        _inventory = &inventory;
        _userData = &userData;
        gates.ObsPossibleInventory()
            .CombineLatest(inventory.EnableInventory(), std::logical_and<bool>())
            .Subscribe(this, [this](bool shown) { SetActive(shown); });
    }

    void In(ItemFacade& dragged) override {
        const auto item = dragged.ItemContent();
        // Tells before the drop whether the item would be taken. A facade without content gives no
        // invitation.
        GetNode()->Set("inviting", item && _inventory->CheakToPush(*item));
    }

    void Out(ItemFacade&) override { GetNode()->Set("inviting", false); }

    bool Drop(ItemFacade& dragged) override {
        // A refused item leaves the hand as it is, so the player is still guided.
        if (!_inventory->TryPushDropped(*dragged.ItemContent())) {
            return false;
        }
        _hand->SetActive(false);
        // Switched off first so that it starts over: after an earlier drop the effect may still be
        // active, and switching on an active node would change nothing.
        _storeEffect->SetActive(false);
        _storeEffect->SetActive(true);
        return true;
    }

private:
    void Bind(Refs& refs) override {
        refs("storeEffect", _storeEffect);
        refs("hand", _hand);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { OnClick(); });
        MessageBus::Receive<GuideHand>().Subscribe(this, [this](const GuideHand& hand) {
            // The message type is shared by hands in several places, so those meant for another
            // target are ignored.
            if (hand.TargetType == GuideHandType::MainPlate_InventroyButton) {
                // Hidden while the animation is set, so a hand that is already showing starts
                // afresh with the new one. A message with ShowValue false leaves it hidden.
                _hand->SetActive(false);
                _hand->SetAnimation(hand.AnimationType);
                _hand->SetActive(hand.ShowValue);
            }
        });
    }

    void OnDisable() override { _hand->SetActive(false); }

    void OnClick() {
        AnalyticsController::CountButton(MissiongameButtonCategory::Inventory);
        UIViewController::ShowView(ViewDB::Inventory);
        // The hand that led here leads on to the slot that is for sale.
        if (_hand->ActiveSelf() && !_inventory->PossiblePush() && _inventory->PossibleExpand() &&
            _userData->Shop->CheckBoardExpand()) {
            // Sent only if the hand was showing, nothing more can be stored and both the inventory
            // and the shop allow an expansion. With room left, the click just opens the inventory.
            MessageBus::Publish(GuideHand{true, GuideHandType::StorePopup_BuyExpandButton});
        }
        // Has to come last: the test above asks whether the hand is showing, and hiding it sooner
        // would keep the guidance from ever being passed on.
        _hand->SetActive(false);
    }

    ItemInventoryController* _inventory = nullptr;
    UserData* _userData = nullptr;
    Ref<Node> _storeEffect;
    Ref<GuideHandAnimation> _hand;
};

/// The free part of the strip of stored items.
class BoardInventoryButton final : public DropZone {
public:
    void Construct(ItemInventoryController& inventory) { _inventory = &inventory; }

    // Shows no effect and has no hand to hide, so the controller's answer is the whole result.
    bool Drop(ItemFacade& dragged) override { return _inventory->TryPushDropped(*dragged.ItemContent()); }

private:
    ItemInventoryController* _inventory = nullptr;
};

ORVALE_COMPONENT(InventoryButton)
ORVALE_COMPONENT(BoardInventoryButton)

}  // namespace orvale
