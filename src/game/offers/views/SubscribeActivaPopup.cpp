/*
 * Shows the player's VIP level and its gift when the popup opens, then hands over to the VIP page
 * when either button is pressed. Both buttons run the same handler and differ only in the tab they
 * lead to.
 */
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipGiftController.h"
#include "game/offers/views/SubscribePopup.h"
#include "game/offers/views/VipWidgets.h"

namespace orvale {

/// Welcomes a new subscriber, and shows the level gift that waits on the VIP page beneath it.
class SubscribeActivaPopup final : public BasePopup {
public:
    void Construct(SubscribeVIPController& vip, VipGiftController& gifts) {
        _vip = &vip;
        _gifts = &gifts;
    }

private:
    void Bind(Refs& refs) override {
        refs("vipLv", _vipLv);
        refs("vipLvDes", _vipLvDes);
        refs("activaItems", _activaItems);
        refs("receive", _receive);
        refs("close", _close);
    }

    // Neither button claims the gift. The receive button leads to the privileges of the player's
    // level, where it can be claimed, and the close button to the passes.
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_receive).Subscribe(this, [this] { GiftOnclick(true); });
        ReactiveAssistant::OnClickSoundAsObservable(_close).Subscribe(this, [this] { GiftOnclick(false); });
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        // Read at each showing, so the popup follows a level that changed since the last one.
        const auto& level = Design::Get<VipLevelDesign>(_vip->VipLevel().Value());
        // As the VIP page beneath shows it, not a bare "0" on the shield just bought.
        _vipLv->SetText(VipLevelData::ShownLevel(level.Level));
        AppUtils::LocFormat(_vipLvDes, "Vp_SuccessfulPurchase", VipLevelData::ShownLevel(level.Level));
        SubscribeGiftItemInfo::FillRow(_activaItems, level.LevelGift, level.LevelGistCount);
        // The template is told of a waiting gift only if the level has one and it is unclaimed; an
        // empty LevelGift key counts as no gift.
        GetNode()->Set("giftWaits", !level.LevelGift.empty() && !_gifts->IsLevelGiftClaimed(level.Level));
    }

    void GiftOnclick(bool jumpPrivilege) {
        Hide(true);
        const Ref<SubscribePopup> page = SubscribePopup::Instance;
        // With no VIP page instance there is nothing to turn, so the popup just closes.
        if (!page) return;
        if (jumpPrivilege) page->SetPrivilege(_vip->VipLevel().Value());
        else page->SetSubscribe();
    }

    SubscribeVIPController* _vip = nullptr;
    VipGiftController* _gifts = nullptr;
    Ref<Label> _vipLv, _vipLvDes;
    std::vector<Ref<SubscribeGiftItemInfo>> _activaItems;
    Ref<Button> _receive, _close;
};

ORVALE_COMPONENT(SubscribeActivaPopup)

}  // namespace orvale
