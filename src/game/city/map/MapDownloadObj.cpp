#include "game/city/map/MapDownloadObj.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/FoundNode.h"
#include "engine/scene/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {
namespace {

constexpr float CloudFadeTime = 1;
/// A quick download would otherwise show its bar for a few frames only.
constexpr float FullBarTime = 0.4f;
/// How far the clouds part as they fade, in world units.
constexpr float CloudDrift = 2.5f;

MapController& Map() { return *SceneGame::Instance->mapManager; }

}  // namespace

ORVALE_COMPONENT(MapDownloadView)
ORVALE_COMPONENT(MapDownloadInteractionObj)
ORVALE_COMPONENT(MapDownloadObj)

void MapDownloadView::Bind(Refs& refs) { refs("slider", _slider); }

void MapDownloadView::OnUpdated(float value) { _slider->SetValue(Clamp01(value)); }

void MapDownloadInteractionObj::Init(std::string key, std::function<void()> onCompleted) {
    _key = std::move(key);
    _onCompleted = std::move(onCompleted);
    onClicked = [this] { OnClicked(); };
}

Task<> MapDownloadInteractionObj::OnClicked() {
    GameSoundController::PlayClick();
    SetActive(false);
    const Ref<UIPoolsManager> pools = SceneGame::Instance->gamePools;
    const auto view = pools->Spawn<MapDownloadView>("MapDownloadView", true, SceneGame::Instance->SceneGameCanvas);
    view->GetNode()->SetPosition(GetNode()->Position());
    view->StartDownload();

    const bool loaded = co_await Map().Init_MapAreaAsync(_key, [view](float progress) {
        if (view) view->OnUpdated(progress);
    });
    if (loaded) {
        _onCompleted();
        co_await Delay(FullBarTime);
    } else {
        SetActive(true);
    }
    pools->Despawn(view);
}

void MapDownloadObj::Bind(Refs& refs) {
    refs("mapKey", _mapKey);
    refs("clouds", _goCloud);
    refs("tapTarget", _mapDownloadInteractionObj);
    ViewCollider = GetComponent<Collider>();
    // It only measures; touches are the tap target's.
    ViewCollider->SetEnabled(false);
}

void MapDownloadObj::Start() {
    _signAtRest = _mapDownloadInteractionObj->GetNode()->LocalPosition();
    _mapDownloadInteractionObj->Init(_mapKey, [this] { CheckObject(false); });
    CheckObject(true);
}

void MapDownloadObj::Update() {
    if (MapController::IsInitialized.Value()) {
        // Its area's nodes are made while the camera comes, so that the frame that shows the clouds only wakes them;
        // a camera that stands still makes none.
        if (!_areaMadeAhead && Near()) {
            _areaMadeAhead = true;
            Map().MakeAreaAhead(_mapKey);
        }
        if (UpdateView()) TryDownload();
    }
    KeepSignInView();
}

bool MapDownloadObj::Near() {
    const Ref<World> world = CameraController::Main();
    if (!world) return false;
    const Rect view = world->ViewRect();
    const std::optional<Rect> before = std::exchange(_viewBefore, view);
    if (!before || *before == view) return false;
    return Rect::Around(view.Center(), view.Size() * 2).Overlaps(ViewCollider->Bounds());
}

void MapDownloadObj::KeepSignInView() {
    Node& sign = *_mapDownloadInteractionObj->GetNode();
    const Ref<World> world = CameraController::Main();
    if (!sign.ActiveSelf() || !world) return;
    if (!_signParts) _signParts = {sign.GetComponent<Collider>(), sign.GetComponentInChildren<Label>()};
    FindHud();
    // They hold buttons, so nothing of them moves, grows or hides while raycasts see no change.
    if (_hudSeenAt != Input::SceneChanges()) {
        _hudSeenAt = Input::SceneChanges();
        for (size_t at = 0; at < _hud.size(); ++at) {
            const Ref<Node>& part = _hud[at];
            _hudEdges[at].reset();
            if (!part || !part->ActiveInHierarchy()) continue;
            const Rect rect = part->WorldRect();
            _hudEdges[at] = at == 0 ? rect.min : rect.max;
        }
    }
    // The clouds stand still in the town, and the sign's picture with them: while neither the camera, nor the HUD,
    // nor the sign's words have moved, and the sign stands where it was put, it stays there. Read from the nodes'
    // own places, which cost nothing, where the bounds in the world cost a walk up the town's tree.
    const Ref<Label>& words = _signParts->second;
    const Placed placed{.camera = world->CameraPosition(),
                        .cameraSize = world->CameraSize(),
                        .viewSize = world->GetNode()->Size(),
                        .hudEdges = _hudEdges,
                        .clouds = GetNode()->LocalPosition(),
                        .words = words ? words->GetNode()->LocalRect() : Rect{},
                        .wordsAt = words ? words->GetNode()->LocalPosition() : Vec2{}};
    if (_placed && *_placed == placed && _placedAt == sign.LocalPosition()) return;
    // The sign is its picture and its words, which stand under the picture and may be wider.
    const Vec2 at = sign.Position();
    Rect shape{at, at};
    if (const Ref<Collider>& picture = _signParts->first) shape = picture->Bounds();
    if (words) {
        const Rect text = words->GetNode()->WorldRect();
        shape = {Vec2{std::min(shape.min.x, text.min.x), std::min(shape.min.y, text.min.y)},
                 Vec2{std::max(shape.max.x, text.max.x), std::max(shape.max.y, text.max.y)}};
    }
    const Rect whole = world->ViewRect();
    const Vec2 middle = GetNode()->Position();
    // A little way in from the view's edge, below the HUD's strip along the top, whose level badge and counters
    // would hide the words, and above its buttons along the bottom, which would hide them and take their taps.
    constexpr float Margin = 0.25f;
    Rect seen = whole;
    if (const auto& strip = _hudEdges[0])
        seen.max.y = std::max(seen.min.y, std::min(seen.max.y, world->ScreenToWorld(*strip).y));
    for (const auto& buttons : {_hudEdges[1], _hudEdges[2]}) {
        if (!buttons) continue;
        seen.min.y = std::min(seen.max.y, std::max(seen.min.y, world->ScreenToWorld(*buttons).y));
    }
    const Rect view{seen.min + Vec2{Margin, Margin}, seen.max - Vec2{Margin, Margin}}, clouds = ViewCollider->Bounds();
    const Vec2 rest = middle + _signAtRest;
    const auto along = [&](float Vec2::* axis) {
        const float low = at.*axis - shape.min.*axis, high = shape.max.*axis - at.*axis;
        const float least = std::max(view.min.*axis, clouds.min.*axis) + low;
        const float most = std::min(view.max.*axis, clouds.max.*axis) - high;
        if (least <= most) return std::clamp(rest.*axis, least, most);
        // Too little of the clouds shows to hold the sign whole: it waits just past the view's edge on their side,
        // rather than stand there cut by it or under the HUD's buttons there.
        const float cloudsMiddle = (clouds.min.*axis + clouds.max.*axis) / 2;
        if (cloudsMiddle > view.max.*axis) return std::max(rest.*axis, whole.max.*axis + low);
        if (cloudsMiddle < view.min.*axis) return std::min(rest.*axis, whole.min.*axis - high);
        // Their middle is in view: the sign stays in view too, clear of the HUD, if a little off the clouds' end.
        const float lowest = view.min.*axis + low, highest = view.max.*axis - high;
        return lowest <= highest ? std::clamp(rest.*axis, lowest, highest) : rest.*axis;
    };
    const Vec2 place{along(&Vec2::x), along(&Vec2::y)};
    if ((place - at).SqrMagnitude() > 1e-4f) sign.SetLocalPosition(place - middle);
    _placed = placed;
    _placedAt = sign.LocalPosition();
}

void MapDownloadObj::FindHud() {
    // The HUD comes with the game's scene, after the town: looked for now and then until it is there.
    constexpr int LookEvery = 60;
    const Ref<Node> root = Canvas::Root();
    if (std::ranges::all_of(_hud, [](const Ref<Node>& node) { return !!node; }) || !root ||
        _lookedForHud++ % LookEvery != 0)
        return;
    // Kept for every sign at once: the town has a dozen, and each walking the whole canvas for them made its first
    // frame some 25 ms longer.
    static FoundNode top("topHudLayer"), bottomBar("bottomBar"), boardButton("mainBoardButton");
    const Ref<Node> layer = top.In(*root);
    _hud = {layer ? layer->Find("strip") : nullptr, bottomBar.In(*root), boardButton.In(*root)};
    _hudSeenAt.reset();
}

void MapDownloadObj::TryDownload() {
    if (!Map().ContainsArea(_mapKey) && !Map().NeedsDownload(_mapKey)) Map().Init_MapArea(_mapKey, true);
    CheckObject(false);
}

Task<> MapDownloadObj::CheckObject(bool fromInit) {
    if (!Map().ContainsArea(_mapKey) || std::exchange(_leaving, true)) co_return;
    _mapDownloadInteractionObj->SetActive(false);
    if (!fromInit) co_await StartFX();
    SetActive(false);
}

Task<> MapDownloadObj::StartFX() {
    for (const Ref<Node>& cloud : _goCloud->Children())
        Tweens::MoveBy(cloud, cloud->LocalPosition().Normalized() * CloudDrift, CloudFadeTime).SetEase(Ease::InQuad);
    co_await Tweens::Fade(_goCloud, 0, CloudFadeTime).SetEase(Ease::InOutSine);
}

}  // namespace orvale
