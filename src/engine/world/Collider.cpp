#include "engine/world/Collider.h"

#include "engine/ui/Sprite.h"
#include "engine/world/World.h"

namespace orvale {

ORVALE_COMPONENT(Collider)

void Collider::Bind(Refs& refs) {
    std::vector<float> edges;
    refs("box", edges);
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
    return all.value_or(Rect::Around(GetNode()->Position(), {}));
}

}  // namespace orvale
