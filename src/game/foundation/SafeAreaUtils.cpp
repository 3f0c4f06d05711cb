#include "game/foundation/SafeAreaUtils.h"

#include "platform/Screen.h"

namespace orvale {

void SafeAreaUtils::Fit(NodeArg node, const Rect& safeArea, Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return;
    const Vec2 min{safeArea.min.x / screen.x, safeArea.min.y / screen.y};
    const Vec2 size = safeArea.Size();
    const Vec2 max{(safeArea.min.x + size.x) / screen.x, (safeArea.min.y + size.y) / screen.y};
    node.Get()->SetAnchors(min, max);
}

void SafeAreaUtils::Awake() { Fit(this, Screen::SafeArea(), Screen::Size()); }

ORVALE_COMPONENT(SafeAreaUtils)

}  // namespace orvale
