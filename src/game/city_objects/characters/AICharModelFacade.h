#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

class AICharacterFacade;
class Animator;

/// The root of a character's figure. Figures are drawn facing left, and mirrored to face right.
class AICharModelFacade final : public Component {
public:
    /// A copy of the figure under `parent`. Empty when there is none of that key on the device.
    static Ref<AICharModelFacade> Load(const std::string& key, NodeArg parent);

    Ref<AICharacterFacade> GetAICharacterFacade() const;
    Ref<Animator> GetAnimator() const;
    void SetSortingOrder(int order) { GetNode()->SetOrder(order); }

    void SetFade(float value);
    /// A later fade ends this one, whose `onComplete` then never runs.
    Task<> StartFade(float from, float to, float duration, std::function<void()> onComplete = {});

private:
    void Awake() override;
    void Face(float angle);

    Tween _colorTweener;
};

}  // namespace orvale
