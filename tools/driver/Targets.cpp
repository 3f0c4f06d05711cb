#include "driver/Targets.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/FoundNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"

namespace orvale::Targets {
namespace {

bool IsDrawn(const Node& node) {
    constexpr float Faintest = 0.05f;
    return node.ActiveInHierarchy() && node.Alpha() > Faintest;
}

/// Where a node comes in a walk from the root: its place among its siblings, and theirs above.
std::vector<int> WalkOrder(const Node& node) {
    std::vector<int> order;
    for (const Node* above = &node; above->Parent(); above = above->Parent()) order.push_back(above->SiblingIndex());
    std::ranges::reverse(order);
    return order;
}

/// The nodes a path names under one node, kept while the subtree keeps its shape and names, with the same kept for
/// each child that has children of its own: when the tree changes, only the subtrees that changed are walked again,
/// down to the nodes that changed. What is shown and the order of siblings change without that, so they are looked
/// at on each lookup.
struct Kept {
    void Refresh(Node& at, std::span<const std::string> path, size_t step) {
        const uint64_t changes = FoundNode::ChangesBelow(at);
        if (node.Get() == &at && this->changes == changes && this->step == step) return;
        if (node.Get() != &at) node = &at;
        this->changes = changes;
        this->step = step;
        found.clear();
        size_t next = step;
        if (at.Name() == path[step]) {
            if (step + 1 < path.size()) ++next;
            else found.emplace_back(&at);
        }
        const bool lastStep = next + 1 == path.size();
        // The children as the tree holds them: a walk after a change passes every child of each node that changed,
        // and a handle made for each would cost more than the rest of the look.
        size_t used = 0;
        for (Node* child : FoundNode::ChildrenOf(at)) {
            if (FoundNode::ChildrenOf(*child).empty()) {
                if (lastStep && child->Name() == path[next]) found.emplace_back(child);
                continue;
            }
            // Siblings mostly keep their order, so the one kept for a child is looked for where the last one was found;
            // one that no child has is moved out of the way, to the end, where a later child may still find it.
            if (used == below.size()) {
                below.emplace_back();
            } else if (below[used].node.Get() != child) {
                const auto same = [child](const Kept& kept) { return kept.node.Get() == child; };
                if (const auto was =
                        std::find_if(below.begin() + static_cast<std::ptrdiff_t>(used) + 1, below.end(), same);
                    was != below.end())
                    std::iter_swap(below.begin() + static_cast<std::ptrdiff_t>(used), was);
                else if (below[used].node) below.push_back(std::exchange(below[used], Kept{}));
            }
            Kept& kept = below[used++];
            kept.Refresh(*child, path, next);
            found.insert(found.end(), kept.found.begin(), kept.found.end());
        }
        below.resize(used);
    }

    Ref<Node> node;
    uint64_t changes = 0;
    /// How much of the path the nodes above used up.
    size_t step = 0;
    std::vector<Ref<Node>> found;
    std::vector<Kept> below;
};

void Describe(const Node& node, int depth, std::string& out) {
    if (!IsDrawn(node)) return;
    const auto label = node.GetComponent<Label>();
    if ((!node.Name().empty() || label) && IsShown(node)) {
        const Rect rect = ScreenRect(node);
        const Vec2 corner = Canvas::ToWindow({rect.min.x, rect.max.y});
        const Vec2 size = rect.Size() * Canvas::PixelsPerUnit();
        out += Format("{0}{1} @{2:0},{3:0} {4:0}x{5:0}", std::string(depth++, ' '), node.Name(), corner.x, corner.y,
                      size.x, size.y);
        if (label) out += " \"" + label->Text() + "\"";
        // A text that is still being typed shows only its first characters.
        if (label && label->VisibleCharacters() >= 0)
            out += Format(" (typed {0} of {1})", label->VisibleCharacters(), label->CharacterCount());
        if (const auto sprite = node.GetComponent<Sprite>()) out += " [" + sprite->SpriteName() + "]";
        out += '\n';
    }
    for (const Ref<Node>& child : node.Children()) Describe(*child, depth, out);
}

}  // namespace

Rect ScreenRect(const Node& node) {
    if (!node.InWorld()) return node.WorldRect();
    const auto world = node.GetComponentInParent<World>();
    const auto collider = node.GetComponentInChildren<Collider>(false);
    const Rect bounds = collider ? collider->Bounds() : node.WorldRect();
    return {world->WorldToScreen(bounds.min), world->WorldToScreen(bounds.max)};
}

bool IsShown(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (!IsDrawn(*above)) return false;
    }
    return node.GetComponentInParent<ScrollView>() || Rect{{}, Canvas::Size()}.Overlaps(ScreenRect(node));
}

std::vector<Ref<Node>> FindAll(std::string_view target) {
    const bool isCell = Strings::Contains(target, ",");
    const auto path = Strings::Split(isCell ? "cell_" + Strings::Replace(target, ",", "_") : target, '/');
    static std::unordered_map<std::string, Kept> byPath;
    Kept& kept = byPath[Strings::Join(path, "/")];
    kept.Refresh(*Canvas::Root(), path, 0);
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : kept.found)
        if (node && IsShown(*node)) found.push_back(node);
    if (found.size() > 1) {
        std::vector<std::pair<std::vector<int>, Ref<Node>>> ordered;
        for (const Ref<Node>& node : found) ordered.emplace_back(WalkOrder(*node), node);
        std::ranges::stable_sort(ordered, {}, &std::pair<std::vector<int>, Ref<Node>>::first);
        for (size_t index = 0; index < found.size(); ++index) found[index] = ordered[index].second;
    }
    return found;
}

Ref<Node> Find(std::string_view target) {
    const size_t mark = target.find('#');
    const auto found = FindAll(target.substr(0, mark));
    const size_t index = mark == target.npos ? found.size() - 1 : Strings::ParseInt(target.substr(mark + 1));
    return index < found.size() ? found[index] : nullptr;
}

std::string TextOf(const Node& node) {
    std::vector<std::string> texts;
    for (const auto& label : node.GetComponentsInChildren<Label>(false)) {
        if (!label->Text().empty()) texts.push_back(label->Text());
    }
    return Strings::Join(texts, " ");
}

std::string Describe(const Node& root) {
    std::string out;
    Describe(root, 0, out);
    return out;
}

}  // namespace orvale::Targets
