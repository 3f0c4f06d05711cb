#pragma once

#include <limits>
#include <map>
#include <set>

#include "engine/ui/ScrollView.h"

namespace orvale {

class BoardTaskItemInfo;
class IMergeBoardController;
class QuestOrderController;
class SubscribeVIPController;

/// The counter above the main board, where the customers queue with their orders. Each keeps their own view, so that
/// they can be seen to arrive, change places and leave. The queue is sized to the room, so that every customer stands
/// whole on the counter, down to a size at which the cards still read; the end of a longer queue waits out of sight.
/// Beside the tutorial's hand, when that points past the counter at something above it, they shrink to fit.
class BoardTaskPopup final : public Component {
public:
    static inline Ref<BoardTaskPopup> Instance;

    void Construct(QuestOrderController& orders, IMergeBoardController& boards, SubscribeVIPController& vip);

    /// Brings the queue up to date. While the player plays, nobody at the counter changes places.
    void ShowData();
    /// Whether the queue stands in its order, with nobody waiting to change places or to come in.
    bool Settled() const { return !_settling && !_pinned; }
    /// Empty when the order is not at the counter.
    Ref<BoardTaskItemInfo> FindOrder(int id) const;
    /// The order's place at the counter as the player sees it, the first from the left 1; 0 when it is not there.
    int PlaceOf(int id) const;

private:
    /// A part of the counter, in its own units.
    struct Span {
        float start = 0, width = 0;
    };
    struct Customer {
        Ref<BoardTaskItemInfo> view;
        float x = 0;
        float scale = 1;
    };

    void Bind(Refs& refs) override;
    void OnEnable() override { ShowData(); }
    void OnDisable() override;
    void LateUpdate() override;
    /// Whether the player is at it: a finger or a button is down, or has been in the last moment, or the mouse is
    /// over the counter or on its way there.
    bool Playing() const;
    void FollowMouse();
    /// Whether a mouse rests, or a pointer presses, on a card at the counter.
    bool PointerOnACard() const;
    /// Keeps the ready orders whose Give the player can see, scrolled this far along the counter.
    void NoteSeenReady(float scrolled);
    void Pin();

    void DismissServed();
    Customer& Admit(int id);
    /// Places the queue in order, at the size that lets it fit the room; `holding`, at the size it had, and with the
    /// place of each who has left still empty. True when that is not the size or the places that fit.
    bool Layout(bool holding = false);
    /// The least size a card is drawn at in this window.
    static float LeastReadableScale();
    /// The counter's width that the queue may take, in its own units: all of it, but for the side that a hand lies on
    /// while it points at something beyond the counter.
    Span Room();
    void MoveTo(Customer& customer, float x, float scale);
    /// Tells whoever names an order by its place when the customers' order along the counter has changed.
    void NoteOrderOfPlaces();
    /// Gives where the last of them ends; those that would reach past `end` are not shown.
    float PlaceEmptyCells(size_t taken, float x, float scale, float end);

    QuestOrderController* _orders = nullptr;
    Ref<ScrollView> _scrollView;
    Prefab _rowPrefab;
    std::vector<Ref<Node>> _emptyCells;
    Ref<Node> _buttonGuide;
    float _spacing = 0;
    float _rewardsRoom = 0;
    std::map<int, Customer> _customers;
    /// The customers at the counter, in their order.
    std::vector<int> _queue;
    Span _room;
    /// What the hand has lain on since it came to its target.
    Ref<Node> _handFor;
    Rect _handArea;
    int _readyCount = 0;
    /// The orders that are ready, and when that last changed, in real time.
    std::set<int> _readyIds;
    double _changedAt = -1e9;
    /// The ready orders that the player has seen at their places: while any is there, she may be on her way to it.
    std::set<int> _seenReady;
    /// The queue waits for the player's hands to be still to take its order.
    bool _settling = false;
    /// The size of the cards at the last layout.
    float _scale = 0;
    /// Whether the pointer is a mouse, seen to move with no button down; where it was, how far from the counter,
    /// and when it last came nearer.
    bool _mouse = false;
    Vec2 _mouseAt;
    float _mouseDistance = std::numeric_limits<float>::max();
    double _mouseNearing = -1e9;
    /// When the customers that change places reach them, in game time.
    double _slidingUntil = 0;
    /// A press came as they did: they stand where they were drawn until it is lifted.
    bool _pinned = false;
    /// The customers at the counter from the left, where they go.
    std::vector<int> _orderOfPlaces;
};

}  // namespace orvale
