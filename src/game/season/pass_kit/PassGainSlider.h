#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/widgets/LoadingSlider.h"

#include <optional>
#include <string>

namespace orvale {

class RewardImage;

/// The bar that pops up when a pass gains points: it counts from the old total to the new one, fills through a
/// step when the gain crosses one and starts again on the new span, shows the next step's reward and fades out.
/// A pass's slider adds its marks around it. Its template adds the ids `panel` and, optionally, `uiImageReward`.
class PassGainSlider : public LoadingSlider {
protected:
    /// Plays a gain on the steps of `passKey`; `vip` picks the reward shown.
    void Play(const std::string& passKey, int fromValue, int toValue, bool vip);
    int FromStep() const { return _fromStep; }
    int ToStep() const { return _toStep; }

    void Bind(Refs& refs) override;

    /// How long the faded panel waits before it goes back to its pool.
    float _returnSeconds = 0;

private:
    /// The reward of the step after `step`, or of `step` itself at the top.
    void SetRewardImage(int step);
    Task<> StartEffect(float toRatio);

    Ref<Node> _panel;
    Ref<RewardImage> _uiImageReward;
    std::string _passKey;
    bool _vip = false;
    int _maxValue = 0;
    int _fromMax = 0;
    int _fromStep = 0;
    int _toStep = 0;
    LobbyEventPassStepData::StepProgress _to;
    std::optional<ReactiveProperty<int>> _beforeCount;
};

}  // namespace orvale
