/*
 * Finds effect templates by the name of their enum value, and hands out copies from one pool per
 * PrefabType.
 */
#include "game/data/PrefabConfig.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace orvale {

Prefab PrefabConfig::GetPrefab(PrefabType type) const {
    if (TemplateExists(EnumName(type))) return EnumName(type);
    Log::Error(Format("not found prefab {0}", type));
    return {};
}

Ref<Node> PrefabConfig::SpawnPool(PrefabType type, NodeArg parent) {
    const Prefab prefab = GetPrefab(type);
    if (!prefab) return {};
    _pools.Add(type, NodePool(prefab));
    NodePool& pool = _pools[type];
    // Copies that were switched off are collected only now, at the next spawn of their type. The
    // loop runs over a copied list, since Despawn may alter the pool's own.
    for (const Ref<Node>& copy : std::vector(pool.Spawned())) {
        if (copy && !copy->ActiveSelf()) pool.Despawn(copy);
    }
    return pool.Spawn(parent);
}

Ref<Node> PrefabConfig::SpawnPool(PrefabType type, Vec2 position, NodeArg parent) {
    const Ref<Node> copy = SpawnPool(type, parent);
    if (copy) copy->SetPosition(position);
    return copy;
}

}  // namespace orvale
