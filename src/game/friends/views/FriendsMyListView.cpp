#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"

// The friends popup's list, with the bar that turns presents taken into rewards.
namespace orvale {

class Friends_MyListView final : public Friends_BaseListView {
public:
    static inline Ref<Friends_MyListView> FriendsMyListView;

    void Construct(UserData& userData, FriendsController& friends, IIndicator& indicator, RewardController& rewards,
                   ShopController& shop) {
        Friends_BaseListView::Construct(userData, friends, indicator);
        FriendsMyListView = this;
        _rewardManager = &rewards;
        _shop = &shop;
        FriendsDataLocal& saved = *userData.FriendsData;
        saved.CurrentPresentIndex.Subscribe(this, [this](int) {
            SetMaxPresent();
            ShowGoal();
        });
        _beforePresentCount = Count();
        ShowCount(_beforePresentCount);
        Sliderbar()->SetValue(Ratio());
        // The bar follows a second later, and pays once it is full.
        saved.CurrentPresentCount.Subscribe(this, [this](int) { Follow().CancelWith(_following); });
    }

    Task<> SetViewAsync() override {
        co_await Friends_BaseListView::SetViewAsync();
        OnTryGetPresentClicked();
    }

    /// Pays the bar's reward when it is full; what is left over stays on the bar.
    bool OnTryGetPresentClicked() {
        FriendsDataLocal& saved = Saved();
        if (maxPresentCount <= 0 || Count() < maxPresentCount) return false;
        GameSoundController::PlayClick();
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
        saved.CurrentPresentCount = Count() - maxPresentCount;
        std::string keys;
        for (size_t i = 0; i < rewardList.size(); ++i) {
            const int amount = i < rewardCount.size() ? rewardCount[i] : 0;
            Pay(rewardList[i], amount);
            keys += (keys.empty() ? "" : ",") + rewardList[i];
        }
        if (!rewardList.empty()) Fly(rewardList.front());
        saved.CurrentPresentIndex = saved.CurrentPresentIndex.Value() + 1;
        ++saved.AppEventData.RewardReceiveCount;
        return true;
    }

    void AddPresent(int count, Vec2 fromPos) override {
        Friends_BaseListView::AddPresent(count, fromPos);
        // TODO(lobby_event): LobbyEventController::AddCurrentFriendEventPoint(count, fromPos) once the event is here.
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
    }

private:
    void Bind(Refs& refs) override {
        Friends_BaseListView::Bind(refs);
        refs("sliderGift", Slider_Gift);
        refs("textGiftCount", Text_GiftCount);
        refs("imgPresentFull", _imgPresentFull);
    }

    Ref<Slider> Sliderbar() const { return Slider_Gift; }
    int Count() const { return Saved().CurrentPresentCount.Value(); }
    float Ratio() const { return maxPresentCount > 0 ? static_cast<float>(Count()) / maxPresentCount : 0; }
    void ShowCount(int count) { Text_GiftCount->SetText(Format("{0} / {1}", count, maxPresentCount)); }
    void ShowGoal() {
        _imgPresentFull->Set("full", maxPresentCount > 0 && Count() >= maxPresentCount);
        ShowCount(Count());
    }

    void SetMaxPresent() {
        FriendsDataLocal& saved = Saved();
        const Game_BaseDesign* row =
            GameBaseData::GetData(Format("Friends_PresentRewardKeys{0}", saved.CurrentPresentIndex.Value() + 1));
        if (!row) {
            // Past the last reward the bar starts from the first again.
            if (!GameBaseData::GetData("Friends_PresentRewardKeys1")) return Log::Error("No friend gift reward data!");
            saved.CurrentPresentIndex = 0;
            return;
        }
        maxPresentCount = row->Var_1;
        if (!row->Var_2.empty()) {
            rewardList = row->Var_2;
            rewardCount = row->Var_3;
        }
    }

    Task<> Follow() {
        co_await Delay(1);
        ShowGoal();
        const int from = _beforePresentCount;
        _beforePresentCount = Count();
        ShowCount(from);
        co_await Tweens::Slide(Sliderbar(), std::min(1.f, Ratio()), 0.6f);
        ShowCount(_beforePresentCount);
        OnTryGetPresentClicked();
    }

    void Pay(const std::string& key, int amount) {
        if (key == "Coin") return FundController::Instance->AddGold(amount, CoinEarnedBy::ETC);
        if (key == "Diamond") return FundController::Instance->AddJewel(amount, JewelEarnedBy::Friend, {"Present"});
        if (key == "Energy") return EnergyController::Instance->AddEnergy(amount);
        if (DataShop::GetData(key) != nullptr) return _shop->PurchasedMsg_Force(key);
        const auto item = EnumFromName<ItemType>(key);
        if (!item) return Log::Error("The friends' present reward names no reward: " + key);
        for (int i = 0; i < amount; ++i) _rewardManager->GetReward(*item, false, false, EarnedBy::FriendPresent);
    }

    void Fly(const std::string& key) {
        const Vec2 from = _imgPresentFull->Position();
        if (key == "Coin" || key == "Diamond" || key == "Energy" || DataShop::GetData(key) != nullptr) {
            GetEffectController::Get("friends_present", from);
        } else if (const auto item = EnumFromName<ItemType>(key)) {
            GetEffectController::Get(*item, from, false);
        }
    }

    RewardController* _rewardManager = nullptr;
    ShopController* _shop = nullptr;
    Ref<Slider> Slider_Gift;
    Ref<Label> Text_GiftCount;
    Ref<Node> _imgPresentFull;
    int maxPresentCount = 0;
    std::vector<std::string> rewardList;
    std::vector<int> rewardCount;
    int _beforePresentCount = 0;
    Lifetime _following{this};
};

ORVALE_COMPONENT(Friends_MyListView)

}  // namespace orvale
