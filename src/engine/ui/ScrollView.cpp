/*
 * Moves a node's first child under a drag, a fling, a timed glide, the wheel or the keys.
 * LateUpdate runs one mode a frame: a drag comes before a glide, and a glide before coasting,
 * which also springs an overshot view back. Changes of position end in MoveTo, which stores the
 * value, places the content, calls OnMoved and then tells the listeners. Subclasses steer the
 * movement by overriding the virtual handlers.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Templates.h"

namespace orvale {

ORVALE_COMPONENT(ScrollView)

namespace {

/// The share of its speed that a flung view keeps after one second.
constexpr float SpeedKept = 0.135f;
// In units a second; a fling slower than this stops.
constexpr float SlowestSpeed = 8;
constexpr float SpringTime = 0.1f;
constexpr float RubberStiffness = 0.55f;
/// How quickly the measured speed follows the finger, per second.
constexpr float SpeedResponse = 18;
constexpr float WheelStep = 180;
constexpr float WheelTime = 0.18f;

/// How far the content follows a finger that is `overshoot` past the end.
float Rubber(float overshoot, float viewLength) {
    // The result approaches one view length but never reaches it: 100 past the end of a view of
    // 400 moves the content about 48. The lower bound of 1 avoids dividing by an empty view's
    // length.
    return std::copysign((1 - 1 / (std::abs(overshoot) * RubberStiffness / std::max(viewLength, 1.f) + 1)) * viewLength,
                         overshoot);
}

}  // namespace

void ScrollView::Bind(Refs& refs) {
    refs("horizontal", _horizontal);
    refs("elastic", _elastic);
    Node& node = *GetNode();
    _content = node.Child(0);
    // A view without children gets an empty content node, because sizing and moving use _content
    // unchecked.
    if (!_content) _content = Node::Create("content", node);

    node.SetDragAxis(_horizontal ? Axis::Horizontal : Axis::Vertical);
    node.OnBeginDrag().Subscribe(this, [this](const PointerEvent& event) { BeginDrag(event); });
    node.OnDrag().Subscribe(this, [this](const PointerEvent& event) { Drag(event); });
    node.OnEndDrag().Subscribe(this, [this] { EndDrag(); });
    node.OnWheel().Subscribe(this, [this](const PointerEvent& event) {
        if (_scrollable && !_dragging) OnWheel(event.wheel);
    });
    Input::OnScrollKeys().Subscribe(this, [this](const ScrollKeys& keys) {
        // Every view hears the keys, and each acts only if it is the one chosen, so a single list
        // scrolls.
        if (_scrollable && !_dragging && TakesTheKeys().Get() == this) OnKeys(keys);
    });
}

/// The list that the keyboard reaches: a vertical one with more than it shows, that nothing covers at its middle; of
/// several, the one under the pointer, else the largest.
Ref<ScrollView> ScrollView::TakesTheKeys() {
    Node* root = Canvas::Root();
    if (!root) return {};
    Ref<ScrollView> best;
    float largest = 0;
    const Vec2 pointer = Input::PointerPosition();
    for (const Ref<ScrollView>& list : root->GetComponentsInChildren<ScrollView>(false)) {
        Node& node = *list->GetNode();
        if (list->_horizontal || !list->_scrollable || !list->Enabled() || list->ScrollSize() <= 0) continue;
        const Rect shown = node.WorldRect();
        const Ref<Node> front = Input::Raycast(shown.Center());
        // The list counts as uncovered when the front node at its middle is its own node or a
        // descendant.
        if (!front || (front.Get() != &node && !front->IsChildOf(node))) continue;
        if (shown.Contains(pointer)) return list;
        if (const float area = shown.Size().x * shown.Size().y; area > largest) best = list, largest = area;
    }
    return best;
}

void ScrollView::OnKeys(const ScrollKeys& keys) {
    // A page keeps a line of what was shown in sight.
    constexpr float PageKept = 0.85f;
    // Starts from the target of a running glide, so quick presses add up: a second line pressed on
    // the way from 0 to 180 aims at 360.
    const float from = _glide.seconds > 0 ? _glide.to : _position;
    ScrollTo(from + keys.lines * WheelStep + keys.pages * PageKept * ViewLength(), WheelTime);
}

void ScrollView::OnDisable() {
    // Ends the drag without a release, so a later end of the gesture flings nothing.
    _dragging = false;
    StopMovement();
}

float ScrollView::ScrollSize() const { return _content ? std::max(Along(_content->Size()) - ViewLength(), 0.f) : 0; }

float ScrollView::Clamped(float position) const { return std::clamp(position, 0.f, ScrollSize()); }

float ScrollView::NormalizedPosition() const { return ScrollSize() > 0 ? Clamp01(_position / ScrollSize()) : 0; }

void ScrollView::SetNormalizedPosition(float position) { SetScrollPosition(position * ScrollSize()); }

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    // Shifts the origin by the same distance as the view, so a finger still down carries on from
    // the new position. This must come before MoveTo overwrites _position.
    _dragOrigin += Clamped(position) - _position;
    // The previous position moves along too, so a jump is not measured as finger speed.
    MoveTo(_previousPosition = Clamped(position));
}

void ScrollView::SetContentLength(float length) {
    const Vec2 view = GetNode()->Size();
    _content->SetSize(_horizontal ? Vec2{length, view.y} : Vec2{view.x, length});
}

void ScrollView::ScrollTo(float position, float seconds, std::optional<Ease> ease) {
    // A glide of 0 seconds would count as no glide at all, so the move is made at once.
    if (seconds <= 0) return SetScrollPosition(position);
    _velocity = 0;
    _glide = {_position, Clamped(position), 0, seconds, ease};
}

void ScrollView::ScrollToNode(NodeArg node, float seconds, float alignment) {
    if (!node.Get()) return;
    const Rect target = (_content->LocalToWorld().Inverse() * node.Get()->LocalToWorld()).Map(node.Get()->LocalRect());
    const Rect content = _content->LocalRect();
    // The local y axis points up, so the distance from the start is measured down from the
    // content's top edge.
    const float start = _horizontal ? target.min.x - content.min.x : content.max.y - target.max.y;
    ScrollTo(start - (ViewLength() - Along(target.Size())) * alignment, seconds);
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _glide = {};
}

void ScrollView::OnWheel(float notches) {
    ScrollTo((_glide.seconds > 0 ? _glide.to : _position) - notches * WheelStep, WheelTime);
}

float ScrollView::PointerAlong(const PointerEvent& event) const {
    const Vec2 local = GetNode()->InverseTransformPoint(event.position);
    // The sign makes the value grow as the finger moves left or up, the ways that scroll towards
    // the end.
    return _horizontal ? -local.x : local.y;
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    if (!_scrollable || !Enabled()) return;
    StopMovement();
    _dragging = true;
    // At position 120 with the pointer at 300 the origin is -180; the pointer at 350 then asks for
    // 170.
    _dragOrigin = _position - PointerAlong(event);
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!_dragging) return;
    const float wanted = _dragOrigin + PointerAlong(event);
    const float inside = Clamped(wanted);
    // Only the part past the end is softened, and content that fits the view does not stretch.
    MoveTo(_elastic && ScrollSize() > 0 ? inside + Rubber(wanted - inside, ViewLength()) : inside);
}

void ScrollView::EndDrag() {
    // The speed is cleared as it is handed over, so an override that does not store it leaves the
    // view without a fling.
    if (std::exchange(_dragging, false)) OnReleased(std::exchange(_velocity, 0));
}

void ScrollView::LateUpdate() {
    const float deltaTime = std::min(Clock::UnscaledDeltaTime(), Clock::MaxDeltaTime);
    // Without elapsed time there is no speed to measure, and the division below would fail.
    if (deltaTime <= 0) return;
    // At 60 frames a second, each frame takes 0.3 of the newly measured speed and keeps 0.7 of the
    // old.
    if (_dragging)
        _velocity = Lerp(_velocity, (_position - _previousPosition) / deltaTime, Clamp01(deltaTime * SpeedResponse));
    else if (_glide.seconds > 0) AdvanceGlide(deltaTime);
    else Coast(deltaTime);
    if (_position != _previousPosition) Clock::NoteLiveMotion();
    _previousPosition = _position;
    ShowMore();
}

void ScrollView::ShowMore() {
    // Less than this beyond an edge is a rounding, or the last of an elastic end settling.
    constexpr float Beyond = 1;
    const float size = ScrollSize();
    // Made the first time there is anything to scroll to, over the content: most views never scroll.
    if (!_more && size > 0 && !std::exchange(_moreMade, true) && TemplateExists(MoreTemplate)) {
        _more = Instantiate(Prefab(MoreTemplate), GetNode());
        if (_more) _more->Set("horizontal", _horizontal);
    }
    // _moreMade is set even if the template does not exist, so that is looked up only once.
    if (!_more) return;
    if (const Ref<Node> before = _more->Find("moreBefore")) before->SetActive(size > 0 && _position > Beyond);
    if (const Ref<Node> after = _more->Find("moreAfter")) after->SetActive(size > 0 && _position < size - Beyond);
}

void ScrollView::AdvanceGlide(float deltaTime) {
    _glide.elapsed += deltaTime;
    const float left = 1 - Clamp01(_glide.elapsed / _glide.seconds);
    // Without a curve, the distance left shrinks with the cube of the time left: halfway through a
    // glide from 0 to 800 the view is at 700.
    const float position = _glide.ease ? Lerp(_glide.from, _glide.to, Eased(*_glide.ease, 1 - left))
                                       : Lerp(_glide.to, _glide.from, left * left * left);
    // Cleared before MoveTo and OnGlideEnded, so a glide started from either is not wiped out.
    if (left == 0) _glide = {};
    MoveTo(position);
    if (left == 0) OnGlideEnded();
}

void ScrollView::Coast(float deltaTime) {
    const float inside = Clamped(_position);
    if (inside != _position) {
        const float next = SmoothDamp(_position, inside, _velocity, SpringTime, deltaTime);
        // An elastic view lands once it is within half a unit of the edge; any other returns at
        // once.
        const bool arrived = !_elastic || std::abs(next - inside) < 0.5f;
        if (arrived) _velocity = 0;
        return MoveTo(arrived ? inside : next);
    }
    if (_velocity == 0) return;
    // The power makes the decay independent of frame rate: two frames of 0.1 s slow the view as
    // much as one of 0.2 s.
    _velocity *= std::pow(SpeedKept, deltaTime);
    if (std::abs(_velocity) < SlowestSpeed || ScrollSize() == 0) _velocity = 0;
    const float next = _position + _velocity * deltaTime;
    // An elastic view may run past the end here; the branch above pulls it back from the next
    // frame on.
    MoveTo(_elastic ? next : Clamped(next));
}

void ScrollView::MoveTo(float position) {
    // Stored before the handlers run, so they read the new position. An unchanged position tells
    // nobody.
    if (std::exchange(_position, position) == position) return;
    _content->SetAnchoredPosition(_horizontal ? Vec2{-position, 0} : Vec2{0, position});
    OnMoved();
    _scrolled.OnNext(position);
}

}  // namespace orvale
