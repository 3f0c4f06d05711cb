#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/economy/views/HeldCounter.h"

namespace orvale {

class LevelText final : public Component {
public:
    void Construct(LevelController& levels) {
        levels.Level().Subscribe(this, [label = GetComponent<Label>()](int level) { label->SetText(level); });
    }
};

/// The experience within the level: "10/20". A level is taken by a press, so once the goal is reached the bar
/// says that instead of counting on past it ("36/34").
class LevelUpExpText final : public Component {
public:
    void Construct(LevelController& levels) {
        AnyOf(levels.Exp(), levels.NextExp(), levels.PossibleLevelUp())
            .Subscribe(this, [label = GetComponent<Label>(), &levels] {
                if (levels.PossibleLevelUp().Value()) label->SetTerm(WaitingTerm);
                else label->SetText(levels.ProgressText());
            });
    }

private:
    static constexpr std::string_view WaitingTerm = "LevelBar_Ready";
};

/// The experience bar. It fills as the stars land.
class LevelExpProgressBar final : public Component {
public:
    void Construct(LevelController& levels, UserData& user) {
        _user = &user;
        _slider = GetComponent<Slider>();
        _slider->SetValue(levels.LevelUpPercent().Value());
        _counter.Follow(
            Invalidate::TargetType::Exp, [&levels] { return levels.LevelUpPercent().Value(); },
            [this](double percent) { SlideTo(static_cast<float>(percent)); });
    }

private:
    void SlideTo(float percent) {
        if (percent >= 1 && _slider->GetValue() < 1) _user->AppEventData->SendEnergyConsumeCountForce();
        _sliding.Kill();
        _sliding = Tweens::Slide(_slider, percent, 0.25f);
    }

    UserData* _user = nullptr;
    Ref<Slider> _slider;
    Tween _sliding;
    HeldCounter _counter;
};

/// Makes the level icon glow and pulse while a level waits to be taken.
class LevelUpEffectView final : public Component {
public:
    void Construct(LevelController& levels) { _levels = &levels; }

private:
    void Bind(Refs& refs) override {
        refs("goEffect", _goEffect);
        refs("trIcon", _trIcon);
    }

    void OnEnable() override {
        _levels->PossibleLevelUp().Subscribe(WhileEnabled(), [this](bool ready) { Show(ready); });
    }

    void OnDisable() override { _pulse.Kill(); }

    void Show(bool ready) {
        _goEffect->SetActive(ready);
        _pulse.Kill();
        _trIcon->SetScale(1);
        if (ready) _pulse = Tweens::Scale(_trIcon, 1.075f, 0.75f).SetLoops(-1, LoopType::Yoyo);
    }

    LevelController* _levels = nullptr;
    Ref<Node> _goEffect, _trIcon;
    Tween _pulse;
};

ORVALE_COMPONENT(LevelText)
ORVALE_COMPONENT(LevelUpExpText)
ORVALE_COMPONENT(LevelExpProgressBar)
ORVALE_COMPONENT(LevelUpEffectView)

}  // namespace orvale
