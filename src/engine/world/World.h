#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class Collider;

/// A map seen through an orthographic camera. QML: `World { anchors.fill: parent; Node { ... } }`.
///
/// Everything inside it lies in world units with y up: a node's `x` and `y` place its pivot from its parent's
/// pivot, and anchors and layouts are not used. Sprites and labels keep their canvas sizes, 100 to the world
/// unit, and a sprite stands on its own pivot. They are drawn across the whole tree by `order`, and within one
/// order from the highest y to the lowest. A node with `sortGroup: true` sorts as one thing, its content
/// in tree order; one with `mark: true` is hidden, with its content, by SetMarksVisible.
///
/// A map that nobody touches comes to rest (see Rest) while it is shown; a camera that moves wakes it.
class World final : public Component {
public:
    static constexpr float CanvasUnitsPerWorldUnit = 100;

    Vec2 CameraPosition() const { return _position; }
    void SetCameraPosition(Vec2 position) { Change(_position, position); }
    /// Half the height of the view, in world units.
    float CameraSize() const { return _size; }
    void SetCameraSize(float size) { Change(_size, size); }

    /// "Screen" is the canvas: its units, y up.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// Canvas units to one world unit at the present zoom.
    float Zoom() const;
    Rect ViewRect() const;
    bool IsVisible(const Rect& bounds) const { return ViewRect().Overlaps(bounds); }

    bool MarksVisible() const { return _marksVisible; }
    void SetMarksVisible(bool visible) { Change(_marksVisible, visible); }

    /// The active colliders at a world point, in the order in which they woke.
    std::vector<Ref<Collider>> OverlapPoint(Vec2 point) const;

private:
    friend class Collider;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) Redraw();
    }

    void Redraw();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Release(); }
    void Press(const PointerEvent& event);
    void Release();

    Vec2 _position;
    float _size = 10;
    bool _marksVisible = true;
    std::vector<Ref<Collider>> _colliders;
    Ref<Collider> _pressed;
};

}  // namespace orvale
