/*
 * Places short effects on the board's effect layer and switches them off after a fixed time, which
 * hands them back for reuse.
 */
#include "game/board_view/BoardEffectController.h"

#include "game/board_view/BoardSlotController.h"
#include "game/data/PrefabConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/views/GetEffect.h"

namespace orvale {

void BoardEffectController::Spawn(PrefabType prefabType, Coord cell) {
    Play(_prefabs.SpawnPool(prefabType, _slots.EffectLayer()), cell);
}

void BoardEffectController::SpawnLanding(Coord cell) {
    Play(GetEffectController::SpawnDespawnEffect("Effect_ItemLanded", _slots.EffectLayer()), cell);
}

void BoardEffectController::Play(Ref<Node> effect, Coord cell) {
    constexpr float LongestEffect = 1;
    // Without an effect there is nothing to place or time, so the call does nothing.
    if (!effect) return;
    // The position is local to the layers, so the effect must already be a child of the effect
    // layer.
    effect->SetLocalPosition(_slots.GetLocalPosition(cell));
    // Switching off returns it to its pool.
    Clock::After(effect, LongestEffect, [effect] { effect->SetActive(false); });
}

void BoardEffectController::MergeOutEffect(ItemType type, Vec2 fromPos, Vec2 toPos) {
    GetEffectController::Spawn(_slots.EffectLayer())->SetScaleMergeOutEffect(type, fromPos, toPos);
}

}  // namespace orvale
