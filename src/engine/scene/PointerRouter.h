#pragma once

#include <limits>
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
    void Back();
    /// Space or Enter, with nothing being typed into.
    void Confirm();
    /// The keys that scroll a list: lines and pages towards its end, negative towards its start.
    void ScrollKey(float lines, float pages);
    void EndFrame();
    /// The window took another shape: all on the screen moved at once, by the player's own hand, and the taps before
    /// say nothing of what came under the finger since. So the first tap after a resize is taken.
    void Reshaped();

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
        /// It began on a closing view, or on something that takes no quick tap now; the pressed node is empty, unless
        /// the node itself refused the press.
        bool refused = false;
        /// It began on a closing view.
        bool onInert = false;
        /// It went farther from where it began than a tap wanders.
        bool wandered = false;
    };

    /// Where many handlers stand and what they say, worked out together while nothing changes.
    class Survey;

    /// A handler as it stood: where, and saying what.
    struct Look {
        Ref<Node> node;
        Vec2 position;
        int meaning = 0;

        static Look Of(Node* node);
        static Look Of(Node* node, Survey& survey);
        /// It is still that node, in that place, saying the same.
        bool Holds(const Node* other) const;
        bool Holds(const Node* other, Survey& survey) const;
    };

    /// A handler as it has stood since a moment.
    struct Moment {
        /// As it was at the tap, and as it has been since `since`.
        Look atTap, look;
        double since = 0;
    };

    /// The last tap, and what has come under it since.
    struct LastTap {
        Vec2 position;
        /// What the tap went to, as it was then.
        Look handler;
        double at = 0;
        /// Taps on a closing view keep every other handler from the quick taps that follow them.
        double holdUntil = 0;
        /// Until when a press near it goes on with its burst, a double or a triple tap, short of a breath's pause.
        double burstUntil = 0;
        /// The handler took a tap anywhere on the screen, as a scene's lines do.
        bool anywhere = false;
        /// Until when the router keeps track of what is under it, and what it saw there last, since when.
        double watchUntil = 0;
        Look seen;
        double seenSince = 0;
        /// The scene's counts of changes, of places and of meanings, when it last looked.
        uint64_t lookedAt = 0;
        uint64_t heardAt = 0;
        /// The handler that it marks as waiting, if any.
        Ref<Node> waiting;
        /// The handlers that the player could press anywhere else at the tap, as they have stood since when: a
        /// quick tap away from the last one reaches only those that have not moved or changed meanwhile.
        std::vector<Moment> elsewhere;
        /// A handler away from the tap that refused a press, and until when it waits.
        Ref<Node> waitingElsewhere;
        double elsewhereWaitsUntil = 0;
    };

    struct Pointer {
        PointerEvent event;
        bool onBackground = false;
    };

    /// Presses at one place, each short of a pause (`Input::PauseTime`) after the one before, taken or not: a thumb
    /// that goes on tapping, quickly or at a steady pace. What opens under it meanwhile takes none of its taps, as
    /// what a burst closed gives none to what lay under it.
    struct Run {
        Vec2 position;
        double start = 0;
        double last = std::numeric_limits<double>::lowest();
        /// What the last of them that was taken went to.
        Ref<Node> took;
    };

    /// The quick taps that went on through the end of a scene: where they are, and since when there was no pause.
    struct AfterScene {
        Vec2 position;
        double endedAt = std::numeric_limits<double>::lowest();
        double last = std::numeric_limits<double>::lowest();
    };

    Pointer* Find(int pointerId);
    void EndRun();
    /// Whether a press there goes on with the taps that ran through a scene's end, and the hit lies in what opened
    /// since.
    bool HeldAfterScene(Vec2 position, const Ref<Node>& hit) const;
    void TryBeginDrag(PointerEvent event);
    /// Hands a drag that nothing under it takes, begun on a node that lets drags through, to what lies behind that
    /// node; whether it did.
    bool DragThrough(PointerEvent event);
    void BeginDrag(Node& node, PointerEvent event);
    void Finish(PointerEvent event, bool mayClick);
    /// Whether a press that begins there now may go to the handler: a quick tap where the last one went goes to
    /// nothing else, as a button that has just appeared or slid under the finger.
    /// `waitsUntil`, if given, is set to when a handler that takes none now will take it.
    bool TakesQuickTap(Vec2 position, const Node* handler, double* waitsUntil = nullptr);
    /// Whether a press there is one of the quick taps that follow the last one, landing where it did.
    bool CloseToLastTap(Vec2 position) const;
    /// Whether a press there lands where the last tap did, as the second press of a double tap does.
    bool AtLastTap(Vec2 position) const;
    /// Whether the handler could be pressed at the last tap and has stood where it stood since, meaning the same. Only
    /// as fresh as the last look under the tap.
    bool StoodSinceTap(const Node* handler) const;
    void NoteTap(const Gesture& gesture, const PointerEvent& event);
    /// Whether a press there goes on with the run of taps.
    bool ContinuesRun(Vec2 position) const;
    /// Whether the hit lies in something that came on screen while the run went on, other than what its taps went to.
    bool CameDuringRun(const Ref<Node>& hit) const;
    void NoteRun(Vec2 position, bool continues, Node* took);
    void ForgetLastTap();
    /// A handler that comes under the last tap, or changes or moves there, starts the moment in which it takes no
    /// quick tap. It looks only when something may have moved, or the handler it saw may say something else, so a
    /// frame in which nothing changes costs two comparisons.
    void LookUnderLastTap();
    /// What the player could press at the tap, and how it stands now; again only when something may have changed.
    void NoteElsewhere();
    void LookElsewhere();
    /// Marks the handler that waits (a button looks disabled), and unmarks it when it no longer does.
    void ShowWaiting();
    void ShowWaiting(Node* waiting);
    void ShowWaitingElsewhere(Node* waiting, double until);
    void Lift(int pointerId, bool mayClick);

    std::vector<Pointer> _pointers;
    Gesture _gesture;
    LastTap _lastTap;
    Run _run;
    AfterScene _afterScene;
    Vec2 _position;
    /// Where the pointer last went down or came up: one seen elsewhere since, with nothing pressed, was moved there.
    Vec2 _pressedOrLiftedAt;
    /// What the last pointer let go of, whether it was the mouse, and whether a key has gone on since.
    Ref<Node> _liftedFrom;
    bool _mouseLifted = false;
    bool _keySinceLift = false;
    float _wheel = 0;
    bool _multiTouch = true;
    bool _downThisFrame = false;
    bool _upThisFrame = false;

    Subject<PointerEvent> _anyDown, _anyUp;
    Subject<Ref<Node>> _dragThrough;
    Subject<PointerEvent> _backgroundDown, _backgroundMove, _backgroundUp, _backgroundWheel;
    Subject<> _back, _confirm;
    Subject<ScrollKeys> _scrollKeys;
};

}  // namespace orvale
