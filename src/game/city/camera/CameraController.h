#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <set>

namespace orvale {

class CameraPanZoomExtension;
class CameraRig;
class World;

/// The city's camera as the game directs it: moves, zoom levels, locks, the letterbox and the quest marks.
class CameraController final : public Component {
public:
    /// The world that the city's camera looks at; empty without a city.
    static Ref<World> Main();
    /// The current orthographic size; 7 without a city.
    static float GetScreenSize();

    Ref<World> Camera() const;
    Ref<CameraRig> Rig() const { return _mapCamera; }
    Ref<CameraPanZoomExtension> Extension() const { return _extension; }
    float CameraSize() const;
    float CameraDefaultSize() const { return _defaultCameraValue; }
    /// The size of the widest view.
    float CameraMaxSize() const;
    /// The size that the player last zoomed to. Programmed zooms do not change it.
    const ReactiveProperty<float>& ZoomValue() const { return _zoomValue; }
    /// Where the camera is heading.
    Ref<Node> GetTarget() const;

    /// Glides to an object; nothing for an empty one.
    void MoveTo(NodeArg target, Vec2 offset = {});
    /// Shifts the place that the camera is heading for.
    void MoveTo(Vec2 offset);
    /// Glides, as little as it must, until the world box lies inside `room`: a part of the view in shares of its width
    /// and height, from its top left corner. Nothing where it lies there already; centred where it is too big for it.
    void BringIntoSight(const Rect& bounds, const Rect& room);
    /// The world box that the view would show where the camera is heading, on a canvas of that size.
    Rect ViewOn(Vec2 canvas) const;
    /// Stands at an object at once, without gliding; nothing for an empty one.
    void JumpTo(NodeArg target, Vec2 offset = {});
    /// Follows a moving object; an empty one ends that.
    void SetTarget(NodeArg target);
    /// Starts that smooth, and returns to the usual smoothness over `duration`.
    void SetSmoothness(float value, float duration);
    void SetSmoothness(float value);
    void ResetSmoothness() { SetSmoothness(_baseSmoothness); }
    void SetBoundariesOff(float duration);

    void UpdateScreenToDefault();
    /// The closest view.
    void UpdateScreenToMin();
    /// The widest view.
    void UpdateScreenToMax(bool animated);

    /// False takes the key's lock, true releases it. The player pans and zooms only while no key holds one.
    void AllowPanAndZoom(const std::string& key, bool onOff);
    bool HasPanStack(const std::string& key) const { return _panStack.contains(key); }

    void SetLetterBox(float duration);
    void ResetLetterBox(float duration);
    bool IsLetterBox() const { return _isLetterBox; }
    /// The height of each bar, as a part of the screen's.
    float LetterBoxAmount() const;

    /// The quest marks are hidden while any key is pushed.
    void PushQuestArrow(const std::string& key);
    void PopQuestArrow(const std::string& key);
    void TryQuestArrow(bool onOff);
    bool IsQuestArrowOn() const { return _isQuestArrowOn; }

    /// Whether the object's sprite, or without one its position, is in view.
    bool IsVisible(NodeArg target) const;
    bool IsVisible(const Rect& worldBounds) const;
    float GetDistance(Vec2 position) const { return Distance(position, GetTarget()->Position()); }
    Vec2 WorldToScreenPoint(Vec2 position) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;

    float MoveSmoothness = 1.5f;
    float MoveDuration = 0.75f;

private:
    static constexpr float UsualSize = 7;

    void Bind(Refs& refs) override;
    void Awake() override;
    void Start() override { UpdateScreenToMax(false); }
    void UpdateScreenSize(float size, bool animated);
    Tween TweenLetterBox(float amount, float duration);

    Ref<CameraRig> _mapCamera;
    Ref<CameraPanZoomExtension> _extension;
    Ref<Node> _cameraLetterbox;
    float _defaultCameraValue = UsualSize;
    float _baseSmoothness = 0;
    ReactiveProperty<float> _zoomValue{UsualSize};
    std::set<std::string> _panStack;
    std::set<std::string> _markStack;
    Tween _smoothnessTweener;
    Tween _letterBoxTweener;
    Subscription _boundariesTimer;
    bool _isLetterBox = false;
    bool _isQuestArrowOn = true;
};

}  // namespace orvale
