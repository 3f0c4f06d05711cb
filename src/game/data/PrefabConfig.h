#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Enums.h"

namespace orvale {

/// Pooled copies of the board's effects. Each PrefabType has the template of its own name.
class PrefabConfig final : public Object {
public:
    /// Empty, after an error, when the template is missing.
    Prefab GetPrefab(PrefabType type) const;

    /// A copy goes back to the pool by being switched off.
    Ref<Node> SpawnPool(PrefabType type, NodeArg parent);
    /// At a world position.
    Ref<Node> SpawnPool(PrefabType type, Vec2 position, NodeArg parent);

private:
    OrderedMap<PrefabType, NodePool> _pools;
};

}  // namespace orvale
