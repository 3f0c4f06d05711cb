#include "game/city/camera/CameraPanZoomExtension.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/world/World.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/city/camera/CameraRig.h"
#include "game/data/UserData.h"

namespace orvale {
namespace {

/// The finger that stays down after a pinch does not pan for this long.
constexpr double PinchGrace = 0.1;
constexpr float PinchSpeedFactor = 10;
/// Zoom speeds are given for this frame time, so that a gesture zooms as far at any frame rate.
constexpr float ReferenceStep = 1 / 60.f;
constexpr float ZoomAtRest = 0.001f;
/// A glide goes on at the finger's speed over this last part of its way: a flick is quick, and a finger that stood
/// still before it let go does not glide.
constexpr double FlickSeconds = 0.1;
/// The shortest time that a flick is taken to have lasted, for one whose moves came all at once.
constexpr double ShortestFlick = 1 / 60.0;

bool AnyTouchOverUI() {
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (Input::Touch(i).hit || Input::Raycast(Input::Touch(i).position)) return true;
    return false;
}

}  // namespace

ORVALE_COMPONENT(CameraPanZoomExtension)

void CameraPanZoomExtension::Bind(Refs& refs) {
    refs("mapCamera", _rig);
    refs("mouseZoomSpeed", _mouseZoomSpeed);
    refs("pinchZoomSpeed", _pinchZoomSpeed);
    refs("zoomSmoothness", _zoomSmoothness);
    refs("maxZoomInAmount", MaxZoomInAmount);
    refs("maxZoomOutAmount", MaxZoomOutAmount);
    refs("stopSpeedOnDragStart", _stopSpeedOnDragStart);
    refs("minPanAmount", _minPanAmount);
    refs("interiaDuration", _interiaDuration);
}

void CameraPanZoomExtension::Awake() {
    _initialCamSize = _rig->Size();
    _rig->OnPreMove().Subscribe(this, [this](float deltaTime) { PreMove(deltaTime); });
    // A flick's moves and its release may come between two frames, or all of it between a frame that saw the press
    // and the next: the frames alone would take it for a finger that never moved.
    Input::OnBackgroundDown().Subscribe(this, [this](const PointerEvent& event) {
        _trail.clear();
        _trailEnded = false;
        if (Input::TouchCount() > 1) return;
        _trailPointer = event.pointerId;
        _trail.push_back({Clock::RealTime(), event.position});
    });
    const auto follow = [this](const PointerEvent& event, bool up) {
        if (_trail.empty() || _trailEnded || event.pointerId != _trailPointer) return;
        if (Input::TouchCount() > (up ? 0 : 1)) return _trail.clear();
        const double now = Clock::RealTime();
        // The press, and what is recent enough to tell the finger's speed.
        std::erase_if(_trail, [&, first = true](const Mark& mark) mutable {
            return !std::exchange(first, false) && mark.time < now - 2 * FlickSeconds;
        });
        _trail.push_back({now, event.position});
        _trailEnded = up;
    };
    Input::OnBackgroundMove().Subscribe(this, [follow](const PointerEvent& event) { follow(event, false); });
    Input::OnBackgroundUp().Subscribe(this, [follow](const PointerEvent& event) { follow(event, true); });
}

void CameraPanZoomExtension::OnDisable() {
    StopPanning();
    CancelGlide();
    CancelZoom();
}

void CameraPanZoomExtension::PreMove(float deltaTime) {
    if (deltaTime <= 0) return;
    const bool overUI = AnyTouchOverUI();
    if (AllowPan) {
        Pan(deltaTime, overUI);
    } else {
        StopPanning();
        CancelGlide();
        _trail.clear();
    }
    if (AllowZoom && !overUI) Zoom(deltaTime);
    else CancelZoom();
}

void CameraPanZoomExtension::Pan(float deltaTime, bool overUI) {
    const int fingers = Input::TouchCount();
    if ((AllowZoom && fingers > 1) || Clock::Time() - _touchZoomTime < PinchGrace) {
        StopPanning();
        CancelGlide();
    } else if (fingers > 0) {
        const Vec2 delta = FollowFinger(overUI);
        if (_panning) _panVelocity = delta / deltaTime;
    } else {
        Release();
        StopPanning();
    }
    if (_panVelocity != Vec2{}) MoveTarget(_panVelocity * deltaTime);
}

void CameraPanZoomExtension::MoveTarget(Vec2 by) {
    // From the confined place, so that a target that lies beyond an edge answers the finger at once.
    const Ref<Node> target = _rig->Target();
    target->SetPosition(_rig->Confine(_rig->Confine(target->Position()) + by));
}

/// The finger has gone: the map takes the rest of its way, that no frame saw, and glides on at its speed.
void CameraPanZoomExtension::Release() {
    const bool traced = _trailEnded && _trail.size() > 1 && (!_drag || _drag->pointerId == _trailPointer);
    const std::vector<Mark> trail = traced ? std::exchange(_trail, {}) : std::vector<Mark>{};
    _trail.clear();
    if (trail.empty()) {
        if (_panning) CheckInteria();
        return;
    }
    const Vec2 press = trail.front().position, up = trail.back().position;
    Vec2 seen = _drag ? _drag->previous : press;
    if (!_panning && !AnyTouchOverUI() && FarEnoughToPan(press, up)) {
        StartPanning();
        seen = press;
    }
    if (!_panning) return;
    const World& world = *_rig->GetWorld();
    MoveTarget(world.ScreenToWorld(seen) - world.ScreenToWorld(up));
    _panVelocity = TrailVelocity(trail);
    CheckInteria();
}

/// World units a second, over the last moment of the finger's way.
Vec2 CameraPanZoomExtension::TrailVelocity(const std::vector<Mark>& trail) const {
    const Mark& last = trail.back();
    const auto first =
        std::ranges::find_if(trail, [&](const Mark& mark) { return mark.time >= last.time - FlickSeconds; });
    const World& world = *_rig->GetWorld();
    const Vec2 way = world.ScreenToWorld(first->position) - world.ScreenToWorld(last.position);
    return way / static_cast<float>(std::max(last.time - first->time, ShortestFlick));
}

/// How far the camera must move to keep the map under the finger.
Vec2 CameraPanZoomExtension::FollowFinger(bool overUI) {
    const PointerEvent touch = Input::Touch(0);
    if (!_drag || _drag->pointerId != touch.pointerId) _drag = Drag{touch.pointerId, touch.position, touch.position};
    const Vec2 previous = std::exchange(_drag->previous, touch.position);
    if (overUI) return {};
    if (_panning) return _rig->GetWorld()->ScreenToWorld(previous) - _rig->GetWorld()->ScreenToWorld(touch.position);

    if (!FarEnoughToPan(_drag->start, touch.position)) return {};
    // The map follows the finger from where it came down, so that a quick flick seen in few frames still moves it.
    StartPanning();
    return _rig->GetWorld()->ScreenToWorld(_drag->start) - _rig->GetWorld()->ScreenToWorld(touch.position);
}

bool CameraPanZoomExtension::FarEnoughToPan(Vec2 from, Vec2 to) const {
    const Vec2 screen = Canvas::Size();
    return Distance(from, to) > _minPanAmount * (screen.x + screen.y) / 2;
}

void CameraPanZoomExtension::StartPanning() {
    CancelGlide();
    CenterPanTargetOnCamera(_stopSpeedOnDragStart);
    _panning = true;
}

void CameraPanZoomExtension::StopPanning() {
    _panning = false;
    _drag.reset();
}

void CameraPanZoomExtension::CheckInteria() {
    _glide.Kill();
    _glide =
        Tween::Value(this, _panVelocity, Vec2{}, _interiaDuration, [this](Vec2 velocity) { _panVelocity = velocity; });
}

void CameraPanZoomExtension::CancelGlide() {
    _glide.Kill();
    _panVelocity = {};
}

void CameraPanZoomExtension::CenterPanTargetOnCamera(float fraction) {
    const Ref<Node> target = _rig->Target();
    target->SetPosition(Lerp(target->Position(), _rig->Position(), Clamp01(fraction)));
}

void CameraPanZoomExtension::Zoom(float deltaTime) {
    const float input = (PinchInput() + WheelInput()) * ReferenceStep;
    _zoomAmount = SmoothDamp(_zoomAmount, input, _zoomVelocity, _zoomSmoothness, deltaTime);
    if (input == 0 && std::abs(_zoomAmount) < ZoomAtRest) return CancelZoom();

    const float size = _rig->Size();
    const float wanted = size + _zoomAmount;
    const float newSize = std::clamp(wanted, _initialCamSize / MaxZoomInAmount, _initialCamSize * MaxZoomOutAmount);
    if (newSize != wanted) _zoomAmount = _zoomVelocity = 0;
    if (newSize == size) return;

    // The point between the fingers stays where it is on the screen.
    _zoomUnderWay = newSize - size;
    _rig->Shift((_rig->Position() - _rig->GetWorld()->ScreenToWorld(_zoomPoint)) * (_zoomUnderWay / size));
    _rig->SetSize(newSize);
    _zoomed.OnNext(newSize);
}

/// Positive while the fingers close.
float CameraPanZoomExtension::PinchInput() {
    if (Input::TouchCount() != 2) {
        _pinchSpread.reset();
        return 0;
    }
    const Vec2 first = Input::Touch(0).position;
    const Vec2 second = Input::Touch(1).position;
    _zoomPoint = (first + second) / 2;
    _touchZoomTime = Clock::Time();
    const float spread = Distance(first, second) / Canvas::Size().x;
    return (std::exchange(_pinchSpread, spread).value_or(spread) - spread) * _pinchZoomSpeed * PinchSpeedFactor;
}

float CameraPanZoomExtension::WheelInput() {
    const float notches = Input::WheelThisFrame();
    if (notches == 0 || Input::IsPointerOverUI()) return 0;
    _zoomPoint = Input::PointerPosition();
    return -notches * _mouseZoomSpeed;
}

void CameraPanZoomExtension::CancelZoom() {
    _zoomAmount = _zoomVelocity = 0;
    if (Input::TouchCount() == 2) return;
    _pinchSpread.reset();
    CountFinishedZoom();
}

void CameraPanZoomExtension::CountFinishedZoom() {
    const float direction = std::exchange(_zoomUnderWay, 0.f);
    if (direction == 0 || !UserData::Instance) return;
    UserData::Instance->AppEventData->AddLobbyDailyData(direction > 0 ? LobbyHUDButtonCategory::Zoom_Out
                                                                      : LobbyHUDButtonCategory::Zoom_In);
}

}  // namespace orvale
