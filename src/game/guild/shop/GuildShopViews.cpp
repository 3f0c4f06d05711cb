/*
 * Draws the guild shop in three places: a pack card, the popup that fills such cards, and the town
 * button that opens the popup. The popup takes its packs and the button its visibility from
 * GuildShop, and both count down to the same GetGuildShopEndDate. Each keeps one countdown in its
 * own lifetime, cleared before a new one starts, and skips ticks while it is hidden. As the time
 * runs out the popup closes itself, and the button checks again whether it may stay. Changes of
 * the button are announced as OnLobbyIconChanged.
 */
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildIdController.h"
#include "game/offers/packs/views/MultiplePacks.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/DataShop.h"
#include "game/shop/GuildShop.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/ShopDesign.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

#include <algorithm>

// The guild shop: packs for real money on the guild's open days, each with a gift for the buyer's guild mates.
namespace orvale {
namespace {

// The lowest level at which the button shows, this level included. The popup does not test it.
constexpr int GuildShopLevel = 6;

/// What is left, as the shop's buttons write it: seconds in the last minute, else minutes and hours.
std::string RemainingText(TimeSpan left) {
    const int minutes = static_cast<int>(left.TotalMinutes());
    // The cast drops the fraction and one is added, so 42.3 seconds read as 43 and the last moment
    // reads as 1, not 0. With 75 seconds left minutes is 1 and this value goes unused.
    const int seconds = static_cast<int>(left.TotalSeconds()) + 1;
    return minutes < 1 ? AppUtils::GetDuration_Sec(static_cast<float>(seconds))
                       : AppUtils::GetTwoDuration_Min(static_cast<float>(minutes));
}

// An end that has passed gives an empty span, so callers can compare with zero and need not expect
// a negative time.
TimeSpan LeftUntil(DateTime end) {
    const DateTime now = AppUtils::GetGameTime();
    return end > now ? end - now : TimeSpan{};
}

}  // namespace

// ---- A pack card

class GuildShopItemView final : public MultipleShopPackItemView {
public:
    void SetView(std::shared_ptr<MultipleImageData> uiMultipleImage, const std::string& targetKey,
                 Action onPurchaseAction) override {
        SetGuildItemView(DataShop::GetData(targetKey));
        MultipleShopPackItemView::SetView(std::move(uiMultipleImage), targetKey, std::move(onPurchaseAction));
    }

    // Without a shop row the guild parts of the card stay as they were; SetView still goes on to
    // the base view.
    void SetGuildItemView(const ShopData& data) {
        if (!data) return;
        if (_goItems) _goItems->SetActive(data->ItemCount.size() > 2);
        // Only the last character of the key counts: a key ending in 2 gives 2 and lights
        // _goTitles[1]. An empty key gives 0, which lights no title.
        const int number = data->Key.empty() ? 0 : data->Key.back() - '0';
        for (size_t i = 0; i < _goTitles.size(); ++i) _goTitles[i]->SetActive(number == static_cast<int>(i) + 1);
        // The row may be missing or have empty lists. Both lists must hold something before
        // front() is called on them, and only the first item of the gift is shown.
        const Shop_GuildDesign* gift = data->GuildReward.Find();
        const bool hasGift = gift && !gift->ItemKey.empty() && !gift->ItemCount.empty();
        _uiItemInfoView_Guild->SetActive(hasGift);
        if (hasGift) _uiItemInfoView_Guild->SetView(gift->ItemKey.front(), gift->ItemCount.front());
    }

private:
    void Bind(Refs& refs) override {
        MultipleShopPackItemView::Bind(refs);
        refs("uiItemInfoView_Guild", _uiItemInfoView_Guild);
        refs.Optional("goItems", _goItems);
        refs("goTitles", _goTitles);
    }

    Ref<MultipleItemInfoView> _uiItemInfoView_Guild;
    Ref<Node> _goItems;
    std::vector<Ref<Node>> _goTitles;
};

ORVALE_COMPONENT(GuildShopItemView)

// ---- The popup

class GuildShopPopup final : public BasePopup {
public:
    static inline Ref<GuildShopPopup> Instance;

    void Construct(UserData& userData) {
        _userData = &userData;
        // One image store is shared by all the cards of the popup, and GetImages reads the sprites
        // back from it.
        _uiMultipleImageData = std::make_shared<MultipleImageData>();
        Instance = this;
    }

    /// Only a guild member may shop here.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        if (GuildIdController::Instance().Id.empty()) return;
        // The time and the cards are written before the base shows the popup, so it does not come
        // up with the texts of the last visit.
        StartTimer(GuildShop::GetGuildShopEndDate());
        SetItems();
        BasePopup::Show(instantAction, args);
    }

    std::vector<Ref<Sprite>> GetImages() const { return _uiMultipleImageData->GetImages(); }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("TimerText", TimerText);
        refs("uiItemShops", _uiItemShops);
    }

    void SetItems() {
        std::vector<ShopData> offer = GuildShop::GetGuildShopItems();
        // With any VIPType but None the packs run from the highest Index down, so 1, 2, 3 become
        // 3, 2, 1. The stable sort keeps packs of equal Index in the shop's own order.
        if (_userData->PurchaseData->VIPTotalAmount != VIPType::None)
            std::ranges::stable_sort(offer, [](const ShopData& a, const ShopData& b) { return a->Index > b->Index; });
        for (size_t k = 0; k < _uiItemShops.size(); ++k) {
            const auto& card = _uiItemShops[k];
            // Cards beyond the offer are hidden: with three packs and four cards the fourth goes.
            // Packs beyond the last card are not shown.
            card->SetActive(k < offer.size());
            if (k >= offer.size()) continue;
            card->SetView(_uiMultipleImageData, offer[k]->Key, {});
            card->SetViewName(ViewDB::GuildShop);
        }
    }

    void StartTimer(DateTime endTime) {
        // Ends the countdown of an earlier opening; otherwise both would go on writing to the same
        // label.
        timer.Clear();
        Write(endTime);
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveInHierarchy(); }).Subscribe(timer, [this, endTime] {
            Write(endTime);
        });
    }

    void Write(DateTime endTime) {
        const TimeSpan left = LeftUntil(endTime);
        TimerText->SetText(RemainingText(left));
        // Below one second the shop counts as over. The IsShown test matters because StartTimer
        // also writes before the popup is up.
        if (left.TotalSeconds() < 1 && IsShown()) Hide();
    }

    Ref<Label> TimerText;
    std::vector<Ref<GuildShopItemView>> _uiItemShops;
    UserData* _userData = nullptr;
    std::shared_ptr<MultipleImageData> _uiMultipleImageData;
    Lifetime timer{this};
};

ORVALE_COMPONENT(GuildShopPopup)

// ---- The button in the town

class GuildShopButton final : public LobbyFeatureButton, public IIconInfo {
public:
    void Construct(UserData& userData) {
        _userData = &userData;
        GetComponent<Button>()->OnClick().Subscribe(this, [] {
            GameSoundController::PlayClick();
            UIViewController::ShowView(ViewDB::GuildShop);
        });
        // The first state is set here directly; later ones follow a new day or a change of guild
        // through TrySetObject.
        SetObject(!CantEnable());
        TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
        GuildIdController::Instance().ReactiveId.Subscribe(this, [this](const std::string&) { TrySetObject(); });
    }

    // An end equal to the present moment already counts as over.
    bool CantEnable() override {
        return !GuildShop::CanBuyGuildShopItems() || GuildShop::GetGuildShopEndDate() <= AppUtils::GetGameTime();
    }

    void SetObject(bool onOff) override {
        // The marks start dark at each change; Write lights the first again if the last day has
        // begun.
        for (const auto& mark : tag) mark->SetActive(false);
        const auto hud = GetComponent<LobbyHUDButton>();
        // While the lobby HUD is away, a request to switch on leaves the button as it is and
        // announces nothing. Switching off goes through at any time.
        if (onOff && hud && !hud->IsShowed()) return;
        const bool member = _userData->Level.Value() >= GuildShopLevel && GuildIdController::Instance().IsGuildJoined;
        SetActive(member && onOff);
        // Text_Timer is optional, and this is the only way into StartTimer, so Write can use the
        // label without a test of its own.
        if (member && onOff && Text_Timer) {
            Obj_Timer->SetActive(true);
            StartTimer(GuildShop::GetGuildShopEndDate());
        }
        // Sent after SetActive, so that a listener calling Info reads the new state.
        MessageBus::Publish(OnLobbyIconChanged{});
    }

    IconInfo Info() override {
        return {GetNode(), ActiveSelf(), false, LeftUntil(GuildShop::GetGuildShopEndDate()).TotalDays()};
    }

private:
    void Bind(Refs& refs) override {
        refs("Obj_Timer", Obj_Timer);
        refs.Optional("Text_Timer", Text_Timer);
        refs("tag", tag);
    }

    void StartTimer(DateTime endTime) {
        _timer.Clear();
        // An end already reached hides the button and starts no countdown.
        if (LeftUntil(endTime).TotalSeconds() <= 0) {
            SetActive(false);
            MessageBus::Publish(OnLobbyIconChanged{});
            return;
        }
        Write(endTime);
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveInHierarchy(); }).Subscribe(_timer, [this, endTime] {
            Write(endTime);
        });
    }

    void Write(DateTime endTime) {
        const TimeSpan left = LeftUntil(endTime);
        // The first mark shows during the last 24 hours: with 30 hours left TotalDays is 1.25 and
        // it stays dark, with 23 hours it lights.
        if (!tag.empty()) tag.front()->SetActive(left.TotalDays() < 1);
        Text_Timer->SetText(RemainingText(left));
        if (static_cast<int>(left.TotalSeconds()) + 1 <= 1) TrySetObject();
    }

    Ref<Node> Obj_Timer;
    Ref<Label> Text_Timer;
    std::vector<Ref<Node>> tag;
    Lifetime _timer{this};
    UserData* _userData = nullptr;
};

ORVALE_COMPONENT(GuildShopButton)

}  // namespace orvale
