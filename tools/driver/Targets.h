#pragma once

#include "engine/scene/Node.h"

/// Finds things on screen the way a script names them.
namespace orvale::Targets {

/// Where a node is on the canvas, also when it lies in the world.
Rect ScreenRect(const Node& node);
/// Active, not see-through, and on the canvas or in a list that can scroll to it.
bool IsShown(const Node& node);

/// The shown nodes that a target names, back to front. A target is a name, or names along the way
/// to it ("ViewShop/close"), or a board cell ("3,4").
std::vector<Ref<Node>> FindAll(std::string_view target);
/// The front-most of them, or with "#2" at the end the third from the back.
Ref<Node> Find(std::string_view target);

/// The texts shown in a node, joined by spaces.
std::string TextOf(const Node& node);
/// One line for each shown node with a name: its window rectangle and its text or sprite.
std::string Describe(const Node& root);

}  // namespace orvale::Targets
