/*
 * Shows the season ticket's purchase popup and decides what follows a purchase. The step popup
 * holds a flag saying whether an event led here: showing reads it to pick one of two panels, a
 * click on the buy button copies it, and hiding clears it. What comes after the purchase therefore
 * goes by the copy. The buying itself is left to the base class.
 */
#include "game/season/season_pass/views/SeasonPassPurchasePopup.h"

#include "game/app/GameSoundController.h"
#include "game/economy/GetEffectController.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

ORVALE_COMPONENT(SeasonPassPurchasePopup)

void SeasonPassPurchasePopup::Construct(SeasonPassController& season, GetEffectController&) {
    Instance = this;
    _seasonPassManager = &season;
    _targetKey = TargetKey;
}

void SeasonPassPurchasePopup::Bind(Refs& refs) {
    ShopItemPopupBase::Bind(refs);
    _targetKey = TargetKey;
    refs("defaultPanel", _defaultPanel);
    refs("afterEventPanel", _afterEventPanel);
}

void SeasonPassPurchasePopup::OnStartShow() {
    ShopItemPopupBase::OnStartShow();
    const auto steps = SeasonStepPopup::Get();
    // Without a step popup this counts as false, so the default panel shows.
    const bool afterEvent = steps && steps->SeasonPassPurchaseAfterEvent;
    _afterEventPanel->SetActive(afterEvent);
    _defaultPanel->SetActive(!afterEvent);
}

void SeasonPassPurchasePopup::OnStartHide() {
    ShopItemPopupBase::OnStartHide();
    if (const auto steps = SeasonStepPopup::Get()) steps->SeasonPassPurchaseAfterEvent = false;
}

Task<> SeasonPassPurchasePopup::OnPurchaseButtonClicked(Ref<ShopItemView> card) {
    // Hiding on success clears the step popup's flag, so it is kept for what follows the purchase.
    const auto steps = SeasonStepPopup::Get();
    _purchaseAfterEvent = steps && steps->SeasonPassPurchaseAfterEvent;
    if (_seasonPassManager->IsEnableSeasonPass().Value()) {
        GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
        co_return co_await ShopItemPopupBase::OnPurchaseButtonClicked(card);
    }
    // After the season the ticket still opens the rewards earned, so it asks first.
    UIViewController::GetView<RequestPopup>(ViewDB::Request)
        ->DialogForget("UISeasonPassPurchase_EventEnd", "NameKey_GoldenTicket", "SeasonPassPopup_btn_activate",
                       "Text_Cancel", [this, card] {
                           // The purchase waits for this callback, while the coroutine ends as
                           // soon as the dialog has been asked for. That is why the card is
                           // captured by value and not by reference.
                           GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
                           ShopItemPopupBase::OnPurchaseButtonClicked(card);
                       });
}

void SeasonPassPurchasePopup::AfterPurchaseAction() {
    ShowBoughtEventPoints();
    if (const auto steps = SeasonStepPopup::Get()) {
        // Everything is hidden before the step popup is shown; the other way round, this call
        // would take that popup down as well.
        ViewManager().HideAll();
        // TestShowEffect gets here without a click, so it sees the copy from the last click, or
        // false if there was none.
        if (_purchaseAfterEvent) steps->ShowWithGuide(SeasonStepGuideViewType::AfterPurchase);
        else steps->ShowReloaded(true);
    }
    GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
}

}  // namespace orvale
