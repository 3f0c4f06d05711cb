#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {

/// An effect that ends itself once the particles or the clip on its node are over.
class EndingEffect : public Component {
protected:
    virtual void Despawn() = 0;

private:
    void Awake() override {
        _particle = GetComponent<ParticleSystem>();
        _animator = GetComponent<Animator>();
    }

    void Update() override {
        if (IsEnd()) Despawn();
    }

    bool IsEnd() const {
        if (_particle) return !_particle->IsAlive();
        return !_animator || _animator->IsFinished();
    }

    Ref<ParticleSystem> _particle;
    Ref<Animator> _animator;
};

/// Goes back to the pool that it came from; a copy that is not pooled is destroyed.
class PoolDespawnEffect final : public EndingEffect {
    void Despawn() override {
        const Ref<UIPoolsManager> pools = UIPoolsManager::Instance;
        if (pools && pools->IsSpawned(this)) pools->Despawn(this);
        else GetNode()->Destroy();
    }
};

class AutoHideEffect final : public EndingEffect {
    void Despawn() override { SetActive(false); }
};

ORVALE_COMPONENT(PoolDespawnEffect)
ORVALE_COMPONENT(AutoHideEffect)

}  // namespace orvale
