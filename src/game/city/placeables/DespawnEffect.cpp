/*
 * Watches an effect frame by frame and gives it back once nothing on it plays; a fresh enable
 * restarts the count.
 */
#include "game/city/placeables/DespawnEffect.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/city/SceneGame.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {
namespace {

// The quiet frames must follow one another: four of them and then a live particle start the count
// again from zero.
constexpr int QuietFramesToEnd = 5;

}  // namespace

ORVALE_COMPONENT(DespawnEffect)

void DespawnEffect::Awake() {
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
    _animator = GetComponentInChildren<Animator>();
}

void DespawnEffect::SetOrder(int sortingOrder) {
    for (const auto& particles : _particleSystems) particles->SetOrder(sortingOrder);
}

void DespawnEffect::Update() {
    // With nothing to watch, the effect would look finished at once, so ending it is left to a
    // DespawnSelf call.
    if (_particleSystems.empty() && !_animator) return;
    _quietFrames = IsRunning() ? 0 : _quietFrames + 1;
    if (_quietFrames >= QuietFramesToEnd) DespawnSelf();
}

bool DespawnEffect::IsRunning() const {
    return (_animator && !_animator->IsFinished()) || std::any_of(_particleSystems.begin(), _particleSystems.end(),
                                                                  [](const auto& each) { return each->IsAlive(); });
}

void DespawnEffect::DespawnSelf() {
    // Already returned or switched off, so a second call does nothing.
    if (!ActiveSelf()) return;
    if (SceneGame::Exist() && SceneGame::Instance->gamePools->IsSpawned(GetNode()))
        SceneGame::Instance->gamePools->Despawn(GetNode());
    else SetActive(false);
}

}  // namespace orvale
