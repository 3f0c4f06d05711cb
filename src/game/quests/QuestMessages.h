#pragma once

#include <string>

namespace orvale {

/// The marker of a newly opened quest has been placed.
struct QuestOpenEventEnd {
    int QuestId;
};

/// The city has finished showing what a completed quest changed.
struct QuestEffectComplete {
    std::string MapArea;
    /// The quest's id.
    int Index;
};

/// A quest marker has appeared, and needs to be told whether its quest can be completed.
struct QuestArrowSpawned {};

/// The customers at the counter over the board have taken new places: what names an order by its place may no longer
/// hold.
struct OrderCounterReordered {};

/// A time limit for VIP points may have begun or ended.
struct LimitVipPointChange {};

}  // namespace orvale
