#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

class ParticleSystem;
class Sprite;

/// The edge of a sprite at which a wipe starts.
enum class GradationType { Up = 1, Down = 2, Left = 4, Right = 8 };

/// Wipes a sprite in or out behind a line of sparkles. It comes from the city's pools and goes back by itself.
/// Killing the tween leaves the sprite whole.
class SpriteGradation final : public Component {
public:
    using Action = std::function<void()>;

    Tween StartGradation_Show(Ref<Sprite> sprite, GradationType edge, float duration, Action onComplete = {});
    /// `onComplete` runs while the sprite is still wiped out, and should switch it off.
    Tween StartGradation_Hide(Ref<Sprite> sprite, GradationType edge, float duration, Action onComplete = {});

private:
    void Bind(Refs& refs) override;
    Tween Wipe(Ref<Sprite> sprite, GradationType edge, bool show, float duration, Action onComplete);

    Ref<ParticleSystem> _particleSystem;
};

}  // namespace orvale
