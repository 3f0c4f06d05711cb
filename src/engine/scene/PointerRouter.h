#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace orvale {

/// Turns the host's raw pointer into the events of nodes; the state behind `Input`.
class PointerRouter {
public:
    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position);
    /// Lifts every pointer without a click, as when the window loses the mouse.
    void ReleaseAll();
    void Wheel(Vec2 position, float notches);
    void Back() { _back.OnNext(); }
    void EndFrame();

private:
    friend class Input;

    /// What the one pointer that may work the screens is doing.
    struct Gesture {
        int pointerId = -1;
        Ref<Node> pressed;
        Ref<Node> dragged;
        /// The pressed node's count of disables at the press: a recycled cell gets no click meant for its last row.
        int pressedUse = 0;
        bool mayDrag = false;
        /// It began on a closing view, or on something that takes no quick tap now; the pressed node is empty.
        bool refused = false;
    };

    /// The last tap, and until when a quick tap at the same place goes only to what that one went to.
    struct LastTap {
        Vec2 position;
        Ref<Node> handler;
        double until = 0;
        /// Until when each frame looks at what is under it, and what it saw last.
        double watchUntil = 0;
        Ref<Node> seen;
    };

    struct Pointer {
        PointerEvent event;
        bool onBackground = false;
    };

    Pointer* Find(int pointerId);
    void TryBeginDrag(PointerEvent event);
    void BeginDrag(Node& node, PointerEvent event);
    void Finish(PointerEvent event, bool mayClick);
    /// Whether a press that begins there now may go to the handler: a quick tap where the last one went goes to
    /// nothing else, as a button that has just appeared or slid under the finger.
    bool TakesQuickTap(Vec2 position, const Node* handler) const;
    void NoteTap(const Gesture& gesture, const PointerEvent& event);
    /// A handler that comes under the last tap starts the moment in which it takes no quick tap.
    void WatchUnderLastTap();
    void Lift(int pointerId, bool mayClick);

    std::vector<Pointer> _pointers;
    Gesture _gesture;
    LastTap _lastTap;
    Vec2 _position;
    float _wheel = 0;
    bool _multiTouch = true;
    bool _downThisFrame = false;
    bool _upThisFrame = false;

    Subject<PointerEvent> _anyDown, _anyUp;
    Subject<PointerEvent> _backgroundDown, _backgroundMove, _backgroundUp, _backgroundWheel;
    Subject<> _back;
};

}  // namespace orvale
