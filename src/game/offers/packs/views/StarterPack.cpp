// The starter pack: on sale for a few days once its quest is done, with its button in the city and its popup.
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/packs/OfferTime.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

namespace orvale {
namespace {

/// The two variants of the pack; the design data switches between them.
struct StarterPackVariant {
    std::string BagName, ViewName, BagPeriod, AppearQuest;
};

StarterPackVariant CurrentVariant() {
    if (Design::Get<Shop_BaseDesign>("StarterPack_AppearQuest").Var_4)
        return {"StarterPack_0", ViewDB::StarterPack, "StarterPack_Period", "StarterPack_AppearQuest"};
    return {"StarterPack_1", ViewDB::StarterPack1, "StarterPack1_Period", "StarterPack1_AppearQuest"};
}

/// The whole minutes, or under a minute the seconds.
std::string RemainText(int64_t seconds) {
    if (seconds / 60 >= 1) return AppUtils::GetTwoDuration_Min(static_cast<float>(seconds / 60));
    return AppUtils::GetDuration_Sec(static_cast<float>(seconds));
}

}  // namespace

/// The city's button of the starter pack. It shows and hides itself.
class StarterPackButton final : public LobbyFeatureButton, public IIconInfo {
public:
    void Construct(UserData& userData, QuestController& questManager) {
        const StarterPackVariant variant = CurrentVariant();
        BagName = variant.BagName;
        viewName = variant.ViewName;
        BagPeriod = variant.BagPeriod;
        const int questId = Design::Get<Shop_BaseDesign>(variant.AppearQuest).Var_3;

        _shopLocal = userData.Shop.get();
        GetComponent<Button>()->OnClick().Subscribe(this, [this] {
            GameSoundController::PlayClick();
            UIViewController::ShowView(viewName);
        });

        const int count = _shopLocal->GetPurchaseCount(BagName);
        const DateTime end = _shopLocal->GetEndTime(BagName);
        const bool onSale = end >= AppUtils::GetGameTime() && count == 0;
        SetObject(onSale);
        LayoutUpdate();
        if (onSale) return OpenStarterPack(end);
        if (count != 0 || end.IsSet()) return;
        if (userData.Quest->Completed.Contains(questId)) {
            CheckOpenStarterPack(false);
            return;
        }
        questManager.ObservableQuestClear(questId).WhereTrue().First().Subscribe(
            this, [this] { CheckOpenStarterPack(true); });
    }

    bool CantEnable() override {
        return _shopLocal->GetEndTime(BagName) < AppUtils::GetGameTime() || _shopLocal->GetPurchaseCount(BagName) >= 1;
    }
    void TrySetObject() override {}

    void SetObject(bool onOff) override {
        for (const auto& badge : _tag)
            if (badge) badge->SetActive(false);
        const auto hud = GetComponent<LobbyHUDButton>();
        if (onOff && hud && !hud->IsShowed()) return;
        SetActive(onOff);
        MessageBus::Publish(OnLobbyIconChanged{});
    }

    IconInfo Info() override {
        return {GetNode(), ActiveSelf(), false, (endTime - AppUtils::GetGameTime()).TotalDays()};
    }

    std::string BagName, viewName, BagPeriod;
    DateTime endTime;

private:
    void Bind(Refs& refs) override {
        refs("textTimer", Text_Timer);
        refs.Optional("tag", _tag);
    }

    Task<> CheckOpenStarterPack(bool openPopup) {
        co_await Delay(1);
        if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
        const DateTime end = AppUtils::GetGameTime().AddDays(Design::Get<Shop_BaseDesign>(BagPeriod).Var_3);
        _shopLocal->SetEndTime(BagName, end);
        const int count = _shopLocal->GetPurchaseCount(BagName);
        SetObject(count == 0);
        LayoutUpdate();
        if (count != 0) co_return;
        OpenStarterPack(end);
        if (!openPopup) co_return;
        if (DialogueController::IsProgress()) {
            co_await MessageBus::Receive<UIViewPop>().First(
                [](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == ViewDB::FullDialogue; });
        }
        // Offered once the player has stopped for a moment, not over what they are doing.
        co_await UIViewController::ShowAtRest(
            this,
            [this] {
                if (_shopLocal->GetPurchaseCount(BagName) != 0 || UIViewController::CheckView(viewName)) return;
                UIViewController::ShowView(viewName);
            },
            UIViewController::Sale(UIViewController::InTown));
    }

    void OpenStarterPack(DateTime end) {
        MessageBus::Receive<PurchasedMsg>()
            .DelayFrame(1)
            .First([this](const PurchasedMsg& bought) { return bought.ShopKey == BagName; })
            .Subscribe(this, [this] {
                SetActive(false);
                LayoutUpdate();
                MessageBus::Publish(OnLobbyIconChanged{});
                _timer.Clear();
            });
        endTime = end;
        StartCountdown();
    }

    void StartCountdown() {
        _timer.Clear();
        if (!WriteRemainTime()) return;
        // Each second reads the clock again, so a device that slept counts what passed meanwhile.
        TimeUtil::IntervalRemainTime().Subscribe(_timer, [this] {
            if (WriteRemainTime()) return;
            _timer.Clear();
            if (!SceneGame::Exist()) return;
            SetObject(false);
            LayoutUpdate();
        });
    }

    /// False once the end has passed, as the city's HUD sees it too when it brings its buttons back.
    bool WriteRemainTime() {
        const TimeSpan left = endTime - AppUtils::GetGameTime();
        const auto seconds = static_cast<int64_t>(left.TotalSeconds());
        Text_Timer->SetText(RemainText(std::max<int64_t>(seconds, 0)));
        if (!_tag.empty() && _tag.front()) _tag.front()->SetActive(left < TimeSpan::FromDays(1));
        return left >= TimeSpan();
    }

    Ref<Label> Text_Timer;
    std::vector<Ref<Node>> _tag;
    ShopLocal* _shopLocal = nullptr;
    Lifetime _timer{this};
};

ORVALE_COMPONENT(StarterPackButton)

/// The starter pack for sale, with the time it has left.
class StarterPackPopup final : public ShopItemPopupBase {
public:
    static inline Ref<StarterPackPopup> Instance;

    void Construct() {
        Instance = this;
        _targetKey = CurrentVariant().BagName;
    }

private:
    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("textRemainTime", Text_RemainTime);
    }

    void InitializeView() override {
        // Seen now, however it came (after its task, from its button in the town, at a start), it is not offered
        // again at a start that day.
        UserData::Instance->FirstViewTime.Set(CurrentVariant().ViewName, AppUtils::GetGameTime());
        _imageItems.clear();
        if (const Ref<Sprite> icon = _shopItem->FirstRewardIcon()) _imageItems.push_back(icon);
        timer.Clear();
        _endTime = UserData::Instance->Shop->GetEndTime(_targetKey);
        if (!WriteRemainTime()) return Expire();
        TimeUtil::IntervalRemainTime().Subscribe(timer, [this] {
            if (WriteRemainTime()) return;
            timer.Clear();
            Expire();
        });
    }

    bool WriteRemainTime() {
        const TimeSpan left = _endTime - AppUtils::GetGameTime();
        Text_RemainTime->SetText(RemainText(std::max<int64_t>(static_cast<int64_t>(left.TotalSeconds()), 0)));
        return left >= TimeSpan();
    }

    /// Once the sale is over the popup closes, and leaves the stack with it.
    void Expire() {
        if (SceneGame::Exist() && IsShown()) Hide(true);
    }

    Ref<Label> Text_RemainTime;
    DateTime _endTime;
    Lifetime timer{this};
};

ORVALE_COMPONENT(StarterPackPopup)

}  // namespace orvale
