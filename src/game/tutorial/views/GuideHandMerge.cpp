#include "game/tutorial/views/GuideHandMerge.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

namespace orvale {
namespace {

/// How far from the fingertip the hand ends.
constexpr float WristDrop = 160;
/// How far the fingertip reaches over the edge of what it drags, and of what it drags onto.
constexpr float Touch = 24;

}  // namespace

ORVALE_COMPONENT(GuideHandMerge)

void GuideHandMerge::Spawn(NodeArg start, NodeArg end) {
    Despawn();
    if (!Instance || !start.Get() || !end.Get()) return;
    Instance->_start = start.Get();
    Instance->_end = end.Get();
    Instance->SetActive(true);
}

void GuideHandMerge::Despawn() {
    if (Instance) Instance->SetActive(false);
}

void GuideHandMerge::Bind(Refs& refs) {
    refs("hand", _hand);
    refs("mirror", _mirror);
    refs("startMark", _startMark);
    refs("endMark", _endMark);
}

void GuideHandMerge::Construct(ScreenController& screens) {
    Instance = this;
    GuideHands::Interruptions(screens).Subscribe(this, [this] { SetActive(false); });
}

void GuideHandMerge::OnEnable() {
    constexpr float Lifted = 1.1f;
    _travelled = 0;
    _ringsAt.reset();
    _hand->SetAlpha(0);
    _hand->SetScale(Lifted);
    Follow();
    Tween::Sequence(WhileEnabled())
        .AppendCallback([this] { _travelled = 0; })
        .Append(Tweens::Fade(_hand, 1, 0.2f))
        .Append(Tweens::Scale(_hand, 1.f, 0.25f))
        .Append(Tween::Run(this, 1, [this](float t) { _travelled = t; }).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(_hand, Lifted, 0.25f))
        .AppendInterval(0.15f)
        .Append(Tweens::Fade(_hand, 0, 0.3f))
        .AppendInterval(1)
        .SetLoops(-1)
        // At rest it holds at the drag's start, faded in and pressed: at the start of its round it would be unseen.
        .SetRestsAt(0.45f)
        .SetTimeKind(TimeKind::Real);
}

void GuideHandMerge::LateUpdate() {
    const auto isThere = [](const Ref<Node>& node) { return node && node->ActiveInHierarchy(); };
    if (!isThere(_start) || !isThere(_end)) return SetActive(false);
    Follow();
    FitRings();
}

/// Each end's ring passes round the texts of its screen, such as the crate's "Storage", as the pointing hand's does.
/// It is sized again as the ends move, and now and then as texts come and go.
void GuideHandMerge::FitRings() {
    constexpr float Moved = 1;
    constexpr int RingFrames = 20;
    const Vec2 at[] = {From(), To()};
    if (_ringsAt && (at[0] - (*_ringsAt)[0]).SqrMagnitude() < Moved * Moved &&
        (at[1] - (*_ringsAt)[1]).SqrMagnitude() < Moved * Moved && ++_ringFrames < RingFrames)
        return;
    _ringsAt = {at[0], at[1]};
    _ringFrames = 0;
    for (const auto& [mark, target] : {std::pair(_startMark, _start), std::pair(_endMark, _end)}) {
        const Ref<Node> ring = mark->FindDeep("ring");
        if (!ring) continue;
        const Ref<UIView> view = target->GetComponentInParent<UIView>();
        const Node* scope = view ? view->GetNode() : Canvas::Root();
        if (scope) GuideHands::FitRing(*mark, *ring, *scope, *GetNode());
    }
}

void GuideHandMerge::Follow() {
    _startMark->SetPosition(_start->WorldRect().Center());
    _endMark->SetPosition(_end->WorldRect().Center());
    // The wrist trails behind the fingertip, so that the hand does not lie on what it drags onto. Near an edge of the
    // screen it comes from the other side, so that it is seen whole.
    const Vec2 way = To() - From(), screen = Canvas::Size();
    Vec2 mirror{way.x > 0 ? -1.f : 1.f, way.y < 0 ? -1.f : 1.f};
    if (mirror.x > 0 && std::max(From().x, To().x) > screen.x - WristDrop) mirror.x = -1;
    else if (mirror.x < 0 && std::min(From().x, To().x) < WristDrop) mirror.x = 1;
    if (mirror.y > 0 && std::min(From().y, To().y) < WristDrop) mirror.y = -1;
    else if (mirror.y < 0 && std::max(From().y, To().y) > screen.y - WristDrop) mirror.y = 1;
    _mirror->SetScale(mirror);
    // The glove's drawing trails down and to the right of the fingertip; mirrored, towards the wrist. Drawn so, it
    // points only on the diagonals: along a row or a column it would lie across its way, on the cell beside it, and
    // the player would take that cell for the one to drag onto. So it turns, by at most an eighth of a turn, until
    // the finger points along the way and the glove trails straight behind it; not where an edge of the screen has
    // sent the wrist to the other side.
    Vec2 wrist{mirror.x, -mirror.y};
    float turn = 0;
    if (way.SqrMagnitude() >= 1 && mirror.x == (way.x > 0 ? -1.f : 1.f) && mirror.y == (way.y < 0 ? -1.f : 1.f)) {
        constexpr float Eighth = std::numbers::pi_v<float> / 4;
        const float wanted = std::atan2(-way.y, -way.x), drawn = std::atan2(wrist.y, wrist.x);
        const float by = std::clamp(std::remainder(wanted - drawn, 2 * std::numbers::pi_v<float>), -Eighth, Eighth);
        turn = by * 180 / std::numbers::pi_v<float>;
        wrist = {wrist.x * std::cos(by) - wrist.y * std::sin(by), wrist.x * std::sin(by) + wrist.y * std::cos(by)};
    }
    _hand->SetRotation(turn);
    _hand->SetPosition(Lerp(Departure(wrist), Arrival(), _travelled));
}

/// Where the fingertip presses to start: over the corner of what it drags that the wrist trails from, so that the
/// glove lies beside it rather than on it, and the player sees what is dragged, as they see where to.
Vec2 GuideHandMerge::Departure(Vec2 wrist) const {
    const Rect start = _start->WorldRect();
    const Vec2 from = From(), half = start.Size() / 2;
    const float length = std::sqrt(wrist.SqrMagnitude());
    if (length <= 0 || half.x <= 0 || half.y <= 0) return from;
    // Out from the middle towards the wrist as far as the rectangle's edge, and back by the fingertip's reach.
    float out = std::numeric_limits<float>::max();
    if (wrist.x != 0) out = std::min(out, half.x / std::abs(wrist.x));
    if (wrist.y != 0) out = std::min(out, half.y / std::abs(wrist.y));
    return from + wrist * std::max(0.f, out - Touch / length);
}

/// Where the fingertip stops: just over the near edge of what it drags onto, which stays in sight.
Vec2 GuideHandMerge::Arrival() const {
    const Rect end = _end->WorldRect();
    const Vec2 from = From(), way = To() - from;
    if (end.Contains(from) || way.SqrMagnitude() < 1) return To();
    // Where the way enters the end's rectangle, as a share of the way.
    float enter = 0;
    for (const auto& [start, step, low, high] :
         {std::tuple(from.x, way.x, end.min.x, end.max.x), std::tuple(from.y, way.y, end.min.y, end.max.y)})
        if (step != 0) enter = std::max(enter, ((step > 0 ? low : high) - start) / step);
    const float length = std::sqrt(way.SqrMagnitude());
    return from + way * std::clamp(enter + Touch / length, 0.f, 1.f);
}

}  // namespace orvale
