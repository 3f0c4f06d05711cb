#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <optional>

namespace orvale {

class CameraRig;

/// The player's hold on the camera: one finger pans and lets it glide; two fingers, or the wheel, zoom.
class CameraPanZoomExtension final : public Component {
public:
    bool IsPanning() const { return _panning; }
    /// The new size, after each step of a zoom.
    Stream<float> OnUpdateZoom() const { return _zoomed; }

    /// Moves the follow target that part of the way onto the camera.
    void CenterPanTargetOnCamera(float fraction);
    void CancelGlide();
    void CancelZoom();

    bool AllowPan = true;
    bool AllowZoom = true;
    /// The closest size is the first one divided by this; the widest, multiplied by the next.
    float MaxZoomInAmount = 2;
    float MaxZoomOutAmount = 2;

private:
    struct Drag {
        int pointerId;
        Vec2 start;
        Vec2 previous;
    };
    /// Where the finger was, as each of its events came, whether or not a frame saw it there.
    struct Mark {
        double time;
        Vec2 position;
    };

    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDisable() override;

    void PreMove(float deltaTime);
    void Pan(float deltaTime, bool overUI);
    Vec2 FollowFinger(bool overUI);
    bool FarEnoughToPan(Vec2 from, Vec2 to) const;
    void MoveTarget(Vec2 by);
    void Release();
    Vec2 TrailVelocity(const std::vector<Mark>& trail) const;
    void StartPanning();
    void StopPanning();
    void CheckInteria();

    void Zoom(float deltaTime);
    float PinchInput();
    float WheelInput();
    void CountFinishedZoom();

    Ref<CameraRig> _rig;
    float _mouseZoomSpeed = 10;
    float _pinchZoomSpeed = 50;
    float _zoomSmoothness = 0.2f;
    float _stopSpeedOnDragStart = 0.95f;
    /// How far a finger moves before it pans, as a part of the screen.
    float _minPanAmount = 0.05f;
    float _interiaDuration = 1.5f;

    std::optional<Drag> _drag;
    /// One finger's way from its press on the map to its release, the recent part of it; empty once a second finger
    /// has come or the pan was locked.
    std::vector<Mark> _trail;
    int _trailPointer = -1;
    bool _trailEnded = false;
    bool _panning = false;
    /// World units a second: the finger's while it is down, then the glide's.
    Vec2 _panVelocity;
    Tween _glide;

    float _initialCamSize = 0;
    float _zoomAmount = 0;
    float _zoomVelocity = 0;
    /// Negative for a zoom in, positive for a zoom out, zero at rest.
    float _zoomUnderWay = 0;
    Vec2 _zoomPoint;
    std::optional<float> _pinchSpread;
    double _touchZoomTime = -1;
    Subject<float> _zoomed;
};

}  // namespace orvale
