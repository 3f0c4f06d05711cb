#include "game/tutorial/views/GuideHandMerge.h"

#include "engine/anim/Tweens.h"
#include "game/tutorial/views/GuideHands.h"

#include <algorithm>

namespace orvale {
namespace {

/// How far below the fingertip the hand ends.
constexpr float WristDrop = 160;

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
        .SetTimeKind(TimeKind::Real);
}

void GuideHandMerge::LateUpdate() {
    const auto isThere = [](const Ref<Node>& node) { return node && node->ActiveInHierarchy(); };
    if (isThere(_start) && isThere(_end)) Follow();
    else SetActive(false);
}

void GuideHandMerge::Follow() {
    _startMark->SetPosition(_start->WorldRect().Center());
    _endMark->SetPosition(_end->WorldRect().Center());
    _hand->SetPosition(Lerp(From(), To(), _travelled));
    // Near the foot of the screen it comes from above, so that it is seen whole.
    _mirror->SetScale(Vec2{1, std::min(From().y, To().y) < WristDrop ? -1.f : 1.f});
}

}  // namespace orvale
