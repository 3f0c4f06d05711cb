/*
 * Sets a node's anchors from the safe area and a width limit, on waking and after each canvas
 * resize.
 */
#include "game/foundation/SafeAreaUtils.h"

#include "engine/scene/Canvas.h"
#include "platform/Screen.h"

namespace orvale {

void SafeAreaUtils::Fit(NodeArg node, const Rect& safeArea, Vec2 screen, float widest) {
    if (screen.x <= 0 || screen.y <= 0) return;
    const Vec2 size = safeArea.Size();
    Vec2 min{safeArea.min.x / screen.x, safeArea.min.y / screen.y};
    Vec2 max{(safeArea.min.x + size.x) / screen.x, (safeArea.min.y + size.y) / screen.y};
    // A widest of 0.5 leaves 0.25 free on each side, so the anchors span at most 0.25 to 0.75.
    const float side = (1 - std::clamp(widest, 0.f, 1.f)) / 2;
    min.x = std::max(min.x, side);
    // The outer max keeps the right edge from falling left of the left one.
    max.x = std::max(min.x, std::min(max.x, 1 - side));
    node.Get()->SetAnchors(min, max);
}

float SafeAreaUtils::PortraitShare(Vec2 canvas) { return canvas.x > 0 ? Canvas::PortraitWidth(canvas) / canvas.x : 1; }

void SafeAreaUtils::Bind(Refs& refs) { refs("wide", _wide); }

void SafeAreaUtils::Awake() {
    Canvas::OnResized().StartWith().Subscribe(
        this, [this] { Fit(this, Screen::SafeArea(), Screen::Size(), _wide ? 1 : PortraitShare(Canvas::Size())); });
}

ORVALE_COMPONENT(SafeAreaUtils)

}  // namespace orvale
