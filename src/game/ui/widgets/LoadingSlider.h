#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace orvale {

/// Base of the small panels that pop up when a pass gains experience.
/// Its template has the ids `slider`, `gainText` and `textRate`.
class LoadingSlider : public Component {
public:
    static constexpr float EffectDuration = 1;
    static constexpr float AppearDuration = 0.25f;

    /// Stops the running effect and leaves the panel invisible, with its bar at `from`.
    void Init(float from);
    void Dispose();

protected:
    void Bind(Refs& refs) override;
    void OnDisable() override { _effect.Clear(); }
    /// The bar starts to run to its target.
    virtual void DuringEffect() {}

    Ref<Slider> _slider;
    Ref<Label> _text, _textRate;
    float _from = 0;
    /// The scope of the running effect: `StartEffect(to).CancelWith(_effect)`.
    Lifetime _effect{this};
};

}  // namespace orvale
