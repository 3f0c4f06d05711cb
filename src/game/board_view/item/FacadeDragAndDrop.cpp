#include "game/board_view/item/FacadeDragAndDrop.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Input.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemMergeHintController.h"
#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/board_view/item/ViewFacadeDropZone.h"
#include "game/inventory/ItemInventoryController.h"

namespace orvale {
namespace {

/// The share of the way to the finger that the view covers in a second.
constexpr float Speed = 25;
/// A drag that ends this near to where it began is no drop.
constexpr float ShortestDrop = 10;
constexpr float LiftedScale = 1.15f, LiftSeconds = 0.12f;

}  // namespace

void FacadeDragAndDrop::Listen() {
    Node& node = *_view.GetNode();
    const Lifetime& binding = _view.Binding();
    node.OnPointerDown().Subscribe(binding, [this] {
        Node& pressed = *_view.GetNode();
        if (!_view._item->ItemLocal()->Stored) return pressed.SetDragAxis(Axis::Both);
        // Sideways, a stored item scrolls its strip, unless the strip stands beside the board, as in a wide window:
        // there the way to the board is sideways too, and a drag toward it takes the item.
        const Vec2 at = pressed.Position();
        const float toBoard = _view._slots->Inner(at).x - at.x;
        pressed.SetDragAxis(Axis::Vertical, toBoard == 0 ? Vec2{} : Vec2{toBoard > 0 ? 1.f : -1.f, 0});
    });
    node.OnBeginDrag().Subscribe(binding, [this](const PointerEvent& event) { Begin(event); });
    node.OnDrag().Subscribe(binding, [this](const PointerEvent& event) {
        if (!_dragged.Value()) return;
        MessageBus::Publish(ItemOnTheMove{});
        Hover(GetRaycastTarget(_pointer = event.position));
    });
    node.OnEndDrag().Subscribe(binding, [this](const PointerEvent& event) { End(event); });
}

bool FacadeDragAndDrop::CanMove() const {
    return _view._item && _view._item->PossibleMove() && _view._item->ItemLocal()->StoredState >= 0;
}

void FacadeDragAndDrop::Begin(const PointerEvent& event) {
    if (!CanMove()) return;
    Node& node = *_view.GetNode();
    _homeParent = node.Parent();
    _homeIndex = node.SiblingIndex();
    _homeScale = node.Scale();
    _view.StopMove();
    node.SetParent(_view._slots->MoveLayer());
    node.SetOrder(1);
    Tweens::Scale(node, LiftedScale, LiftSeconds);
    _pointer = event.position;
    _following = Clock::EveryUpdate().Subscribe(_view.Binding(), [this] { Follow(); });
    _dragged = true;
    MessageBus::Publish(ItemBeginMove{});
}

void FacadeDragAndDrop::Follow() {
    Node& node = *_view.GetNode();
    node.SetPosition(_view._slots->Inner(Lerp(node.Position(), _pointer, Clamp01(Clock::DeltaTime() * Speed))));
}

void FacadeDragAndDrop::Cancel() {
    if (!_dragged.Value()) return;
    _following.Dispose();
    Hover(nullptr);
    _dragged = false;
    MessageBus::Publish(ItemEndMove{});
}

void FacadeDragAndDrop::End(const PointerEvent& event) {
    if (!_dragged.Value()) return;
    const bool isDrop =
        CanMove() && (_view._item->ItemLocal()->Stored || Distance(event.position, event.pressPosition) > ShortestDrop);
    const Ref<DropZone> target = isDrop ? GetRaycastTarget(event.position) : nullptr;
    Cancel();
    _view.StopMove();
    // After a merge this view may already show another item.
    if (!OnEndDragAndDrop(target)) GoHome();
    _view._hints->CheckHint();
}

void FacadeDragAndDrop::Hover(Ref<DropZone> target) {
    if (target == _hovered) return;
    if (const Ref<DropZone> previous = std::exchange(_hovered, target)) previous->Out(_view);
    if (target) target->In(_view);
}

Ref<DropZone> FacadeDragAndDrop::GetRaycastTarget(Vec2 pointer) const {
    // A merge is forgiving: a partner anywhere under the middle of the item will do, the nearest first.
    const float reach = _view.GetNode()->WorldRect().Size().x / LiftedScale / 4;
    const Vec2 home = _view.GetNode()->Position();
    // The middle one is under the pointer. All are looked under at once, as this runs on every move.
    const Vec2 points[] = {pointer + Vec2{-1, -1} * reach, pointer + Vec2{-1, 1} * reach, pointer,
                           pointer + Vec2{1, -1} * reach,  pointer + Vec2{1, 1} * reach,  home};
    constexpr size_t Middle = 2, Home = 5;
    // Only the front-most partner under each point and the front-most zone under the pointer and at home count, so
    // nothing behind them is looked at: a partner is a zone too, and under the pointer any zone in front of it stays.
    const std::vector<std::vector<Ref<Node>>> hits =
        Input::RaycastUntil(points, &_view, [](size_t point, const Node& target) {
            return point == Home ? static_cast<bool>(target.GetComponent<DropZone>())
                                 : static_cast<bool>(target.GetComponent<ViewFacadeDropZone>());
        });

    std::vector<Ref<ViewFacadeDropZone>> partners;
    for (size_t corner = 0; corner < Home; ++corner) {
        const auto zone = Input::FrontMost<ViewFacadeDropZone>(hits[corner]);
        if (zone && zone->MergeAble(_view)) partners.push_back(zone);
    }
    if (!partners.empty()) {
        return std::ranges::min(partners, {},
                                [&](const auto& zone) { return Distance(zone->GetNode()->Position(), pointer); });
    }
    if (const auto underPointer = Input::FrontMost<DropZone>(hits[Middle])) return underPointer;
    // Between two cells, the cell that the item lies over. Not when the finger has gone far off the board: the item,
    // kept on the board, stands at its edge over a cell that the player never pointed at, and goes back instead.
    if (!_view.GetNode()->WorldRect().Contains(pointer)) return nullptr;
    return Input::FrontMost<DropZone>(hits[Home]);
}

bool FacadeDragAndDrop::OnEndDragAndDrop(Ref<DropZone> target) {
    if (!target) return false;
    const ItemLocalPtr record = _view._item->ItemLocal();
    record->FromStored = false;
    if (record->Stored && !_view._inventory->Pop(record, true)) return false;
    return target->Drop(_view);
}

void FacadeDragAndDrop::GoHome() {
    if (!_view._item) return;
    if (const auto cell = _view._item->Coord()) {
        _view.LinerMove(*cell);
        return MessageBus::Publish(ItemMoveRestore{});
    }
    Node& node = *_view.GetNode();
    node.SetParent(_homeParent, false);
    node.SetSiblingIndex(_homeIndex);
    node.SetScale(_homeScale);
    if (const ItemLocalPtr record = _view._item->ItemLocal(); !record->Stored) _view._inventory->Restore(record);
}

}  // namespace orvale
