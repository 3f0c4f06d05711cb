#include "engine/scene/PointerRouter.h"

#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Input.h"

namespace orvale {
namespace {

constexpr size_t MostPointers = 2;

PointerRouter& Router() { return Stage::Current().pointer; }

/// `point` is in the coordinates of the node's parent.
void CollectHits(Node& node, Vec2 point, const Node* excluded, std::vector<Ref<Node>>& hits) {
    const NodeState& state = node.State();
    if (!state.holdsTargets || &node == excluded || state.world || !state.live) return;
    if (!state.item->isVisible() || !state.item->isEnabled()) return;
    const Affine toParent = node.LocalToParent();
    if (toParent.Determinant() == 0) return;
    const Vec2 local = toParent.Inverse().Map(point);
    const bool inside = node.LocalRect().Contains(local);
    if (!inside && state.item->clip()) return;

    // Few children are hit, so only those are put in order.
    std::vector<std::pair<qreal, std::vector<Ref<Node>>>> hitChildren;
    for (auto child = state.children.rbegin(); child != state.children.rend(); ++child) {
        std::vector<Ref<Node>> below;
        CollectHits(**child, local, excluded, below);
        if (!below.empty()) hitChildren.emplace_back((*child)->Item()->z(), std::move(below));
    }
    std::stable_sort(hitChildren.begin(), hitChildren.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (const auto& [z, below] : hitChildren) hits.insert(hits.end(), below.begin(), below.end());
    if (inside && state.raycast) hits.emplace_back(&node);
}

template <class Test>
Node* NearestHandler(const Ref<Node>& hit, Test handles) {
    for (Node* node = hit.Get(); node; node = node->Parent())
        if (const auto& pointer = node->State().pointer; pointer && handles(*pointer)) return node;
    return nullptr;
}

Node* PressHandler(const Ref<Node>& hit) {
    return NearestHandler(hit, [](const auto& pointer) { return pointer.press; });
}

Node* DragHandler(const Ref<Node>& hit, Vec2 travel) {
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    Node* matching = NearestHandler(hit, [axis](const auto& pointer) {
        return pointer.drag && (pointer.axis == Axis::Both || pointer.axis == axis);
    });
    return matching ? matching : NearestHandler(hit, [](const auto& pointer) { return pointer.drag; });
}

void Send(const Ref<Node>& node, NodeState::Signal signal, const PointerEvent& event) {
    if (node && node->State().pointer) node->State().pointer->subjects[signal].OnNext(event);
}

}  // namespace

PointerRouter::Pointer* PointerRouter::Find(int pointerId) {
    for (Pointer& pointer : _pointers)
        if (pointer.event.pointerId == pointerId) return &pointer;
    return nullptr;
}

void PointerRouter::Press(int pointerId, Vec2 position) {
    if (Find(pointerId) || _pointers.size() >= (_multiTouch ? MostPointers : 1)) return;
    const PointerEvent event{
        .pointerId = pointerId, .position = position, .pressPosition = position, .hit = Input::Raycast(position)};
    const bool first = _pointers.empty();
    const bool onBackground = !event.hit;
    _pointers.push_back({event, onBackground});
    if (first) {
        _position = position;
        _downThisFrame = true;
        Node* pressed = PressHandler(event.hit);
        _gesture = {pointerId, pressed, {}, pressed ? pressed->State().timesDisabled : 0, true};
    }

    _anyDown.OnNext(event);
    if (onBackground) _backgroundDown.OnNext(event);
    else if (first) Send(Ref(_gesture.pressed), NodeState::Down, event);
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    Pointer* pointer = Find(pointerId);
    if (_pointers.empty() || pointer == &_pointers.front()) _position = position;
    if (!pointer || pointer->event.position == position) return;
    pointer->event.delta = position - std::exchange(pointer->event.position, position);
    const bool farEnough = Distance(position, pointer->event.pressPosition) >= Input::DragThreshold;

    if (pointer->onBackground) {
        pointer->event.dragging |= farEnough;
        return _backgroundMove.OnNext(PointerEvent(pointer->event));
    }
    if (pointerId != _gesture.pointerId) return;
    PointerEvent event = pointer->event;
    if (_gesture.mayDrag && farEnough) TryBeginDrag(event);
    event.dragging = true;
    if (_gesture.dragged && _gesture.dragged->ActiveInHierarchy()) Send(Ref(_gesture.dragged), NodeState::Drag, event);
}

void PointerRouter::TryBeginDrag(PointerEvent event) {
    _gesture.mayDrag = false;
    if (Node* handler = DragHandler(event.hit, event.position - event.pressPosition)) BeginDrag(*handler, event);
}

void PointerRouter::BeginDrag(Node& node, PointerEvent event) {
    event.dragging = true;
    if (Pointer* pointer = Find(event.pointerId)) pointer->event.dragging = true;
    _gesture.dragged = &node;
    // A button in a list lets go as soon as the list moves.
    if (_gesture.pressed != &node) Send(std::exchange(_gesture.pressed, nullptr), NodeState::Up, event);
    Send(Ref(_gesture.dragged), NodeState::BeginDrag, event);
}

void PointerRouter::Release(int pointerId, Vec2 position) {
    Move(pointerId, position);
    Lift(pointerId, true);
}

void PointerRouter::ReleaseAll() {
    while (!_pointers.empty()) Lift(_pointers.back().event.pointerId, false);
}

void PointerRouter::Lift(int pointerId, bool mayClick) {
    const Pointer* found = Find(pointerId);
    if (!found) return;
    const Pointer lifted = *found;
    std::erase_if(_pointers, [pointerId](const Pointer& each) { return each.event.pointerId == pointerId; });
    _upThisFrame |= pointerId == _gesture.pointerId;

    if (lifted.onBackground) _backgroundUp.OnNext(lifted.event);
    if (pointerId == _gesture.pointerId) Finish(lifted.event, mayClick);
    _anyUp.OnNext(lifted.event);
}

void PointerRouter::Finish(PointerEvent event, bool mayClick) {
    const Gesture gesture = std::exchange(_gesture, {});
    const bool over = gesture.pressed && gesture.pressed == PressHandler(Input::Raycast(event.position));
    Send(gesture.pressed, NodeState::Up, event);
    const bool sameUse = gesture.pressed && gesture.pressed->State().timesDisabled == gesture.pressedUse;
    if (mayClick && over && sameUse && !event.dragging) Send(gesture.pressed, NodeState::Click, event);
    Send(gesture.dragged, NodeState::EndDrag, event);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    _position = position;
    _wheel += notches;
    const PointerEvent event{
        .position = position, .pressPosition = position, .wheel = notches, .hit = Input::Raycast(position)};
    if (!event.hit) _backgroundWheel.OnNext(event);
    else Send(NearestHandler(event.hit, [](const auto& pointer) { return pointer.wheel; }), NodeState::Wheel, event);
}

void PointerRouter::EndFrame() {
    _wheel = 0;
    _downThisFrame = _upThisFrame = false;
}

std::vector<Ref<Node>> Input::RaycastAll(Vec2 point, NodeArg excluded) {
    std::vector<Ref<Node>> hits;
    CollectHits(*Stage::Current().canvas, point, excluded.Get(), hits);
    return hits;
}

Ref<Node> Input::Raycast(Vec2 point, NodeArg excluded) {
    const std::vector<Ref<Node>> hits = RaycastAll(point, excluded);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 Input::PointerPosition() { return Router()._position; }
bool Input::PointerHeld() { return !Router()._pointers.empty(); }
bool Input::PointerDownThisFrame() { return Router()._downThisFrame; }
bool Input::PointerUpThisFrame() { return Router()._upThisFrame; }
float Input::WheelThisFrame() { return Router()._wheel; }
int Input::TouchCount() { return static_cast<int>(Router()._pointers.size()); }
PointerEvent Input::Touch(int index) { return Router()._pointers.at(static_cast<size_t>(index)).event; }

void Input::SetMultiTouchEnabled(bool enabled) { Router()._multiTouch = enabled; }

Stream<PointerEvent> Input::OnAnyDown() { return Router()._anyDown; }
Stream<PointerEvent> Input::OnAnyUp() { return Router()._anyUp; }
Stream<Unit> Input::OnBack() { return Router()._back; }
Stream<PointerEvent> Input::OnBackgroundDown() { return Router()._backgroundDown; }
Stream<PointerEvent> Input::OnBackgroundMove() { return Router()._backgroundMove; }
Stream<PointerEvent> Input::OnBackgroundUp() { return Router()._backgroundUp; }
Stream<PointerEvent> Input::OnBackgroundWheel() { return Router()._backgroundWheel; }

void Input::CancelPress() { Router()._gesture = {}; }

void Input::HandOverDrag(NodeArg node) {
    PointerRouter& router = Router();
    const PointerRouter::Pointer* pointer = router.Find(router._gesture.pointerId);
    if (!pointer || !node.Get()) return;
    const PointerEvent event = pointer->event;
    router._gesture.mayDrag = false;
    Send(std::exchange(router._gesture.dragged, nullptr), NodeState::EndDrag, event);
    router.BeginDrag(*node.Get(), event);
}

}  // namespace orvale
