#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace orvale {
class Label;
}

namespace orvale::HintPlacement {

/// What `Beside` leaves between the box and what it keeps clear of.
inline constexpr float Gap = 12;

/// Where a hint's box goes, all rectangles in one frame. It stays where its template puts it (`wanted`) while that
/// is on `screen` and clear of everything in `keepClear` (what it points at, its row, the hand); otherwise it goes
/// beside what it would lie on, or beside all of it (above, below, left or right): to the clear place nearest to where
/// it was wanted, or, when none has room, to where it covers least. It is always moved onto the screen, as far as it
/// fits there. A hint that names something (`named`, such as a heading that it speaks of) stands by it:
/// of the clear places, those that touch it come first, however near the others lie to where it was wanted.
Rect Beside(const Rect& wanted, const std::vector<Rect>& keepClear, const Rect& screen,
            const std::optional<Rect>& named = std::nullopt);

/// What Place weighed for one box the last time, and where that put it.
struct Placed {
    Rect wanted, screen, placed;
    std::vector<Rect> keepClear;
};

/// Moves a box that stands on a screen to where `Beside` puts it, measured from where its template puts it, so that
/// it never drifts; it is left alone while it stands there already. With `last`, a box whose surroundings are as they
/// were the last time goes where it went then without weighing every place again: a hint is placed in every frame, and
/// beside the town's many buttons that weighing was most of what a still town spent.
void Place(Node& box, const std::vector<Rect>& keepClear, const Rect& screen, std::optional<Placed>* last = nullptr);

/// The part of the canvas that hints stand on: all of it but a margin, and the HUD's bar if `belowTheHud`.
Rect Screen(bool belowTheHud = false);

/// Where a label's text stands on the canvas: a label is often wider and taller than what it writes.
Rect TextOf(const Label& label);
/// The same within `rect`, where the label's node stands in another frame (the screen's, say).
Rect TextOf(const Label& label, const Rect& rect);

/// The pictures that a button shows on the canvas, which may stand over its edges as an icon does, but the face or
/// card that it is drawn on: a hand may lie on a card's empty end, not on its emblem.
std::vector<Rect> Pictures(const Node& button);

/// The part of `rect` that `other` lies over, as an area.
float OverlapArea(const Rect& rect, const Rect& other);

/// The smallest box around both.
Rect Around(const Rect& a, const Rect& b);

}  // namespace orvale::HintPlacement
