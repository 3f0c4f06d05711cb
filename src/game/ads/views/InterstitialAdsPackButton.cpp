#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopController.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

/// The city's button for the pack that ends interstitials, from the first of them until the player pays for anything.
class InterstitialAdsPackButton final : public LobbyFeatureButton {
public:
    void Construct(UserData& userData, IContentPossible& contentPossible, InterstitialAdsController& interstitials) {
        _contentPossible = &contentPossible;
        _interstitials = &interstitials;
        // The payer mark is set after the grant is announced.
        AnyOf(MessageBus::Receive<PurchasedMsg>().BatchFrame(), interstitials.IsCanShowPack(),
              contentPossible.ObsPossibleShopSale(), userData.SubscribeVIP->CacheVipStatus)
            .Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override {
        return !_contentPossible->PossibleShopSale() || !_interstitials->IsCanShowPack().Value() ||
               !_interstitials->SeesAds();
    }

private:
    /// The node first wakes when the offer first appears.
    void Awake() override {
        ShopController::Instance->SetAnalyticsInfo(*DataShop::Require(InterstitialAdsController::PackKey));
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            UIViewController::ShowView(ViewDB::InterstitialAdsPack);
        });
    }

    IContentPossible* _contentPossible = nullptr;
    InterstitialAdsController* _interstitials = nullptr;
};

ORVALE_COMPONENT(InterstitialAdsPackButton)

}  // namespace orvale
