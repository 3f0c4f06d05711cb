#pragma once

#include "game/foundation/Enums.h"

namespace orvale {

/// The board that is open; None in the city.
inline MergeBoardIdent ShownBoard() {
    // TODO(board): the ident of MergeBoardController::Instance
    return MergeBoardIdent::None;
}

}  // namespace orvale
