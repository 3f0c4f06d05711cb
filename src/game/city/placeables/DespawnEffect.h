#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class Animator;
class ParticleSystem;

/// Returns an effect to the city's pools once its particles have died and its clip has ended.
/// One that came from no pool is switched off.
class DespawnEffect final : public Component {
public:
    /// The sorting order of its particles.
    void SetOrder(int sortingOrder);
    void DespawnSelf();

private:
    void Awake() override;
    void OnEnable() override { _quietFrames = 0; }
    void Update() override;
    bool IsRunning() const;

    std::vector<Ref<ParticleSystem>> _particleSystems;
    Ref<Animator> _animator;
    int _quietFrames = 0;
};

}  // namespace orvale
