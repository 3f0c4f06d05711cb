#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"

namespace orvale {

/// Fades the sprites and labels of `graphics` together (with `setAutomatically`, all under its node),
/// leaving out the members of the groups in `excepts`.
class TweenGroup final : public Component {
public:
    /// Takes everything under the node as the members.
    void ForceReset() { _graphics = GetComponentsInChildren<Graphic>(); }
    bool Contains(const Ref<Graphic>& graphic) const;
    bool IsExcept(const Ref<Graphic>& graphic) const;

    std::vector<Tween> DOFade(float endValue, float duration);
    void Fade(float endValue);

private:
    void Bind(Refs& refs) override;
    std::vector<Ref<Graphic>> Fading() const;

    std::vector<Ref<Graphic>> _graphics;
    std::vector<Ref<TweenGroup>> _excepts;
};

}  // namespace orvale
