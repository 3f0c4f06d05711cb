#pragma once

#include "engine/core/Object.h"

namespace orvale {

class SubscribeVIPController;

/// Asks the store about the VIP subscription: at the start, after a purchase, and when the term runs out.
class SubscriptionWatcher final : public Object {
public:
    explicit SubscriptionWatcher(SubscribeVIPController& vip) : _vip(vip) {}
    void Initialize();

private:
    void AskStore();

    SubscribeVIPController& _vip;
};

}  // namespace orvale
