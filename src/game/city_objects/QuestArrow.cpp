#include "game/city_objects/QuestArrow.h"

#include "engine/anim/Animator.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/quests/QuestMessages.h"

namespace orvale {

ORVALE_COMPONENT(QuestArrow)

namespace {

/// Canvas units kept between a sign and a button of the HUD, or a resident.
constexpr float HudGap = 8;
/// How far, in canvas units, a sign goes aside to leave a resident in sight: about its own height, so that it
/// still stands by the spot it marks.
constexpr float MostAsideForFigures = 120;

bool Covers(const Rect& button, const Rect& sign) {
    return sign.min.x < button.max.x + HudGap && button.min.x - HudGap < sign.max.x &&
           sign.min.y < button.max.y + HudGap && button.min.y - HudGap < sign.max.y;
}

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// The least move that brings the sign wholly onto the screen, along each axis: none for one that is on it.
Vec2 IntoScreen(const Rect& sign, const Rect& screen) {
    const auto into = [](float low, float high, float from, float to) {
        return low < from ? from - low : high > to ? to - high : 0.f;
    };
    return {into(sign.min.x, sign.max.x, screen.min.x, screen.max.x),
            into(sign.min.y, sign.max.y, screen.min.y, screen.max.y)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The shortest move, along one axis or then along the other, that takes the sign off every button; none when it is
/// clear already or cannot be cleared. A sign whose spot is in view stays on screen if it can, else keeps its middle
/// there; one whose spot is out of view and that only reaches into the screen goes by the shortest way, off it too.
Vec2 LeastShift(const Rect& sign, const std::vector<Rect>& buttons, const Rect& screen) {
    const auto clearOfButtons = [&](const Rect& at) {
        return std::ranges::none_of(buttons, [&](const Rect& button) { return Covers(button, at); });
    };
    const auto onScreen = [&](const Rect& at) {
        return at.min.x >= screen.min.x && at.max.x <= screen.max.x && at.min.y >= screen.min.y &&
               at.max.y <= screen.max.y;
    };
    const auto awayFrom = [&](const Rect& at, std::vector<Vec2>& moves, Vec2 base) {
        for (const Rect& button : buttons) {
            if (!Covers(button, at)) continue;
            moves.push_back(base + Vec2{button.max.x + HudGap - at.min.x, 0});
            moves.push_back(base + Vec2{button.min.x - HudGap - at.max.x, 0});
            moves.push_back(base + Vec2{0, button.max.y + HudGap - at.min.y});
            moves.push_back(base + Vec2{0, button.min.y - HudGap - at.max.y});
        }
    };
    if (clearOfButtons(sign)) return {};
    std::vector<Vec2> first, moves;
    awayFrom(sign, first, {});
    moves = first;
    // A sign in a corner between two buttons clears the one and then the other.
    for (const Vec2& move : first) awayFrom(Shifted(sign, move), moves, move);
    const bool spotInView = screen.Contains(sign.Center());
    // The best tier that has a clear move, and in it the shortest.
    const auto tier = [&](const Rect& at) {
        if (!spotInView) return 0;
        return onScreen(at) ? 0 : screen.Contains(at.Center()) ? 1 : 2;
    };
    std::optional<Vec2> best;
    int bestTier = 3;
    for (const Vec2& move : moves) {
        const Rect at = Shifted(sign, move);
        if (!clearOfButtons(at)) continue;
        const int rank = tier(at);
        if (rank < bestTier || (rank == bestTier && move.SqrMagnitude() < best->SqrMagnitude()))
            best = move, bestTier = rank;
    }
    return best.value_or(Vec2{});
}

bool ClearOf(const Rect& sign, const std::vector<Rect>& rects) {
    return std::ranges::none_of(rects, [&](const Rect& rect) { return Covers(rect, sign); });
}

}  // namespace

void QuestArrow::Bind(Refs& refs) {
    refs("sign", _animator);
    refs("star", _star);
    refs("redDot", _redDot);
    refs("defaultStar", _defaultStar);
    refs("levelStar", _levelStar);
    refs("addedLocalPosY", _addedLocalPosY);
}

void QuestArrow::Awake() {
    _collider = GetNode()->GetComponent<Collider>();
    _animator->OnEvent("OnDespawn").Subscribe(this, [this] { OnDespawn(); });
}

void QuestArrow::Init(Stream<bool> observableNotice, std::function<bool()> interactable, int questId,
                      std::function<void()> onTap) {
    Init_OnDespawn();
    _needToDespawn = false;
    _questId = questId;
    interactableFunc = std::move(interactable);
    onClicked = [onTap] {
        GameSoundController::PlayClick();
        if (onTap) onTap();
    };
    GetNode()->SetLocalPosition({0, _addedLocalPosY});
    _animator->Play("Idle");
    SetRedDot(false);
    _notice = observableNotice.Subscribe(this, [this](bool canComplete) { SetRedDot(canComplete); });
    MessageBus::Publish(QuestArrowSpawned{});
}

void QuestArrow::SetRedDot(bool onOff) {
    order = onOff ? 1 : 0;
    _star->SetActive(!onOff);
    _redDot->SetActive(onOff);
}

void QuestArrow::SetLevelLock(bool onOff) {
    _defaultStar->SetActive(!onOff);
    _levelStar->SetActive(onOff);
}

void QuestArrow::StartOpened() { _animator->SetTrigger("Show"); }

void QuestArrow::StartDespawn() {
    Init_OnDespawn();
    _needToDespawn = true;
    _animator->SetTrigger("Hide");
}

void QuestArrow::Init_OnDespawn() {
    _notice.Dispose();
    interactableFunc = nullptr;
    onClicked = nullptr;
}

void QuestArrow::LateUpdate() { KeepClearOfHud(); }

Rect QuestArrow::WorldBounds() const { return _collider ? _collider->Bounds() : GetNode()->WorldRect(); }

void QuestArrow::KeepClearOfHud() {
    Node& node = *GetNode();
    const Ref<World> world = CameraController::Main();
    if (!world || !node.Parent()) return;
    // Where the sign stands over its spot, and where it stands now.
    const Vec2 home = node.Parent()->TransformPoint({0, _addedLocalPosY});
    const Vec2 away = node.Position() - home;
    const Rect bounds = _collider ? _collider->Bounds() : node.WorldRect();
    const Rect atHome{bounds.min - away, bounds.max - away};
    const Rect sign{world->WorldToScreen(atHome.min), world->WorldToScreen(atHome.max)};
    const Rect screen{{}, Canvas::Size()};
    // A sign that does not reach into the view stays over its spot, to be found by moving the camera.
    QuestArrowController* const marks = SceneGame::Instance ? SceneGame::Instance->questMarkManager.Get() : nullptr;
    const bool inView = Overlaps(sign, screen) && marks;
    Placed placed{.home = home, .atHome = atHome, .sign = sign, .screen = screen};
    if (inView) {
        placed.buttons = marks->HudButtons();
        // The residents, and what the player has put in the town: a sign on a planter just placed hid the work.
        placed.figures = marks->Figures(*world);
        const std::vector<Rect>& decorations = marks->Decorations(*world);
        placed.figures.insert(placed.figures.end(), decorations.begin(), decorations.end());
    }
    // While neither the camera, nor the spot, nor the HUD's buttons, nor the residents have moved, the sign
    // stands where it was put.
    if (_placed && !_placed->besideOthers && _placed->at == node.Position() && _placed->Leans(placed)) return;
    Vec2 shift;
    if (inView) {
        // One that reaches into the view is seen whole: the window's edge cuts none, at any size of the window.
        const Vec2 in = IntoScreen(sign, screen);
        const Rect whole = Shifted(sign, in);
        shift = in + LeastShift(whole, placed.buttons, screen);
        // Where it can, by a short way that also keeps off the HUD, it leaves the residents in sight, head to feet.
        if (!ClearOf(Shifted(sign, shift), placed.figures)) {
            // Nor onto another task's sign: two of them opened together would read as one odd mark. Those move on
            // their own, so a sign that looked at them looks again in the next frame.
            placed.besideOthers = true;
            std::vector<Rect> kept = placed.figures;
            const std::vector<Rect> signs = marks->OtherSigns(*this, *world);
            kept.insert(kept.end(), placed.buttons.begin(), placed.buttons.end());
            kept.insert(kept.end(), signs.begin(), signs.end());
            const Vec2 aside = in + LeastShift(whole, kept, screen);
            if (aside.Magnitude() <= MostAsideForFigures && ClearOf(Shifted(sign, aside), kept)) shift = aside;
        }
    }
    const Vec2 target = world->ScreenToWorld(sign.Center() + shift) - world->ScreenToWorld(sign.Center()) + home;
    if (Distance(target, node.Position()) > 1e-4f) node.SetLocalPosition(node.Parent()->InverseTransformPoint(target));
    placed.at = node.Position();
    _placed = std::move(placed);
}

/// Its hide stops here, and would never get to its end.
void QuestArrow::OnDisable() {
    if (_needToDespawn) Clock::AfterFrames(this, 1, [this] { OnDespawn(); });
}

void QuestArrow::OnDespawn() {
    if (!std::exchange(_needToDespawn, false)) return;
    SceneGame::Instance->gamePools->Despawn(this);
    SceneGame::Instance->questMarkManager->RemoveQuestArrow(_key);
}

}  // namespace orvale
