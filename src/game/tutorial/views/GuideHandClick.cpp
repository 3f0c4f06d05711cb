#include "game/tutorial/views/GuideHandClick.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/city/camera/CameraController.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvale {
namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float SlideSeconds = 1;
constexpr float HalfWrist = 60;
/// How far the fingertip reaches over the edge of what it points at.
constexpr float Touch = 16;

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Vec2 Rotated(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

}  // namespace

ORVALE_COMPONENT(GuideHandClick)

void GuideHandClick::Spawn(NodeArg target, HandPose pose) {
    if (Instance && target.Get()) Instance->PointAt(target.Get(), std::move(pose));
}

void GuideHandClick::Despawn() {
    if (Instance) Instance->SetActive(false);
}

void GuideHandClick::Despawn(std::string_view id) {
    if (ShowId() == id) Despawn();
}

void GuideHandClick::Bind(Refs& refs) {
    refs("hand", _hand);
    refs("imageHand", _imageHand);
    refs("mirror", _mirror);
    refs("wrist", _wrist);
}

void GuideHandClick::Construct(ScreenController& screens) {
    Instance = this;
    // Subscribed before any step, so a step that answers the same event keeps its new hand.
    GuideHands::Interruptions(screens).Subscribe(this, [this] { SetActive(false); });
}

void GuideHandClick::PointAt(Ref<Node> target, HandPose pose) {
    _pose = std::move(pose);
    if (_target == target) return;
    SetActive(false);
    _target = target;
    _side.reset();
    _sideFor.reset();
    SetActive(true);
    Follow();
    Animate();
}

void GuideHandClick::Animate() {
    _imageHand->SetAlpha(0);
    Tweens::Fade(_imageHand, 1, FadeInSeconds).KillWith(WhileEnabled());
    _hand->SetScale(1);
    _hand->SetRotation(_pose.Angle);
    _hand->SetLocalPosition(_pose.Offset);
    const Tween motion =
        _pose.Slide ? Tweens::LocalMove(_hand, *_pose.Slide, SlideSeconds).SetEase(&GuideHands::Curve).SetLoops(-1)
                    : GuideHands::Press(_hand);
    motion.KillWith(WhileEnabled());
}

void GuideHandClick::LateUpdate() {
    if (!_target || !_target->ActiveInHierarchy()) return SetActive(false);
    // Chosen again while the target moves, as when its popup grows in, and kept once it stands still.
    if (!_target->InWorld()) {
        const Rect area = TargetRect();
        if (!_side || !_sideFor || HintPlacement::OverlapArea(area, *_sideFor) < 0.98f * Area(area)) {
            _side = ChooseSide();
            _sideFor = area;
        }
    }
    Follow();
}

/// Near an edge of the screen it comes from the other side, so that it is seen whole; where it would lie on a text
/// beside its target, from the side that covers least.
void GuideHandClick::Follow() {
    const Vec2 aim = Aim(), screen = Canvas::Size();
    const auto side = [](float position, float size) {
        return position < HalfWrist || position > size - HalfWrist ? -1.f : 1.f;
    };
    const Vec2 far = aim + Clearance(Vec2{1, 1}) + Reach();
    Vec2 mirror{side(far.x, screen.x), side(far.y, screen.y)};
    if (_side && _side->x != 0) mirror = *_side;
    GetNode()->SetPosition(aim);
    _mirror->SetScale(mirror);
    _mirror->SetLocalPosition(Clearance(mirror));
}

Vec2 GuideHandClick::ChooseSide() const {
    const Vec2 aim = Aim(), screen = Canvas::Size();
    const auto body = [&](Vec2 mirror) {
        const Vec2 near = aim + Clearance(mirror), far = near + Reach() * mirror;
        return Rect{{std::min(near.x, far.x), std::min(near.y, far.y)},
                    {std::max(near.x, far.x), std::max(near.y, far.y)}};
    };
    const auto onScreen = [&](const Rect& rect) {
        return rect.min.x >= HalfWrist && rect.min.y >= HalfWrist && rect.max.x <= screen.x - HalfWrist &&
               rect.max.y <= screen.y - HalfWrist;
    };
    // The texts of the target's own view, or of the whole screen when it stands in none.
    const Ref<UIView> view = _target->GetComponentInParent<UIView>();
    const Node* scope = view ? view->GetNode() : Canvas::Root();
    if (!scope) return {};
    // What each text covers of its label: a label is often wider than what it writes.
    std::vector<Rect> texts;
    for (const Ref<Label>& label : scope->GetComponentsInChildren<Label>(false))
        if (!label->Text().empty() && label->GetNode()->ActiveInHierarchy())
            texts.push_back(HintPlacement::TextOf(*label));
    // And the other buttons beside it, such as its neighbours in a row; not those that hold it, such as a popup's
    // backdrop, nor the one under the fingertip.
    Node& target = *_target;
    for (const Ref<Button>& button : scope->GetComponentsInChildren<Button>(false)) {
        Node& node = *button->GetNode();
        if (&node == &target || node.IsChildOf(target) || target.IsChildOf(node) || !node.ActiveInHierarchy()) continue;
        if (const Rect rect = node.WorldRect(); !rect.Contains(aim)) texts.push_back(rect);
    }
    // Lying on part of a long line is better than on a whole price.
    const auto covered = [&](const Rect& rect) {
        float share = 0;
        for (const Rect& text : texts) share += HintPlacement::OverlapArea(text, rect) / std::max(1.f, Area(text));
        return share;
    };
    // The way the pose was written first, while it lies on nothing.
    Vec2 best{};
    float least = std::numeric_limits<float>::infinity();
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Rect rect = body(mirror);
        if (!onScreen(rect)) continue;
        const float area = covered(rect);
        if (area < least) best = mirror, least = area;
        if (area == 0) break;
    }
    return best;
}

/// The hand stands beside its target rather than over it: from where its pose puts the fingertip, it backs away along
/// its arm until only the tip reaches over the target's edge, and off the target's texts.
Vec2 GuideHandClick::Clearance(Vec2 mirror) const {
    const Rect area = TargetRect();
    const Vec2 aim = Aim(), tip = aim + _pose.Offset * mirror;
    const Vec2 way = (Rotated(_wrist, _pose.Angle) * mirror).Normalized();
    const auto exit = [](float from, float towards, float low, float high) {
        if (towards > 0) return (high - from) / towards;
        if (towards < 0) return (low - from) / towards;
        return std::numeric_limits<float>::infinity();
    };
    const auto leave = [&](const Rect& rect) {
        return std::min(exit(tip.x, way.x, rect.min.x, rect.max.x), exit(tip.y, way.y, rect.min.y, rect.max.y));
    };
    const Rect inner{area.min + Vec2{Touch, Touch}, area.max - Vec2{Touch, Touch}};
    float back = inner.min.x < inner.max.x && inner.min.y < inner.max.y && inner.Contains(tip) ? leave(inner) : 0;
    // Nor does the tip rest on the target's own texts, as the figure of a small price.
    if (!_target->InWorld()) {
        std::vector<Rect> texts;
        for (const Ref<Label>& label : _target->GetComponentsInChildren<Label>(false))
            if (!label->Text().empty() && label->GetNode()->ActiveInHierarchy()) {
                // The finger is as wide as the tip's reach.
                const Rect text = HintPlacement::TextOf(*label);
                texts.push_back({text.min - Vec2{Touch, Touch}, text.max + Vec2{Touch, Touch}});
            }
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& text : texts)
                if (text.Contains(tip + way * back) && leave(text) > back) back = leave(text), moved = true;
        }
        // But the tip still comes down on the target's edge.
        constexpr float OnTheEdge = Touch / 2;
        if (area.Contains(tip)) back = std::min(back, std::max(0.f, leave(area) - OnTheEdge));
    }
    return way * back;
}

/// On the canvas.
Rect GuideHandClick::TargetRect() const {
    if (!_target->InWorld()) return _target->WorldRect();
    const Ref<World> city = CameraController::Main();
    const auto collider = _target->GetComponentInChildren<Collider>(false);
    if (!city || !collider) return Rect::Around(Aim(), {});
    const Rect bounds = collider->Bounds();
    const Vec2 a = city->WorldToScreen(bounds.min), b = city->WorldToScreen(bounds.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Vec2 GuideHandClick::Aim() const {
    if (!_target->InWorld()) return _target->WorldRect().Center();
    const Ref<World> city = CameraController::Main();
    return city ? city->WorldToScreen(_target->Position()) : Vec2{};
}

/// How far from the target the wrist gets.
Vec2 GuideHandClick::Reach() const {
    const Vec2 turningPoint = Lerp(_pose.Offset, _pose.Slide.value_or(_pose.Offset), GuideHands::Curve(0.5f));
    return turningPoint + Rotated(_wrist, _pose.Angle);
}

Rect GuideHandClick::Bounds() const {
    const Vec2 near = Aim() + _mirror->LocalPosition(), far = near + Reach() * _mirror->Scale();
    return {{std::min(near.x, far.x), std::min(near.y, far.y)}, {std::max(near.x, far.x), std::max(near.y, far.y)}};
}

}  // namespace orvale
