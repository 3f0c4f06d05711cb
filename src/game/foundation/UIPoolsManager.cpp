/*
 * Hands out nodes by template name and takes them back for reuse. `Spawn` prefers the front of the
 * name's waiting queue, builds a new node when that is empty, and records either as spawned.
 * `Despawn` finds the name from that record, switches the node off and puts it at the back of the
 * queue. A stored reference goes empty when its node is destroyed elsewhere, so several methods
 * sweep out the empty ones first.
 */
#include "game/foundation/UIPoolsManager.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

ORVALE_COMPONENT(UIPoolsManager)

namespace {

constexpr const char* TemplateFolder = "SceneGame/GamePools/";

void ResetPlacement(Node& node) {
    node.SetRotation(0);
    node.SetScale(1);
    if (!node.Parent()->GetComponent<Layout>()) node.SetLocalPosition({});
}

}  // namespace

Ref<Node> UIPoolsManager::Spawn(const std::string& itemObjName, bool isView, NodeArg parent) {
    Node* under = parent.Get() ? parent.Get() : GetNode();
    Ref<Node> node = TakeWaiting(itemObjName);
    const bool fresh = !node;
    if (!fresh) node->SetParent(under, false);
    else if (TemplateExists(TemplateFolder + itemObjName)) node = InstantiateHeld(TemplateFolder + itemObjName, under);
    if (!node) return {};

    ResetPlacement(*node);
    AddToSpawnPool(itemObjName, node);
    // A new node is built held and activated once it is placed and recorded, so code that runs on
    // activation already finds it in the spawned list. The reference is tested again afterwards,
    // as that code may destroy the node.
    if (fresh) Activate(node);
    if (node) node->SetActive(isView);
    return node;
}

Ref<Node> UIPoolsManager::SpawnOrReport(const std::string& name, bool isView, NodeArg parent) {
    const Ref<Node> node = Spawn(name, isView, parent);
    if (!node) AppUtils::Error(name + " does not exist!");
    return node;
}

Ref<Node> UIPoolsManager::TakeWaiting(const std::string& name) {
    std::deque<Ref<Node>>& queue = _despawnPoolList[name];
    std::erase(queue, Ref<Node>());
    if (queue.empty()) return {};
    const Ref<Node> oldest = queue.front();
    queue.pop_front();
    return oldest;
}

void UIPoolsManager::AddToSpawnPool(const std::string& itemObjName, NodeArg item) {
    std::vector<Ref<Node>>& spawned = _spawnPoolList[itemObjName];
    std::erase(spawned, Ref<Node>());
    spawned.emplace_back(item.Get());
}

void UIPoolsManager::Despawn(NodeArg itemObj) {
    const Ref<Node> node = itemObj.Get();
    if (!node) return;
    // Struck off first, so that a node which returns itself when disabled is not queued twice.
    const std::string name = NameOf(node.Get());
    std::erase(_spawnPoolList[name], node);
    node->SetActive(false);
    if (!node) return;
    node->SetParent(this, false);
    DespawnAllLinkedItems(node);
    // A node that was not on the spawned list has no name: it is switched off and moved here, but
    // not queued.
    if (!name.empty()) AddToDespawnPool(name, node);
}

void UIPoolsManager::DespawnAllItems(const std::string& itemName) {
    // Loops over a copy, since each `Despawn` erases from the stored list.
    for (const Ref<Node>& node : GetSpawnedItems(itemName)) Despawn(node);
}

std::vector<Ref<Node>> UIPoolsManager::GetSpawnedItems(const std::string& itemName) const {
    const auto found = _spawnPoolList.find(itemName);
    std::vector<Ref<Node>> spawned = found == _spawnPoolList.end() ? std::vector<Ref<Node>>() : found->second;
    std::erase(spawned, Ref<Node>());
    return spawned;
}

std::string UIPoolsManager::NameOf(const Node* node) const {
    for (const auto& [name, spawned] : _spawnPoolList)
        if (node && std::find(spawned.begin(), spawned.end(), node) != spawned.end()) return name;
    return {};
}

std::vector<Ref<Node>> UIPoolsManager::GetLinkedDespawnItems(NodeArg from) const {
    std::vector<Ref<Node>> linked;
    for (const auto& [owner, item] : _links)
        if (owner && owner == from.Get()) linked.push_back(item);
    return linked;
}

void UIPoolsManager::DespawnAllLinkedItems(NodeArg from) {
    const std::vector<Ref<Node>> linked = GetLinkedDespawnItems(from);
    // The links go before the items do: if A and B are linked both ways, B's turn finds no link
    // from A left, and the recursion ends.
    std::erase_if(_links, [&](const auto& link) { return !link.first || link.first == from.Get(); });
    for (const Ref<Node>& item : linked) Despawn(item);
}

}  // namespace orvale
