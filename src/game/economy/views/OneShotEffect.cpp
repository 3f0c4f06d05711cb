#include "engine/anim/Animator.h"

namespace orvale {

/// Switches a pooled effect off, and so returns it, when its clip has played.
class OneShotEffect final : public Component {
    void Awake() override {
        GetComponent<Animator>()->OnFinished().Subscribe(this, [this] { SetActive(false); });
    }
};

ORVALE_COMPONENT(OneShotEffect)

}  // namespace orvale
