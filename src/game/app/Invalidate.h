#pragma once

#include "engine/core/Stream.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// Asks a counter on the screen to read its value again. Counters never follow a balance by
/// themselves, so that a number can wait for the reward that is flying towards it.
struct Invalidate {
    enum class TargetType { Exp, Energy, Gold, Jewel, EventCoin, All };
    /// DelayedBefore is sent when a reward takes off, DelayedAfter when it lands.
    enum class InvalidateType { Immediate, DelayedBefore, DelayedAfter };

    TargetType targetType;
    InvalidateType invalidateType;

    bool Addresses(TargetType counter) const { return targetType == counter || targetType == TargetType::All; }

    static void Publish(TargetType type);
    static void DelayedPublish(TargetType type, bool landed);

    /// These three signal at most once a frame, at its end.
    static Stream<> Receive(TargetType type);
    static Stream<> DelayedReceive(TargetType type, bool landed);
    /// Requests to all counters do not count.
    static Stream<> DelayedReceiveSpecificTarget(TargetType type, bool landed);

    /// The counter of a currency item or icon; All for anything else.
    static TargetType GetTargetType(ItemType type);
    static TargetType GetTargetType(std::string_view sprite);
};

}  // namespace orvale
