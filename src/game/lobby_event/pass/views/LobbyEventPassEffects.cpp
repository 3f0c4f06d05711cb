// What a point gain of a pass event plays: the pop-up bar from the old total to the new one, and the floating text.
#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/lobby_event/views/EffectText_LobbyEvent.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/ui/widgets/LoadingSlider.h"
#include "game/ui/widgets/RewardImage.h"

namespace orvale {
namespace {

constexpr float PopScale = 1.2f;
constexpr float HoldSeconds = 0.5f;

float Ratio(const LobbyEventPassStepData::StepProgress& progress) {
    return progress.Max > 0 ? Clamp01(static_cast<float>(progress.Current) / static_cast<float>(progress.Max)) : 1.0f;
}

}  // namespace

/// The bar that pops up over the town when a pass event's points grow, counting from the old total to the new one.
class LoadingSlider_LobbyEventPass final : public LoadingSlider {
public:
    void Construct(SeasonPassController& seasonPassManager) { _seasonPassManager = &seasonPassManager; }

    void SetEffectAsync(std::string eventKey, int fromValue, int toValue) {
        _toValue = toValue;
        _lobbyEvent = std::move(eventKey);
        if (!_setList) {
            _lobbyEventPassIsVips = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
            _setList = true;
        }
        for (const auto& mark : _lobbyEventPassIsVips) mark->SetData(_lobbyEvent);

        const auto from = LobbyEventPassStepData::GetStepCurrentMax(_lobbyEvent, fromValue);
        _to = LobbyEventPassStepData::GetStepCurrentMax(_lobbyEvent, toValue);
        const int fromStep = LobbyEventPassStepData::GetDataByExp(_lobbyEvent, fromValue).Step;
        _toStep = LobbyEventPassStepData::GetDataByExp(_lobbyEvent, toValue).Step;
        _fromMax = from.Max;
        maxValue = from.Max;
        Init(Ratio(from));
        if (!_beforeCount) {
            _beforeCount.emplace(from.Current);
            _beforeCount->Subscribe(this, [this](int count) {
                _textRate->SetText(Format("{0} / {1}", std::min(count, maxValue), maxValue));
            });
        }
        *_beforeCount = from.Current;
        if (_lobbyEventPassLevelIconCurrent) _lobbyEventPassLevelIconCurrent->SetData(_lobbyEvent, fromStep);
        if (_lobbyEventPassLevelIconAfter) _lobbyEventPassLevelIconAfter->SetData(_lobbyEvent, fromStep + 1);
        SetRewardImage(fromStep);
        _text->SetText(Format("+{0}", toValue - fromValue));
        _textRate->SetText(Format("{0}/{1}", from.Current, from.Max));
        StartEffect(Ratio(_to)).CancelWith(_effect);
    }

protected:
    void DuringEffect() override {
        if (_lobbyEventPassLevelIconCurrent) _lobbyEventPassLevelIconCurrent->SetData(_lobbyEvent);
        if (_lobbyEventPassLevelIconAfter) _lobbyEventPassLevelIconAfter->SetData(_lobbyEvent, _toStep + 1);
    }

private:
    void Bind(Refs& refs) override {
        LoadingSlider::Bind(refs);
        refs("panel", panel);
        refs.Optional("levelIconCurrent", _lobbyEventPassLevelIconCurrent);
        refs.Optional("levelIconAfter", _lobbyEventPassLevelIconAfter);
        refs.Optional("uiImageReward", _uiImageReward);
    }

    /// The reward of the step after `step`, or of `step` itself at the top.
    void SetRewardImage(int step) {
        if (!_uiImageReward) return;
        const bool vip = _seasonPassManager->IsPassVip(_lobbyEvent);
        const int shown = LobbyEventPassStepData::GetData(_lobbyEvent, step + 1) ? step + 1 : step;
        if (const auto reward = LobbyEventPassStepData::GetReward(_lobbyEvent, shown, vip)) {
            _uiImageReward->SetIcon(*reward);
        } else {
            _uiImageReward->SetOff();
        }
    }

    Task<> StartEffect(float toRatio) {
        Tweens::Fade(GetNode(), 1, AppearDuration);
        co_await Tweens::Scale(panel, PopScale, AppearDuration);
        co_await Tweens::Scale(panel, 1, AppearDuration);
        AppCommonUtils::Anim(*_beforeCount, _to.Current, EffectDuration, this);
        // Into a step of a longer span, the bar fills first and starts again on the new span.
        if (_to.Max > _fromMax) {
            co_await Tweens::Slide(_slider, 1, EffectDuration / 2);
            DuringEffect();
            maxValue = _to.Max;
            SetRewardImage(_toStep);
            co_await Tweens::Slide(_slider, toRatio, EffectDuration / 2);
        } else {
            DuringEffect();
            co_await Tweens::Slide(_slider, toRatio, EffectDuration);
        }
        co_await Delay(HoldSeconds);
        co_await Tweens::Fade(GetNode(), 0, AppearDuration);
        GetNode()->SetActive(false);
    }

    Ref<Node> panel;
    Ref<LobbyEventPassLevelIconVIew> _lobbyEventPassLevelIconCurrent, _lobbyEventPassLevelIconAfter;
    Ref<RewardImage> _uiImageReward;
    std::vector<Ref<LobbyEventPassIsVipView>> _lobbyEventPassIsVips;
    bool _setList = false;
    std::string _lobbyEvent;
    int _toValue = 0;
    int maxValue = 0;
    int _fromMax = 0;
    int _toStep = 0;
    LobbyEventPassStepData::StepProgress _to;
    std::optional<ReactiveProperty<int>> _beforeCount;
    SeasonPassController* _seasonPassManager = nullptr;
};

/// A pass event's points floating up, with the marks of its VIP pass.
class EffectText_LobbyEventPass final : public EffectText_LobbyEvent {
protected:
    void Bind(Refs& refs) override {
        EffectText_LobbyEvent::Bind(refs);
        refs("lobbyEvent", _lobbyEvent);
    }
    void OnEnable() override {
        if (!_setList) {
            _lobbyEventPassIsVips = GetComponentsInChildren<LobbyEventPassIsVipView>(true);
            _setList = true;
        }
        for (const auto& mark : _lobbyEventPassIsVips) mark->SetData(_lobbyEvent);
    }

private:
    std::string _lobbyEvent;
    std::vector<Ref<LobbyEventPassIsVipView>> _lobbyEventPassIsVips;
    bool _setList = false;
};

void GetEffectController::ShowSlider_LobbyEvent(const std::string& eventKey, int from, int to) {
    const std::string look = "LoadingSlider_" + eventKey;
    if (!Instance || !TemplateExists(look)) return;
    if (const Ref<Node> node = SpawnDespawnEffect(look))
        node->GetComponent<LoadingSlider_LobbyEventPass>()->SetEffectAsync(eventKey, from, to);
}

ORVALE_COMPONENT(LoadingSlider_LobbyEventPass)
ORVALE_COMPONENT(EffectText_LobbyEventPass)

}  // namespace orvale
