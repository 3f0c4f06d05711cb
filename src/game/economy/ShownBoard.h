#pragma once

#include "game/board/MergeBoardController.h"
#include "game/foundation/Enums.h"

namespace orvale {

/// The board that is open; None in the city.
inline MergeBoardIdent ShownBoard() {
    const auto boards = MergeBoardController::Instance;
    return boards ? boards->BoardIdent().Value() : MergeBoardIdent::None;
}

}  // namespace orvale
