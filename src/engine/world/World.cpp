#include "engine/world/World.h"

#include <QQuickItem>
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Rest.h"
#include "engine/scene/Input.h"
#include "engine/world/Collider.h"

namespace orvale {

float World::Zoom() const { return GetNode()->Height() / 2 / _size; }

Vec2 World::ScreenToWorld(Vec2 point) const { return _position + (point - GetNode()->WorldRect().Center()) / Zoom(); }
Vec2 World::WorldToScreen(Vec2 point) const { return GetNode()->WorldRect().Center() + (point - _position) * Zoom(); }
Rect World::ViewRect() const { return Rect::Around(_position, GetNode()->Size() / Zoom()); }

void World::Redraw() {
    // A camera on the move is never mere decoration.
    Clock::NoteLiveMotion();
    GetNode()->Item()->update();
}

std::vector<Ref<Collider>> World::OverlapPoint(Vec2 point) const {
    std::vector<Ref<Collider>> hits;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider && collider->IsActiveAndEnabled() && collider->Bounds().Contains(point)) hits.push_back(collider);
    }
    return hits;
}

void World::OnEnable() {
    Rest::Allow(WhileEnabled());
    Redraw();
}

void World::Awake() {
    Input::OnBackgroundDown().Subscribe(this, [this](const PointerEvent& event) { Press(event); });
    Input::OnAnyUp().Subscribe(this, [this] { Release(); });
}

void World::Update() {
    if (_pressed) _pressed->_dragged.OnNext();
}

void World::Press(const PointerEvent& event) {
    // A second finger is a pinch, not another press.
    if (!IsActiveAndEnabled() || Input::TouchCount() > 1) return;
    std::erase(_colliders, Ref<Collider>());
    const Vec2 point = ScreenToWorld(event.position);
    std::vector<Ref<Collider>> hits = OverlapPoint(point);
    // Some only serve to tell whether their object is in view.
    std::erase_if(
        hits, [](const Ref<Collider>& hit) { return !hit->_pressed.HasObservers() && !hit->_released.HasObservers(); });
    if (hits.empty()) return;
    // Boxes overlap where pictures stand close: the finger on one's picture means that one, not a neighbour whose
    // box reaches under it with a nearer centre.
    if (std::ranges::any_of(hits, [&](const Ref<Collider>& hit) { return hit->ShowsAt(point); }))
        std::erase_if(hits, [&](const Ref<Collider>& hit) { return !hit->ShowsAt(point); });
    // And where pictures lie one over another, as a task's sign over its building, the finger is on the one it sees.
    std::optional<std::pair<int, float>> front;
    for (const Ref<Collider>& hit : hits) front = std::max(front, hit->FrontAt(point));
    if (front) std::erase_if(hits, [&](const Ref<Collider>& hit) { return hit->FrontAt(point) != front; });
    _pressed =
        std::ranges::min(hits, {}, [&](const Ref<Collider>& hit) { return Distance(hit->Bounds().Center(), point); });
    _pressed->_pressed.OnNext();
}

void World::Release() {
    const Ref<Collider> collider = std::exchange(_pressed, nullptr);
    if (!collider) return;
    // A quick flick may begin and end between two frames; it must still be seen to have moved.
    collider->_dragged.OnNext();
    if (!collider) return;
    const bool over =
        collider->IsActiveAndEnabled() && collider->Bounds().Contains(ScreenToWorld(Input::PointerPosition()));
    collider->_released.OnNext(over);
}

}  // namespace orvale
