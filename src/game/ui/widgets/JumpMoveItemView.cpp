/*
 * Runs three tweens on the node together: a straight move to the target, vertical hops on top of
 * it, and a scale sequence that ends in a punch. JumpMove first clears whatever was running, then
 * starts them with times worked out from the distance. The straight move lasts longest or equal,
 * so its end is what restores the scale and calls the callback.
 */
#include "game/ui/widgets/JumpMoveItemView.h"

#include "engine/anim/Tweens.h"
#include "game/foundation/Define.h"

namespace orvale {

ORVALE_COMPONENT(JumpMoveItemView)

namespace {

/// The share of the move during which it hops; the spawn effect shows after that.
constexpr float HopShare = 0.75f;
constexpr float ShortestSecondHop = 0.1f;
constexpr float StartScale = 0.25f;
constexpr float PeakScale = 1.5f;
constexpr float LandingPunch = 0.15f;

void AppendHop(const Tween& sequence, Node* node, float height, float duration) {
    sequence.Append(Tweens::MoveBy(node, {0, height}, duration / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveBy(node, {0, -height}, duration / 2).SetEase(Ease::InCubic));
}

}  // namespace

void JumpMoveItemView::JumpMove(Vec2 worldPos, float, std::function<void()> onComplete) {
    StopMove();
    _onComplete = std::move(onComplete);
    Node* node = GetNode();

    // 0 at a distance of one item and 1 at ten.
    const float reach = (Distance(node->Position(), worldPos) - Define::ItemWidth) / (9 * Define::ItemWidth);
    const float moveTime = Lerp(Define::ItemJumpMoveDurationMin, Define::ItemJumpMoveDurationMax, reach);
    const float hopsTime = HopShare * moveTime;
    // The first hop has its own time cap, and what is left goes to a second hop. With a move of 1
    // s and a cap setting of 0.8 s, hopsTime is 0.75, the first hop takes 0.6 and the second 0.15.
    const float firstHopTime = std::min(hopsTime, HopShare * Define::ItemJumpMoveDurationSecond);
    const float height = Lerp(100, 250, reach);

    // The offset is in the parent's space. Each hop rises and falls by the same height, so the
    // hops add nothing to where the node ends.
    Tweens::MoveBy(node, node->Parent()->InverseTransformPoint(worldPos) - node->LocalPosition(), moveTime)
        .OnComplete([this] { OnMoveComplete(); });

    const Tween hops = Tween::Sequence(node);
    AppendHop(hops, node, height, firstHopTime);
    // A leftover of 0.1 s or less gets no hop. The second hop is far lower: at a reach of 1 it is
    // 250 / 6, about 42.
    if (hopsTime - firstHopTime > ShortestSecondHop) AppendHop(hops, node, reach * height / 6, hopsTime - firstHopTime);

    node->SetScale(StartScale);
    Tween::Sequence(node)
        .Append(Tweens::Scale(node, PeakScale, firstHopTime / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(node, 1, firstHopTime / 2).SetEase(Ease::InCubic))
        .Append(Tweens::PunchScale(node, LandingPunch, moveTime - hopsTime, 1))
        .InsertCallback(hopsTime, [this] {
            if (_goSpawnEffect) _goSpawnEffect->SetActive(true);
        });
}

void JumpMoveItemView::StopMove() {
    if (_goSpawnEffect) _goSpawnEffect->SetActive(false);
    Tween::KillAll(GetNode());
}

void JumpMoveItemView::OnMoveComplete() {
    GetNode()->SetScale(1);
    // The member is emptied before the call, so the action may start another JumpMove without its
    // new callback being lost.
    if (const auto action = std::exchange(_onComplete, nullptr)) action();
}

}  // namespace orvale
