/*
 * Eases the world's camera towards a target node once a frame and keeps the view within the
 * boundaries. Each late update first publishes the frame time, so that listeners can move the
 * target or change the size, and only then works out the goal. The target itself may lie outside
 * the boundaries; the goal taken from it may not.
 */
#include "game/city/camera/CameraRig.h"

#include "engine/world/World.h"

namespace orvale {
namespace {

/// A view that is larger than the map is centred on it.
float ConfineAxis(float centre, float halfView, float min, float max) {
    // With a half view of 7 and edges at -1000 and 1000, a centre of 998 becomes 993. The check
    // also keeps std::clamp from getting a low bound above its high one.
    return max - min > 2 * halfView ? std::clamp(centre, min + halfView, max - halfView) : (min + max) / 2;
}

}  // namespace

ORVALE_COMPONENT(CameraRig)

void CameraRig::Bind(Refs& refs) {
    refs("world", _world);
    refs("panTarget", _target);
    refs("followSmoothness", FollowSmoothness);
    float size = _world->CameraSize();
    refs("orthographicSize", size);
    _world->SetCameraSize(size);
    _targetHome = _target->Parent();
}

void CameraRig::AttachTarget(NodeArg parent) {
    _target->SetParent(parent.Get() ? parent : NodeArg(_targetHome));
    if (parent.Get()) _target->SetLocalPosition({});
}

Vec2 CameraRig::Position() const { return _world->CameraPosition(); }

void CameraRig::JumpTo(Vec2 position) {
    // Speed left over from the old follow would carry the camera on from its new place.
    _velocity = {};
    _target->SetPosition(position);
    _world->SetCameraPosition(Confine(position));
}

void CameraRig::Shift(Vec2 offset) {
    _target->SetPosition(_target->Position() + offset);
    _world->SetCameraPosition(Position() + offset);
}

float CameraRig::Size() const { return _world->CameraSize(); }

void CameraRig::SetSize(float size) {
    _resizing.Kill();
    _world->SetCameraSize(size);
}

float CameraRig::GoalSize() const { return _resizing.IsActive() ? _goalSize : Size(); }

void CameraRig::ResizeTo(float size, float duration, Ease ease) {
    if (duration <= 0) return SetSize(size);
    _resizing.Kill();
    _goalSize = size;
    // The tween writes to the world directly, as SetSize would kill this very tween.
    _resizing =
        Tween::Value(this, Size(), size, duration, [this](float value) { _world->SetCameraSize(value); }).SetEase(ease);
}

Vec2 CameraRig::Confine(Vec2 position) const { return Confine(position, Size()); }

Vec2 CameraRig::Confine(Vec2 position, float size) const {
    if (!UseBoundaries) return position;
    const float now = Size();
    // The present view is scaled to the asked size: 12 by 7 at size 7 becomes 24 by 14 at size 14.
    const Vec2 halfView = _world->ViewRect().Size() / 2 * (now > 0 ? size / now : 1);
    return {ConfineAxis(position.x, halfView.x, Boundaries.min.x, Boundaries.max.x),
            ConfineAxis(position.y, halfView.y, Boundaries.min.y, Boundaries.max.y)};
}

void CameraRig::LateUpdate() {
    const float deltaTime = Clock::DeltaTime();
    _preMove.OnNext(deltaTime);
    // Aiming at a point inside the boundaries makes the camera ease into an edge instead of hitting it.
    const Vec2 goal = Confine(_target->Position());
    constexpr float Arrived = 0.0005f;
    const Vec2 next = SmoothDamp(Position(), goal, _velocity, FollowSmoothness, deltaTime);
    // The step is confined as well, since a camera near an edge can stand outside after the view
    // has grown.
    _world->SetCameraPosition(Distance(next, goal) < Arrived ? goal : Confine(next));
}

}  // namespace orvale
