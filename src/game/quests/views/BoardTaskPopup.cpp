#include "game/quests/views/BoardTaskPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "game/ads/AdsController.h"
#include "game/board/MergeBoardController.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"

namespace orvale {
namespace {

constexpr float MoveDuration = 0.35f;

}  // namespace

ORVALE_COMPONENT(BoardTaskPopup)

void BoardTaskPopup::Bind(Refs& refs) {
    refs("scrollView", _scrollView);
    refs("rowPrefab", _rowPrefab);
    refs("emptyCells", _emptyCells);
    refs("buttonGuide", _buttonGuide);
    refs("spacing", _spacing);
}

void BoardTaskPopup::Construct(QuestOrderController& orders, IMergeBoardController& boards,
                               SubscribeVIPController& vip) {
    Instance = this;
    _orders = &orders;
    orders.ObservableQuestOrder().Subscribe(this, [this] { ShowData(); });
    // What the orders offer besides delivery: an ad, VIP points, the day's skips.
    AnyOf(AdsController::Instance().IsLoadedReward(), MessageBus::Receive<LimitVipPointChange>(), vip.VipStatus(),
          TimeUtil::IntervalDay())
        .BatchFrame()
        .Subscribe(this, [this] { ShowData(); });
    boards.BoardIdent().Subscribe(this, [this](MergeBoardIdent board) { SetActive(board == MergeBoardIdent::Main); });
}

Ref<BoardTaskItemInfo> BoardTaskPopup::FindOrder(int id) const {
    return _customers.contains(id) ? _customers.at(id).view : nullptr;
}

void BoardTaskPopup::ShowData() {
    DismissServed();
    if (!ActiveInHierarchy()) return;

    const auto rows = _orders->GetQuestOrders();
    float x = _spacing;
    int readyCount = 0;
    for (const auto& row : rows) {
        Customer& customer = Admit(row->Id, x);
        customer.view->SetItem(row);
        MoveTo(customer, x);
        x += customer.view->GetNode()->Width() + _spacing;
        readyCount += row->IsComplete();
    }
    _scrollView->Content()->SetWidth(PlaceEmptyCells(rows.size(), x));
    _buttonGuide->SetActive(!rows.empty() && rows.front()->IsComplete());
    // An order that has become ready moves up the queue, where it must be seen.
    if (std::exchange(_readyCount, readyCount) < readyCount) _scrollView->ScrollTo(0, MoveDuration);
}

void BoardTaskPopup::DismissServed() {
    std::erase_if(_customers, [this](const auto& entry) {
        if (_orders->IsQuestOrderOpen(entry.first)) return false;
        entry.second.view->Leave();
        return true;
    });
}

BoardTaskPopup::Customer& BoardTaskPopup::Admit(int id, float x) {
    Customer& customer = _customers[id];
    if (!customer.view) {
        customer = {Instantiate<BoardTaskItemInfo>(_rowPrefab, _scrollView->Content()), x};
        customer.view->GetNode()->SetAnchoredPosition({x, 0});
    }
    return customer;
}

void BoardTaskPopup::MoveTo(Customer& customer, float x) {
    if (std::exchange(customer.x, x) == x) return;
    Tweens::Kill(customer.view);
    Tweens::AnchoredMove(customer.view, {x, 0}, MoveDuration).SetEase(Ease::InOutCubic);
}

float BoardTaskPopup::PlaceEmptyCells(size_t taken, float x) {
    for (size_t place = 0; place < _emptyCells.size(); ++place) {
        Node& cell = *_emptyCells[place];
        cell.SetActive(place >= taken);
        if (place < taken) continue;
        cell.SetAnchoredPosition({x, 0});
        x += cell.Width() + _spacing;
    }
    return x;
}

}  // namespace orvale
