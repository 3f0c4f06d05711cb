#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Keeps its node, usually a layer that fills the screen, clear of notches and system bars: at start-up its
/// anchors become the screen's safe area, as fractions of the screen. Its offsets stay as they are.
class SafeAreaUtils final : public Component {
public:
    /// `safeArea` and `screen` in pixels, y up from the bottom-left corner.
    static void Fit(NodeArg node, const Rect& safeArea, Vec2 screen);

private:
    void Awake() override;
};

}  // namespace orvale
