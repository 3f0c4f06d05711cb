// A season's end: energy as thanks, and the points left over turned into coins, with the way back to the pass.
#include "game/lobby_event/calendar/LobbyEventEndPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/season/PassTypes.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/UIViewController.h"

#include <algorithm>
#include <cmath>

namespace orvale {
namespace {

// Runs the popup that closes a season: it adds energy, turns leftover event points into coins, and
// may lead on to a pass screen. Everything is granted in OnStartShow, the first time the popup
// opens; the number animation and the flying icons only display what has already been credited.
// The collect button hides the popup, and OnStartHide then decides about the follow-up screen. The
// _opened flag ties these together: it survives being covered by another popup, so coming back
// grants nothing twice, and a real close clears it. Subclasses override single steps and rely on
// the base having run first.
constexpr int ThanksEnergy = 50;
constexpr float PopStep = 0.25f;
constexpr float Grown = 1.2f;
constexpr int PassReminderHours = 36;

}  // namespace

// For example, a rate of 0.333 rounds to 0.33, so 250 points give 82.5, truncated to 82; with a
// cap of 80 the result is 80.
int LobbyEventExchangeCoins(float rate, int points, int maxCoins) {
    // Written as a negated comparison so that a NaN rate also yields no coins.
    if (!(rate > 0)) return 0;
    // Rounded to cents, halves to even, as the table's rates are meant.
    const double rounded = std::nearbyint(static_cast<double>(rate) * 100.0) / 100.0;
    // Truncating is why the rate is rounded first: 0.7 held as a float lies just below 0.7, and 10
    // points would otherwise give 6 coins, not 7.
    const double coins = std::trunc(rounded * static_cast<double>(points));
    // The cap is applied while the value is still a double, so a huge product cannot overflow the
    // conversion to int.
    const double capped = std::min(coins, static_cast<double>(maxCoins));
    return std::max(0, static_cast<int>(capped));
}

void LobbyEventEndPopup::Bind(Refs& refs) {
    refs("Img_Item", Img_Item);
    refs.Optional("Text_EventPoint", Text_EventPoint);
    refs.Optional("Text_Coin", Text_Coin);
    refs.Optional("Go_Exchange", Go_Exchange);
    refs("Rect_EventPoint", Rect_EventPoint);
    refs("Rect_Coin", Rect_Coin);
    refs("Rect_ExchangeArrow", Rect_ExchangeArrow);
    refs("Btn_Get", Btn_Get);
    refs("_lobbyEvent", _lobbyEvent);
}

// Needs the refs already bound, since it subscribes to the button and the labels. The two labels
// are optional, hence the null tests.
void LobbyEventEndPopup::Construct(UserData& userData, EnergyController& energyManager, FundController& fundManager,
                                   LobbyEventController& lobbyEventManager) {
    _userData = &userData;
    _energyManager = &energyManager;
    _fundManager = &fundManager;
    _lobbyEventManager = &lobbyEventManager;
    // Goes through the virtual method, so a subclass's own collect behaviour is what runs.
    Btn_Get->OnClick().Subscribe(this, [this] { OnGetButtonClicked(); });
    if (Text_EventPoint) {
        _eventCoinValue.Subscribe(this, [this](int value) { Text_EventPoint->SetText(std::to_string(value)); });
    }
    if (Text_Coin) _coinValue.Subscribe(this, [this](int value) { Text_Coin->SetText(std::to_string(value)); });
}

// An empty name means that OnStartShow records no first view time for the season.
std::string LobbyEventEndPopup::GetPopupName() const {
    if (_lobbyEvent == LobbyEvent::Halloween_0) return "HalloweenEnd";
    if (_lobbyEvent == LobbyEvent::Christmas_0) return "ChristmasEnd";
    return {};
}

// The controller still holding this view is what tells a temporary cover from a real close.
bool LobbyEventEndPopup::IsCovered() const {
    return UIViewController::Instance && UIViewController::Instance->Contains(GetComponent<UIView>());
}

void LobbyEventEndPopup::OnStartShow() {
    BasePopup::OnStartShow();
    // Shown again after another popup covered it: what it grants, it granted when it opened.
    _reshown = _opened;
    if (_reshown) return;
    _opened = true;
    // Runs before the rate is looked at, so the energy is given even when there is nothing to
    // exchange.
    _energyManager->AddEnergy(ThanksEnergy);
    if (const std::string name = GetPopupName(); !name.empty()) {
        _userData->FirstViewTime.Set(name, AppUtils::GetGameTime());
    }
    const std::string key = EnumName(_lobbyEvent);
    _lobbyEventDesign = Design::Find<LobbyEventDesign>(key);
    const float rate = _lobbyEventDesign ? _lobbyEventDesign->PointExchangeRate : 0;
    ReactiveInt& balance = _userData->LobbyEventLocal->GetEventPoint(key);
    coinValue = 0;
    if (rate > 0) {
        // The balance is also a pass's progress: the steps reached and not claimed are paid before it goes.
        if (_lobbyEventDesign->EventType == LobbyEventType::EventPass) _lobbyEventManager->AcceptAllRewards(key);
        // Read once, so that the amount converted and the amount used up are the same.
        const int points = balance.Value();
        coinValue = LobbyEventExchangeCoins(rate, points, _lobbyEventDesign->MaxPointExchange);
        if (coinValue > 0) _fundManager->AddGold(coinValue, CoinEarnedBy::ETC);
        // The full balance goes, even when the cap or the truncation limits the coins: 300 points
        // at 0.5 with a cap of 100 give 100 coins and still use all 300.
        _userData->LobbyEventLocal->UseEventPoint(key, points);
        _eventCoinValue = points;
        _coinValue = 0;
        for (const Ref<Node>& part : {Rect_EventPoint, Rect_Coin, Rect_ExchangeArrow}) part->SetActive(false);
        // Not awaited: the showing carries on while the animation plays, and the task itself
        // brings the button back.
        StartExchangeFXAsync();
    } else {
        Btn_Get->SetActive(true);
    }
    if (Go_Exchange) Go_Exchange->SetActive(rate > 0);
}

// Half a second of pause, three parts at two steps of 0.25 each, then 0.25 for the count: about
// 2.25 seconds before the button appears.
Task<> LobbyEventEndPopup::StartExchangeFXAsync() {
    Btn_Get->SetActive(false);
    isEffecting = true;
    co_await Delay(0.5);
    for (const Ref<Node>& part : {Rect_EventPoint, Rect_ExchangeArrow, Rect_Coin}) {
        Tweens::Kill(part);
        part->SetScale(Vec2{0, 0});
        part->SetActive(true);
        co_await Tweens::Scale(part, Grown, PopStep);
        co_await Tweens::Scale(part, 1.0f, PopStep);
    }
    // The points stay as they were: "300 > 150" reads as the exchange it is, where "0 > 150" looked like a wrong sum.
    Tween::Value(_numbers, 0, coinValue, PopStep, [this](int value) { _coinValue = value; });
    co_await Delay(PopStep);
    isEffecting = false;
    Btn_Get->SetActive(true);
}

// An unclaimed step is reason enough by itself. Otherwise the player must lack the VIP pass and
// the event must have ended less than 36 hours ago: an end at noon on the 1st counts until
// midnight closes the 2nd. In both cases a balance of zero means no.
bool LobbyEventEndPopup::GetNeedToShowLobbyEventPass() {
    const DateTime now = AppUtils::GetGameTime();
    if (!_lobbyEventDesign || !(now > _lobbyEventDesign->GetPointEndDate())) return false;
    if (_lobbyEventDesign->EventType != LobbyEventType::EventPass) return false;
    const std::string& key = _lobbyEventDesign->Key;
    int step = 0;
    const bool unclaimed = _lobbyEventManager->HaveUnreceivedRewardsWithoutVip(key, step);
    if (!unclaimed) {
        if (_userData->LobbyEventLocal->IsPassVip(key)) return false;
        const DateTime end = _lobbyEventManager->TryGetEventEndTime(key);
        if (!(now < end.AddHours(PassReminderHours))) return false;
    }
    return _userData->LobbyEventLocal->GetEventPoint(key).Value() > 0;
}

void LobbyEventEndPopup::OnStartHide() {
    // Leaves _opened set, so the next showing counts as a reshow.
    if (IsCovered()) return BasePopup::OnStartHide();
    _opened = false;
    // Decided before the base class hides the popup, but acted on only afterwards, so the pass
    // opens once this popup is already closing.
    const bool need = GetNeedToShowLobbyEventPass();
    BasePopup::OnStartHide();
    for (const Ref<Node>& part : {Rect_EventPoint, Rect_Coin, Rect_ExchangeArrow}) Tweens::Kill(part);
    isEffecting = false;
    if (need) {
        const std::string& key = _lobbyEventDesign->Key;
        UIViewController::ShowView("EventPass_" + key, {key, SeasonStepGuideViewType::AfterEvent});
    }
}

void LobbyEventEndPopup::OnGetButtonClicked() {
    if (isEffecting) return;
    GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
    GetEffectController::Get(CurrenciesData::GetEnergyIcon(ThanksEnergy), Img_Item->Position());
    // The coin label is the starting point of the flight, so without that optional label the coins
    // stay credited but do not fly.
    if (coinValue > 0 && Text_Coin) {
        GetEffectController::Get(CurrenciesData::GetCoinShopIcon(coinValue), Text_Coin->GetNode()->Position());
    }
    Hide(false);
}

/// Christmas hands over to the season pass, which it shares its screens with.
class ChristmasEndPopup final : public LobbyEventEndPopup {
    // Switches off the base class's own follow-up, because OnStartHide below picks a different
    // screen.
    bool GetNeedToShowLobbyEventPass() override { return false; }

    void OnStartHide() override {
        if (!IsShown() || IsCovered()) return LobbyEventEndPopup::OnStartHide();
        const auto* steps = SeasonPassStepController::Instance.Get();
        bool open = steps && steps->HaveUnreceivedRewards().has_value();
        // With nothing left to claim, the screen still opens for a player without VIP who has
        // earned at least 1 Exp.
        if (!open) {
            const SeasonPassLocal* pass = _userData->SeasonPass.get();
            open = pass && !pass->IsVip.Value() && pass->Exp.Value() >= 1;
        }
        LobbyEventEndPopup::OnStartHide();
        if (!open) return;
        if (const auto popup = UIViewController::GetView<SeasonStepPopup>("SeasonStep", true)) {
            popup->ShowWithGuide(SeasonStepGuideViewType::AfterEvent);
        }
    }
};

/// Halloween gives twice the energy and lets it fly without waiting for the coins.
class HalloweenEndPopup final : public LobbyEventEndPopup {
    void OnStartShow() override {
        LobbyEventEndPopup::OnStartShow();
        // The early return in the base class does not stop this override, so it needs its own test
        // to keep a reshow from adding energy again.
        if (_reshown) return;
        // Comes on top of the 50 from the base class, 100 in total.
        _energyManager->AddEnergy(ThanksEnergy);
        _userData->FirstViewTime.Set("HalloweenEnd", AppUtils::GetGameTime());
    }

    void OnGetButtonClicked() override {
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
        GetEffectController::Get(CurrenciesData::GetEnergyIcon(ThanksEnergy), Img_Item->Position());
        Hide(false);
    }
};

// These two add no behaviour; they are separate types so that each can be registered below under
// its own name.
class EasterEndPopup final : public LobbyEventEndPopup {};
class SpringEndPopup final : public LobbyEventEndPopup {};

ORVALE_COMPONENT(LobbyEventEndPopup)
ORVALE_COMPONENT(ChristmasEndPopup)
ORVALE_COMPONENT(HalloweenEndPopup)
ORVALE_COMPONENT(EasterEndPopup)
ORVALE_COMPONENT(SpringEndPopup)

}  // namespace orvale
