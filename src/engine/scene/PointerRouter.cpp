#include "engine/scene/PointerRouter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Rest.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"

namespace orvale {
namespace {

constexpr size_t MostPointers = 2;
/// How long after a tap the router looks for what comes under it: a reward that flies off, then a row that slides in.
constexpr double WatchAfterTap = 2;
/// How far a handler moves before it stands in another place for the finger.
constexpr float SamePlace = Input::FingerReach / 2;
/// Where the last tap was after a drag: far from every press.
constexpr Vec2 Nowhere{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

PointerRouter& Router() { return Stage::Current().pointer; }

/// One walk of the tree finds the targets under several points at once: a drag looks under a handful of points
/// on every move. Each point keeps a list of its own.
class HitWalk {
public:
    static constexpr size_t MostPoints = 64;
    using Mask = uint64_t;
    /// A point as the walk keeps it: left unset until it is needed, as most nodes see only a few of the points.
    struct Spot {
        float x, y;
    };
    using Points = std::array<Spot, MostPoints>;

    /// The first `count` points.
    static Mask First(size_t count) { return count >= MostPoints ? ~Mask{0} : (Mask{1} << count) - 1; }
    /// The points in `points`, from `first` on, as many as one walk takes; gives how many.
    static size_t Take(std::span<const Vec2> points, size_t first, Points& some) {
        const size_t count = std::min(points.size() - first, MostPoints);
        for (size_t at = 0; at < count; ++at) some[at] = {points[first + at].x, points[first + at].y};
        return count;
    }

    /// With `throughInert`, views that are closing are passed over as if gone. With `frontMostOnly`, each point's
    /// list holds only the front-most target, and the walk passes over what lies behind it.
    HitWalk(const Node* excluded, std::span<std::vector<Ref<Node>>> hits, bool throughInert = false,
            bool frontMostOnly = false)
        : _excluded(excluded), _hits(hits), _throughInert(throughInert), _frontMostOnly(frontMostOnly) {}
    /// Each point's list ends with the first target for which `last` holds (given the point's index and the target).
    HitWalk(const Node* excluded, std::span<std::vector<Ref<Node>>> hits, const Input::LastHit* last, size_t first)
        : _excluded(excluded), _hits(hits), _throughInert(false), _frontMostOnly(false), _last(last), _first(first) {}

    /// `points` are in the coordinates of the node's parent; `probing` says which of them are still looked for.
    void Visit(Node& node, const Points& points, Mask probing) {
        probing &= ~_found;
        if (!probing) return;
        const NodeState& state = node.State();
        if (!state.holdsTargets || &node == _excluded || state.world || !state.live) return;
        if (_throughInert && state.inert) return;
        if (!state.item->isVisible() || !state.item->isEnabled()) return;
        const Affine toParent = node.LocalToParent();
        if (toParent.Determinant() == 0) return;
        const Affine toLocal = toParent.Inverse();
        const Rect rect = node.LocalRect();
        Points local;
        Mask inside = 0;
        for (Mask left = probing; left; left &= left - 1) {
            const int at = std::countr_zero(left);
            const Vec2 mapped = toLocal.Map(Vec2{points[at].x, points[at].y});
            local[at] = {mapped.x, mapped.y};
            if (rect.Contains(mapped)) inside |= Mask{1} << at;
        }
        if (state.item->clip()) probing = inside;
        if (!probing) return;

        // Front-most first: the higher z, and of equal z the later child. When only the front-most target is
        // wanted, the walk stops once every point has found one.
        for (Node* child : node.State().TargetsFrontToBack()) {
            if (!(probing & ~_found)) break;
            Visit(*child, local, probing);
        }
        if (!state.raycast) return;
        for (Mask hit = inside & probing & ~_found; hit; hit &= hit - 1) {
            const int at = std::countr_zero(hit);
            _hits[at].emplace_back(&node);
            if (_last && (*_last)(_first + at, node)) _found |= Mask{1} << at;
        }
        if (_frontMostOnly) _found |= inside & probing;
    }

private:
    const Node* _excluded;
    std::span<std::vector<Ref<Node>>> _hits;
    bool _throughInert;
    bool _frontMostOnly;
    const Input::LastHit* _last = nullptr;
    size_t _first = 0;
    /// The points whose front-most target is found, when only that one is looked for.
    Mask _found = 0;
};

/// The front-most target under the point that is not on a closing view.
Ref<Node> RaycastThroughInert(Vec2 point) {
    std::vector<Ref<Node>> hits[1];
    HitWalk::Points points;
    points[0] = {point.x, point.y};
    HitWalk(nullptr, hits, true, true).Visit(*Stage::Current().canvas, points, 1);
    return hits[0].empty() ? nullptr : hits[0].front();
}

/// The front-most target under each point, or null, in as few walks of the tree as the points need.
std::vector<Ref<Node>> FrontMostAt(std::span<const Vec2> points, const Node* excluded = nullptr) {
    std::vector<std::vector<Ref<Node>>> hits(std::min(points.size(), HitWalk::MostPoints));
    std::vector<Ref<Node>> front;
    front.reserve(points.size());
    for (size_t first = 0; first < points.size(); first += HitWalk::MostPoints) {
        HitWalk::Points some;
        const size_t count = HitWalk::Take(points, first, some);
        for (auto& each : hits) each.clear();
        HitWalk(excluded, std::span(hits).first(count), false, true)
            .Visit(*Stage::Current().canvas, some, HitWalk::First(count));
        for (size_t at = 0; at < count; ++at) front.push_back(hits[at].empty() ? nullptr : hits[at].front());
    }
    return front;
}

/// The nearest of the hit and its ancestors that handles it, unless one of them is inert.
template <class Test>
Node* NearestHandler(const Ref<Node>& hit, Test handles) {
    Node* handler = nullptr;
    for (Node* node = hit.Get(); node; node = node->Parent()) {
        if (node->State().inert) return nullptr;
        if (const auto& pointer = node->State().pointer; !handler && pointer && handles(*pointer)) handler = node;
    }
    return handler;
}

/// Every handler of presses in the tree that may be live and seen, closing views apart.
void PressHandlersIn(Node& node, std::vector<Node*>& handlers) {
    const NodeState& state = node.State();
    if (!state.holdsTargets || state.world || !state.live || state.inert) return;
    if (!state.item->isVisible() || !state.item->isEnabled()) return;
    if (state.pointer && state.pointer->press) handlers.push_back(&node);
    for (Node* child : state.children) PressHandlersIn(*child, handlers);
}

}  // namespace

namespace {

/// What a survey has worked out for one node. A survey comes at every tap, and again in the frames after it while
/// something moves, so the table is kept from one survey to the next and only marked empty: a survey allocates
/// nothing once the table has grown to the screen's ancestors.
struct SurveyEntry {
    const Node* node = nullptr;
    uint32_t survey = 0;
    bool placed = false, summed = false;
    int said = 0;
    Affine toWorld;
};

class SurveyTable {
public:
    /// Empties the table for the next survey.
    void Begin() {
        _used = 0;
        if (++_survey != 0) return;
        // After four billion surveys the marks come round again: every entry is cleared once.
        std::ranges::fill(_entries, SurveyEntry{});
        _survey = 1;
    }

    /// The node's entry, made empty if this survey has none yet. A reference lasts until the next call.
    SurveyEntry& operator[](const Node* node) {
        if ((_used + 1) * 2 > _entries.size()) Grow();
        for (size_t at = Slot(node);; at = (at + 1) & (_entries.size() - 1)) {
            SurveyEntry& entry = _entries[at];
            if (entry.survey != _survey) {
                entry = {.node = node, .survey = _survey};
                ++_used;
                return entry;
            }
            if (entry.node == node) return entry;
        }
    }

private:
    size_t Slot(const Node* node) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(node) * 0x9E3779B97F4A7C15ull) >> (64 - _bits));
    }

    void Grow() {
        std::vector<SurveyEntry> former = std::exchange(_entries, std::vector<SurveyEntry>(size_t{1} << ++_bits));
        _used = 0;
        for (const SurveyEntry& entry : former)
            if (entry.survey == _survey) (*this)[entry.node] = entry;
    }

    std::vector<SurveyEntry> _entries;
    unsigned _bits = 8;
    size_t _used = 0;
    uint32_t _survey = 0;
};

}  // namespace

/// The handlers of a screen share most of their ancestors, whose transforms and states are summed once for all.
class PointerRouter::Survey {
public:
    Survey() { Table().Begin(); }
    Survey(const Survey&) = delete;
    Survey& operator=(const Survey&) = delete;

    Vec2 Position(const Node& node) { return ToWorld(node).origin; }
    Rect WorldRect(const Node& node) { return ToWorld(node).Map(node.LocalRect()); }
    /// As NodeState::Meaning.
    int Meaning(const Node& node) {
        const Node* parent = node.Parent();
        return node.State().meaning + (parent ? SaidFrom(*parent) : 0);
    }

private:
    /// One survey runs at a time, on the main thread.
    static SurveyTable& Table() {
        static SurveyTable table;
        return table;
    }

    /// As Node::LocalToWorld.
    Affine ToWorld(const Node& node) {
        const Node* parent = node.Parent();
        const Affine toParent = node.LocalToParent();
        return parent && parent->InWorld() == node.InWorld() ? AncestorToWorld(*parent) * toParent : toParent;
    }

    Affine AncestorToWorld(const Node& node) {
        if (const SurveyEntry& above = Table()[&node]; above.placed) return above.toWorld;
        const Node* parent = node.Parent();
        const Affine toParent = node.State().LocalToParent();
        const Affine toWorld =
            parent && parent->InWorld() == node.InWorld() ? AncestorToWorld(*parent) * toParent : toParent;
        // The table may have grown meanwhile.
        SurveyEntry& again = Table()[&node];
        again.toWorld = toWorld;
        again.placed = true;
        return toWorld;
    }

    /// The states set on the node and its ancestors.
    int SaidFrom(const Node& node) {
        if (const SurveyEntry& above = Table()[&node]; above.summed) return above.said;
        const Node* parent = node.Parent();
        const int said = node.State().said + (parent ? SaidFrom(*parent) : 0);
        SurveyEntry& again = Table()[&node];
        again.said = said;
        again.summed = true;
        return said;
    }
};

namespace {

bool UnderInert(const Ref<Node>& hit) {
    for (Node* node = hit.Get(); node; node = node->Parent())
        if (node->State().inert) return true;
    return false;
}

/// Whether what the handler stood on has closed, or is closing: it went with it, or what holds it is hidden or on its
/// way out. A handler that has itself given way to another in its place, as Sell to Undo, has not.
bool ItsViewClosed(const Ref<Node>& handler) {
    if (!handler) return true;
    const Node* holder = handler->Parent();
    return !holder || !holder->ActiveInHierarchy() || UnderInert(handler);
}

/// Whether the handler takes a tap anywhere on the screen, as a scene's lines do: a tap on it was aimed at no place.
bool TakesATapAnywhere(const Node& handler) {
    const Rect rect = handler.WorldRect();
    const Vec2 canvas = Canvas::Size();
    return rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= canvas.x && rect.max.y >= canvas.y;
}

/// Whether the player can see the node: it is drawn at least half opaque, as a button that fades back in is once
/// it is halfway there.
bool InSight(const Node* node) {
    float alpha = 1;
    for (; node; node = node->Parent()) alpha *= node->Alpha();
    return alpha >= 0.5f;
}

/// Whether the node, or a view that holds it, came on screen after that moment.
bool CameSince(const Node* node, double moment) {
    for (; node; node = node->Parent())
        if (node->CameAt() > moment) return true;
    return false;
}

Node* PressHandler(const Ref<Node>& hit) {
    return NearestHandler(hit, [](const auto& pointer) { return pointer.press; });
}

Node* DragHandler(const Ref<Node>& hit, Vec2 travel) {
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    const auto heads = [travel](Vec2 toward) {
        // Within 45 degrees of it: the travel's share along it is more than its share across it.
        const float along = travel.x * toward.x + travel.y * toward.y;
        const float across = travel.x * toward.y - travel.y * toward.x;
        return toward != Vec2{} && along > std::abs(across);
    };
    Node* matching = NearestHandler(hit, [axis, heads](const auto& pointer) {
        return pointer.drag && (pointer.axis == Axis::Both || pointer.axis == axis || heads(pointer.toward));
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
    Rest::NoteTouch();
    const bool first = _pointers.empty();
    Ref<Node> hit = Input::Raycast(position);
    bool onInert = UnderInert(hit);
    // A closing view keeps the quick taps meant for it; any other press goes to what the player sees behind it.
    if (onInert && (!first || !CloseToLastTap(position))) {
        hit = RaycastThroughInert(position);
        onInert = false;
    }
    const PointerEvent event{.pointerId = pointerId, .position = position, .pressPosition = position, .hit = hit};
    const bool onBackground = !event.hit;
    _pointers.push_back({event, onBackground});
    if (first) {
        _position = _pressedOrLiftedAt = position;
        _downThisFrame = true;
        Node* pressed = PressHandler(event.hit);
        double waitsUntil = 0;
        const bool continues = ContinuesRun(position);
        const bool afterScene = HeldAfterScene(position, event.hit);
        if (afterScene || (Clock::RealTime() < _afterScene.last + Input::PauseTime &&
                           Distance(position, _afterScene.position) <= Input::FingerReach)) {
            _afterScene.position = position;
            _afterScene.last = Clock::RealTime();
        } else {
            _afterScene = {};
        }
        const bool refused = onInert || afterScene || (continues && CameDuringRun(event.hit)) ||
                             (pressed && !TakesQuickTap(position, pressed, &waitsUntil));
        if (waitsUntil > 0) ShowWaitingElsewhere(pressed, waitsUntil);
        if (refused) pressed = nullptr;
        NoteRun(position, continues, pressed);
        _gesture = {pointerId, pressed, {}, pressed ? pressed->State().timesDisabled : 0, true, refused, onInert};
    }

    _anyDown.OnNext(event);
    if (onBackground) _backgroundDown.OnNext(event);
    else if (first) Send(Ref(_gesture.pressed), NodeState::Down, event);
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    Pointer* pointer = Find(pointerId);
    if (_pointers.empty() || pointer == &_pointers.front()) _position = position;
    if (!pointer || pointer->event.position == position) return;
    Rest::NoteTouch();
    pointer->event.delta = position - std::exchange(pointer->event.position, position);
    const bool farEnough = Distance(position, pointer->event.pressPosition) >= Input::DragThreshold;

    if (pointer->onBackground) {
        pointer->event.dragging |= farEnough;
        return _backgroundMove.OnNext(PointerEvent(pointer->event));
    }
    if (pointerId != _gesture.pointerId) return;
    if (Distance(position, pointer->event.pressPosition) > Input::TapWander) _gesture.wandered = true;
    PointerEvent event = pointer->event;
    if (_gesture.mayDrag && farEnough) TryBeginDrag(event);
    event.dragging = true;
    if (_gesture.dragged && _gesture.dragged->ActiveInHierarchy()) Send(Ref(_gesture.dragged), NodeState::Drag, event);
}

void PointerRouter::TryBeginDrag(PointerEvent event) {
    _gesture.mayDrag = false;
    if (Node* handler = DragHandler(event.hit, event.position - event.pressPosition)) BeginDrag(*handler, event);
    else DragThrough(event);
}

bool PointerRouter::DragThrough(PointerEvent event) {
    Node* through = nullptr;
    for (Node* node = event.hit.Get(); node; node = node->Parent())
        if (node->State().dragsThrough) through = node;
    if (!through) return false;
    const Ref<Node> behind = Input::Raycast(event.pressPosition, Ref(through));
    Node* handler = DragHandler(behind, event.position - event.pressPosition);
    if (!handler) return false;
    _dragThrough.OnNext(Ref(through));
    if (!through->State().dragsThrough) return false;
    // What lay behind is pressed where the press began, as if it alone had been there, and then dragged.
    event.hit = behind;
    if (Pointer* pointer = Find(event.pointerId)) pointer->event.hit = behind;
    Send(std::exchange(_gesture.pressed, Ref<Node>(PressHandler(behind))), NodeState::Up, event);
    _gesture.refused = _gesture.onInert = false;
    PointerEvent down = event;
    down.position = down.pressPosition;
    down.dragging = false;
    Send(_gesture.pressed, NodeState::Down, down);
    BeginDrag(*handler, event);
    return true;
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
    Rest::NoteTouch();
    const Pointer lifted = *found;
    std::erase_if(_pointers, [pointerId](const Pointer& each) { return each.event.pointerId == pointerId; });
    _upThisFrame |= pointerId == _gesture.pointerId;
    if (_pointers.empty()) {
        _pressedOrLiftedAt = _position;
        _mouseLifted = pointerId == Input::MouseId;
        _keySinceLift = false;
        _liftedFrom = PressHandler(RaycastThroughInert(_position));
    }

    if (lifted.onBackground) _backgroundUp.OnNext(lifted.event);
    if (pointerId == _gesture.pointerId) Finish(lifted.event, mayClick);
    _anyUp.OnNext(lifted.event);
}

PointerRouter::Look PointerRouter::Look::Of(Node* node) {
    if (!node) return {};
    return {node, node->Position(), node->State().Meaning()};
}

PointerRouter::Look PointerRouter::Look::Of(Node* node, Survey& survey) {
    if (!node) return {};
    return {node, survey.Position(*node), survey.Meaning(*node)};
}

bool PointerRouter::Look::Holds(const Node* other) const {
    return node && other && node.Get() == other && other->State().Meaning() == meaning &&
           Distance(other->Position(), position) <= SamePlace;
}

bool PointerRouter::Look::Holds(const Node* other, Survey& survey) const {
    return node && other && node.Get() == other && survey.Meaning(*other) == meaning &&
           Distance(survey.Position(*other), position) <= SamePlace;
}

namespace {

bool SameLook(const auto& a, const auto& b) {
    return a.node == b.node && a.meaning == b.meaning && Distance(a.position, b.position) <= SamePlace;
}

}  // namespace

bool PointerRouter::CloseToLastTap(Vec2 position) const {
    return AtLastTap(position) && Clock::RealTime() < std::max(_lastTap.holdUntil, _lastTap.at + Input::QuickTapTime);
}

bool PointerRouter::AtLastTap(Vec2 position) const {
    return Distance(position, _lastTap.position) <= Input::DoubleTapReach;
}

bool PointerRouter::TakesQuickTap(Vec2 position, const Node* handler, double* waitsUntil) {
    const double now = Clock::RealTime();
    if (Distance(position, _lastTap.position) > Input::FingerReach) {
        // Away from the tap: what the player could press there at the tap is pressed if it has stood still since.
        if (now >= _lastTap.watchUntil + Input::QuickTapTime || _lastTap.elsewhere.empty()) return true;
        LookUnderLastTap();
        const auto moment =
            std::ranges::find(_lastTap.elsewhere, handler, [](const Moment& each) { return each.look.node.Get(); });
        if (moment == _lastTap.elsewhere.end() || now >= moment->since + Input::QuickTapTime) return true;
        if (waitsUntil) *waitsUntil = moment->since + Input::QuickTapTime;
        return false;
    }
    if (now >= std::max({_lastTap.holdUntil, _lastTap.burstUntil, _lastTap.watchUntil + Input::QuickTapTime}))
        return true;
    // What the tap went to, where it was and as it was: the player taps at it again.
    if (_lastTap.handler.Holds(handler)) return true;
    LookUnderLastTap();
    // Taps that went nowhere keep the moment going, but not for ever: what has stood under the finger this long,
    // unmoved and meaning the same, the player has seen, however quickly they go on tapping.
    if (_lastTap.seen.Holds(handler) && now >= _lastTap.seenSince + Input::SeenTime) return true;
    if (now < _lastTap.holdUntil) return false;
    // A tap that closed what it went to, or ended it, as Skip at the end of a scene: the other taps of its burst were
    // meant for it too, not for what lay under it or has come in its place.
    if (now < _lastTap.burstUntil && ItsViewClosed(_lastTap.handler.node)) {
        // A press a step from the tap, on a button that the player saw there before it and sees now, as a popup's
        // Close partly under the Collect that closed the popup over it, is no second press of a double tap: it is
        // aimed at that button. What has opened since is held back as below.
        if (!AtLastTap(position) && !CameSince(handler, _lastTap.at)) return InSight(handler);
        // One that ended a view it took anywhere on the screen, as the last line of a scene, was aimed at no button:
        // only the quick taps that go on with it, before what comes back under the finger is in sight, still mean the
        // view. A button that the player sees there once the view has gone is theirs to tap.
        if (!_lastTap.anywhere || now < _lastTap.at + Input::QuickTapTime || !InSight(handler)) return false;
        return true;
    }
    // A button beside the tap that the player could press at it, and that has stood there since, meaning the same, is
    // one they went on to: a double click lands where its first click did, not a step away.
    if (!AtLastTap(position) && StoodSinceTap(handler)) return true;
    // Anything else counts from when it came under the finger, or changed or moved there; what was not in sight beside
    // the tap, from the tap.
    const double came = _lastTap.seen.Holds(handler) ? _lastTap.seenSince : _lastTap.at;
    return now >= came + Input::QuickTapTime;
}

bool PointerRouter::StoodSinceTap(const Node* handler) const {
    const auto moment =
        std::ranges::find(_lastTap.elsewhere, handler, [](const Moment& each) { return each.look.node.Get(); });
    return moment != _lastTap.elsewhere.end() && SameLook(moment->look, moment->atTap);
}

bool PointerRouter::ContinuesRun(Vec2 position) const {
    // A burst goes on until the thumb pauses: a view that opened by itself between two of its taps, a tick slower than
    // a double tap, was no more seen than one that opened between quick ones.
    return Clock::RealTime() < _run.last + Input::PauseTime && Distance(position, _run.position) <= Input::FingerReach;
}

bool PointerRouter::CameDuringRun(const Ref<Node>& hit) const {
    const auto holds = [](const Node* view, const Node* node) {
        for (; node; node = node->Parent())
            if (node == view) return true;
        return false;
    };
    for (const Node* node = hit.Get(); node; node = node->Parent())
        if (node->CameAt() > _run.start && !holds(node, _run.took.Get())) return true;
    return false;
}

void PointerRouter::EndRun() {
    const double now = Clock::RealTime();
    // Only a thumb that was tapping as the scene ended goes on tapping into what opens.
    if (now < _run.last + Input::PauseTime) _afterScene = {_run.position, now, _run.last};
}

bool PointerRouter::HeldAfterScene(Vec2 position, const Ref<Node>& hit) const {
    const double now = Clock::RealTime();
    if (now >= _afterScene.endedAt + Input::SceneEndTime || now >= _afterScene.last + Input::PauseTime ||
        Distance(position, _afterScene.position) > Input::FingerReach)
        return false;
    for (const Node* node = hit.Get(); node; node = node->Parent())
        if (node->CameAt() >= _afterScene.endedAt) return true;
    return false;
}

void PointerRouter::NoteRun(Vec2 position, bool continues, Node* took) {
    const double now = Clock::RealTime();
    if (!continues) _run = {.start = now};
    _run.position = position;
    _run.last = now;
    if (took) _run.took = took;
}

void PointerRouter::NoteTap(const Gesture& gesture, const PointerEvent& event) {
    const double now = Clock::RealTime();
    const bool near = Distance(event.pressPosition, _lastTap.position) <= Input::FingerReach;
    if (event.dragging) {
        // After a drag, as a merge on the board, the player goes on to tap at what was in sight elsewhere; no finger
        // was lifted from a tap anywhere.
        ForgetLastTap();
        _lastTap = {.position = Nowhere,
                    .at = now,
                    .watchUntil = now + WatchAfterTap,
                    .lookedAt = NodeState::hitChanges,
                    .heardAt = NodeState::meaningChanges};
        NoteElsewhere();
    }
    // Taps that went nowhere, on a closing view or a handler that waits, keep the moment going: the player is still
    // tapping at what was there, and the handler shows that it waits.
    else if (gesture.refused && near) {
        _lastTap.holdUntil = now + Input::QuickTapTime;
        if (_lastTap.burstUntil > 0) _lastTap.burstUntil = now + Input::PauseTime;
    }
    // A handler away from the tap that waits says so; the moment of the tap goes on.
    else if (gesture.refused)
        return;
    else {
        ForgetLastTap();
        const Look handler = gesture.refused ? Look{} : Look::Of(gesture.pressed.Get());
        _lastTap = {.position = event.pressPosition,
                    .handler = handler,
                    .at = now,
                    .holdUntil = gesture.refused ? now + Input::QuickTapTime : 0,
                    .burstUntil = handler.node ? now + Input::PauseTime : 0,
                    .anywhere = handler.node && TakesATapAnywhere(*handler.node),
                    .watchUntil = now + WatchAfterTap,
                    .seen = handler,
                    .seenSince = now,
                    .lookedAt = NodeState::hitChanges,
                    .heardAt = NodeState::meaningChanges};
        NoteElsewhere();
    }
}

void PointerRouter::NoteElsewhere() {
    std::vector<Node*> handlers;
    PressHandlersIn(*Stage::Current().canvas, handlers);
    // Only those that a press at their middle would reach: the player could see them and press them.
    const Rect screen{{}, Canvas::Size()};
    Survey survey;
    std::vector<Vec2> middles;
    middles.reserve(handlers.size());
    size_t kept = 0;
    for (Node* handler : handlers) {
        const Vec2 middle = survey.WorldRect(*handler).Center();
        if (!screen.Contains(middle)) continue;
        handlers[kept++] = handler;
        middles.push_back(middle);
    }
    handlers.resize(kept);
    const std::vector<Ref<Node>> hits = FrontMostAt(middles);
    constexpr double Always = std::numeric_limits<double>::lowest();
    for (size_t at = 0; at < handlers.size(); ++at) {
        const Ref<Node>& hit = hits[at];
        if (UnderInert(hit) || PressHandler(hit) != handlers[at]) continue;
        const Look look = Look::Of(handlers[at], survey);
        _lastTap.elsewhere.push_back({look, look, Always});
    }
}

void PointerRouter::LookElsewhere() {
    const double now = Clock::RealTime();
    Survey survey;
    for (Moment& moment : _lastTap.elsewhere) {
        const Node* node = moment.look.node.Get();
        if (!node || moment.look.Holds(node, survey)) continue;
        moment.look = Look::Of(moment.look.node.Get(), survey);
        // Where it stood at the tap, it is what the player aimed at there, whatever it says now: a button that has
        // become usable, or says more, takes the tap. Only one that has moved waits, as the player could not see it
        // in its new place.
        const bool stood = Distance(moment.look.position, moment.atTap.position) <= SamePlace;
        moment.since = stood ? std::numeric_limits<double>::lowest() : now;
    }
}

void PointerRouter::Reshaped() { ForgetLastTap(); }

void PointerRouter::ForgetLastTap() {
    ShowWaiting(nullptr);
    ShowWaitingElsewhere(nullptr, 0);
    _lastTap = {};
}

void PointerRouter::LookUnderLastTap() {
    if (Clock::RealTime() >= _lastTap.watchUntil) return;
    const bool moved = NodeState::hitChanges != _lastTap.lookedAt;
    const Ref<Node>& seen = _lastTap.seen.node;
    // Nothing has moved, and nothing says anything new: nothing to look at.
    if (!moved && NodeState::meaningChanges == _lastTap.heardAt) return;
    _lastTap.heardAt = NodeState::meaningChanges;
    LookElsewhere();
    if (!moved && (!seen || seen->State().Meaning() == _lastTap.seen.meaning)) return;
    _lastTap.lookedAt = NodeState::hitChanges;
    Node* under = seen.Get();
    if (moved && _lastTap.position != Nowhere) {
        const Ref<Node> hit = Input::Raycast(_lastTap.position);
        under = UnderInert(hit) ? nullptr : PressHandler(hit);
    }
    // What passes over it for a moment and takes no press, as a pointing hand or a fade, changes nothing.
    if (!under || _lastTap.seen.Holds(under)) return;
    _lastTap.seen = Look::Of(under);
    // What has just come under the finger, or changed or moved there, takes no quick tap from the moment it came.
    _lastTap.seenSince = SameLook(_lastTap.seen, _lastTap.handler) ? _lastTap.at : Clock::RealTime();
}

void PointerRouter::ShowWaiting(Node* waiting) {
    if (_lastTap.waiting.Get() == waiting) return;
    if (const Ref<Node> was = std::exchange(_lastTap.waiting, waiting); was && was->Has("waiting"))
        was->Set("waiting", false);
    if (waiting && waiting->Has("waiting")) waiting->Set("waiting", true);
}

void PointerRouter::ShowWaitingElsewhere(Node* waiting, double until) {
    _lastTap.elsewhereWaitsUntil = until;
    if (_lastTap.waitingElsewhere.Get() == waiting) return;
    const Ref<Node> was = std::exchange(_lastTap.waitingElsewhere, waiting);
    if (was && was != _lastTap.waiting && was->Has("waiting")) was->Set("waiting", false);
    if (waiting && waiting->Has("waiting")) waiting->Set("waiting", true);
}

void PointerRouter::ShowWaiting() {
    const double now = Clock::RealTime();
    if (_lastTap.waitingElsewhere && now >= _lastTap.elsewhereWaitsUntil) ShowWaitingElsewhere(nullptr, 0);
    const bool waits = _lastTap.seen.node && !SameLook(_lastTap.seen, _lastTap.handler) &&
                       now < std::max(_lastTap.seenSince + Input::QuickTapTime, _lastTap.holdUntil) &&
                       now < _lastTap.watchUntil + Input::QuickTapTime;
    ShowWaiting(waits ? _lastTap.seen.node.Get() : nullptr);
}

void PointerRouter::Finish(PointerEvent event, bool mayClick) {
    const Gesture gesture = std::exchange(_gesture, {});
    NoteTap(gesture, event);
    const bool over = gesture.pressed && gesture.pressed == PressHandler(RaycastThroughInert(event.position));
    Send(gesture.pressed, NodeState::Up, event);
    const bool sameUse = gesture.pressed && gesture.pressed->State().timesDisabled == gesture.pressedUse;
    if (mayClick && over && sameUse && !event.dragging && !gesture.wandered)
        Send(gesture.pressed, NodeState::Click, event);
    Send(gesture.dragged, NodeState::EndDrag, event);
}

void PointerRouter::Back() {
    Rest::NoteTouch();
    // Only a mouse that was aimed at a button counts: one that read a scene's lines, or tapped the open ground, was
    // aimed at no place.
    _keySinceLift |= _liftedFrom && !TakesATapAnywhere(*_liftedFrom);
    _back.OnNext();
}

void PointerRouter::Confirm() {
    Rest::NoteTouch();
    _keySinceLift |= _liftedFrom && !TakesATapAnywhere(*_liftedFrom);
    _confirm.OnNext();
}

void PointerRouter::ScrollKey(float lines, float pages) {
    Rest::NoteTouch();
    _scrollKeys.OnNext({lines, pages});
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Rest::NoteTouch();
    _position = position;
    _wheel += notches;
    const PointerEvent event{
        .position = position, .pressPosition = position, .wheel = notches, .hit = Input::Raycast(position)};
    if (!event.hit) _backgroundWheel.OnNext(event);
    else Send(NearestHandler(event.hit, [](const auto& pointer) { return pointer.wheel; }), NodeState::Wheel, event);
}

void PointerRouter::EndFrame() {
    if (_pointers.empty()) LookUnderLastTap();
    ShowWaiting();
    _wheel = 0;
    _downThisFrame = _upThisFrame = false;
}

std::vector<Ref<Node>> Input::RaycastAll(Vec2 point, NodeArg excluded) {
    return std::move(RaycastAll(std::span(&point, 1), excluded).front());
}

std::vector<std::vector<Ref<Node>>> Input::RaycastAll(std::span<const Vec2> points, NodeArg excluded) {
    std::vector<std::vector<Ref<Node>>> hits(points.size());
    for (size_t first = 0; first < points.size(); first += HitWalk::MostPoints) {
        HitWalk::Points some;
        const size_t count = HitWalk::Take(points, first, some);
        HitWalk(excluded.Get(), std::span(hits).subspan(first, count))
            .Visit(*Stage::Current().canvas, some, HitWalk::First(count));
    }
    return hits;
}

std::vector<std::vector<Ref<Node>>> Input::RaycastUntil(std::span<const Vec2> points, NodeArg excluded,
                                                        const LastHit& last) {
    std::vector<std::vector<Ref<Node>>> hits(points.size());
    for (size_t first = 0; first < points.size(); first += HitWalk::MostPoints) {
        HitWalk::Points some;
        const size_t count = HitWalk::Take(points, first, some);
        HitWalk(excluded.Get(), std::span(hits).subspan(first, count), &last, first)
            .Visit(*Stage::Current().canvas, some, HitWalk::First(count));
    }
    return hits;
}

Ref<Node> Input::Raycast(Vec2 point, NodeArg excluded) {
    return FrontMostAt(std::span(&point, 1), excluded.Get()).front();
}

bool Input::TakesPressAt(Vec2 point) {
    PointerRouter& router = Router();
    Ref<Node> hit = Raycast(point);
    if (UnderInert(hit)) {
        if (router.CloseToLastTap(point)) return false;
        hit = RaycastThroughInert(point);
    }
    if ((router.ContinuesRun(point) && router.CameDuringRun(hit)) || router.HeldAfterScene(point, hit)) return false;
    const Node* handler = PressHandler(hit);
    return !handler || router.TakesQuickTap(point, handler);
}

uint64_t Input::SceneChanges() { return NodeState::hitChanges; }

Vec2 Input::PointerPosition() { return Router()._position; }
bool Input::PointerHovers() {
    const PointerRouter& router = Router();
    return router._pointers.empty() && Distance(router._position, router._pressedOrLiftedAt) > HoverDistance;
}
bool Input::MouseRestsOnWhatCameUnderIt(NodeArg node) {
    const PointerRouter& router = Router();
    if (!router._pointers.empty() || !router._mouseLifted || !router._keySinceLift || !node.Get()) return false;
    if (Distance(router._position, router._pressedOrLiftedAt) > HoverDistance) return false;
    // The key closed the view of the button that the mouse clicked, and what lay under that button is in its place.
    const Node* handler = PressHandler(Ref<Node>(node.Get()));
    return handler && handler != router._liftedFrom.Get() && ItsViewClosed(router._liftedFrom);
}
bool Input::PointerHeld() { return !Router()._pointers.empty(); }
bool Input::PointerDownThisFrame() { return Router()._downThisFrame; }
bool Input::PointerUpThisFrame() { return Router()._upThisFrame; }
float Input::WheelThisFrame() { return Router()._wheel; }
int Input::TouchCount() { return static_cast<int>(Router()._pointers.size()); }
PointerEvent Input::Touch(int index) { return Router()._pointers.at(static_cast<size_t>(index)).event; }

void Input::SetMultiTouchEnabled(bool enabled) { Router()._multiTouch = enabled; }

Stream<PointerEvent> Input::OnAnyDown() { return Router()._anyDown; }
Stream<PointerEvent> Input::OnAnyUp() { return Router()._anyUp; }
Stream<Ref<Node>> Input::OnDragThrough() { return Router()._dragThrough; }
Stream<Unit> Input::OnBack() { return Router()._back; }
Stream<Unit> Input::OnConfirm() { return Router()._confirm; }
Stream<ScrollKeys> Input::OnScrollKeys() { return Router()._scrollKeys; }
Stream<PointerEvent> Input::OnBackgroundDown() { return Router()._backgroundDown; }
Stream<PointerEvent> Input::OnBackgroundMove() { return Router()._backgroundMove; }
Stream<PointerEvent> Input::OnBackgroundUp() { return Router()._backgroundUp; }
Stream<PointerEvent> Input::OnBackgroundWheel() { return Router()._backgroundWheel; }

void Input::CancelPress() { Router()._gesture = {}; }

void Input::EndRun() { Router().EndRun(); }

void Input::TakeUpRun() { Router()._afterScene = {}; }

void Input::RefusePress() { Router()._gesture.refused = true; }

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
