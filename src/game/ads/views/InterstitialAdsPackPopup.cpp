/*
 * Shows what one shop pack gives and costs, and sells it. Awake needs the refs that Bind fills: it
 * puts the pack's reward icons under one node and ties the price label and the button to their
 * streams. A tap runs Purchase, which closes the popup only when the shop reports success.
 */
#include "engine/base/Design.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/economy/RewardData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDesign.h"
#include "game/ui/BasePopup.h"
#include "game/ui/widgets/RewardImage.h"

namespace orvale {

/// Offers the pack that ends the interstitials.
class InterstitialAdsPackPopup final : public BasePopup {
private:
    void Bind(Refs& refs) override {
        refs("rewards", _rewards);
        refs("rewardSlot", _rewardSlot);
        refs("purchase", _purchase);
        refs("price", _price);
    }

    void Awake() override {
        const auto& pack = Design::Get<Shop_InAppDesign>(InterstitialAdsController::PackKey);
        for (const RewardData& reward : RewardData::Parse(pack.ItemKey, pack.ItemCount)) {
            Instantiate<RewardImage>(_rewardSlot, _rewards)->SetIcon(reward);
        }
        // The price arrives as a stream, so the label is written on each text received and not
        // once here.
        BillingController::ObsLocalizedPrice(pack.InAppKey).Subscribe(this, [this](const std::string& price) {
            _price->SetText(price);
        });
        ReactiveAssistant::OnClickSoundAsObservable(_purchase).Subscribe(this, [this] { Purchase(); });
    }

    Task<> Purchase() {
        // Held by value in the coroutine, so the reference given to TryPurchase stays valid across
        // the wait.
        const ShopData pack = DataShop::Require(InterstitialAdsController::PackKey);
        if (co_await ShopController::Instance->TryPurchase(pack, "InterstitialAdsPackPopup")) Hide();
    }

    Ref<Node> _rewards;
    Prefab _rewardSlot;
    Ref<Button> _purchase;
    Ref<Label> _price;
};

ORVALE_COMPONENT(InterstitialAdsPackPopup)

}  // namespace orvale
