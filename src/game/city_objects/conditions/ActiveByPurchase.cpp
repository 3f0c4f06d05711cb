#include "engine/core/MessageBus.h"
#include "game/city_objects/conditions/ConditionalMapObj.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/PurchasedMsg.h"

namespace orvale {
namespace {

/// At once, and whenever the VIP level or the subscription changes.
Stream<> VipChanges() {
    SubscribeVIPController& vip = *SubscribeVIPController::Instance;
    return AnyOf(vip.VipStatus().Changes(), vip.VipLevel());
}

}  // namespace

/// Switches, for good, once `purchaseDatas` hold. With `isActivity` their keys are those of decorations.
class ActiveByPurchaseObj : public ConditionalMapObj {
protected:
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("purchaseDatas", _purchaseDatas);
        refs("isActivity", _isActivity);
    }

    void Watch() override {
        const auto switchIf = [this](bool holds) {
            if (holds) SetObject(_onOff);
        };
        switchIf(_isActivity ? OwnsAll() : AllHold(_purchaseDatas));
        Bought(&PurchasedMsg::ShopKey).Subscribe(this, [=, this] { switchIf(AllHold(_purchaseDatas)); });
        Bought(&PurchaseLobbyObjectMsg::ObjectKey).Subscribe(this, [=, this] { switchIf(OwnsAll()); });
    }

    bool OwnsAll() const { return std::ranges::all_of(_purchaseDatas, &ActiveByPurchaseData::ActivityCheckCondition); }

    Stream<> PurchasesAndQuests() const {
        return AnyOf(Bought(&PurchasedMsg::ShopKey), Bought(&PurchaseLobbyObjectMsg::ObjectKey),
                     ActiveByQuestData::Changes());
    }

    std::vector<ActiveByPurchaseData> _purchaseDatas;
    bool _isActivity = false;

private:
    /// Purchases of one of its keys, a frame later, when the records have been brought up to date.
    template <class Message>
    Stream<> Bought(std::string Message::* key) const {
        const auto isMine = [this, key](const Message& message) {
            return std::ranges::count(_purchaseDatas, message.*key, &ActiveByPurchaseData::shopKey) > 0;
        };
        return MessageBus::Receive<Message>().Where(isMine).AsUnit().DelayFrame(1);
    }
};

/// Needs its purchases and its `questDatas`; with `isActivity`, either will do.
class ActiveByPurchaseWithQuestObj final : public ActiveByPurchaseObj {
    void Bind(Refs& refs) override {
        ActiveByPurchaseObj::Bind(refs);
        refs("questDatas", _questDatas);
    }

    void Watch() override {
        PurchasesAndQuests().StartWith().Subscribe(this, [this] {
            const bool questsHold = AllHold(_questDatas);
            if (_isActivity ? OwnsAll() || questsHold : AllHold(_purchaseDatas) && questsHold) SetObject(_onOff);
            else if (_bothSide && !_isActivity) SetObject(!_onOff);
        });
    }

    std::vector<ActiveByQuestData> _questDatas;
};

/// For decorations (`isActivity`) only: `vipQuestDatas` switch it at once; the decorations or `questDatas` fade it.
class ActiveByPurchaseWithQuestWithVipObj final : public ActiveByPurchaseObj {
    void Bind(Refs& refs) override {
        ActiveByPurchaseObj::Bind(refs);
        refs("questDatas", _questDatas);
        refs("vipQuestDatas", _vipQuestDatas);
    }

    void Watch() override {
        if (_isActivity) AnyOf(PurchasesAndQuests(), VipChanges()).Subscribe(this, [this] { ActiveObjectCondition(); });
    }

    void ActiveObjectCondition() {
        if (AllHold(_vipQuestDatas)) return SetAtOnce(_onOff);
        const bool isEarned = (!_purchaseDatas.empty() && OwnsAll()) || (!_questDatas.empty() && AllHold(_questDatas));
        isEarned ? SetObject(_onOff) : SetAtOnce(false);
    }

    std::vector<ActiveByQuestData> _questDatas;
    std::vector<ActiveByQuestData> _vipQuestDatas;
};

/// Follows `questDatas`, but stays hidden below `vipLevel`. Its first state is the template's.
class ActiveBySubscribeVipLevelWithQuestObj final : public ConditionalMapObj {
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("questDatas", _questDatas);
        refs("vipLevel", _vipLevel);
    }

    void Awake() override { Watch(); }

    void Watch() override {
        AnyOf(ActiveByQuestData::Changes(), VipChanges()).Subscribe(this, [this] { OnRefreshState(); });
    }

    void OnRefreshState() {
        if (!AllHold(_questDatas)) {
            if (_bothSide) SetAtOnce(!_onOff);
        } else if (SubscribeVIPController::Instance->VipLevel().Value() >= _vipLevel) {
            SetObject(_onOff);
        } else {
            SetAtOnce(false);
        }
    }

    std::vector<ActiveByQuestData> _questDatas;
    int _vipLevel = 0;
};

ORVALE_COMPONENT(ActiveByPurchaseObj)
ORVALE_COMPONENT(ActiveByPurchaseWithQuestObj)
ORVALE_COMPONENT(ActiveByPurchaseWithQuestWithVipObj)
ORVALE_COMPONENT(ActiveBySubscribeVipLevelWithQuestObj)

}  // namespace orvale
