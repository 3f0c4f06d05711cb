#pragma once

#include "game/foundation/Enums.h"

namespace orvale {

struct ItemDesign;

/// Where a reward flies on a given screen. The answers are the InjectIds of HUD elements.
struct FlightTargets {
    ScreenState screen;
    MergeBoardIdent board;

    const char* ForItem(const ItemDesign& item, bool isCurrentBoardItemForce) const;
    const char* ForSprite(std::string_view name) const;

private:
    bool InCity() const { return screen == ScreenState::Lobby; }
    const char* StackOrBoardButton() const;
};

}  // namespace orvale
