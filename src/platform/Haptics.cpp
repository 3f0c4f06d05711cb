/*
 * Publishes each pattern on the message bus, where Played lets others listen for it.
 */
#include "platform/Haptics.h"

#include "engine/core/MessageBus.h"

namespace orvale {

void Haptics::Play(HapticPattern pattern) { MessageBus::Publish(pattern); }

bool Haptics::Present() { return false; }

Stream<HapticPattern> Haptics::Played() { return MessageBus::Receive<HapticPattern>(); }

}  // namespace orvale
