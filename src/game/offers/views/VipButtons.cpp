// The ways to the VIP page from the city and from the board, and the mark of the season's own VIP pass.
#include "engine/scene/ComponentType.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/data/UserData.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/season/SeasonPassLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

/// Comes with the shop. Its dot shows until it has been used once, and then while a level gift waits.
class SubscribeVIPButton final : public LobbyFeatureButton {
public:
    void Construct(IContentPossible& contentPossible, UserData& userData, SubscribeVIPController& vip) {
        _contentPossible = &contentPossible;
        _userData = &userData;
        _vip = &vip;
        contentPossible.ObsPossibleShopSale().Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override { return !_contentPossible->PossibleShopSale(); }

private:
    void Bind(Refs& refs) override { refs("dot", _redPoint); }

    void Awake() override {
        AnyOf(_userData->HasVipAppear, _vip->AvailableLevelRewardCount()).Subscribe(this, [this] { RefreshPoint(); });
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            UIViewController::ShowView(ViewDB::Subscribe);
            _userData->HasVipAppear = true;
        });
    }

    void RefreshPoint() {
        _redPoint->SetActive(!_userData->HasVipAppear.Value() || _vip->AvailableLevelRewardCount().Value() > 0);
    }

    IContentPossible* _contentPossible = nullptr;
    UserData* _userData = nullptr;
    SubscribeVIPController* _vip = nullptr;
    Ref<Node> _redPoint;
};

ORVALE_COMPONENT(SubscribeVIPButton)

/// Beside a producer of the main board that is recharging: how fast it would with VIP.
class BoardVIPButton final : public SelectionButton {
public:
    void Construct(IMergeBoardController& boards, SubscribeVIPController& vip) {
        _boards = &boards;
        _vip = &vip;
    }

private:
    void Bind(Refs& refs) override { refs("caption", _caption); }

    Stream<bool> Offered(IItemContent& item) override {
        if (_boards->Board()->BoardIdent() != MergeBoardIdent::Main) return Always(false);
        return ItemSpeedUpAssistant::ObservablePossibleSpeedUp(item.SpeedUp());
    }

    void Dirty(IItemContent&) override {
        const auto& level = Design::Get<VipLevelDesign>(_vip->VipLevel().Value());
        AppUtils::LocFormat(_caption, "Vip_Privilege_Detail3", level.RechargeTimeReduce + 100);
    }

    void OnClick(IItemContent&) override { UIViewController::ShowView(ViewDB::Subscribe); }

    IMergeBoardController* _boards = nullptr;
    SubscribeVIPController* _vip = nullptr;
};

ORVALE_COMPONENT(BoardVIPButton)

/// Is there only with the season's VIP pass or, without `activeWhenVip`, only without it.
class SeasonVipOnOff final : public Component {
public:
    void Construct(UserData& userData) {
        userData.SeasonPass->IsVip.Subscribe(this, [this](bool isVip) { SetActive(isVip == _activeWhenVip); });
    }

private:
    void Bind(Refs& refs) override { refs("activeWhenVip", _activeWhenVip); }

    bool _activeWhenVip = false;
};

ORVALE_COMPONENT(SeasonVipOnOff)

}  // namespace orvale
