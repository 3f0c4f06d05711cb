#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/views/HeldCounter.h"
#include "game/offers/SubscribeVIPDataLocal.h"

namespace orvale {

/// The amount of energy: golden for a VIP, and hidden while energy is unlimited.
class EnergyText final : public Component {
public:
    void Construct(EnergyController& energy, UserData& user) {
        _label = GetComponent<Label>();
        _counter.Follow(
            Invalidate::TargetType::Energy, [&energy] { return energy.Energy().Value(); },
            [this](double value) { _label->SetText(static_cast<int>(value)); });
        energy.EnergyInfinite().Subscribe(this, [this](bool unlimited) { SetActive(!unlimited); });
        user.SubscribeVIP->CacheVipStatus.Subscribe(
            this, [this](SubscribeStatus status) { Paint(status == SubscribeStatus::True); });
    }

private:
    void Paint(bool vip) {
        _label->SetColor(Color::Rgb(vip ? 0xffffff : 0x97391E));
        _label->SetOutlineColor(Color::Rgb(vip ? 0x97391e : 0xFFF7D2));
        _label->SetGradient(Color::Rgb(vip ? 0xFFF965 : 0xffffff), Color::Rgb(vip ? 0xFDBF2E : 0xffffff));
    }

    Ref<Label> _label;
    HeldCounter _counter;
};

/// The time to the next point of energy, or what is left of unlimited energy.
class EnergyChargeTimeText final : public Component {
public:
    void Construct(EnergyController& energy) {
        _energy = &energy;
        _label = GetComponent<Label>();
        AnyOf(energy.PossibleChargeEnergy(), energy.EnergyInfinite()).Subscribe(this, [this] {
            const bool counting = _energy->PossibleChargeEnergy().Value() || _energy->EnergyInfinite().Value();
            SetActive(counting);
            if (_countdown) _countdown->SetActive(counting);
            if (counting) ShowTime();
        });
    }

private:
    void Bind(Refs& refs) override { refs.Optional("countdown", _countdown); }
    void FixedUpdate() override { ShowTime(); }

    void ShowTime() {
        // The next point's time as the player reads it everywhere, never 0:00 while it is still to come.
        const int seconds = _energy->EnergyInfinite().Value()
                                ? std::max(0, static_cast<int>(_energy->GetLefthuoli_wuqiongTime().TotalSeconds()))
                                : _energy->LeftChargeSeconds();
        if (std::exchange(_seconds, seconds) != seconds)
            _label->SetText(Format("{0}:{1:00}", seconds / 60, seconds % 60));
    }

    EnergyController* _energy = nullptr;
    Ref<Label> _label;
    Ref<Node> _countdown;
    int _seconds = -1;
};

/// Shown while energy is unlimited.
class Recthuoli_wuqiong final : public Component {
public:
    void Construct(EnergyController& energy) {
        energy.EnergyInfinite().Subscribe(this, [this](bool unlimited) { SetActive(unlimited); });
    }
};

/// The minutes that a point of energy takes before, or after, the booster is bought.
class EnergyBoosterChargeTimeText final : public Component {
    void Bind(Refs& refs) override { refs("isBefore", _isBefore); }

    void OnEnable() override {
        const int minutes = _isBefore ? EnergyController::DefaultChargeMinute : EnergyController::BoosterChargeMinute;
        GetComponent<Label>()->SetText(Format("{0}m", minutes));
    }

    bool _isBefore = false;
};

ORVALE_COMPONENT(EnergyText)
ORVALE_COMPONENT(EnergyChargeTimeText)
ORVALE_COMPONENT(Recthuoli_wuqiong)
ORVALE_COMPONENT(EnergyBoosterChargeTimeText)

}  // namespace orvale
