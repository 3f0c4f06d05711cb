/*
 * Carries refresh requests to counters over the message bus. The publishing calls stamp a request
 * with its kind; the receiving calls filter the same messages by kind and target, then drop the
 * content and leave a bare signal. A delayed request is heard only by a receiver that passed the
 * same value of landed.
 */
#include "game/app/Invalidate.h"

#include "engine/base/Strings.h"
#include "engine/core/MessageBus.h"

namespace orvale {
namespace {

using Kind = Invalidate::InvalidateType;

Kind DelayedKind(bool landed) { return landed ? Kind::DelayedAfter : Kind::DelayedBefore; }

// With exactly set, a request to All passes only for a receiver of All itself; otherwise it
// reaches Gold, Energy and the rest alike.
Stream<> Requests(Kind kind, Invalidate::TargetType type, bool exactly) {
    return MessageBus::Receive<Invalidate>()
        .Where([=](const Invalidate& request) {
            return request.invalidateType == kind && (exactly ? request.targetType == type : request.Addresses(type));
        })
        .AsUnit()
        .BatchFrame();
}

}  // namespace

void Invalidate::Publish(TargetType type) { MessageBus::Publish(Invalidate{type, Kind::Immediate}); }

void Invalidate::DelayedPublish(TargetType type, bool landed) {
    MessageBus::Publish(Invalidate{type, DelayedKind(landed)});
}

Stream<> Invalidate::Receive(TargetType type) { return Requests(Kind::Immediate, type, false); }

Stream<> Invalidate::DelayedReceive(TargetType type, bool landed) { return Requests(DelayedKind(landed), type, false); }

Stream<> Invalidate::DelayedReceiveSpecificTarget(TargetType type, bool landed) {
    return Requests(DelayedKind(landed), type, true);
}

Invalidate::TargetType Invalidate::GetTargetType(ItemType type) {
    // Both ends count, and the test goes by enum order: a type placed between Gold_01 and Gold_06
    // would be taken for gold.
    const auto within = [type](ItemType first, ItemType last) { return first <= type && type <= last; };
    if (within(ItemType::Gold_01, ItemType::Gold_06)) return TargetType::Gold;
    if (within(ItemType::Jewel_01, ItemType::Jewel_04)) return TargetType::Jewel;
    if (within(ItemType::XP_01, ItemType::XP_05)) return TargetType::Exp;
    if (within(ItemType::huoli_01, ItemType::huoli_05)) return TargetType::Energy;
    return TargetType::All;
}

Invalidate::TargetType Invalidate::GetTargetType(std::string_view sprite) {
    // The first match wins, so a name holding both "Coin" and "Energy" goes to Gold.
    if (Strings::Contains(sprite, "Coin")) return TargetType::Gold;
    if (Strings::Contains(sprite, "Diamond")) return TargetType::Jewel;
    if (Strings::Contains(sprite, "XP")) return TargetType::Exp;
    if (Strings::Contains(sprite, "Energy")) return TargetType::Energy;
    return TargetType::All;
}

}  // namespace orvale
