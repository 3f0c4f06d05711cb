#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Component.h"

namespace orvale {

/// A touchable box in the world. QML: `script: "Collider"`, with `property var box: [left, bottom, right, top]`
/// in world units around the node's pivot; without a box it covers the active sprites under the node.
///
/// A press that no screen takes goes to ONE collider: of those under it that listen, the one whose centre is nearest;
/// of those whose own picture lies under the finger, where there are any, rather than one whose box alone does; and of
/// those, the one whose picture there is drawn in front.
class Collider final : public Component {
public:
    /// In world coordinates.
    Rect Bounds() const;
    void SetBox(Rect box) { _box = box; }
    /// Whether one of its own active sprites, not one of another collider inside it, covers the world point.
    bool ShowsAt(Vec2 point) const;
    /// Where the front-most of those pictures sorts as the world draws them, a later one greater; none if none.
    std::optional<std::pair<int, float>> FrontAt(Vec2 point) const;

    Stream<> OnPress() const { return _pressed; }
    /// Every frame while that press is held.
    Stream<> OnPressDrag() const { return _dragged; }
    /// Every press ends here; the value tells whether the pointer was lifted over the collider.
    Stream<bool> OnRelease() const { return _released; }

private:
    friend class World;

    void Bind(Refs& refs) override;
    void Awake() override;

    std::optional<Rect> _box;
    Subject<> _pressed, _dragged;
    Subject<bool> _released;
};

}  // namespace orvale
