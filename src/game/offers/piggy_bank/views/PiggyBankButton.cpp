/*
 * Shows a piggy bank's button as one of two icons, chosen by whether the saved amount is above
 * zero. A PiggyBankUpdate for its key, the node being enabled, a new key and a landing flight all
 * end in SetIcon. That method reads the saved amount afresh each time, so the button holds no
 * amount of its own that must be kept in step.
 */
#include "game/offers/piggy_bank/views/PiggyBankButton.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Refs.h"
#include "game/data/UserData.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/views/PiggyBankSliderView.h"

namespace orvale {

ORVALE_COMPONENT(PiggyBankButton)

void PiggyBankButton::Bind(Refs& refs) {
    ShopItemAdvancedButton::Bind(refs);
    refs.Optional("slider", _slider);
    refs("bannerIcon1", _bannerIcon1);
    refs("bannerIcon2", _bannerIcon2);
}

void PiggyBankButton::BaseConstruct() {
    // Redrawn when its own jar changes, and whenever it shows again with a jar to show.
    MessageBus::Receive<PiggyBankUpdate>()
        .Where(
            [this](const PiggyBankUpdate& update) { return !_targetKey.empty() && update.PiggyBankKey == _targetKey; })
        .AsUnit()
        .Subscribe(this, [this] { SetIcon(); });
    GetNode()->OnEnabled().Subscribe(this, [this] {
        if (!_targetKey.empty()) SetIcon();
    });
}

void PiggyBankButton::OpenShopItem(const std::string& targetKey) {
    ShopItemAdvancedButton::OpenShopItem(targetKey);
    if (_slider) _slider->SetKey(targetKey);
    SetIcon();
}

bool PiggyBankButton::IsPiggyBankMax() const {
    return PiggyBankController::Instance && PiggyBankController::Instance->IsPiggyBankMax(_targetKey);
}

void PiggyBankButton::SetIcon() {
    // With no user data, or no saved entry for the key, the amount counts as 0 and the first icon
    // shows. An amount of 1 already switches to the second.
    const auto jar = _userData ? _userData->PiggyBankData->GetData(_targetKey) : nullptr;
    const int amount = jar ? jar->CurrentAmount : 0;
    _bannerIcon1->SetActive(amount < 1);
    _bannerIcon2->SetActive(amount > 0);
}

void PiggyBankButton::SetFullAnimate(bool) { SetIcon(); }
void PiggyBankButton::TriggerFullAnimate() { SetIcon(); }
void PiggyBankButton::TriggerPutAnimate() { SetIcon(); }

}  // namespace orvale
