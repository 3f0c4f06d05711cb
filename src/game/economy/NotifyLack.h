#pragma once

#include <string>

#include "engine/core/MessageBus.h"

namespace orvale {

/// The player tried to pay with more "Coins" or "Diamonds" than they have.
struct NotifyLack {
    std::string lackType;

    static void Publish(std::string type) { MessageBus::Publish(NotifyLack{std::move(type)}); }

    /// At most one signal a frame.
    static Stream<> Receive(std::string type) {
        return MessageBus::Receive<NotifyLack>()
            .Where([type](const NotifyLack& lack) { return lack.lackType == type; })
            .AsUnit()
            .BatchFrame();
    }
};

}  // namespace orvale
