/*
 * Shows whether energy recharges faster and passes that state on to the EnergyController. One view
 * combines the shop's booster with the buffs into a single end time and counts down to it each
 * second; the other switches an effect for the flower booster. Both decide afresh when their
 * sources change and again when the time they waited for has passed. Each holds its timer in a
 * Lifetime that is cleared before a new timer starts, so old and new never run side by side.
 */
#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/LocText.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

/// How much longer energy recharges faster, by the shop's booster or by all four charging buffs.
/// It also tells the controller the minutes a point, so the HUD must carry one.
class EnergyBoosterView final : public Component {
public:
    void Construct(EnergyController& energy, UserData& user) {
        _energy = &energy;
        _user = &user;
        AnyOf(user.EnergyBoosterEndTime, user.PhysicalTime).Subscribe(this, [this] { Evaluate(); });
        // The VIP label is an optional reference, so a view without it stops here; anything that
        // every view needs must come before this line.
        if (!_textVip) return;
        user.SubscribeVIP->CacheVipStatus.Subscribe(this, [this](SubscribeStatus status) {
            _textVip->SetColor(Color::Rgb(status == SubscribeStatus::True ? 0xd68c22 : 0x764c4d));
        });
    }

private:
    void Bind(Refs& refs) override {
        refs("Text_EnergyBooster", _text);
        refs("Obj_EnergyBoosterTimer", _timer);
        refs.Optional("Text_Vip", _textVip);
    }

    void Evaluate() {
        const bool bought = _user->Shop->CheckEnergyBooster(), buffed = _energy->IsPhysical();
        // A booster that is still owned but whose stored end has passed takes its new end from the
        // shop. This comes before EndTime(), which reads the stored value.
        if (bought && _user->EnergyBoosterEndTime.Value() < AppUtils::GetGameTime()) {
            _user->EnergyBoosterEndTime = _user->Shop->GetEnergyBoosterExpiredTime();
        }
        _counting.Clear();
        _timer->SetActive(bought || buffed);
        // Written on every run, so the charge time also falls back to the default once neither
        // source is active.
        _energy->EnergyChargeTime =
            bought || buffed ? EnergyController::BoosterChargeMinute : EnergyController::DefaultChargeMinute;
        if (!bought && !buffed) return;

        // The end is worked out once and captured by the countdown. When it has passed, Evaluate()
        // decides again, which either starts another countdown or hides the timer.
        const DateTime end = EndTime(bought, buffed);
        ShowTimeUntil(end);
        Clock::Interval(1).Subscribe(_counting,
                                     [this, end] { end < AppUtils::GetGameTime() ? Evaluate() : ShowTimeUntil(end); });
    }

    /// With both, the booster's time is counted after that of the buffs.
    DateTime EndTime(bool bought, bool buffed) const {
        const DateTime boosterEnd = _user->EnergyBoosterEndTime.Value(), buffsEnd = _user->PhysicalTime.Value();
        if (!buffed) return boosterEnd;
        // At 12:00, with buffs until 12:30 and the booster until 13:00, the booster's remaining
        // hour is added to 12:30 and the timer runs to 13:30.
        return bought ? buffsEnd + (boosterEnd - AppUtils::GetGameTime()) : buffsEnd;
    }

    void ShowTimeUntil(DateTime end) {
        const float seconds =
            std::max(0.f, std::floor(static_cast<float>((end - AppUtils::GetGameTime()).TotalSeconds())));
        // Below a minute the seconds are shown; from there on whole minutes are passed, so 125
        // seconds count as 2 minutes.
        AppUtils::LocSetFont(_text, seconds < 60 ? AppUtils::GetDuration_Sec(seconds)
                                                 : AppUtils::GetTwoDuration_Min(std::floor(seconds / 60)));
    }

    EnergyController* _energy = nullptr;
    UserData* _user = nullptr;
    Ref<Label> _text, _textVip;
    Ref<Node> _timer;
    Lifetime _counting{this};
};

/// Shows the flower booster on the HUD, and decides it anew as flowers are planted and wilt.
class TopHudEnergyBoosterView final : public Component {
public:
    void Construct(EnergyController& energy, UserData& user) {
        _energy = &energy;
        _user = &user;
        // The messages only report later changes, so the present state is tested once by hand.
        Test();
        MessageBus::Receive<ChangeLobbyObjectMsg>()
            .Where([](const ChangeLobbyObjectMsg& change) { return FlowerBooster::CountsArea(change.AreaKey); })
            .Subscribe(this, [this] { Test(); });
    }

private:
    void Bind(Refs& refs) override { refs("FX_EnergyBooster", _effect); }

    void Test() {
        const FlowerBooster booster = _energy->IsEnergyBooster(FlowerBooster::CurrentEvent(*_user));
        _effect->SetActive(booster.active);
        _energy->PossibleBooster = booster.active;
        _retest.Clear();
        if (!booster.active) return;
        // Rounding down and adding one puts the next test just past the end: with 10.7 seconds
        // left it runs after 11, and with exactly 10 also after 11.
        const double secondsLeft = std::floor((booster.firstEnd - AppUtils::GetGameTime()).TotalSeconds());
        Clock::After(_retest, secondsLeft + 1, [this] { Test(); }, TimeKind::Real);
    }

    EnergyController* _energy = nullptr;
    UserData* _user = nullptr;
    Ref<Node> _effect;
    Lifetime _retest{this};
};

ORVALE_COMPONENT(EnergyBoosterView)
ORVALE_COMPONENT(TopHudEnergyBoosterView)

}  // namespace orvale
