#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

namespace orvale {

class World;

/// Carries the world's camera after a follow target, softly and without showing anything outside the map.
class CameraRig final : public Component {
public:
    Ref<World> GetWorld() const { return _world; }
    /// The node that the camera follows.
    Ref<Node> Target() const { return _target; }
    /// Puts the target under `parent`, so that it moves with it; with none, back where it belongs.
    void AttachTarget(NodeArg parent);

    Vec2 Position() const;
    /// Puts the camera and its target there at once.
    void JumpTo(Vec2 position);
    /// Moves the camera and its target together, without any lag.
    void Shift(Vec2 offset);

    /// Half the view's height, in world units.
    float Size() const;
    void SetSize(float size);
    void ResizeTo(float size, float duration, Ease ease);
    /// The size that a resize under way ends at, or else the size.
    float GoalSize() const;

    /// The nearest place to `position` from which the view stays inside the boundaries.
    Vec2 Confine(Vec2 position) const;
    /// The same for a view of that size.
    Vec2 Confine(Vec2 position, float size) const;
    /// The frame time, just before each move.
    Stream<float> OnPreMove() const { return _preMove; }

    /// About how long the camera takes to catch up, in seconds.
    float FollowSmoothness = 0.15f;
    Rect Boundaries{{-1000, -1000}, {1000, 1000}};
    bool UseBoundaries = true;

private:
    void Bind(Refs& refs) override;
    void LateUpdate() override;

    Ref<World> _world;
    Ref<Node> _target;
    Ref<Node> _targetHome;
    Vec2 _velocity;
    Tween _resizing;
    float _goalSize = 0;
    Subject<float> _preMove;
};

}  // namespace orvale
