/*
 * Spends, recharges and caps energy on top of the user's saved data. A subscription to the amount
 * keeps the charging flag and the charge clock in step with it, and each fixed step turns the time
 * since that clock into whole points before it refreshes the two buff windows. The cap follows the
 * VIP level and the cached subscription status. The windows are saved as start and end times and
 * mirrored in reactive flags.
 */
#include "game/economy/EnergyController.h"

#include <cmath>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/app/Invalidate.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyBuffLocal.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/economy/Saturate.h"
#include "game/economy/ShownBoard.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/offers/VipLevelData.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

bool WindowHolds(const ReactiveProperty<DateTime>& start, const ReactiveProperty<DateTime>& end) {
    // Both ends must be set, so storing empty dates is how a window is cleared.
    return start.Value().IsSet() && end.Value().IsSet() &&
           TimeUtil::IsInside(TimeUtil::Now(), start.Value(), end.Value());
}

}  // namespace

EnergyController::EnergyController(UserData& user, SubscribeVIPController& vip)
    : _user(user), _vip(vip), _buff(*user.EnergyBuff) {
    Instance = this;
    // Must come before the catch-up below: the end date decides whether time away counts double,
    // and AllSpeedUP reads the booster flag that this sets.
    const DateTime flowersEnd = SetEnergyBooster();

    AnyOf(user.SubscribeVIP->CacheVipStatus, vip.VipLevel()).Subscribe(this, [this] { SetEnergyInfo(); });
    user.Energy.Subscribe(this, [this](int energy) { OnEnergyChanged(energy); });
    // Also needed before the catch-up, because AllSpeedUP leaves out the flower bonus while energy
    // is unlimited.
    CheckWindows();

    // Time away counts double while event flowers are still in bloom.
    CheckEnergy(user.LastEnergyChargeTime.Value() <= flowersEnd ? 2 : 1);

    AnyOf(vip.VipStatus(), vip.OnTermChanged()).Subscribe(this, [this] { OnRefreshMaxEnergy(); });
}

void EnergyController::FixedTick() {
    CheckEnergy(1);
    CheckWindows();
}

const ReactiveProperty<int>& EnergyController::Energy() const { return _user.Energy; }

int EnergyController::MaxEnergy() const { return _user.MaxEnergy; }

bool EnergyController::UseEnergy(int value, EnergySpent) {
    const bool unlimited = _energyInfinite.Value();
    if (!unlimited && !EnoughEnergy()) {
        UIViewController::ShowView(ViewDB::BuyEnergy);
        return false;
    }
    if (!unlimited) {
        // With 1 point left, a cost of 5 leaves 0, not -4.
        _user.Energy = std::max(0, Energy().Value() - value);
        Invalidate::Publish(Invalidate::TargetType::Energy);
    }
    boardIdent = ShownBoard();
    // The piggy bank gets the whole cost, even when the spending was free or less energy than that
    // was left. The consumption count below leaves free spending out.
    if (PiggyBankController::Instance)
        PiggyBankController::Instance->AddAmount(value, PiggyBankController::PointEarnType::ConsumeEnergy);
    if (!unlimited && boardIdent != MergeBoardIdent::None) _user.AppEventData->AddEnergyConsumeCount(boardIdent, value);
    return true;
}

void EnergyController::AddEnergy(int energy) {
    _user.Energy = SaturatingAdd(Energy().Value(), energy);
    _user.RewardHistory->AddEnergyAddedHistory(energy);
}

// Energy granted beyond the cap is kept: 130 of 100 stays 130.
void EnergyController::FullCharge() { _user.Energy = std::max(Energy().Value(), MaxEnergy()); }

void EnergyController::OnEnergyChanged(int energy) {
    // The clock stands while energy is full, so the first point takes a whole interval.
    const bool belowCap = energy < MaxEnergy();
    // The flag still holds the state before this change, so it must be read before the next line
    // updates it. Falling from 100 to 95 of 100 starts the clock; falling on to 90 leaves it
    // running, and the progress towards the next point is kept.
    if (!belowCap || !_possibleChargeEnergy.Value()) _user.LastEnergyChargeTime = TimeUtil::Now();
    _possibleChargeEnergy = belowCap;
    if (energy == 0) AnalyticsController::LogDBEvent(AppEventType::energy_0);
}

void EnergyController::CheckEnergy(int speed) {
    // While nothing charges, the clock stands: it starts again when energy falls below the cap. Stamping it in every
    // step would change the save in every step.
    if (!_possibleChargeEnergy.Value()) return;
    const DateTime now = TimeUtil::Now();
    const double interval = DefaultIntervalSecond / AllSpeedUP() / speed;
    const double points = std::floor((now - _user.LastEnergyChargeTime.Value()).TotalSeconds() / interval);
    if (points < 1) return;

    // The sum is capped as a double before the cast, so a very long absence cannot overflow the
    // int.
    _user.Energy = static_cast<int>(std::min<double>(Energy().Value() + points, MaxEnergy()));
    _user.LastEnergyChargeTime = now;
    Invalidate::Publish(Invalidate::TargetType::Energy);
}

double EnergyController::AllSpeedUP() const {
    // Boosters add up and do not multiply: the shop's 2, plus 1 for the four buffs, plus 0.3 for
    // flowers make 3.3, or a point about every 36 seconds instead of 120.
    double speed = _user.Shop->CheckEnergyBooster() ? 2 : 1;
    if (IsPhysical()) speed += 1;
    if (PossibleBooster.Value() && !_energyInfinite.Value()) speed += EventSpeedUpBooster;
    return speed;
}

bool EnergyController::IsPhysical() const {
    // The earliest end decides: if it has not passed, none of the four has.
    return std::min({_user.ClearTime, _user.GardengTime, _user.RepairTime, _user.VaseTime}) >= TimeUtil::Now();
}

DateTime EnergyController::NextEnergyChargeTime() const {
    // Rounded to whole milliseconds: at a speed of 1.3 the interval is 92308.
    return _user.LastEnergyChargeTime.Value().AddMilliseconds(std::round(1000 * DefaultIntervalSecond / AllSpeedUP()));
}

TimeSpan EnergyController::LeftChargeTime() const {
    return _possibleChargeEnergy.Value() ? NextEnergyChargeTime() - TimeUtil::Now() : TimeSpan::Zero();
}

int EnergyController::LeftChargeSeconds() const {
    if (!_possibleChargeEnergy.Value()) return 0;
    // 61.4 seconds read as 62 and 0.2 as 1. An overdue point gives a negative time, which the
    // lower bound lifts to 1.
    return std::max(1, static_cast<int>(std::ceil(LeftChargeTime().TotalSeconds())));
}

DateTime EnergyController::FullChargeTime() const {
    if (!_possibleChargeEnergy.Value()) return TimeUtil::Now();
    // At 90 of 100 and 2 minutes a point, this is 20 minutes after the clock last started.
    return _user.LastEnergyChargeTime.Value() + GetChargeTime(MaxEnergy() - Energy().Value());
}

DateTime EnergyController::SetEnergyBooster() {
    const FlowerBooster booster = IsEnergyBooster(FlowerBooster::CurrentEvent(_user));
    PossibleBooster = booster.active;
    PossibleBooster.Subscribe(this, [this](bool on) { TryAddEnergyBoosterCount(on); });
    return booster.firstEnd;
}

void EnergyController::TryAddEnergyBoosterCount(bool on) {
    const std::string eventKey = FlowerBooster::CurrentEvent(_user);
    LobbyEventLocal& events = *_user.LobbyEventLocal;
    // Without a current event, or when the saved state already matches, nothing is counted or
    // logged.
    if (eventKey.empty() || events.GetBooster(eventKey) == on) return;
    if (!on) return events.SetBoosterOnOff(eventKey, false);
    events.AddBoosterCount(eventKey);
    AnalyticsController::LogEvent_EVENT_FLOWER_BOOSTER(eventKey);
}

// A window closes by the passing of time alone, with no change of data to announce it, so the
// flags have to be compared with the clock again in each step.
void EnergyController::CheckWindows() {
    Checkhuoli_wuqiong();
    CheckVipEnergyIncMax();
}

void EnergyController::Checkhuoli_wuqiong() {
    _energyInfinite = WindowHolds(_buff.huoli_wuqiongStart, _buff.huoli_wuqiongEnd);
}

TimeSpan EnergyController::GetLefthuoli_wuqiongTime() const {
    return _energyInfinite.Value() ? _buff.huoli_wuqiongEnd.Value() - TimeUtil::Now() : TimeSpan::Zero();
}

void EnergyController::Sethuoli_wuqiongTime(DateTime start, DateTime end) {
    _buff.huoli_wuqiongStart = start;
    _buff.huoli_wuqiongEnd = end;
    // Works out the flag at once, so that callers need not wait for the next step to see it.
    Checkhuoli_wuqiong();
}

void EnergyController::Addhuoli_wuqiongTime(int minutes) {
    const DateTime now = TimeUtil::Now();
    // Counts on from the old end while that lies ahead: 10 minutes left plus 30 make 40. Once it
    // has passed, the 30 start now.
    Sethuoli_wuqiongTime(now, std::max(now, _buff.huoli_wuqiongEnd.Value()).AddMinutes(minutes));
}

void EnergyController::SetEnergyInfo() {
    const bool subscribed = _user.SubscribeVIP->CacheVipStatus.Value() == SubscribeStatus::True;
    const VipLevelDesign* vip = subscribed ? VipLevelData::GetData(_vip.VipLevel().Value()) : nullptr;
    // Without a subscription, or without a design for the level, the cap is the base of 100.
    _user.MaxEnergy = BaseMaxEnergy + (vip ? vip->ExtraEnergyLimit : 0);
    // A new cap can put the same amount on the other side of it without any change of energy, so
    // the flag is worked out here too.
    _possibleChargeEnergy = Energy().Value() < MaxEnergy();
}

void EnergyController::CheckEnergyIncMax() {
    _energyIncMax = WindowHolds(_buff.EnergyIncMaxCountStart, _buff.EnergyIncMaxCountEnd);
}

void EnergyController::CheckVipEnergyIncMax() {
    const VipLevelDesign* level = VipLevelData::GetData(_vip.VipLevel().Value());
    if (!level) return CheckEnergyIncMax();
    // With a VIP level the dates are not enough: the subscription must be active as well. Without
    // a level, the dates alone decide.
    _energyIncMax = WindowHolds(_buff.EnergyIncMaxCountStart, _buff.EnergyIncMaxCountEnd) &&
                    _vip.VipStatus().Value() == SubscribeStatus::True;
    // Written only while the window holds, and kept when it closes, so read it together with the
    // flag.
    if (_energyIncMax.Value()) _energyIncNum = level->ExtraEnergyLimit;
}

void EnergyController::SetEnergyIncMax(DateTime start, DateTime end) {
    _buff.EnergyIncMaxCountStart = start;
    _buff.EnergyIncMaxCountEnd = end;
    CheckEnergyIncMax();
}

void EnergyController::SetVipEnergyIncMax(DateTime start, DateTime end) {
    SetEnergyIncMax(start, end);
    // The call above judged by the dates alone; this one adds the subscription and has the last
    // word.
    CheckVipEnergyIncMax();
}

void EnergyController::OnRefreshMaxEnergy() { SetVipEnergyIncMax(TimeUtil::Now(), _vip.ExpireDate().ToLocalTime()); }

}  // namespace orvale
