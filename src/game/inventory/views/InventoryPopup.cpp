/*
 * Runs the inventory screen: lays out the slots, fills the cells from them and sells expansions.
 * ReloadScroll is the one path that rebuilds _slots and the cells; the subscriptions, the guide
 * and a finished expansion all go through it. The two bubbles share _bubbleCell, the cell last
 * tapped for one of them, and the unlock buttons act on that cell's item. _guided outlives a
 * reload, so the hand stays on its kind of slot until an expansion succeeds or the screen is
 * disabled.
 */
#include "game/inventory/views/InventoryPopup.h"

#include "engine/base/Format.h"
#include "engine/core/Math.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <utility>

namespace orvale {

ORVALE_COMPONENT(InventoryPopup)

namespace {

using Kind = InventorySlot::Kind;

constexpr float ScrollSeconds = 0.3f;

}  // namespace

void InventoryPopup::Construct(ItemInventoryController& inventory, UserData& userData) {
    _inventory = &inventory;
    _userData = &userData;
}

void InventoryPopup::Bind(Refs& refs) {
    refs("scroll", _scroll);
    refs("usage", _usage);
    refs("unlockPanel", _unlockPanel);
    refs("tipsPanel", _tipsPanel);
    refs("unlockJewel", _unlockJewel);
    refs("unlockAd", _unlockAd);
    _cells.Bind(refs, "slots", "cellPrefab");
}

void InventoryPopup::Awake() {
    // Several changes in one frame end in a single reload. Changes while the popup is hidden are
    // dropped, and OnStartShow makes up for them.
    AnyOf(_inventory->TotalAmount(), _inventory->Inventory().ObserveAny(),
          MessageBus::Receive<ItemInventoryInfoChanged>(), AdsController::Instance().IsLoadedReward())
        .BatchFrame()
        .Where([this] { return IsShown(); })
        .Subscribe(this, [this] { ReloadScroll(); });
    // A bubble is placed once, when it opens; after a scroll or a change of contents it would hang
    // over the wrong spot, so it is closed.
    AnyOf(_inventory->TipsAction, _inventory->InventoryScrollAction, _scroll->OnScrolled(),
          MessageBus::Receive<ItemInventoryInfoChanged>())
        .Subscribe(this, [this] { CloseBubbles(); });
    MessageBus::Receive<GuideHand>().Subscribe(this, [this](const GuideHand& hand) {
        if (hand.TargetType == GuideHandType::StorePopup_BuyExpandButton && hand.ShowValue) {
            _guided = Kind::ForSale;
            ReloadScroll();
        }
    });
    ReactiveAssistant::OnClickSoundAsObservable(_unlockJewel).Subscribe(this, [this] {
        // The item is read from the cell at the press, not when the panel opened.
        _inventory->UnlockForJewel(_bubbleCell->Slot().item);
    });
    ReactiveAssistant::OnClickSoundAsObservable(_unlockAd).Subscribe(
        this, [this] { _inventory->UnlockForAd(_bubbleCell->Slot().item); });
}

void InventoryPopup::OnStartShow() {
    BasePopup::OnStartShow();
    ReloadScroll();
}

void InventoryPopup::OnFinishedShow() {
    // The order of the tests matters: the flag is set only when the inventory is empty, so opening
    // a filled inventory first does not use up the guide.
    if (_inventory->Inventory().empty() && !std::exchange(_userData->IsInventoryFirst, true)) {
        UIViewController::ShowView(ViewDB::GuideDialogInventoryEmpty);
    }
}

void InventoryPopup::OnDisable() {
    _guided.reset();
    CloseBubbles();
}

void InventoryPopup::ReloadScroll() {
    _unlockAd->GetNode()->Set("greyed", !_inventory->IsAdAvailable());
    _slots = LayOutInventory(*_inventory);
    // Searched after _slots is replaced, since the iterator must belong to the new vector. The end
    // iterator covers both no guided kind and no slot of that kind: no index equals it, so no hand
    // appears.
    const auto guided = _guided ? std::ranges::find(_slots, *_guided, &InventorySlot::kind) : _slots.end();
    _cells.Show(_slots.size(), [&](InventoryCellView& cell, int index) {
        cell.SetData(_slots[index]);
        cell.SetGuideHand(_slots.begin() + index == guided);
    });
    if (guided != _slots.end()) {
        _scroll->SetNormalizedPosition(1);
    }
    // Slots locked for VIP do not count as capacity: 7 items, a normal amount of 12 and 2 locked
    // VIP slots read "7/10".
    _usage->SetText(Format("{0}/{1}", _inventory->Inventory().Count(),
                           _inventory->NormalAmount() - _inventory->GetLockInventoryVipNum()));
}

void InventoryPopup::ADScrollGuide() {
    _userData->HasFirstInventoryAdGuide = true;
    _guided = Kind::ForAd;
    ReloadScroll();
}

Task<> InventoryPopup::Expand(InventoryBuyType type) {
    // Tests and sets the flag in one step, so a second tap during the wait returns here.
    if (std::exchange(_tryExpansionPending, true)) {
        co_return;
    }
    // Created after the early return, so that a refused call cannot clear the flag of the purchase
    // still running. It also clears the flag when the expansion fails.
    const Finally done([this] { _tryExpansionPending = false; });
    if (co_await _inventory->TryExpansion(type)) {
        GameSoundController::PlaySfx(SFX::xu_faming_kuozhang);
        _guided.reset();
        ShowExpandEffect(type);
    }
}

void InventoryPopup::ShowExpandEffect(InventoryBuyType type) {
    // The row has to hold the new slot before it can be indexed below.
    ReloadScroll();
    // Turns a count into the index of the newest slot: a count of 8 gives cell 7. An ad slot is
    // the last of the whole normal amount, a bought one the last of the normal inventory number.
    const int added =
        (type == InventoryBuyType::Ad ? _inventory->NormalAmount() : _inventory->GetNormalInventoryNum()) - 1;
    _scroll->ScrollToNode(_cells[added], ScrollSeconds, 0.5f);
    _cells[added]->ShowExpandEffect();
}

void InventoryPopup::ToggleUnlockPanel(const InventoryCellView& cell) { ToggleBubble(_unlockPanel, cell); }

void InventoryPopup::ToggleBubble(const Ref<Node>& bubble, const InventoryCellView& cell) {
    // Read before CloseBubbles hides both bubbles. A second tap on the same cell thus closes its
    // bubble, while a tap on another cell moves it there.
    const bool wasOpen = bubble->ActiveSelf() && _bubbleCell == &cell;
    CloseBubbles();
    _bubbleCell = &cell;
    const Rect cellRect = cell.GetNode()->WorldRect();
    bubble->SetPosition({cellRect.Center().x, cellRect.max.y});
    // The bubble's body slides sideways to stay on the panel; its tail stays on the cell.
    bubble->Set("offCentre", cellRect.Center().x - _scroll->GetNode()->Position().x);
    bubble->SetActive(!wasOpen);
}

void InventoryPopup::CloseBubbles() {
    _unlockPanel->SetActive(false);
    _tipsPanel->SetActive(false);
}

}  // namespace orvale
