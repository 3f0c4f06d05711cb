#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace orvale {

class ScreenController;

/// What all the tutorial's hands have in common: their motions, and when they give way to the player.
namespace GuideHands {

/// The easing of a hand that slides or bobs: most of the way out, and back.
float Curve(float t);
/// Taps for ever, the hand drawn at `size`.
Tween Press(NodeArg hand, float size = 1);
/// Signals when a popup opens or closes, or the screen changes.
Stream<> SceneChanges(const ScreenController& screens);
/// The same, and while an item is dragged.
Stream<> Interruptions(const ScreenController& screens);

/// What a hand points at at `aim` is in sight: drawn, on the screen, and with nothing in front of it there, such as
/// another popup or the chat's box that takes the place of a row of buttons. What holds it, such as its list, may
/// take the tap for it.
bool InSight(Node& target, Vec2 aim);

/// Sizes a hand's ring, the node that holds its ripple's picture `ring`, so that the ripple passes round the texts
/// of `scope` rather than across them, and within the canvas: as written where it can, else the size nearest to that
/// which crosses none, else it is not shown. `ignore` holds the hand's own nodes.
void FitRing(Node& holder, Node& ring, const Node& scope, Node& ignore);

/// A glove as it is drawn, told by points over the opaque part of its picture rather than by its frame or by boxes
/// along its diagonal, which leave out its finger and the sides of its palm: in the picture node's own units, with
/// the area that each point stands for there.
struct GloveShape {
    std::vector<Vec2> points;
    float each = 0;
};
GloveShape ShapeOf(const Node& picture);
/// How much the points, each standing for `each`, lie on `rects`: the share of each rect that they cover, added up.
float ShapeOn(const std::vector<Vec2>& points, float each, const std::vector<Rect>& rects);

/// The texts that a hand's target writes, as the words of a button or the count of an order, on the canvas, but those
/// under `except`, as the box of a hint that stands in its target: the fingertip comes down beside them, and the
/// glove lies on none of them.
std::vector<Rect> WordsOf(const Node& target, const Node* except = nullptr);
/// How much the points, each standing for `each`, lie on the texts `words`: for each the share that they cover of a
/// word as tall as the text, up to the whole text, added up. A glove over the end of a long line hides a word of it,
/// as one over a short word hides that: by the share of the whole line it weighed next to nothing.
float WordsOn(const std::vector<Vec2>& points, float each, const std::vector<Rect>& words);
/// What a glove may cover of a target's words, its soft edge grazing them: more than that and the pose gives way to
/// any that lies on none of them.
inline constexpr float GrazedWords = 0.02f;

/// What the lesson shows the player now, on the canvas: the hands' sweep, what they point at or drag, and Hob's box.
/// A toast keeps off all of it.
std::vector<Rect> Shown();

}  // namespace GuideHands

}  // namespace orvale
