#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"

namespace orvale {

/// Reuses copies of templates, by name, for what is shown and hidden often: marks, bubbles, effects, cells.
class UIPoolsManager final : public Component {
public:
    static inline Ref<UIPoolsManager> Instance;

    /// The copy that has waited longest, or a new one, upright and unscaled on its parent's pivot (a layout
    /// places it itself). Empty when there is no such template.
    Ref<Node> Spawn(const std::string& itemObjName, bool isView = true, NodeArg parent = {});
    template <class T>
    Ref<T> Spawn(const std::string& itemObjName, bool isView = true, NodeArg parent = {}) {
        const Ref<Node> node = SpawnOrReport(itemObjName, isView, parent);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Switches the node off and takes it back, with those linked to it.
    void Despawn(NodeArg itemObj);
    void DespawnAllItems(const std::string& itemName);

    bool IsSpawned(NodeArg itemObj) const { return !NameOf(itemObj.Get()).empty(); }
    bool IsSpawned(const std::string& itemName) const { return !GetSpawnedItems(itemName).empty(); }
    std::vector<Ref<Node>> GetSpawnedItems(const std::string& itemName) const;

    /// `item` goes back whenever `from` does.
    void AddToDespawnLink(NodeArg from, NodeArg item) { _links.emplace_back(from.Get(), item.Get()); }
    bool HaveLinkedDespawnItem(NodeArg from) const { return !GetLinkedDespawnItems(from).empty(); }
    std::vector<Ref<Node>> GetLinkedDespawnItems(NodeArg from) const;
    void DespawnAllLinkedItems(NodeArg from);

    void AddToSpawnPool(const std::string& itemObjName, NodeArg item);
    void AddToDespawnPool(const std::string& itemName, NodeArg itemObj) {
        _despawnPoolList[itemName].emplace_back(itemObj.Get());
    }

private:
    void Bind(Refs&) override { Instance = this; }

    Ref<Node> SpawnOrReport(const std::string& name, bool isView, NodeArg parent);
    Ref<Node> TakeWaiting(const std::string& name);
    std::string NameOf(const Node* node) const;

    std::map<std::string, std::vector<Ref<Node>>> _spawnPoolList;
    std::map<std::string, std::deque<Ref<Node>>> _despawnPoolList;
    std::vector<std::pair<Ref<Node>, Ref<Node>>> _links;
};

}  // namespace orvale
