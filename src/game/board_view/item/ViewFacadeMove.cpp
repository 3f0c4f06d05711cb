#include "game/board_view/item/ViewFacadeMove.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board_view/BoardEffectController.h"
#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/foundation/Define.h"

namespace orvale {
namespace {

/// The shape of a jump: a hop, a small second one if it is long, and a wobble as it settles.
struct Jump {
    explicit Jump(float distance) : span((distance - Define::ItemWidth) / LongestSpan) {}

    static constexpr float LongestSpan = 1260, LongestHop = 0.7125f, ShortestRebound = 0.1f;
    /// The share of the move at which the item is as good as there.
    static constexpr float Arrival = 0.75f;

    float span;
    float moveTime = Lerp(Define::ItemJumpMoveDurationMin, Define::ItemJumpMoveDurationMax, span);
    float hopTime = std::min(Arrival * moveTime, LongestHop);
    float reboundTime = Arrival * moveTime - hopTime;
    float height = 100 + 150 * span;
};

/// Up and down again.
Tween Hop(Ref<Node> node, float height, float duration) {
    return Tween::Sequence(node)
        .Append(Tweens::MoveBy(node, {0, height}, duration / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveBy(node, {0, -height}, duration / 2).SetEase(Ease::InCubic));
}

}  // namespace

void ViewFacadeMove::Place(Coord cell) {
    Node& node = *_view.GetNode();
    node.SetParent(_view._slots->ItemLayer());
    node.SetLocalPosition(_view._slots->GetLocalPosition(cell));
    node.SetScale(1);
    // Lower items are drawn over higher ones.
    node.SetOrder(cell.y * Define::BoardCol + cell.x);
}

void ViewFacadeMove::StopMove() {
    Tween::KillAll(_view.GetNode());
    // Only a move's end would give the touch back.
    if (_view.ItemContent() && _view.ItemContent()->ItemLocal()->Stored) _view.GetNode()->SetRaycastTarget(true);
}

void ViewFacadeMove::TakeOff() {
    StopMove();
    // Something else has moved the item from under the finger.
    _view._drag.Cancel();
    _view.GetNode()->SetParent(_view._slots->MoveLayer());
    _view.GetNode()->SetOrder(0);
}

void ViewFacadeMove::LinerMove(Coord cell) {
    TakeOff();
    Tweens::Scale(&_view, 1, Define::ItemMoveDuration / 2);
    Tweens::LocalMove(&_view, _view._slots->GetLocalPosition(cell), Define::ItemMoveDuration)
        .SetEase(Ease::OutQuart)
        .OnComplete([this, cell] { OnMoveComplete(cell); });
}

void ViewFacadeMove::JumpMove(Coord cell) {
    TakeOff();
    const Ref<Node> node = _view.GetNode();
    const Vec2 way = _view._slots->GetLocalPosition(cell) - node->LocalPosition();
    const Jump jump(way.Magnitude());
    const float arrivalTime = Jump::Arrival * jump.moveTime;
    node->SetScale(0.25f);

    const Tween flight = Tween::Sequence(node)
                             .Insert(0, Tweens::MoveBy(node, way, jump.moveTime))
                             .Insert(0, Hop(node, jump.height, jump.hopTime))
                             .Insert(0, Tweens::Scale(node, 1.5f, jump.hopTime / 2).SetEase(Ease::OutCubic))
                             .Insert(jump.hopTime / 2, Tweens::Scale(node, 1, jump.hopTime / 2).SetEase(Ease::InCubic))
                             .Insert(jump.hopTime, Tweens::PunchScale(node, 0.15f, jump.moveTime - arrivalTime, 1))
                             .InsertCallback(arrivalTime, [this, cell] { _view._effects->SpawnLanding(cell); })
                             .OnComplete([this, cell] { OnMoveComplete(cell); });
    if (jump.reboundTime > Jump::ShortestRebound) {
        flight.Insert(jump.hopTime, Hop(node, jump.span * jump.height / 6, jump.reboundTime));
    }
}

void ViewFacadeMove::OnMoveComplete(Coord cell) {
    Place(cell);
    _view.GetNode()->SetRaycastTarget(true);
    MessageBus::Publish(ItemMoveTweenComplete{});
}

}  // namespace orvale
