#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// A hand that bobs over a button while its node is active.
class GuideHandAnimation final : public Component {
public:
    /// 0 bobs until it is switched off, 1 for three seconds. It takes effect when the node is next switched on.
    void SetAnimation(int index) { _animationType = static_cast<Kind>(index); }

private:
    enum class Kind { Endless, Brief };

    void Bind(Refs& refs) override;
    void OnEnable() override;

    Ref<Node> _animRectTransform;
    float _animationDistance = 20;
    Kind _animationType = Kind::Endless;
};

}  // namespace orvale
