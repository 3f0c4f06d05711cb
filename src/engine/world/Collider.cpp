/*
 * Tells where a touchable object lies: by its box, or by the pictures it shows at a point. World
 * gathers the colliders as they wake, picks one for a press by `Bounds`, then `ShowsAt`, then
 * `FrontAt`, and raises the press events on it.
 */
#include "engine/world/Collider.h"

#include "engine/ui/Sprite.h"
#include "engine/world/World.h"

#include <algorithm>

namespace orvale {

ORVALE_COMPONENT(Collider)

void Collider::Bind(Refs& refs) {
    std::vector<float> edges;
    refs("box", edges);
    // Any other number of edges leaves the box as it was; without one, `Bounds` measures the
    // sprites.
    if (edges.size() == 4) _box = Rect{{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void Collider::Awake() { GetComponentInParent<World>()->_colliders.emplace_back(this); }

Rect Collider::Bounds() const {
    if (_box) return GetNode()->LocalToWorld().Map(*_box);
    std::optional<Rect> all;
    for (const Ref<Sprite>& sprite : GetComponentsInChildren<Sprite>(false)) {
        const Rect rect = sprite->GetNode()->WorldRect();
        const Rect sofar = all.value_or(rect);
        all = Rect{{std::min(sofar.min.x, rect.min.x), std::min(sofar.min.y, rect.min.y)},
                   {std::max(sofar.max.x, rect.max.x), std::max(sofar.max.y, rect.max.y)}};
    }
    // With no active sprite the result is a rect of no size at the node's position.
    return all.value_or(Rect::Around(GetNode()->Position(), {}));
}

namespace {

/// Where a picture sorts as the world draws it: by its order, then from the highest y to the lowest; inside a sort
/// group, where the group sorts.
std::pair<int, float> SortOf(const Node& node) {
    // The walk goes on to the root, so of nested sort groups the outermost decides.
    const Node* unit = &node;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Has("sortGroup") && above->Get("sortGroup").AsBool()) unit = above;
    // The negated y makes the lower picture the greater: at order 2, y 3 gives -3, which beats -5
    // for y 5.
    return {unit->Order(), -unit->Position().y};
}

}  // namespace

std::optional<std::pair<int, float>> Collider::FrontAt(Vec2 point) const {
    std::optional<std::pair<int, float>> front;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.ActiveInHierarchy()) return;
        // What lies under a collider further in belongs to that one, so its whole branch is left
        // out.
        if (&node != GetNode() && node.GetComponent<Collider>()) return;
        if (const Ref<Sprite> sprite = node.GetComponent<Sprite>();
            sprite && !sprite->SpriteName().empty() && node.WorldRect().Contains(point))
            front = std::max(front.value_or(SortOf(node)), SortOf(node));
        for (const Ref<Node>& child : node.Children())
            if (child) self(self, *child);
    };
    visit(visit, *GetNode());
    return front;
}

bool Collider::ShowsAt(Vec2 point) const {
    // The same walk as in `FrontAt`, but it ends at the first picture that covers the point.
    const auto shows = [&](const auto& self, const Node& node) -> bool {
        if (!node.ActiveInHierarchy()) return false;
        if (&node != GetNode() && node.GetComponent<Collider>()) return false;
        if (const Ref<Sprite> sprite = node.GetComponent<Sprite>();
            sprite && !sprite->SpriteName().empty() && node.WorldRect().Contains(point))
            return true;
        return std::ranges::any_of(node.Children(),
                                   [&](const Ref<Node>& child) { return child && self(self, *child); });
    };
    return shows(shows, *GetNode());
}

}  // namespace orvale
