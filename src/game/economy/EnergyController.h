#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Reactive.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/economy/FlowerBooster.h"
#include "game/foundation/Enums.h"

namespace orvale {

class SubscribeVIPController;
class UserData;
struct EnergyBuffLocal;

/// Energy: what producers cost. It recharges up to a cap, may be granted beyond it, and costs nothing
/// while a window of unlimited energy (huoli_wuqiong) holds.
class EnergyController final : public Object {
public:
    static inline Ref<EnergyController> Instance;

    static constexpr int BaseMaxEnergy = 100;
    static constexpr double DefaultIntervalSecond = 120;
    static constexpr int DefaultChargeMinute = 2;
    static constexpr int BoosterChargeMinute = 1;
    static constexpr double EventSpeedUpBooster = 0.3;

    EnergyController(UserData& user, SubscribeVIPController& vip);
    void FixedTick();

    const ReactiveProperty<int>& Energy() const;
    int MaxEnergy() const;
    bool EnoughEnergy() const { return Energy().Value() > 0; }
    /// One point pays any cost. Without any, it offers energy for sale and gives false.
    bool UseEnergy(int value, EnergySpent spent = EnergySpent::Etc);
    /// These two leave the refresh of the HUD to the caller.
    void AddEnergy(int energy);
    void FullCharge();

    // Recharging.

    /// Whether energy is below the cap.
    const ReactiveProperty<bool>& PossibleChargeEnergy() const { return _possibleChargeEnergy; }
    /// Points per DefaultIntervalSecond, with all boosters.
    double AllSpeedUP() const;
    /// Whether all four charging buffs run.
    bool IsPhysical() const;
    DateTime NextEnergyChargeTime() const;
    TimeSpan LeftChargeTime() const;
    /// The whole seconds to the next point as the player reads them, counted up as a clock counts down: 1 in its
    /// last second and while it is due, never 0 while a point is to come; 0 while nothing charges.
    int LeftChargeSeconds() const;
    /// An estimate, from EnergyChargeTime alone.
    DateTime FullChargeTime() const;
    TimeSpan GetChargeTime(int points) const { return TimeSpan::FromMinutes(points * EnergyChargeTime.Value()); }
    FlowerBooster IsEnergyBooster(const std::string& eventKey) const { return FlowerBooster::Of(_user, eventKey); }

    // Unlimited energy.

    const ReactiveProperty<bool>& EnergyInfinite() const { return _energyInfinite; }
    TimeSpan GetLefthuoli_wuqiongTime() const;
    void Sethuoli_wuqiongTime(DateTime start, DateTime end);
    /// Adds to the time that is left.
    void Addhuoli_wuqiongTime(int minutes);
    void Clearhuoli_wuqiongTime() { Sethuoli_wuqiongTime({}, {}); }

    // The raised-cap window of passes and VIP. It is a mark only: the cap comes from the VIP level.

    const ReactiveProperty<bool>& EnergyIncMax() const { return _energyIncMax; }
    int EnergyIncNum() const { return _energyIncNum; }
    void SetEnergyIncMax(DateTime start, DateTime end);
    void SetVipEnergyIncMax(DateTime start, DateTime end);
    void ClearEnergyIncMax() { SetEnergyIncMax({}, {}); }
    void OnRefreshMaxEnergy();
    /// Works out the cap.
    void SetEnergyInfo();

    /// The HUD's booster views keep these two up to date: minutes a point, and the flower booster.
    ReactiveProperty<int> EnergyChargeTime{DefaultChargeMinute};
    ReactiveProperty<bool> PossibleBooster;
    /// Where energy was last spent.
    MergeBoardIdent boardIdent = MergeBoardIdent::None;

private:
    DateTime SetEnergyBooster();
    void TryAddEnergyBoosterCount(bool on);
    void OnEnergyChanged(int energy);
    void CheckEnergy(int speed);
    void CheckWindows();
    void Checkhuoli_wuqiong();
    void CheckEnergyIncMax();
    void CheckVipEnergyIncMax();

    UserData& _user;
    SubscribeVIPController& _vip;
    EnergyBuffLocal& _buff;
    ReactiveProperty<bool> _possibleChargeEnergy, _energyInfinite, _energyIncMax;
    int _energyIncNum = 0;
};

}  // namespace orvale
