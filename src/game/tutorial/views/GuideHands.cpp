#include "game/tutorial/views/GuideHands.h"

#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/BoardMessages.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>
#include <vector>

namespace orvale::GuideHands {

float Curve(float t) {
    constexpr float Peak = 0.6f;
    return Peak * std::sin(t * std::numbers::pi_v<float>);
}

Tween Press(NodeArg hand, float size) {
    constexpr float PressedScale = 0.8f, PressSeconds = 0.25f, RestSeconds = 0.75f;
    hand.Get()->SetScale(size);
    return Tween::Sequence(hand.Get())
        .Append(Tweens::Scale(hand, PressedScale * size, PressSeconds))
        .Append(Tweens::Scale(hand, size, PressSeconds))
        .AppendInterval(RestSeconds)
        .SetLoops(-1);
}

GloveShape ShapeOf(const Node& picture) {
    // Cells of about a fifteenth of the glove: the finger is two or three of them wide.
    constexpr int Cells = 16;
    GloveShape shape;
    const Ref<Sprite> sprite = picture.GetComponent<Sprite>();
    if (!sprite) return shape;
    const Rect local = picture.LocalRect();
    const Vec2 size = local.Size();
    const float cell = std::max(std::abs(size.x), std::abs(size.y)) / Cells;
    shape.each = cell * cell;
    for (const Vec2 share : Sprite::Shape(sprite->SpriteName(), Cells))
        shape.points.push_back({local.min.x + share.x * size.x, local.min.y + share.y * size.y});
    return shape;
}

float ShapeOn(const std::vector<Vec2>& points, float each, const std::vector<Rect>& rects) {
    float share = 0;
    for (const Rect& rect : rects) {
        const float area = std::max(1.f, std::abs(rect.Size().x * rect.Size().y));
        int on = 0;
        for (const Vec2 point : points)
            if (rect.Contains(point)) ++on;
        share += std::min(1.f, on * each / area);
    }
    return share;
}

std::vector<Rect> WordsOf(const Node& target, const Node* except) {
    std::vector<Rect> words;
    if (target.InWorld()) return words;
    for (const Ref<Label>& label : target.GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !node.ActiveInHierarchy() || node.Alpha() <= 0) continue;
        if (except && (&node == except || node.IsChildOf(const_cast<Node&>(*except)))) continue;
        words.push_back(HintPlacement::TextOf(*label));
    }
    return words;
}

float WordsOn(const std::vector<Vec2>& points, float each, const std::vector<Rect>& words) {
    // A word is about three times as wide as its line is tall.
    constexpr float WordWidth = 3;
    float share = 0;
    for (const Rect& text : words) {
        const Vec2 size{std::abs(text.Size().x), std::abs(text.Size().y)};
        const float word = std::max(1.f, std::min(size.x, WordWidth * size.y) * size.y);
        int on = 0;
        for (const Vec2 point : points)
            if (text.Contains(point)) ++on;
        share += std::min(1.f, on * each / word);
    }
    return share;
}

Stream<> SceneChanges(const ScreenController& screens) {
    return AnyOf(MessageBus::Receive<UIViewPush>(), MessageBus::Receive<UIViewPop>(), screens.ScreenState().Changes());
}

Stream<> Interruptions(const ScreenController& screens) {
    return AnyOf(SceneChanges(screens), MessageBus::Receive<ItemBeginMove>(), MessageBus::Receive<ItemOnTheMove>());
}

namespace {

/// Whether `a` is drawn after `b`, the tree being drawn in order, a node before its children.
bool DrawnInFront(const Node& a, const Node& b) {
    std::vector<const Node*> above, below;
    for (const Node* node = &a; node; node = node->Parent()) above.push_back(node);
    for (const Node* node = &b; node; node = node->Parent()) below.push_back(node);
    auto first = above.rbegin(), second = below.rbegin();
    if (*first != *second) return true;
    while (std::next(first) != above.rend() && std::next(second) != below.rend() &&
           *std::next(first) == *std::next(second))
        ++first, ++second;
    if (std::next(first) == above.rend()) return false;
    if (std::next(second) == below.rend()) return true;
    return (*std::next(first))->SiblingIndex() > (*std::next(second))->SiblingIndex();
}

}  // namespace

bool InSight(Node& target, Vec2 aim) {
    constexpr float Faintest = 0.05f;
    for (const Node* node = &target; node; node = node->Parent())
        if (node->Alpha() <= Faintest) return false;
    const Vec2 screen = Canvas::Size();
    if (aim.x < 0 || aim.y < 0 || aim.x > screen.x || aim.y > screen.y) return false;
    // A hand asks every frame; while nothing that raycasts see has changed, the answer stands.
    struct Answer {
        Ref<Node> target;
        Vec2 aim;
        uint64_t changes = 0;
        bool inSight = false;
    };
    static Answer last;
    if (last.target.Get() == &target && last.aim == aim && last.changes == Input::SceneChanges()) return last.inSight;
    const Ref<Node> hit = Input::Raycast(aim);
    // What lies behind the target takes the tap only where the target is a place over it, as a hint's stand-in for
    // the card under it.
    const bool inSight =
        !hit || hit.Get() == &target || hit->IsChildOf(target) || target.IsChildOf(*hit) || !DrawnInFront(*hit, target);
    last = {&target, aim, Input::SceneChanges(), inSight};
    return inSight;
}

void FitRing(Node& holder, Node& ring, const Node& scope, Node& ignore) {
    // The ripple is seen from nine tenths of its picture to a fifth more, then fades; its stroke and a gap around it.
    constexpr float Inner = 0.9f, Outer = 1.2f, Stroke = 10;
    constexpr float Sizes[] = {1, 0.9f, 1.1f, 0.8f, 1.2f, 0.7f, 1.35f, 0.6f, 1.5f, 0.5f, 0.4f};
    holder.SetScale(1);
    const Vec2 centre = holder.WorldRect().Center();
    const Vec2 size = ring.Size() * holder.WorldScale();
    const float radius = 0.5f * std::max(std::abs(size.x), std::abs(size.y));
    if (radius < 1) return;
    // For each text, the sizes at which the ripple's stroke would cross it.
    std::vector<std::pair<float, float>> crossing;
    for (const Ref<Label>& label : scope.GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !node.ActiveInHierarchy() || node.IsChildOf(ignore)) continue;
        const Rect text = HintPlacement::TextOf(*label);
        const float nx = std::clamp(centre.x, text.min.x, text.max.x) - centre.x;
        const float ny = std::clamp(centre.y, text.min.y, text.max.y) - centre.y;
        const float fx = std::max(std::abs(text.min.x - centre.x), std::abs(text.max.x - centre.x));
        const float fy = std::max(std::abs(text.min.y - centre.y), std::abs(text.max.y - centre.y));
        const float nearest = std::sqrt(nx * nx + ny * ny), farthest = std::sqrt(fx * fx + fy * fy);
        crossing.emplace_back((nearest - Stroke) / (Outer * radius), (farthest + Stroke) / (Inner * radius));
    }
    // Nor does it run past the canvas's edge, where the window would cut it, as round the level at the top bar: it is
    // drawn no larger than the room from its middle to the nearest edge.
    const Vec2 canvas = Canvas::Size();
    const float room = std::min({centre.x, centre.y, canvas.x - centre.x, canvas.y - centre.y});
    const float largest = (room - Stroke) / (Outer * radius);
    for (const float scale : Sizes) {
        if (scale <= largest && std::ranges::none_of(crossing, [&](const auto& range) {
                return scale > range.first && scale < range.second;
            })) {
            holder.SetScale(scale);
            ring.SetActive(true);
            return;
        }
    }
    ring.SetActive(false);
}

std::vector<Rect> Shown() {
    std::vector<Rect> shown;
    if (GuideHandClick::IsShow() && GuideHandClick::Instance->Target()) {
        shown.push_back(GuideHandClick::Instance->Bounds());
        shown.push_back(GuideHandClick::Instance->TargetRect());
    }
    if (GuideHandMerge::IsShow()) {
        const GuideHandMerge& drag = *GuideHandMerge::Instance;
        shown.push_back(HintPlacement::Around(drag.StartRect(), drag.EndRect()));
    }
    if (const std::optional<Rect> box = GuideDialog::ShownBox()) shown.push_back(*box);
    return shown;
}

}  // namespace orvale::GuideHands
