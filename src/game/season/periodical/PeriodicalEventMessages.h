#pragma once

#include "engine/core/Math.h"

#include <string>

namespace orvale {

/// Pass experience was earned at a point of the screen: the pass slider flies from there and fills
/// from `From` to `To`.
struct PeriodicalPassExpFlown {
    std::string EventKey;
    int From = 0;
    int To = 0;
    Vec2 FromPos;
};

}  // namespace orvale
