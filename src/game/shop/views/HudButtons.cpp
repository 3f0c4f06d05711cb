// The buttons of the HUDs that lead to the shop and to the energy popup.
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/economy/ShownBoard.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/shop/GuildShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopPopup.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

/// The story points at the level bar and lets the HUD be touched, but only for that.
bool IsStoryWaiting() { return DialogueController::IsProgress() && FullDialogueView::CheckCurrentDialogue(300, 2); }

void CountClick(LobbyHUDButtonCategory inCity, MissiongameButtonCategory onBoard) {
    if (ShownBoard() == MergeBoardIdent::None) AnalyticsController::CountButton(inCity);
    else AnalyticsController::CountButton(onBoard);
}

/// The main board and the farm share the city's shop.
ShopFrom GetShopFrom() {
    const ShopFrom from = ShopFromBoard(ShownBoard());
    return from == ShopFrom::MissionGame || from == ShopFrom::MissionGameFarm ? ShopFrom::Lobby : from;
}

std::vector<std::string> RotatingTabs(ShopFrom from) {
    switch (from) {
        case ShopFrom::Lobby: return {DataShop::LimitedTimeSpecial, DataShop::LimitedTime};
        case ShopFrom::MissionGameFlower: return {"FlowerLimitedTime"};
        case ShopFrom::MissionGameCityMan: return {"CityManLimitedTime"};
        case ShopFrom::MissionGameSeason: return {"Winter21LimitedTime"};
        case ShopFrom::MissionGameFortress: return {"FortressLimitedTime"};
        default: return {};
    }
}

}  // namespace

/// Opens the shop at `tabType`. The main button, which has a `redDot`, shows when something new waits there.
class ShopButton final : public Component {
public:
    void Construct(IContentPossible& gates, UserData& userData, ShopController& shop) {
        _gates = &gates;
        _shopLocal = userData.Shop.get();
        _shop = &shop;
    }

private:
    void Bind(Refs& refs) override {
        refs("tabType", _tabType);
        refs.Optional("redDot", _redDot);
        refs.Optional("lock", _lock);
        refs.Optional("plus", _plus);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { OnClick(); });
    }

    void OnEnable() override {
        if (!_redDot) {
            _gates->ObsPossibleShopSale().Subscribe(WhileEnabled(), [this] { ShowLock(); });
            return;
        }
        const auto shopClosed = MessageBus::Receive<UIViewPop>().Where(
            [](const UIViewPop& pop) { return pop.View->ViewName() == ViewDB::Shop; });
        AnyOf(_gates->ObsPossibleShopSale(), shopClosed).Subscribe(WhileEnabled(), [this] { CheckRedDot(); });
    }

    /// Until the shop opens a bar offers no "+" to buy more; the shop's button shows its lock, which a tap explains.
    bool ShowLock() {
        const bool isOpen = _gates->PossibleShopSale();
        if (_lock) _lock->SetActive(!isOpen);
        if (_plus) _plus->SetActive(isOpen);
        return isOpen;
    }

    void CheckRedDot() {
        _checkTimer.Clear();
        _redDot->SetActive(false);
        if (!ShowLock()) return;

        const DateTime next = _shopLocal->RedDotTime = GetLatestUpdateTime(), now = AppUtils::GetGameTime();
        const bool hasNews =
            next == DateTime::MaxValue() || next < now || _shop->GetPurchasableCount("DailyDeals_0") > 0;
        _redDot->SetActive(hasNews);
        if (hasNews) return;
        // By the calendar, which goes on while the game is in the background.
        TimeUtil::IntervalRemainTime()
            .Where([next] { return next < AppUtils::GetGameTime(); })
            .Subscribe(_checkTimer, [this] { CheckRedDot(); });
    }

    /// When the shop next changes; the maximum date when that is not known.
    DateTime GetLatestUpdateTime() const {
        DateTime earliest = DateTime::MaxValue();
        const auto consider = [&](DateTime time) {
            if (time.IsSet()) earliest = std::min(earliest, time);
        };
        for (const std::string& tab : RotatingTabs(GetShopFrom())) {
            const auto rotation = _shopLocal->RepeatItems.GetOr(tab);
            const ShopData product = rotation && rotation->Item ? DataShop::GetData(rotation->Item->ShopKey) : nullptr;
            if (product && _shop->IsPurchasable(*product)) consider(rotation->CoolTime);
        }
        if (const auto slots = _shopLocal->Board.GetOr(ShownBoard())) consider(slots->End);
        if (const auto deals = _shopLocal->ShopItems.GetOr(DataShop::DailyDeals)) consider(deals->End);
        return earliest;
    }

    /// Where the answer to a tap keeps clear of: the button, and on a board the order row under the HUD too, whose
    /// customers the player is reading.
    Rect AnsweredBeside() const {
        Rect beside = GetNode()->WorldRect();
        if (ShownBoard() == MergeBoardIdent::None || !Canvas::Root()) return beside;
        if (const Ref<Node> orders = Canvas::Root()->FindDeep("taskRow"); orders && orders->ActiveInHierarchy()) {
            const Rect row = orders->WorldRect();
            beside = {{std::min(beside.min.x, row.min.x), std::min(beside.min.y, row.min.y)},
                      {std::max(beside.max.x, row.max.x), std::max(beside.max.y, row.max.y)}};
        }
        return beside;
    }

    void OnClick() {
        if (!_gates->PossibleShopSale()) {
            // In the town, off the HUD's buttons as well.
            if (ShownBoard() == MergeBoardIdent::None)
                return BubbleupNoticeView::ToastBeside(GetNode(), ShopController::ClosedText());
            // It names an order by its place in the row: wherever the board sends it, it leaves the customers in
            // sight.
            std::vector<Rect> customers;
            if (const Ref<Node> orders = Canvas::Root() ? Canvas::Root()->FindDeep("taskRow") : Ref<Node>();
                orders && orders->ActiveInHierarchy())
                customers.push_back(BubbleupNoticeView::OrdersDrawn(*orders));
            return BubbleupNoticeView::ToastBeside(AnsweredBeside(), ShopController::ClosedText(),
                                                   std::move(customers));
        }
        if (IsStoryWaiting()) return;
        // Over the guild's screens the shop is the guild's own, while it has something to sell.
        if (UIViewController::CheckViewGuild() && GuildShop::CanBuyGuildShopItems()) {
            UIViewController::ShowView(ViewDB::GuildShop);
            return;
        }
        if (_tabType == DataShop::Diamonds) CountClick(LobbyHUDButtonCategory::Jewel, MissiongameButtonCategory::Jewel);
        if (ShopPopup::ScrollIfOpen(_tabType)) return;
        UIViewController::Instance->HideAll();
        if (_redDot) AnalyticsController::CountButton(MissiongameButtonCategory::Shop);
        UIViewController::ShowView(ViewDB::Shop, {_tabType, GetShopFrom()});
    }

    IContentPossible* _gates = nullptr;
    ShopLocal* _shopLocal = nullptr;
    ShopController* _shop = nullptr;
    std::string _tabType;
    Ref<Node> _redDot, _lock, _plus;
    Lifetime _checkTimer{this};
};

/// The energy bar: opens the energy popup, or scrolls the open shop to its energy.
class BuyEnergyButton final : public Component {
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            if (IsStoryWaiting() || ShopPopup::ScrollIfOpen(DataShop::Energy) ||
                UIViewController::CheckView(ViewDB::BuyEnergy))
                return;
            CountClick(LobbyHUDButtonCategory::Energy, MissiongameButtonCategory::Energy);
            UIViewController::Instance->HideAll();
            UIViewController::ShowView(ViewDB::BuyEnergy);
        });
    }
};

ORVALE_COMPONENT(ShopButton)
ORVALE_COMPONENT(BuyEnergyButton)

}  // namespace orvale
