/*
 * Reads an item's view through its facade, so that without a facade the node is null and the
 * position empty.
 */
#include "game/board/IItemContent.h"

#include "engine/scene/Node.h"
#include "game/board/BoardView.h"
#include "game/board/design/ItemDesign.h"

namespace orvale {

Ref<Node> IItemContent::View() const { return Facade() ? Facade()->ViewRect() : nullptr; }

std::optional<Vec2> IItemContent::ViewPosition() const {
    const Ref<Node> view = View();
    return view ? std::optional(view->Position()) : std::nullopt;
}

}  // namespace orvale
