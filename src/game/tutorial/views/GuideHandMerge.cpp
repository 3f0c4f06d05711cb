#include "game/tutorial/views/GuideHandMerge.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orvale {
namespace {

/// How far from the fingertip the hand ends.
constexpr float WristDrop = 160;
/// How far the fingertip reaches over the edge of what it drags, and of what it drags onto.
constexpr float Touch = 24;

/// How far a rectangle reaches from its middle along a direction of length 1, less the fingertip's reach over its
/// edge: a board drawn small, with small cells, has the tip reach less far over them.
float Reach(const Rect& rect, Vec2 along) {
    constexpr float ShareOfTheCell = 0.15f;
    const float reach = rect.Size().x / 2 * std::abs(along.x) + rect.Size().y / 2 * std::abs(along.y);
    const float touch = std::min(Touch, ShareOfTheCell * std::min(rect.Size().x, rect.Size().y));
    return std::max(0.f, reach - touch);
}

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
    // The hand comes at the way from beside it, its finger pointing across the way and its glove off both ends, so
    // that the player sees what to drag and where to: its fingertip slides along the near edges of the two, and the
    // glove lies on what is beside them, never on them. From below where there is room, as a thumb on a phone comes;
    // a way up or down, from the right. Near an edge of the screen, from the other side, so that it is seen whole.
    const Vec2 way = To() - From(), screen = Canvas::Size();
    const float length = std::sqrt(way.SqrMagnitude());
    Vec2 side = length >= 1 ? Vec2{way.y, -way.x} / length : Vec2{0, -1};
    constexpr float Level = 1e-3f;
    if (side.y > Level || (std::abs(side.y) <= Level && side.x < 0)) side = side * -1.f;
    const auto fits = [&](Vec2 towards) {
        for (const Vec2 tip : {Departure(towards), Arrival(towards)}) {
            const Vec2 wrist = tip + towards * WristDrop;
            if (wrist.x < 0 || wrist.y < 0 || wrist.x > screen.x || wrist.y > screen.y) return false;
        }
        return true;
    };
    if (!fits(side) && fits(side * -1.f)) side = side * -1.f;
    // The glove's drawing trails down and to the right of the fingertip: mirrored so that it leans the way it is to
    // go, and turned by at most an eighth of a turn until it trails straight away from the way.
    const Vec2 mirror{side.x < -Level ? -1.f : 1.f, side.y > Level ? -1.f : 1.f};
    _mirror->SetScale(mirror);
    const float drawn = std::atan2(-mirror.y, mirror.x), wanted = std::atan2(side.y, side.x);
    const float turn = std::remainder(wanted - drawn, 2 * std::numbers::pi_v<float>);
    _hand->SetRotation(turn * 180 / std::numbers::pi_v<float>);
    _hand->SetPosition(Lerp(Departure(side), Arrival(side), _travelled));
}

/// Where the fingertip presses to start: on the edge of what it drags that faces the glove, reaching just over it.
Vec2 GuideHandMerge::Departure(Vec2 side) const { return From() + side * Reach(_start->WorldRect(), side); }

/// Where the fingertip stops: on the same edge of what it drags onto.
Vec2 GuideHandMerge::Arrival(Vec2 side) const { return To() + side * Reach(_end->WorldRect(), side); }

}  // namespace orvale
