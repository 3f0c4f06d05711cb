#include "driver/Targets.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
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

void Collect(Node& node, std::span<const std::string> path, std::vector<Ref<Node>>& found) {
    if (!IsDrawn(node)) return;
    if (node.Name() == path.front()) {
        if (path.size() > 1) path = path.subspan(1);
        else if (IsShown(node)) found.emplace_back(&node);
    }
    for (const Ref<Node>& child : node.Children()) Collect(*child, path, found);
}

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
    std::vector<Ref<Node>> found;
    Collect(*Canvas::Root(), path, found);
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
