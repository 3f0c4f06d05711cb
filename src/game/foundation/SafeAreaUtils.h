#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Keeps its node, usually a layer that fills the screen, clear of notches and system bars: its anchors become the
/// screen's safe area, as fractions of the screen, from the start and after every resize. Its offsets stay as they
/// are. A layer of screens laid out for an upright phone also keeps to the canvas's portrait middle; one that sets
/// `wide` takes the whole width.
class SafeAreaUtils final : public Component {
public:
    /// `safeArea` and `screen` in pixels, y up from the bottom-left corner; `widest`, the most of the screen's width
    /// that the node takes, in its middle.
    static void Fit(NodeArg node, const Rect& safeArea, Vec2 screen, float widest = 1);
    /// The share of a canvas of this size that an upright screen takes: 1 up to 3:4.
    static float PortraitShare(Vec2 canvas);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    bool _wide = false;
};

}  // namespace orvale
