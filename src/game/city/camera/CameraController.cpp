/*
 * Steers the view by acting on the rig rather than on the camera itself. A move displaces the
 * rig's follow target and the rig catches up frame by frame, while a jump places both at once.
 * Player input reaches the same target and size through the extension, so moves, jumps and resizes
 * first cancel its glide or zoom. Smoothness, boundaries and the letterbox each own one tween or
 * timer, which is ended before a new one starts.
 */
#include "game/city/camera/CameraController.h"

#include "engine/ui/Sprite.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraPanZoomExtension.h"
#include "game/city/camera/CameraRig.h"

namespace orvale {
namespace {

constexpr float OpenLetterBox = 0.06f;
/// A zoom takes this part of a move's time.
constexpr float ZoomShare = 2 / 3.f;

// While this holds, moves, jumps and resizes are dropped, not queued; smoothness, locks and the
// letterbox still work.
bool CameraOff() { return SceneGame::Exist() && SceneGame::Instance->Test_CameraOff; }

}  // namespace

ORVALE_COMPONENT(CameraController)

Ref<World> CameraController::Main() {
    return SceneGame::Exist() ? SceneGame::Instance->cameraManager->Camera() : nullptr;
}

float CameraController::GetScreenSize() {
    return SceneGame::Exist() ? SceneGame::Instance->cameraManager->CameraSize() : UsualSize;
}

void CameraController::Bind(Refs& refs) {
    refs("mapCamera", _mapCamera);
    refs("extension", _extension);
    refs("cameraLetterbox", _cameraLetterbox);
    refs("moveSmoothness", MoveSmoothness);
    refs("moveDuration", MoveDuration);
}

void CameraController::Awake() {
    _baseSmoothness = _mapCamera->FollowSmoothness;
    // Read here, before Start widens the view: the closest and the widest size are both worked out
    // from it.
    _defaultCameraValue = CameraSize();
    _extension->OnUpdateZoom().Subscribe(this, [this](float size) { _zoomValue = size; });
}

Ref<World> CameraController::Camera() const { return _mapCamera->GetWorld(); }

float CameraController::CameraSize() const { return _mapCamera->Size(); }

Ref<Node> CameraController::GetTarget() const { return _mapCamera->Target(); }

void CameraController::MoveTo(NodeArg target, Vec2 offset) {
    if (!target.Get() || CameraOff()) return;
    // A glide left running would go on pushing the target away from its new place.
    _extension->CancelGlide();
    SetSmoothness(MoveSmoothness, MoveDuration);
    GetTarget()->SetPosition(target.Get()->Position() + offset);
}

void CameraController::MoveTo(Vec2 offset) { MoveTo(GetTarget(), offset); }

// The size is half a height: a goal of 7 on a 1920 by 1080 canvas gives a box 14 high and about
// 24.9 wide.
Rect CameraController::ViewOn(Vec2 canvas) const {
    if (canvas.y <= 0) return {};
    // At the size that it is zooming to.
    const Vec2 view = canvas * (2 * _mapCamera->GoalSize() / canvas.y);
    return Rect::Around(GetTarget()->Position(), view);
}

void CameraController::BringIntoSight(const Rect& bounds, const Rect& room) {
    const Vec2 canvas = Camera()->GetNode()->Size();
    if (CameraOff() || canvas.y <= 0) return;
    const Rect view = ViewOn(canvas);
    const Vec2 size = view.Size();
    // Room counts down from the top while world y grows upward, so its max.y gives the box's
    // min.y.
    const Rect inside{{view.min.x + room.min.x * size.x, view.max.y - room.max.y * size.y},
                      {view.min.x + room.max.x * size.x, view.max.y - room.min.y * size.y}};
    // The shift along one axis. Against a span of 0 to 10, a box from 8 to 12 gives 2 and one from
    // 3 to 5 gives 0; one from 0 to 20 does not fit and gives 5, which brings the centres
    // together.
    const auto shift = [](float low, float high, float from, float to) {
        if (high - low > to - from) return (low + high - from - to) / 2;
        return low < from ? low - from : high > to ? high - to : 0.f;
    };
    const Vec2 by{shift(bounds.min.x, bounds.max.x, inside.min.x, inside.max.x),
                  shift(bounds.min.y, bounds.max.y, inside.min.y, inside.max.y)};
    // A zero shift is skipped, as even an empty move would cancel the player's glide and change
    // the smoothness.
    if (by != Vec2{}) MoveTo(by);
}

void CameraController::JumpTo(NodeArg target, Vec2 offset) {
    if (!target.Get() || CameraOff()) return;
    _extension->CancelGlide();
    _mapCamera->JumpTo(target.Get()->Position() + offset);
}

void CameraController::SetTarget(NodeArg target) { _mapCamera->AttachTarget(target); }

void CameraController::SetSmoothness(float value, float duration) {
    SetSmoothness(value);
    _smoothnessTweener = Tween::Value(this, value, _baseSmoothness, duration, [this](float smoothness) {
                             _mapCamera->FollowSmoothness = smoothness;
                         }).SetEase(Ease::OutCubic);
}

void CameraController::SetSmoothness(float value) {
    _smoothnessTweener.Kill();
    _mapCamera->FollowSmoothness = value;
}

void CameraController::SetBoundariesOff(float duration) {
    _mapCamera->UseBoundaries = false;
    // The old timer goes first, or it would bring the boundaries back early: two calls of 2
    // seconds, one second apart, end at second 3, not 2.
    _boundariesTimer.Dispose();
    _boundariesTimer = Clock::After(this, duration, [this] { _mapCamera->UseBoundaries = true; });
}

void CameraController::UpdateScreenToDefault() { UpdateScreenSize(_defaultCameraValue, true); }

void CameraController::UpdateScreenToMin() {
    UpdateScreenSize(_defaultCameraValue / _extension->MaxZoomInAmount, true);
}

void CameraController::UpdateScreenToMax(bool animated) { UpdateScreenSize(CameraMaxSize(), animated); }

float CameraController::CameraMaxSize() const { return _defaultCameraValue * _extension->MaxZoomOutAmount; }

void CameraController::UpdateScreenSize(float size, bool animated) {
    if (CameraOff()) return;
    // A zoom still easing out would set the size itself, and that kills the rig's resize.
    _extension->CancelZoom();
    _mapCamera->ResizeTo(size, animated ? MoveDuration * ZoomShare : 0, Ease::InSine);
}

// The keys form a set: a key that locks twice needs one release, and with A and B locked,
// releasing A frees nothing yet.
void CameraController::AllowPanAndZoom(const std::string& key, bool onOff) {
    if (onOff) _panStack.erase(key);
    else _panStack.insert(key);
    _extension->AllowPan = _extension->AllowZoom = _panStack.empty();
}

float CameraController::LetterBoxAmount() const { return _cameraLetterbox->Get("amount").AsFloat(); }

void CameraController::SetLetterBox(float duration) {
    if (std::exchange(_isLetterBox, true)) return;
    _cameraLetterbox->SetActive(true);
    TweenLetterBox(OpenLetterBox, duration);
}

void CameraController::ResetLetterBox(float duration) {
    if (!std::exchange(_isLetterBox, false)) return;
    TweenLetterBox(0, duration).OnComplete([this] { _cameraLetterbox->SetActive(false); });
}

Tween CameraController::TweenLetterBox(float amount, float duration) {
    // The new tween starts from the present amount, so a reversal halfway, say at 0.03, goes on
    // from there without a jump.
    _letterBoxTweener.Kill();
    return _letterBoxTweener = Tween::Value(this, LetterBoxAmount(), amount, duration,
                                            [this](float value) { _cameraLetterbox->Set("amount", value); });
}

void CameraController::PushQuestArrow(const std::string& key) {
    _markStack.insert(key);
    TryQuestArrow(false);
}

void CameraController::PopQuestArrow(const std::string& key) {
    _markStack.erase(key);
    // The marks return with the last key; popping an unknown key while none is held shows them
    // too.
    if (_markStack.empty()) TryQuestArrow(true);
}

void CameraController::TryQuestArrow(bool onOff) {
    _isQuestArrowOn = onOff;
    Camera()->SetMarksVisible(onOff);
}

bool CameraController::IsVisible(NodeArg target) const {
    const Node* node = target.Get();
    if (!node) return false;
    return IsVisible(node->GetComponent<Sprite>() ? node->WorldRect() : Rect::Around(node->Position(), {}));
}

bool CameraController::IsVisible(const Rect& worldBounds) const { return Camera()->IsVisible(worldBounds); }

Vec2 CameraController::WorldToScreenPoint(Vec2 position) const { return Camera()->WorldToScreen(position); }

Vec2 CameraController::ScreenToWorldPoint(Vec2 point) const { return Camera()->ScreenToWorld(point); }

}  // namespace orvale
