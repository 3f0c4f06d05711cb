#include "game/board/IItemContent.h"

#include "engine/scene/Node.h"
#include "game/board/BoardView.h"
#include "game/board/design/ItemDesign.h"

namespace orvale {

std::optional<Vec2> IItemContent::ViewPosition() const {
    const auto facade = Facade();
    return facade ? std::optional(facade->ViewRect()->Position()) : std::nullopt;
}

}  // namespace orvale
