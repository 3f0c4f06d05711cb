#pragma once

#include <functional>
#include <span>

#include "engine/scene/Node.h"

namespace orvale {

/// The pointer, the wheel and the back key. Positions are canvas units, y up.
/// Events for one node are streams of that `Node`; this is the global side.
class Input {
public:
    /// How far a press moves before it is a drag.
    static constexpr float DragThreshold = 20;
    /// How far a press may wander, at any moment, and still be a tap of what it began on when it is let go there: one
    /// that went farther was a drag, which presses no button, even where nothing took the drag.
    static constexpr float TapWander = 2 * DragThreshold;
    /// A press is what the player saw under the finger when it began. So for this long after a tap, a press within a
    /// finger's reach of it goes only to what that tap went to, unmoved and meaning the same, and a button that comes
    /// there, moves there or changes its meaning in the seconds after the tap takes none for this long from when it
    /// came (and its `waiting` is true meanwhile); taps that go nowhere keep the moment going. A button beside the tap
    /// that the player could press at it and that has stood there since, meaning the same, takes a press more than
    /// `DragThreshold` from the tap at once: the player went on to it, where a double click lands on its first. A view
    /// that is closing (an inert node) takes those quick taps that land within `DoubleTapReach` of the tap, and lets
    /// none of them through; any other press, as one on a button a step away, goes to what is behind it. So does a
    /// quick press a step from a tap that closed its view, on a button that the player sees where the view was.
    /// Away from the tap, a button that the player could press at the tap and that has moved or changed its meaning
    /// since takes no press for this long from when it did (and shows `waiting` when it refuses one); a button that
    /// was not there to be pressed, as a popup's, is not held back; so too after a drag, as a merge that sends an order
    /// to the front of its row. Presses on no node, the world's, are always taken.
    /// A thumb that goes on tapping at one place, each press within this long of the one before, taken or not, means
    /// what was there when it began: what comes on screen meanwhile (a view that opens, `Node::CameAt`), but for what
    /// those taps went to, takes none of them and lets none through, until the taps pause. So the task list that
    /// opens as a scene ends under quick taps through its last lines gets none of them.
    static constexpr double QuickTapTime = 0.4;
    /// However quickly the taps that go nowhere follow each other, a button that has stood under the finger this long
    /// takes the next: the player has seen it.
    static constexpr double SeenTime = 1;
    /// When a scene ends under quick taps, what opens at its end takes none of the taps that go on at that place for
    /// this long, even with breaths shorter than a pause between them, unless one comes after a pause: the thumb
    /// still means the scene's lines.
    static constexpr double SceneEndTime = 2;
    /// So long without a press is a pause: the player has looked up.
    static constexpr double PauseTime = 0.6;
    static constexpr float FingerReach = 80;
    /// How far from the first press the second of a double click or a double tap lands, as a desktop's double-click
    /// distance: a press farther from a tap than this is aimed elsewhere, however soon it follows.
    static constexpr float DoubleTapReach = DragThreshold;

    /// Every raycast target under the point, front-most first, without `excluded` and its subtree.
    static std::vector<Ref<Node>> RaycastAll(Vec2 point, NodeArg excluded = {});
    static Ref<Node> Raycast(Vec2 point, NodeArg excluded = {});
    /// `RaycastAll` for each of the points, in one walk of the tree.
    static std::vector<std::vector<Ref<Node>>> RaycastAll(std::span<const Vec2> points, NodeArg excluded = {});
    /// Whether a point (by its index) needs no target behind this one.
    using LastHit = std::function<bool(size_t point, const Node& target)>;
    /// As `RaycastAll`, but each point's list ends with its first target for which `last` holds, and the walk passes
    /// over what lies behind it.
    static std::vector<std::vector<Ref<Node>>> RaycastUntil(std::span<const Vec2> points, NodeArg excluded,
                                                            const LastHit& last);

    /// The `T` of the front-most target under the point that has one.
    template <class T>
    static Ref<T> Raycast(Vec2 point, NodeArg excluded = {}) {
        return FrontMost<T>(RaycastAll(point, excluded));
    }
    /// The `T` of the front-most of `hits` that has one.
    template <class T>
    static Ref<T> FrontMost(const std::vector<Ref<Node>>& hits) {
        for (const Ref<Node>& node : hits)
            if (Ref<T> found = node->template GetComponent<T>()) return found;
        return {};
    }

    static bool IsPointerOverUI() { return static_cast<bool>(Raycast(PointerPosition())); }
    /// Whether a press that began there now would go to what is under it (or to the world, over no node).
    static bool TakesPressAt(Vec2 point);
    /// Counts the changes that raycasts may see: a target or what holds it moved, resized, showed, hid or closed.
    /// While it stands still, so do their answers.
    static uint64_t SceneChanges();

    // Polled state; "this frame" covers what arrived since the previous frame.

    static Vec2 PointerPosition();
    /// Whether the pointer, with nothing pressed, has been moved more than `HoverDistance` since a press last began or
    /// ended: a mouse that the player has brought where it is now. A finger never hovers.
    static bool PointerHovers();
    static constexpr float HoverDistance = 6;
    /// Whether the mouse rests where it last let go of a button, a key (Esc, Enter) has been pressed since, the
    /// button's view has closed, and what the mouse rests on now is another control: one uncovered where the player
    /// aimed, which they see under the mouse and may click next. A mouse that read a scene's lines or tapped the open
    /// ground was aimed at no place. A finger leaves nothing resting.
    static bool MouseRestsOnWhatCameUnderIt(NodeArg node);
    /// The pointer of the mouse; fingers have others.
    static constexpr int MouseId = 0;
    static bool PointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    static float WheelThisFrame();
    /// Pointers that are down, oldest first; at most two. Only the first presses and drags screens' nodes.
    static int TouchCount();
    static PointerEvent Touch(int index);
    static void SetMultiTouchEnabled(bool enabled);

    /// Every press and release, whatever it hits.
    static Stream<PointerEvent> OnAnyDown();
    static Stream<PointerEvent> OnAnyUp();
    /// The back key (Escape).
    static Stream<Unit> OnBack();
    /// Space or Enter, while no field is being typed into: on a computer, the key that goes on, as a tap on the
    /// line of a dialogue does.
    static Stream<Unit> OnConfirm();
    /// The arrow keys and Page Up and Down, while no field is being typed into. The list in front takes them
    /// (`ScrollView`).
    static Stream<ScrollKeys> OnScrollKeys();

    /// A drag begun on a node that lets drags through (`Node::SetDragsThrough`), with that node, just before what lies
    /// behind it gets the press and the drag. A listener that turns the node's letting through off keeps it there.
    static Stream<Ref<Node>> OnDragThrough();
    /// Presses that hit no node, with their moves and releases, and the wheel over no node: the world's input.
    static Stream<PointerEvent> OnBackgroundDown();
    static Stream<PointerEvent> OnBackgroundMove();
    static Stream<PointerEvent> OnBackgroundUp();
    static Stream<PointerEvent> OnBackgroundWheel();

    /// Forgets the current press: its node gets no further drag, up, click or end of drag.
    static void CancelPress();
    /// The pressed node will not act on the current press (it has not been in sight long enough): the press still
    /// ends on it, but counts as a tap that went nowhere, so the quick taps that follow it are held back as well.
    static void RefusePress();
    /// A scene or a dialogue has ended: the quick taps that ran through it go into nothing that opens now
    /// (`SceneEndTime`).
    static void EndRun();
    /// Another has begun: the taps that go on are meant for it.
    static void TakeUpRun();
    /// Ends the current drag for its node and goes on with it on `node`, which gets a begin-drag.
    static void HandOverDrag(NodeArg node);
};

}  // namespace orvale
