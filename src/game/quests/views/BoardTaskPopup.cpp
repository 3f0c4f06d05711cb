#include "game/quests/views/BoardTaskPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Rest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/ads/AdsController.h"
#include "game/board/MergeBoardController.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/HintPlacement.h"

namespace orvale {
namespace {

constexpr float MoveDuration = 0.35f;
/// Where the sparkle under a ready customer's Give stands on a card at full size.
constexpr float GiveSparkleX = 115;
/// How long the player's hands are still, and the queue unchanged, before the customers change places: an order that
/// has become ready moves up the queue then, and not under a finger that is pressing, dragging or about to press
/// again, nor while the player looks at the card that has just become ready and goes to give it.
constexpr double SettleSeconds = 4;
/// While a ready card stands where the player has seen it, it is what she goes to next, however slowly: nobody at the
/// counter moves until she has been away from it this long, or has left the board and come back.
constexpr double AwaySeconds = 12;
/// The least size a card is drawn at, so that its customer and items can be told apart: those of a longer queue that
/// find no room at that size wait out of sight, the least advanced of them, until the others leave room.
constexpr float LeastScale = 0.6f;
/// And large enough that a need's item stands a small icon's size in the screen's own pixels, however few pixels the
/// window gives a unit: at 0.6, in a window 540 or 600 pixels wide, the items were drawn 20 pixels tall.
constexpr float LeastItemPixels = 25;
/// A need as its template draws it: its count's letters keep a whole card's size as the card shrinks, at 30 units a
/// line of 1.2, and the item takes the height above the count, at most 96 units.
float NeedItemUnits(float scale) {
    constexpr float CountSize = 30, LineHeight = 1.2f, CountBottom = 110, MostItem = 96;
    const float count = CountSize * LineHeight / std::max(0.4f, scale);
    return std::min(MostItem, (CountBottom - count) * 4 / 3) * scale;
}

/// How far round the counter a mouse that rests there is taken to be over it.
constexpr float RowMargin = 20;

}  // namespace

bool BoardTaskPopup::Playing() const {
    const double still = _seenReady.empty() ? SettleSeconds : AwaySeconds;
    if (Input::PointerHeld() || Input::TouchCount() > 0 || Rest::SinceTouch() < still) return true;
    if (Clock::RealTime() - _changedAt < still) return true;
    // A mouse says where the player is going before it presses: the customers wait while it is over them or on its
    // way to them.
    return _mouse && (_mouseDistance <= 0 || Clock::RealTime() - _mouseNearing < still);
}

void BoardTaskPopup::NoteSeenReady(float scrolled) {
    // Where each card goes, not where it is drawn on its way there: the player looks for it where it comes to rest.
    const float shown = _scrollView->GetNode()->Width();
    for (const int id : _readyIds) {
        const auto found = _customers.find(id);
        if (found == _customers.end()) continue;
        const Customer& customer = found->second;
        const Node& card = *customer.view->GetNode();
        const Ref<Button> give = customer.view->CompleteButton();
        if (!card.ActiveSelf() || !give || customer.x <= 0) continue;
        const Rect drawn = card.WorldRect();
        const float along = (give->GetNode()->WorldRect().Center().x - drawn.min.x) / std::max(1e-3f, drawn.Size().x);
        const float x = customer.x + along * card.Width() * customer.scale;
        if (x >= scrolled && x <= scrolled + shown) _seenReady.insert(id);
    }
}

void BoardTaskPopup::OnDisable() {
    // Back on the board, the queue stands in its order at once, as the player finds it anew.
    _seenReady.clear();
    _settling = _pinned = false;
    _slidingUntil = 0;
    for (auto& [id, customer] : _customers) {
        Tweens::Kill(customer.view);
        customer.x = 0;
    }
    _queue.clear();
}

void BoardTaskPopup::FollowMouse() {
    const Vec2 at = Input::PointerPosition();
    if (at == _mouseAt) return;
    // A finger moves the pointer only while it is down, and a tap's press and release come in one frame.
    if (!Input::PointerHeld() && !Input::PointerDownThisFrame() && !Input::PointerUpThisFrame()) _mouse = true;
    _mouseAt = at;
    Rect row = _scrollView->GetNode()->WorldRect();
    for (const auto& [id, customer] : _customers)
        row = HintPlacement::Around(row, customer.view->GetNode()->WorldRect());
    const Vec2 nearest = row.Clamp(at);
    const float distance = std::max(0.f, Distance(at, nearest) - RowMargin);
    if (distance < _mouseDistance) _mouseNearing = Clock::RealTime();
    _mouseDistance = distance;
}

void BoardTaskPopup::Pin() {
    // A press that lands while the customers change places goes to what was drawn under it: they stop where they
    // are until it is lifted, and go on to their places after.
    if (Clock::Time() >= _slidingUntil) return;
    for (auto& [id, customer] : _customers) {
        Tweens::Kill(customer.view);
        customer.x = -1;
    }
    _slidingUntil = 0;
    _pinned = true;
    _settling = true;
}

ORVALE_COMPONENT(BoardTaskPopup)

void BoardTaskPopup::Bind(Refs& refs) {
    refs("scrollView", _scrollView);
    refs("rowPrefab", _rowPrefab);
    refs("emptyCells", _emptyCells);
    refs("buttonGuide", _buttonGuide);
    refs("spacing", _spacing);
    refs("rewardsRoom", _rewardsRoom);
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
    Input::OnAnyDown().Subscribe(this, [this](const PointerEvent&) { Pin(); });
}

Ref<BoardTaskItemInfo> BoardTaskPopup::FindOrder(int id) const {
    // One who waits out of sight for room is not at the counter yet.
    if (!_customers.contains(id) || !_customers.at(id).view->GetNode()->ActiveSelf()) return nullptr;
    return _customers.at(id).view;
}

int BoardTaskPopup::PlaceOf(int id) const {
    if (!FindOrder(id)) return 0;
    // Where each card goes, not where it is drawn on its way there: the player looks for it where it comes to rest.
    const float x = _customers.at(id).x;
    int place = 1;
    for (const auto& [other, customer] : _customers)
        if (other != id && customer.view->GetNode()->ActiveSelf() && customer.x < x) ++place;
    return place;
}

void BoardTaskPopup::NoteOrderOfPlaces() {
    std::vector<std::pair<float, int>> places;
    for (const auto& [id, customer] : _customers)
        if (customer.view->GetNode()->ActiveSelf()) places.emplace_back(customer.x, id);
    std::ranges::sort(places);
    std::vector<int> order;
    for (const auto& [x, id] : places) order.push_back(id);
    if (order == _orderOfPlaces) return;
    _orderOfPlaces = std::move(order);
    MessageBus::Publish(OrderCounterReordered{});
}

void BoardTaskPopup::ShowData() {
    DismissServed();
    std::erase_if(_queue, [this](int id) { return !_customers.contains(id); });
    if (!ActiveInHierarchy()) return;

    const auto rows = _orders->GetQuestOrders();
    std::set<int> readyIds;
    for (const auto& row : rows)
        if (row->IsComplete()) readyIds.insert(row->Id);
    // A card that has just become ready is what the player looks at next: the queue stays as it is a while longer.
    if (readyIds != _readyIds) _changedAt = Clock::RealTime();
    _readyIds = std::move(readyIds);
    std::erase_if(_seenReady, [this](int id) { return !_readyIds.contains(id); });
    // While the player plays, a card keeps its size as well as its place: the ad's button that would widen a ready
    // card, and refit the whole queue under her finger, waits until she rests.
    const bool holding = Playing() && !_queue.empty();
    std::vector<int> wanted;
    std::map<int, bool> ready;
    int readyCount = 0;
    bool smaller = false;
    for (const auto& row : rows) {
        Customer& customer = Admit(row->Id);
        customer.view->HoldSize(holding && customer.x != 0);
        customer.view->SetItem(row);
        smaller = smaller || customer.view->HeldBack();
        wanted.push_back(row->Id);
        ready[row->Id] = row->IsComplete();
        readyCount += row->IsComplete();
    }
    // While the player plays, those who stand at the counter keep their places, and newcomers join at its end; the
    // queue takes its order once the player's hands are still. One who has been served leaves their place empty until
    // then: the player who gives an order and goes on to the next one's Give finds it where she saw it.
    if (holding) {
        std::vector<int> kept;
        for (const int id : _queue)
            if (ready.contains(id)) kept.push_back(id);
        for (const int id : wanted)
            if (std::ranges::find(kept, id) == kept.end()) kept.push_back(id);
        _queue = std::move(kept);
    } else {
        _queue = std::move(wanted);
        // The queue takes its order: what the player sees ready now is where she will look for it next.
        _seenReady.clear();
    }
    _room = Room();
    const bool heldBack = Layout(holding);
    _settling = holding && (_queue != wanted || heldBack || smaller);
    // An order that has become ready moves up the queue, where it must be seen.
    const bool toHead = !holding && std::exchange(_readyCount, readyCount) < readyCount;
    if (toHead) _scrollView->ScrollTo(0, MoveDuration);
    NoteSeenReady(toHead ? 0 : _scrollView->ScrollPosition());
    _buttonGuide->SetActive(!_queue.empty() && ready[_queue.front()]);
}

void BoardTaskPopup::LateUpdate() {
    FollowMouse();
    if (_pinned && !Input::PointerHeld()) {
        _pinned = false;
        ShowData();
    }
    if (_settling && !Playing()) ShowData();
    if (_queue.empty()) return;
    const Span room = Room();
    if (std::abs(room.start - _room.start) < 1 && std::abs(room.width - _room.width) < 1) return;
    // The counter's room changes by itself, as a lesson's hand comes or the rewards go: the cards make it once no
    // pointer rests or presses on one of them, which would slide from under it.
    if (PointerOnACard()) return;
    _room = room;
    Layout();
}

bool BoardTaskPopup::PointerOnACard() const {
    // A finger lifted rests nowhere; a mouse rests where it was last seen.
    if (!_mouse && !Input::PointerHeld()) return false;
    const Vec2 at = Input::PointerPosition();
    return std::ranges::any_of(_customers, [at](const auto& entry) {
        const Node& card = *entry.second.view->GetNode();
        return card.ActiveInHierarchy() && card.WorldRect().Contains(at);
    });
}

BoardTaskPopup::Span BoardTaskPopup::Room() {
    Node& counter = *_scrollView->GetNode();
    const Span whole{_rewardsRoom, std::max(0.f, counter.Width() - _rewardsRoom)};
    if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target()) {
        _handFor = nullptr;
        return whole;
    }
    const GuideHandClick& hand = *GuideHandClick::Instance;
    if (hand.Target()->IsChildOf(counter)) return whole;
    // All that the hand has covered while it points there: its sweep and its picture's breadth.
    Rect lies = hand.Bounds();
    if (const Ref<Node> glove = hand.GetNode()->FindDeep("glove"))
        lies = HintPlacement::Around(lies, glove->WorldRect());
    if (_handFor != hand.Target()) _handFor = hand.Target(), _handArea = lies;
    _handArea = HintPlacement::Around(_handArea, lies);
    const Rect row = counter.WorldRect();
    if (HintPlacement::OverlapArea(row, _handArea) <= 0) return whole;
    // The queue keeps to the wider side of the hand, and to the whole counter when neither has most of it. While no
    // reward waits, the rewards' place is the counter's too.
    const Ref<Node> rewards = FindInjected(InjectId::StackButton);
    const Span free = rewards && rewards->ActiveInHierarchy() ? whole : Span{0, counter.Width()};
    constexpr float Gap = 8, LeastRoom = 0.5f;
    const float perUnit = counter.Width() / std::max(1.f, row.Size().x);
    const float handStart = (_handArea.min.x - Gap - row.min.x) * perUnit;
    const float handEnd = (_handArea.max.x + Gap - row.min.x) * perUnit;
    const float end = free.start + free.width;
    const float left = handStart - free.start, right = end - handEnd;
    if (std::max(left, right) < free.width * LeastRoom) return whole;
    if (left >= right) return {free.start, std::min(left, free.width)};
    const float start = std::max(free.start, handEnd);
    return {start, end - start};
}

bool BoardTaskPopup::Layout(bool holding) {
    // Their widths at full size, and the empty places after them. The room between them keeps its width as they
    // shrink, as their words do, which reach past a card's edge the further the smaller it is drawn.
    float widths = 0;
    for (const int id : _queue) widths += _customers.at(id).view->GetNode()->Width();
    for (size_t place = _queue.size(); place < _emptyCells.size(); ++place) widths += _emptyCells[place]->Width();
    const float gaps = _spacing * static_cast<float>(std::max(_queue.size(), _emptyCells.size()) + 1);
    // No smaller than a card whose items can still be made out in this window, beside a lesson's hand as on the whole
    // counter: those that find no room then wait out of sight.
    const Node& counter = *_scrollView->GetNode();
    const float least = LeastReadableScale();
    const float fit = std::clamp((_room.width - gaps) / std::max(1.f, widths), least, 1.f);
    // A card that grows as its order becomes ready shrinks the others only once the player's hands are still.
    const float scale = holding && _scale > 0 ? _scale : fit;
    _scale = scale;
    const float end = _room.start + _room.width + 0.5f;
    const bool crowded = scale <= least + 1e-4f;
    if (holding) {
        // Held in place, the queue must still stand whole on the counter. A card that grows pushes those after it on:
        // when that would push the last past the edge, they all take the size that fits, in the order they stand.
        float reach = _room.start + _spacing;
        for (const int id : _queue) {
            const Customer& customer = _customers.at(id);
            if (customer.x == 0) continue;
            reach = std::max(reach, customer.x) + customer.view->GetNode()->Width() * scale;
            if (reach > end) {
                Layout(false);
                return true;
            }
            reach += _spacing;
        }
    }
    float x = _room.start + _spacing;
    bool gap = false, waiting = false;
    for (const int id : _queue) {
        Customer& customer = _customers.at(id);
        // Nobody steps into the place of one who has left; a card that grows pushes those after it on.
        if (holding && customer.x > x) x = customer.x, gap = true;
        const float width = customer.view->GetNode()->Width() * scale;
        // A newcomer who finds no room while the others hold their places waits out of sight until they close up.
        const bool arrives = customer.x == 0;
        const bool noRoom = waiting || x + width > end;
        if (holding && arrives && noRoom) {
            customer.view->GetNode()->SetActive(false);
            waiting = true;
            continue;
        }
        // The queue in its order, too long for the counter at the least size: its end waits out of sight.
        if (!holding && crowded && noRoom) {
            Tweens::Kill(customer.view);
            customer.view->GetNode()->SetActive(false);
            customer.x = 0;
            waiting = true;
            continue;
        }
        if (arrives) customer.view->GetNode()->SetActive(true);
        MoveTo(customer, x, scale);
        x += width + _spacing;
    }
    // While the customers wait for the player's hands to be still, a grown card may push the last of them past the
    // counter's end: they fit again as soon as the player rests, so there is nothing to scroll to, and no shade says
    // there is, meanwhile. Nor is there in a queue too long for the counter, whose end waits out of sight.
    const float filled = PlaceEmptyCells(_queue.size(), x, scale, end);
    _scrollView->Content()->SetWidth(holding || crowded ? std::min(filled, counter.Width()) : filled);
    // The sparkle under the first customer's Give goes with them.
    _buttonGuide->SetAnchoredPosition(
        {_room.start + _spacing + GiveSparkleX * scale, _buttonGuide->AnchoredPosition().y});
    _buttonGuide->SetScale(scale);
    NoteOrderOfPlaces();
    return scale != fit || gap || waiting;
}

float BoardTaskPopup::LeastReadableScale() {
    const float pixels = Canvas::DevicePixelsPerUnit();
    constexpr float Step = 0.01f;
    float scale = LeastScale;
    while (pixels > 0 && scale < 1 && NeedItemUnits(scale) * pixels < LeastItemPixels) scale += Step;
    return std::min(scale, 1.f);
}

void BoardTaskPopup::DismissServed() {
    std::erase_if(_customers, [this](const auto& entry) {
        if (_orders->IsQuestOrderOpen(entry.first)) return false;
        entry.second.view->Leave();
        return true;
    });
}

BoardTaskPopup::Customer& BoardTaskPopup::Admit(int id) {
    Customer& customer = _customers[id];
    if (!customer.view) customer.view = Instantiate<BoardTaskItemInfo>(_rowPrefab, _scrollView->Content());
    return customer;
}

namespace {

/// Where a node goes so that, at this scale, its left edge stands at `x` and its bottom where it stood.
Vec2 ScaledPlace(const Node& node, float x, float scale) {
    const Vec2 pivot = node.Pivot(), size = node.Size();
    return {x - pivot.x * size.x * (1 - scale), -pivot.y * size.y * (1 - scale)};
}

}  // namespace

void BoardTaskPopup::MoveTo(Customer& customer, float x, float scale) {
    Node& node = *customer.view->GetNode();
    const Vec2 place = ScaledPlace(node, x, scale);
    // A newcomer arrives in place.
    if (customer.x == 0) {
        customer = {customer.view, x, scale};
        node.SetAnchoredPosition(place);
        node.SetScale(scale);
        return;
    }
    if (customer.x == x && customer.scale == scale) return;
    if (_pinned) return;
    customer.x = x, customer.scale = scale;
    _slidingUntil = Clock::Time() + MoveDuration;
    Tweens::Kill(customer.view);
    Tweens::AnchoredMove(customer.view, place, MoveDuration).SetEase(Ease::InOutCubic);
    Tweens::Scale(customer.view, scale, MoveDuration).SetEase(Ease::InOutCubic);
}

float BoardTaskPopup::PlaceEmptyCells(size_t taken, float x, float scale, float end) {
    for (size_t place = 0; place < _emptyCells.size(); ++place) {
        Node& cell = *_emptyCells[place];
        cell.SetActive(place >= taken && x + cell.Width() * scale <= end);
        if (!cell.ActiveSelf()) continue;
        cell.SetAnchoredPosition(ScaledPlace(cell, x, scale));
        cell.SetScale(scale);
        x += cell.Width() * scale + _spacing;
    }
    return x;
}

}  // namespace orvale
