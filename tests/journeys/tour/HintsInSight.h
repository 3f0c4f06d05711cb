#pragma once

// What a hint or a hand points at stays readable: neither lies on its target's texts and figures, nor a hand on
// the buttons beside its target.

#include "driver/Targets.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIView.h"
#include "game/friends/views/GuideUI.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/HintPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace orvale::HintsInSight {

/// A hint may touch a text's edge, no more.
inline constexpr float MostOfALabel = 0.12f;

/// Where a hand lies: from its fingertip to the far corner of its picture. The picture's corner beyond the
/// fingertip is empty.
inline Rect BodyOf(const Node& glove) {
    const Vec2 tip = Targets::ScreenRect(*glove.Parent()).Center();
    const Rect picture = Targets::ScreenRect(glove);
    const Vec2 far{std::abs(picture.min.x - tip.x) > std::abs(picture.max.x - tip.x) ? picture.min.x : picture.max.x,
                   std::abs(picture.min.y - tip.y) > std::abs(picture.max.y - tip.y) ? picture.min.y : picture.max.y};
    return {{std::min(tip.x, far.x), std::min(tip.y, far.y)}, {std::max(tip.x, far.x), std::max(tip.y, far.y)}};
}

/// Where a hand of a screen lies, told more closely: boxes along the diagonal of its picture from the fingertip to
/// the far corner, which leave out the empty corners that a turned picture's frame takes in.
inline std::vector<Rect> GloveBoxes(const Node& glove) {
    constexpr float Along[] = {0.35f, 0.6f, 0.85f};
    constexpr float Thickness = 0.45f;
    const Vec2 tip = glove.Parent()->Position();
    const Rect local = glove.LocalRect();
    Vec2 far = tip;
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}})
        if (const Vec2 point = glove.TransformPoint(corner); (point - tip).SqrMagnitude() > (far - tip).SqrMagnitude())
            far = point;
    const Vec2 size = glove.Size() * glove.WorldScale();
    const Vec2 side = Vec2{1, 1} * (Thickness * std::min(std::abs(size.x), std::abs(size.y)));
    std::vector<Rect> boxes;
    for (const float t : Along) boxes.push_back(Rect::Around(tip + (far - tip) * t, side));
    return boxes;
}

/// What a hand kept in a screen's template points at: the node that it stands in, past the nodes of its motion.
inline const Node* TargetOfTemplateHand(const Node& glove) {
    const Node* node = glove.Parent() ? glove.Parent()->Parent() : nullptr;
    while (node && node->Parent() && (node->Width() < 1 || node->Height() < 1)) node = node->Parent();
    return node;
}

struct Pointer {
    /// The hand's body or the hint's box.
    Rect area;
    const Node* target;
    std::string what;
};

/// Where a label's text stands on the screen: a label is often wider and taller than what it writes.
inline Rect TextOf(const Label& label) { return HintPlacement::TextOf(label, Targets::ScreenRect(*label.GetNode())); }

/// Every hand and hint box on screen, with what it points at.
inline std::vector<Pointer> Pointers() {
    std::vector<Pointer> pointers;
    for (const Ref<Node>& glove : Targets::FindAll("glove")) {
        if (!Targets::IsShown(*glove)) continue;
        if (GuideHandMerge::IsShow() && glove->GetComponentInParent<GuideHandMerge>()) continue;
        const bool isGuide = GuideHandClick::IsShow() && glove->GetComponentInParent<GuideHandClick>();
        const Node* target = isGuide ? GuideHandClick::Instance->Target().Get() : TargetOfTemplateHand(*glove);
        if (target) pointers.push_back({BodyOf(*glove), target, "the hand at " + target->Path()});
    }
    for (const Ref<Node>& hint : Targets::FindAll("hint")) {
        const Ref<GuideUI> guide = hint->GetComponentInParent<GuideUI>();
        if (!guide || !Targets::IsShown(*hint) || !guide->GetNode()->Parent()) continue;
        const Node* target = guide->GetNode()->Parent();
        pointers.push_back({Targets::ScreenRect(*hint), target, "the hint at " + target->Path()});
    }
    if (GuideHandClick::IsShow() && GuideHandClick::Instance->Target()) {
        for (const Ref<Node>& box : Targets::FindAll("ViewGuideDialog/contentBG")) {
            const Node* target = GuideHandClick::Instance->Target().Get();
            pointers.push_back({Targets::ScreenRect(*box), target, "Hob's box at " + target->Path()});
        }
    }
    return pointers;
}

/// The texts of their targets that hands and hints lie on, each as "what: text".
inline std::vector<std::string> CoveredTexts() {
    std::vector<std::string> covered;
    for (const Pointer& pointer : Pointers()) {
        if (pointer.target->InWorld()) continue;
        for (const Ref<Label>& label : pointer.target->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node)) continue;
            // The hint's own text, when the hint stands in its target.
            if (const Ref<GuideUI> own = node.GetComponentInParent<GuideUI>(); own && own->GetNode() != pointer.target)
                continue;
            const Rect text = TextOf(*label);
            const float area = std::max(1.f, text.Size().x * text.Size().y);
            if (HintPlacement::OverlapArea(text, pointer.area) / area > MostOfALabel)
                covered.push_back(pointer.what + " lies on \"" + label->Text() + '"');
        }
    }
    return covered;
}

/// The part of a node that its scrolling lists leave in sight.
inline Rect InSight(const Node& node, Rect rect) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (!parent->GetComponent<ScrollView>()) continue;
        const Rect view = Targets::ScreenRect(*parent);
        rect = {{std::max(rect.min.x, view.min.x), std::max(rect.min.y, view.min.y)},
                {std::min(rect.max.x, view.max.x), std::min(rect.max.y, view.max.y)}};
    }
    return rect;
}

/// A hint's box stands on the screen, beside its target and not on it, and holds its whole text.
inline std::vector<std::string> MisplacedHints() {
    constexpr float Slack = 2;
    const Vec2 screen = Canvas::Size();
    std::vector<std::string> faults;
    for (const Ref<Node>& hint : Targets::FindAll("hint")) {
        const Ref<GuideUI> guide = hint->GetComponentInParent<GuideUI>();
        if (!guide || !Targets::IsShown(*hint) || !guide->GetNode()->Parent()) continue;
        const Rect box = Targets::ScreenRect(*hint);
        const std::string what = "the hint at " + guide->GetNode()->Parent()->Path();
        if (box.min.x < -Slack || box.min.y < -Slack || box.max.x > screen.x + Slack || box.max.y > screen.y + Slack)
            faults.push_back(what + " runs off the screen");
        if (HintPlacement::OverlapArea(Targets::ScreenRect(*guide->GetNode()->Parent()), box) > 0)
            faults.push_back(what + " lies on its target");
        // Nor on another button of its screen, such as the town's, which stand close together; a popup's backdrop
        // and the panels that hold the hint are no such buttons.
        const Ref<UIView> view = guide->GetComponentInParent<UIView>();
        const Node& screenNode = view ? *view->GetNode() : *Canvas::Root();
        for (const Ref<Button>& button : screenNode.GetComponentsInChildren<Button>(false)) {
            Node& node = *button->GetNode();
            if (node.IsChildOf(*guide->GetNode()) || guide->GetNode()->IsChildOf(node)) continue;
            if (!Targets::IsShown(node) || node.Name().empty()) continue;
            const Rect rect = Targets::ScreenRect(node);
            if (rect.Contains(box.min) && rect.Contains(box.max)) continue;
            if (HintPlacement::OverlapArea(InSight(node, rect), box) > 0)
                faults.push_back(what + " lies on " + node.Path());
        }
        // Nor on any other text of its screen: a name in a list under it is as hidden as its target's label. Outside a
        // popup, its screen is its layer, which another layer's popup or placard hides with it.
        const Node* layer = guide->GetNode();
        while (!view && layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
        const Node& textsNode = view ? screenNode : *layer;
        for (const Ref<Label>& label : textsNode.GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node) || node.IsChildOf(*guide->GetNode())) continue;
            // An empty field's placeholder only waits for what the player types.
            if (const Ref<TextField> field = node.GetComponentInParent<TextField>(); field && field->Text().empty())
                continue;
            const Rect text = InSight(node, TextOf(*label));
            if (text.min.x >= text.max.x || text.min.y >= text.max.y) continue;
            const float area = std::max(1.f, text.Size().x * text.Size().y);
            if (HintPlacement::OverlapArea(text, box) / area > MostOfALabel)
                faults.push_back(what + " lies on \"" + label->Text() + '"');
        }
        for (const Ref<Label>& label : hint->GetComponentsInChildren<Label>(false)) {
            const Rect text = Targets::ScreenRect(*label->GetNode());
            if (text.min.x < box.min.x - Slack || text.min.y < box.min.y - Slack || text.max.x > box.max.x + Slack ||
                text.max.y > box.max.y + Slack)
                faults.push_back(what + " does not hold \"" + label->Text() + '"');
        }
    }
    return faults;
}

/// Whether `a` is drawn after `b`: the tree is drawn a node before its children, and siblings by their order, then
/// by their place among each other.
inline bool DrawnAfter(const Node& a, const Node& b) {
    std::vector<const Node*> upA, upB;
    for (const Node* node = &a; node; node = node->Parent()) upA.insert(upA.begin(), node);
    for (const Node* node = &b; node; node = node->Parent()) upB.insert(upB.begin(), node);
    size_t i = 0;
    while (i < upA.size() && i < upB.size() && upA[i] == upB[i]) ++i;
    if (i == upA.size()) return false;
    if (i == upB.size()) return true;
    const Node &sideA = *upA[i], &sideB = *upB[i];
    if (sideA.Order() != sideB.Order()) return sideA.Order() > sideB.Order();
    return sideA.SiblingIndex() > sideB.SiblingIndex();
}

/// A hint's box lies in front of everything of its screen that it stands over, such as the next row of a list; a
/// hint whose screen is covered does not show at all.
inline std::vector<std::string> HintsBehind() {
    std::vector<std::string> faults;
    for (const Ref<Node>& hint : Targets::FindAll("hint")) {
        const Ref<GuideUI> guide = hint->GetComponentInParent<GuideUI>();
        if (!guide || !Targets::IsShown(*hint) || !guide->GetNode()->Parent()) continue;
        const Ref<UIView> view = guide->GetComponentInParent<UIView>();
        const Node& screenNode = view ? *view->GetNode() : *Canvas::Root();
        const Rect box = InSight(*hint, Targets::ScreenRect(*hint));
        if (box.min.x >= box.max.x || box.min.y >= box.max.y) continue;
        for (const Ref<Sprite>& sprite : screenNode.GetComponentsInChildren<Sprite>(false)) {
            const Node& node = *sprite->GetNode();
            if (sprite->SpriteName().empty() || !Targets::IsShown(node) || node.IsChildOf(*hint)) continue;
            if (!DrawnAfter(node, *hint)) continue;
            if (HintPlacement::OverlapArea(InSight(node, Targets::ScreenRect(node)), box) > 0)
                faults.push_back("the hint at " + guide->GetNode()->Parent()->Path() + " lies under " + node.Path());
        }
    }
    return faults;
}

/// The game's pointing hand and a hint's hand lie on what no other button of their screen shows, its pictures and
/// texts, such as its neighbours' in the town's row or the next card's emblem and name; they may lie on a card's empty
/// end. The panels that hold the target and the popup's backdrop are no such buttons.
inline std::vector<std::string> HandsOnOtherButtons() {
    /// The glove may graze a picture's edge.
    constexpr float MostOfAPicture = 0.02f;
    std::vector<std::string> faults;
    for (const Ref<Node>& glove : Targets::FindAll("glove")) {
        if (!Targets::IsShown(*glove)) continue;
        const bool isGuide = GuideHandClick::IsShow() && glove->GetComponentInParent<GuideHandClick>();
        if (!isGuide && !glove->GetComponentInParent<GuideUI>()) continue;
        const Node* pointed = isGuide ? GuideHandClick::Instance->Target().Get() : TargetOfTemplateHand(*glove);
        if (!pointed || pointed->InWorld()) continue;
        Node& target = const_cast<Node&>(*pointed);
        const std::vector<Rect> boxes = GloveBoxes(*glove);
        const Vec2 tip = Targets::ScreenRect(*glove->Parent()).Center();
        const Ref<UIView> view = target.GetComponentInParent<UIView>();
        const Node& screenNode = view ? *view->GetNode() : *Canvas::Root();
        for (const Ref<Button>& button : screenNode.GetComponentsInChildren<Button>(false)) {
            Node& node = *button->GetNode();
            if (&node == &target || node.IsChildOf(target) || target.IsChildOf(node)) continue;
            if (!Targets::IsShown(node) || node.Name().empty()) continue;
            // What lies under the fingertip is what the hand points at.
            if (InSight(node, Targets::ScreenRect(node)).Contains(tip)) continue;
            std::vector<Rect> parts = HintPlacement::Pictures(node);
            for (const Ref<Label>& label : node.GetComponentsInChildren<Label>(false))
                if (!label->Text().empty() && Targets::IsShown(*label->GetNode())) parts.push_back(TextOf(*label));
            for (const Rect& part : parts) {
                const Rect seen = InSight(node, part);
                if (seen.min.x >= seen.max.x || seen.min.y >= seen.max.y) continue;
                float over = 0;
                for (const Rect& box : boxes) over += HintPlacement::OverlapArea(seen, box);
                if (over / std::max(1.f, seen.Size().x * seen.Size().y) > MostOfAPicture) {
                    faults.push_back("the hand at " + target.Path() + " lies on " + node.Path());
                    break;
                }
            }
        }
    }
    return faults;
}

/// Where a picture or a text of the board's counter shows what it shows.
inline Rect ShownPart(const Node& node) {
    const Ref<Label> label = node.GetComponent<Label>();
    return label ? TextOf(*label) : Targets::ScreenRect(node);
}

/// The counter over the board keeps every customer whole on it, and no hand or hint lies on what a customer asks for
/// (its pictures and counts) or pays, whatever the hand points at.
inline std::vector<std::string> HiddenOrders() {
    constexpr float Slack = 2;
    std::vector<std::string> faults;
    const Ref<Node> counter = Targets::Find("boardTasks/scrollView");
    if (!counter || !Targets::IsShown(*counter)) return faults;
    // Under a popup the counter is out of sight; Hob's box stands beside the board and leaves it in sight.
    if (const Ref<Node> popups = Targets::Find("popupLayer"))
        for (const Ref<Node>& popup : popups->Children())
            if (Targets::IsShown(*popup) && !popup->Name().starts_with("ViewGuideDialog")) return faults;
    const Rect room = Targets::ScreenRect(*counter);
    for (const Ref<Node>& order : Targets::FindAll("boardTasks/scrollView/front")) {
        if (!Targets::IsShown(*order)) continue;
        const Rect tray = Targets::ScreenRect(*order);
        const bool inSight = tray.max.x > room.min.x + Slack && tray.min.x < room.max.x - Slack;
        if (inSight && (tray.min.x < room.min.x - Slack || tray.max.x > room.max.x + Slack))
            faults.push_back(order->Parent()->Path() + " is cut by the counter's edge");
        // Nor by the window's, should the counter reach past it.
        if (inSight && (tray.min.x < -Slack || tray.max.x > Canvas::Size().x + Slack))
            faults.push_back(order->Parent()->Path() + " is cut by the window's edge");
    }
    for (const char* name : {"item", "count", "goldText", "giftImage"}) {
        for (const Ref<Node>& node : Targets::FindAll(std::string("boardTasks/scrollView/") + name)) {
            if (!Targets::IsShown(*node)) continue;
            const Rect part = ShownPart(*node);
            const float area = std::max(1.f, part.Size().x * part.Size().y);
            for (const Pointer& pointer : Pointers()) {
                if (pointer.target == node.Get()) continue;
                if (HintPlacement::OverlapArea(part, pointer.area) / area > MostOfALabel)
                    faults.push_back(pointer.what + " lies on the " + name + " of " + node->Path());
            }
        }
    }
    return faults;
}

/// Where a hand's ring passes: from the target's middle, out through the part of its ripple that is seen.
struct Ring {
    Vec2 centre;
    float inner, outer;
};

inline std::optional<Ring> RingOf(const Node& glove) {
    // The ripple is seen from its own size to a fifth more, then fades.
    constexpr float Seen = 1.2f;
    // The ring stands beside the glove in the hand's own template, a few nodes up.
    const Node* hand = glove.Parent();
    for (int up = 0; hand && up < 3 && !hand->FindDeep("ring"); ++up) hand = hand->Parent();
    if (!hand || !hand->FindDeep("ring") || !hand->FindDeep("ring")->ActiveInHierarchy()) return std::nullopt;
    const Ref<Node> ring = hand->FindDeep("ring");
    const Rect rect = Targets::ScreenRect(*ring->Parent());
    const Vec2 size = ring->Size() * ring->Parent()->WorldScale();
    const float radius = 0.5f * std::max(std::abs(size.x), std::abs(size.y));
    return Ring{rect.Center(), 0.9f * radius, Seen * radius};
}

/// The share of a text that the ring's stroke crosses: none where the text lies wholly inside or outside it.
inline bool RingCrosses(const Ring& ring, const Rect& text) {
    const Vec2 c = ring.centre;
    const float nx = std::clamp(c.x, text.min.x, text.max.x) - c.x, ny = std::clamp(c.y, text.min.y, text.max.y) - c.y;
    const float fx = std::max(std::abs(text.min.x - c.x), std::abs(text.max.x - c.x));
    const float fy = std::max(std::abs(text.min.y - c.y), std::abs(text.max.y - c.y));
    const float nearest = std::sqrt(nx * nx + ny * ny), farthest = std::sqrt(fx * fx + fy * fy);
    // A text that the ripple passes round, or that only grazes its outer fade, stays readable.
    return nearest < ring.outer - 8 && farthest > ring.inner + 8;
}

/// Neither the game's pointing hand nor a hand kept in a screen's template lies on a text of the screen that holds
/// its target, its own labels or those beside it on its card or popup; nor does its ring cross one. Outside a popup,
/// the screen is the target's layer.
inline std::vector<std::string> HandsOnTexts() {
    std::vector<std::string> faults;
    for (const Ref<Node>& glove : Targets::FindAll("glove")) {
        if (!Targets::IsShown(*glove)) continue;
        if (GuideHandMerge::IsShow() && glove->GetComponentInParent<GuideHandMerge>()) continue;
        const bool isGuide = GuideHandClick::IsShow() && glove->GetComponentInParent<GuideHandClick>();
        if (!isGuide && glove->GetComponentInParent<GuideUI>()) continue;
        const Node* target = isGuide ? GuideHandClick::Instance->Target().Get() : TargetOfTemplateHand(*glove);
        if (!target || target->InWorld()) continue;
        const Ref<UIView> view = target->GetComponentInParent<UIView>();
        const Node* scope = view ? view->GetNode() : target;
        while (!view && scope->Parent() && scope->Parent()->Parent()) scope = scope->Parent();
        const std::vector<Rect> boxes = GloveBoxes(*glove);
        const std::optional<Ring> ring = RingOf(*glove);
        for (const Ref<Label>& label : scope->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node) || node.IsChildOf(*glove->Parent())) continue;
            if (node.GetComponentInParent<GuideUI>()) continue;
            const Rect text = InSight(node, TextOf(*label));
            if (text.min.x >= text.max.x || text.min.y >= text.max.y) continue;
            float over = 0;
            for (const Rect& box : boxes) over += HintPlacement::OverlapArea(text, box);
            const std::string what = "the hand at " + target->Path();
            if (over / std::max(1.f, text.Size().x * text.Size().y) > MostOfALabel)
                faults.push_back(what + " lies on \"" + label->Text() + '"');
            else if (ring && RingCrosses(*ring, text))
                faults.push_back(what + " has its ring across \"" + label->Text() + '"');
        }
    }
    return faults;
}

/// The drag's rings, at what it drags and where to, cross no text of the screen that holds each end.
inline std::vector<std::string> DragRingsOnTexts() {
    std::vector<std::string> faults;
    if (!GuideHandMerge::IsShow()) return faults;
    for (const char* end : {"startMark", "endMark"}) {
        const Ref<Node> mark = GuideHandMerge::Instance->GetNode()->FindDeep(end);
        const Ref<Node> ring = mark ? mark->FindDeep("ring") : nullptr;
        if (!ring || !ring->ActiveInHierarchy()) continue;
        const Rect rect = Targets::ScreenRect(*mark);
        const Vec2 size = ring->Size() * mark->WorldScale();
        const float radius = 0.5f * std::max(std::abs(size.x), std::abs(size.y));
        const Ring seen{rect.Center(), 0.9f * radius, 1.2f * radius};
        for (const Ref<Label>& label : Canvas::Root()->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node) || node.GetComponentInParent<GuideUI>()) continue;
            if (node.GetComponentInParent<GuideHandMerge>() || node.GetComponentInParent<UIView>()) continue;
            const Rect text = InSight(node, TextOf(*label));
            if (text.min.x < text.max.x && text.min.y < text.max.y && RingCrosses(seen, text))
                faults.push_back(std::string("the drag's ring at its ") + end + " crosses \"" + label->Text() + '"');
        }
    }
    return faults;
}

/// A hint's hand comes to rest with its fingertip on what it points at, and not beside it on what lies next to it, as
/// the field under a tab: its guide stands where the fingertip rests.
inline std::vector<std::string> HandsBesideTheirTargets() {
    constexpr float Slack = 2;
    std::vector<std::string> faults;
    for (const Ref<Node>& glove : Targets::FindAll("glove")) {
        const Ref<GuideUI> guide = glove->GetComponentInParent<GuideUI>();
        if (!guide || !Targets::IsShown(*glove) || !guide->GetNode()->Parent()) continue;
        const Node& target = *guide->GetNode()->Parent();
        if (target.InWorld() || target.Width() < 1 || target.Height() < 1) continue;
        const Vec2 rest = Targets::ScreenRect(*guide->GetNode()).Center();
        const Rect at = InSight(target, Targets::ScreenRect(target));
        if (rest.x < at.min.x - Slack || rest.x > at.max.x + Slack || rest.y < at.min.y - Slack ||
            rest.y > at.max.y + Slack)
            faults.push_back("the hand at " + target.Path() + " comes to rest off it");
    }
    return faults;
}

/// All of the above.
inline std::vector<std::string> Faults() {
    std::vector<std::string> faults = CoveredTexts();
    for (std::string& fault : MisplacedHints()) faults.push_back(std::move(fault));
    for (std::string& fault : HintsBehind()) faults.push_back(std::move(fault));
    for (std::string& fault : HiddenOrders()) faults.push_back(std::move(fault));
    for (std::string& fault : HandsOnOtherButtons()) faults.push_back(std::move(fault));
    for (std::string& fault : HandsBesideTheirTargets()) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace orvale::HintsInSight
