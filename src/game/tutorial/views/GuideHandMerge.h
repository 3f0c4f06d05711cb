#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace orvale {

class ScreenController;

/// The hand that shows a drag, over and over. It leaves by itself when an item is dragged, a popup opens or closes or
/// the screen changes.
class GuideHandMerge final : public Component {
public:
    static inline Ref<GuideHandMerge> Instance;

    static void Spawn(NodeArg start, NodeArg end);
    static void Despawn();
    static bool IsShow() { return Instance && Instance->ActiveSelf(); }

    void Construct(ScreenController& screens);

    /// The ends of the drag, on the canvas.
    Vec2 From() const { return _startMark->Position(); }
    Vec2 To() const { return _endMark->Position(); }
    /// What it drags and where to, on the canvas.
    Rect StartRect() const { return _start ? _start->WorldRect() : Rect::Around(From(), {}); }
    Rect EndRect() const { return _end ? _end->WorldRect() : Rect::Around(To(), {}); }

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Follow();
    void FitRings();
    /// Where the fingertip stands at each end of the drag, for a glove that lies towards `side` of the way.
    Vec2 Departure(Vec2 side) const;
    Vec2 Arrival(Vec2 side) const;

    Ref<Node> _hand, _mirror, _startMark, _endMark;
    Ref<Node> _start, _end;
    /// How much of the way it has gone.
    float _travelled = 0;
    /// Where the ends stood when the rings were last sized, and the frames since.
    std::optional<std::array<Vec2, 2>> _ringsAt;
    int _ringFrames = 0;
};

}  // namespace orvale
