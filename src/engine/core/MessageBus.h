#pragma once

#include "engine/core/Stream.h"

namespace orvale {

/// Typed messages between features that must not know each other. Receivers run inside Publish and
/// may publish, subscribe and unsubscribe; one that is added during a publish does not get that message.
class MessageBus {
public:
    template <class Message>
    static void Publish(const Message& message) {
        Channel<Message>().OnNext(message);
    }

    template <class Message>
    static Stream<Message> Receive() {
        return Channel<Message>();
    }

private:
    template <class Message>
    static Subject<Message>& Channel() {
        static Subject<Message> channel;
        return channel;
    }
};

}  // namespace orvale
