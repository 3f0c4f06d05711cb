#pragma once

// How much of what a hand points at its glove lies on, as the glove is drawn.

#include "driver/Targets.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "journeys/tour/HintsInSight.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvale::HintsInSight {

/// A glove as it is drawn on the canvas: a point at each of its opaque pixels, the area that each stands for, and its
/// fingertip. The picture's soft shadow is no part of it.
struct DrawnGlove {
    std::vector<Vec2> points;
    float each = 0;
    Vec2 tip;
};

inline DrawnGlove Drawn(const Node& glove) {
    DrawnGlove drawn;
    drawn.tip = glove.Parent()->Position();
    const Ref<Sprite> sprite = glove.GetComponent<Sprite>();
    if (!sprite) return drawn;
    const QImage image =
        SpriteLibrary::Image(QString::fromStdString(sprite->SpriteName()), 1).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return drawn;
    constexpr int Step = 2;
    const Rect local = glove.LocalRect();
    const Vec2 size = local.Size(), scale = glove.WorldScale();
    const float pixel = size.x / image.width();
    drawn.each = std::abs(Step * pixel * scale.x * Step * pixel * scale.y);
    for (int v = 0; v < image.height(); v += Step)
        for (int u = 0; u < image.width(); u += Step)
            if (qAlpha(image.pixel(u, v)) > 128)
                drawn.points.push_back(glove.TransformPoint({local.min.x + (u + 0.5f) * size.x / image.width(),
                                                             local.max.y - (v + 0.5f) * size.y / image.height()}));
    return drawn;
}

/// How far from the fingertip the finger may lie on what it points at: as far as its tip reaches over the edge, and the
/// width of the finger beside it.
inline constexpr float Fingertip = 44;

/// How much of `target` a glove's body, all of its drawing but the fingertip, lies on, in canvas units squared.
inline float BodyOn(const DrawnGlove& glove, const Rect& target) {
    float area = 0;
    for (const Vec2 point : glove.points)
        if (target.Contains(point) && (point - glove.tip).SqrMagnitude() > Fingertip * Fingertip) area += glove.each;
    return area;
}

/// What a glove's body may lie on of its target: a sliver along its edge.
inline float MostBodyOn(const Rect& target) {
    return std::max(120.f, 0.02f * std::abs(target.Size().x * target.Size().y));
}

/// How much of `rect` a glove as drawn lies on, its fingertip and all.
inline float DrawnOn(const DrawnGlove& glove, const Rect& rect) {
    float area = 0;
    for (const Vec2 point : glove.points)
        if (rect.Contains(point)) area += glove.each;
    return area;
}

/// Every pointing hand, the game's, a hint's and a screen's own, lies as it is drawn, its finger and the sides of its
/// palm too, on none of the texts of its target's screen but the target's own and on no other button's pictures: the
/// boxes along its diagonal, which the checks above weigh it by, left out the finger over the words right above the
/// shop's free item and the palm over the album's icon beside the town's friends button.
inline std::vector<std::string> GlovesAsDrawnOnWhatIsBeside() {
    /// A glove's soft edge may graze a picture's.
    constexpr float MostOfAPicture = 0.05f;
    std::vector<std::string> faults;
    for (const Ref<Node>& glove : Targets::FindAll("glove")) {
        if (!Targets::IsShown(*glove)) continue;
        if (GuideHandMerge::IsShow() && glove->GetComponentInParent<GuideHandMerge>()) continue;
        const bool isGuide = GuideHandClick::IsShow() && glove->GetComponentInParent<GuideHandClick>();
        const Node* pointed = isGuide ? GuideHandClick::Instance->Target().Get() : TargetOfTemplateHand(*glove);
        if (!pointed || pointed->InWorld()) continue;
        Node& target = const_cast<Node&>(*pointed);
        const Ref<UIView> view = target.GetComponentInParent<UIView>();
        const Node* scope = view ? view->GetNode() : &target;
        while (!view && scope->Parent() && scope->Parent()->Parent()) scope = scope->Parent();
        const DrawnGlove drawn = Drawn(*glove);
        const std::string what = "the glove at " + target.Path();
        for (const Ref<Label>& label : scope->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node) || node.IsChildOf(target)) continue;
            if (node.IsChildOf(*glove->Parent()) || node.GetComponentInParent<GuideUI>()) continue;
            const Rect text = InSight(node, TextOf(*label));
            if (text.min.x >= text.max.x || text.min.y >= text.max.y) continue;
            if (DrawnOn(drawn, text) / std::max(1.f, text.Size().x * text.Size().y) > MostOfALabel)
                faults.push_back(what + " lies on \"" + label->Text() + '"');
        }
        const Vec2 tip = Targets::ScreenRect(*glove->Parent()).Center();
        for (const Ref<Button>& button : scope->GetComponentsInChildren<Button>(false)) {
            Node& node = *button->GetNode();
            if (&node == &target || node.IsChildOf(target) || target.IsChildOf(node)) continue;
            if (!Targets::IsShown(node) || node.Name().empty() || node.IsChildOf(*glove->Parent())) continue;
            if (InSight(node, Targets::ScreenRect(node)).Contains(tip)) continue;
            for (const Rect& picture : HintPlacement::Pictures(node)) {
                const Rect seen = InSight(node, picture);
                if (seen.min.x >= seen.max.x || seen.min.y >= seen.max.y) continue;
                if (DrawnOn(drawn, seen) / std::max(1.f, seen.Size().x * seen.Size().y) > MostOfAPicture) {
                    faults.push_back(what + " lies on " + node.Path());
                    break;
                }
            }
        }
    }
    return faults;
}

}  // namespace orvale::HintsInSight
