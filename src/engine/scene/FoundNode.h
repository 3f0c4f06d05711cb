#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/Node.h"

namespace orvale {

/// A descendant found by name and kept, for code that needs it every frame: `Node::FindDeep` walks the tree each
/// time. Of several of that name the shallowest is found, the first in the tree's order among those as shallow. It is
/// looked for again only once the one found is gone, has left the root or has another name, and, while none is found,
/// only after the tree has changed.
class FoundNode {
public:
    explicit FoundNode(std::string name) : _name(std::move(name)) {}

    Ref<Node> In(const Node& root);

    /// Grows whenever a node joins or leaves a parent under `node`, or one there or the node itself is renamed or
    /// given a component: what a walk of its subtree found is still what it would find while this stays the same.
    /// Nodes that move, turn on or off or change their looks leave it as it is.
    static uint64_t ChangesBelow(const Node& node);
    /// The node's children as the tree holds them, until it next changes: a search that passes every child of many
    /// nodes would spend more on a handle for each than on the rest of its work.
    static std::span<Node* const> ChildrenOf(const Node& node);

private:
    std::string _name;
    Ref<Node> _found;
    const Node* _root = nullptr;
    /// `ChangesBelow(root)` at the last search that found nothing.
    std::optional<uint64_t> _missedAt;
};

}  // namespace orvale
