/*
 * Animates a pass's gain of points. Play looks up the step and progress of both totals, puts the
 * bar at the old one and starts StartEffect, which pops the panel, runs the count and the bar side
 * by side and then fades the node out. The count's label follows a reactive counter and the
 * current span, so both can change while the effect runs.
 */
#include "game/season/pass_kit/PassGainSlider.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/ui/widgets/RewardImage.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr float PopScale = 1.2f;
constexpr float HoldSeconds = 0.5f;

// A span of 0 shows a full bar instead of dividing by zero; 25 of 100 gives 0.25.
float Ratio(const LobbyEventPassStepData::StepProgress& progress) {
    return progress.Max > 0 ? Clamp01(static_cast<float>(progress.Current) / static_cast<float>(progress.Max)) : 1.0f;
}

// Capped at the span: a count of 120 against 100 reads "100 / 100".
std::string Rate(int count, int max) { return Format("{0} / {1}", std::min(count, max), max); }

}  // namespace

void PassGainSlider::Bind(Refs& refs) {
    LoadingSlider::Bind(refs);
    refs("panel", _panel);
    refs.Optional("uiImageReward", _uiImageReward);
}

void PassGainSlider::Play(const std::string& passKey, int fromValue, int toValue, bool vip) {
    _passKey = passKey;
    _vip = vip;
    const auto from = LobbyEventPassStepData::GetStepCurrentMax(passKey, fromValue);
    _to = LobbyEventPassStepData::GetStepCurrentMax(passKey, toValue);
    _fromStep = LobbyEventPassStepData::GetDataByExp(passKey, fromValue).Step;
    _toStep = LobbyEventPassStepData::GetDataByExp(passKey, toValue).Step;
    _fromMax = from.Max;
    // Set before the counter below, whose subscriber formats its text with this span.
    _maxValue = from.Max;
    Init(Ratio(from));
    // Subscribed on the first Play and reused after that, so replays do not stack listeners on the
    // label.
    if (!_beforeCount) {
        _beforeCount.emplace(from.Current);
        _beforeCount->Subscribe(this, [this](int count) { _textRate->SetText(Rate(count, _maxValue)); });
    }
    *_beforeCount = from.Current;
    SetRewardImage(_fromStep);
    _text->SetText(Format("+{0}", toValue - fromValue));
    _textRate->SetText(Rate(from.Current, from.Max));
    StartEffect(Ratio(_to)).CancelWith(_effect);
}

void PassGainSlider::SetRewardImage(int step) {
    if (!_uiImageReward) return;
    const int shown = LobbyEventPassStepData::GetData(_passKey, step + 1) ? step + 1 : step;
    if (const auto reward = LobbyEventPassStepData::GetReward(_passKey, shown, _vip)) _uiImageReward->SetIcon(*reward);
    else _uiImageReward->SetOff();
}

Task<> PassGainSlider::StartEffect(float toRatio) {
    Tweens::Fade(GetNode(), 1, AppearDuration);
    co_await Tweens::Scale(_panel, PopScale, AppearDuration);
    co_await Tweens::Scale(_panel, 1, AppearDuration);
    // Not awaited: the count runs while the bar slides, and both take EffectDuration.
    AppCommonUtils::Anim(*_beforeCount, _to.Current, EffectDuration, this);
    // Into a step of a longer span, the bar fills first and starts again on the new span.
    if (_to.Max > _fromMax) {
        co_await Tweens::Slide(_slider, 1, EffectDuration / 2);
        DuringEffect();
        // From here the counter's text reads against the new span, in step with the bar's second
        // half.
        _maxValue = _to.Max;
        SetRewardImage(_toStep);
        co_await Tweens::Slide(_slider, toRatio, EffectDuration / 2);
    } else {
        DuringEffect();
        co_await Tweens::Slide(_slider, toRatio, EffectDuration);
    }
    co_await Delay(HoldSeconds);
    co_await Tweens::Fade(GetNode(), 0, AppearDuration);
    if (_returnSeconds > 0) co_await Delay(_returnSeconds);
    GetNode()->SetActive(false);
}

}  // namespace orvale
