#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace orvale {

/// A clipped window on larger content, with inertia, elastic ends and the wheel.
/// QML: `ScrollView { horizontal: false; VBox { width: parent.width; ... } }`: its first child is the content.
class ScrollView : public Component {
public:
    Ref<Node> Content() const { return _content; }
    bool Horizontal() const { return _horizontal; }

    /// The length scrolled from the start (the top or the left).
    float ScrollPosition() const { return _position; }
    /// Clamped; stops any movement.
    void SetScrollPosition(float position);
    /// The length that can be scrolled; 0 when everything fits.
    float ScrollSize() const;
    /// 0 at the start (the top or the left), 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Glides there, slowing down towards the end unless another curve is given; a touch interrupts it.
    void ScrollTo(float position, float seconds, std::optional<Ease> ease = {});
    /// Brings a descendant to the start of the view (`alignment` 0), its middle (0.5) or its end (1).
    void ScrollToNode(NodeArg node, float seconds = 0, float alignment = 0);
    void StopMovement();
    bool IsDragging() const { return _dragging; }
    bool IsMoving() const { return _dragging || _velocity != 0 || _glide.seconds > 0; }
    /// Whether the player can scroll it.
    void SetScrollable(bool scrollable) { _scrollable = scrollable; }

    /// The list that the arrow keys and Page Up and Down scroll now, if any.
    static Ref<ScrollView> TakesTheKeys();

    /// The scroll position, whenever it changes.
    Stream<float> OnScrolled() { return _scrolled; }

    /// The template of the shades laid along the edges beyond which more lies, each shown while it does.
    static constexpr std::string_view MoreTemplate = "ScrollMore";

protected:
    /// For a view whose own controls say where it stands, as the tabs over a pager's pages: it lays no shades.
    void LayNoShades() { _moreMade = true; }
    void Bind(Refs& refs) override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Sizes the content, for views that own its layout.
    void SetContentLength(float length);

    /// The finger left the view at this speed, in units a second towards the end.
    virtual void OnReleased(float velocity) { _velocity = velocity; }
    virtual void OnWheel(float notches);
    virtual void OnKeys(const ScrollKeys& keys);
    virtual void OnMoved() {}
    virtual void OnGlideEnded() {}

    float Along(Vec2 size) const { return _horizontal ? size.x : size.y; }
    float ViewLength() const { return Along(GetNode()->Size()); }

private:
    struct Glide {
        float from = 0, to = 0, elapsed = 0, seconds = 0;
        std::optional<Ease> ease;
    };

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag();
    void Coast(float deltaTime);
    void AdvanceGlide(float deltaTime);
    void MoveTo(float position);
    float PointerAlong(const PointerEvent& event) const;
    float Clamped(float position) const;

    void ShowMore();

    Ref<Node> _content, _more;
    bool _moreMade = false;
    bool _horizontal = false;
    bool _elastic = true;
    bool _scrollable = true;
    bool _dragging = false;
    float _position = 0;
    float _previousPosition = 0;
    float _velocity = 0;
    float _dragOrigin = 0;
    Glide _glide;
    Subject<float> _scrolled;
};

}  // namespace orvale
