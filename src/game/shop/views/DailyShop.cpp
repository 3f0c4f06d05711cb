/*
 * Runs the city button that opens the ads storage and counts what can be claimed there. The shop's
 * gate decides whether the button may appear, and each change of it is announced to whoever lists
 * the lobby icons. The count is recomputed from the ad, gift and buff controllers on every event
 * that may change it, and also whenever the icon's info is asked for.
 */
#include "engine/core/MessageBus.h"
#include "game/ads/AdGiftController.h"
#include "game/ads/AdsController.h"
#include "game/data/UserData.h"
#include "game/economy/BuffChargingController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

namespace orvale {

/// The city's button for the ads storage, with the number of offers that can be taken now.
class DailyShop final : public LobbyFeatureButton, public IIconInfo {
public:
    void Construct(IContentPossible& gates, UserData& userData, AdGiftController& gifts,
                   BuffChargingController& buffs) {
        _gates = &gates;
        _userData = &userData;
        _gifts = &gifts;
        _buffs = &buffs;
        gates.ObsPossibleShopSale().Subscribe(this, [this] {
            // The tutorial's purchase is free for as long as its lesson is not finished.
            _userData->Shop->IsFirstBuyFlashSaleItem = GuideController::Instance->IsFinish(TutorialStep::ShopPurchase);
            TrySetObject();
            // Published last, so that a listener that asks for Info in response sees the button as
            // TrySetObject left it.
            MessageBus::Publish(OnLobbyIconChanged{});
        });
    }

    bool CantEnable() override { return !_gates->PossibleShopSale(); }
    // Not a plain read: for an active button PipCount also writes the number to the node. An
    // inactive one is not counted at all.
    IconInfo Info() override { return {GetNode(), ActiveSelf(), ActiveSelf() && PipCount() > 0}; }

private:
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            UIViewController::ShowView(ViewDB::AdsStorage);
        });
    }

    void OnEnable() override {
        const AdsController& ads = AdsController::Instance();
        // The handler drops the result, since PipCount has already drawn it. The subscription ends
        // when the button is disabled.
        AnyOf(ads.IsLoadedReward(), ads.AdsDataChanges(), _gifts->OnClaimed(), _userData->PhysicalTime,
              MessageBus::Receive<ShopStockChanged>(), MessageBus::Receive<UIViewPop>())
            .Subscribe(WhileEnabled(), [this] { PipCount(); });
    }

    /// While no ad is loaded the pip keeps its number, since the next is usually a moment away.
    int PipCount() {
        const AdsController& ads = AdsController::Instance();
        // Returns before the node is touched, so callers get 0 while the drawn number stays.
        if (!ads.IsLoadedReward().Value()) return 0;
        // A buff that is already running cannot be taken again, so only the idle ones count, one
        // each.
        const auto idleBuffs =
            std::ranges::count_if(EnumValues<BuffAds>(), [&](BuffAds buff) { return !_buffs->IsRunning(buff); });
        // With 2 daily and 1 mission use, 3 energy watches, 1 ad entry and 2 idle buffs, the pip
        // shows 9.
        const int count = _gifts->UsesLeft(AdsType::DailyAds) + _gifts->UsesLeft(AdsType::MissionAds) +
                          _gifts->Energy().watchesLeft + static_cast<int>(ads.AdsDataCount().size() + idleBuffs);
        GetNode()->Set("count", count);
        return count;
    }

    IContentPossible* _gates = nullptr;
    UserData* _userData = nullptr;
    AdGiftController* _gifts = nullptr;
    BuffChargingController* _buffs = nullptr;
};

ORVALE_COMPONENT(DailyShop)

}  // namespace orvale
