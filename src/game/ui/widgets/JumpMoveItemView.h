#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Flies its node to a target in hops. The optional `goSpawnEffect` shows near the end.
class JumpMoveItemView final : public Component {
public:
    /// The time follows from the distance, whatever `duration` says.
    void JumpMove(Vec2 worldPos, float duration, std::function<void()> onComplete);
    void StopMove();

private:
    void Bind(Refs& refs) override { refs.Optional("goSpawnEffect", _goSpawnEffect); }
    void OnMoveComplete();

    Ref<Node> _goSpawnEffect;
    std::function<void()> _onComplete;
};

}  // namespace orvale
