/*
 * Reduces the store's terms for all subscription products to one status, end and product id, and
 * hands them to the VIP controller on each query.
 */
#include "game/offers/SubscriptionWatcher.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "platform/Store.h"

namespace orvale {

void SubscriptionWatcher::Initialize() {
    // A frame later: a lapsed subscription moves items to the boards, which must be there by then.
    Clock::AfterFrames(this, 1, [this] { AskStore(); });
    MessageBus::Receive<PurchasedInAppMsg>().Subscribe(this, [this] { AskStore(); });
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] {
        // Once the answer is no longer True, IsActive fails and the ticks stop asking.
        if (_vip.IsActive() && _vip.RemainSeconds() <= 0) AskStore();
    });
}

void SubscriptionWatcher::AskStore() {
    DateTime expireDate;
    std::string productId;
    for (const Shop_InAppDesign* product : ShopInAppData::GetSubsribeDatas()) {
        const auto term = Store::Subscription(product->InAppKey);
        // Keeps the term that ends last: of ends on day 3 and day 10, day 10 wins in either order.
        if (!term || term->expireDate <= expireDate) continue;
        expireDate = term->expireDate;
        productId = product->InAppKey;
    }
    if (expireDate > DateTime::UtcNow()) return _vip.SetSubscription(SubscribeStatus::True, expireDate, productId);
    // A term that has ended gives Expired, no term at all gives False.
    _vip.SetSubscription(expireDate.IsSet() ? SubscribeStatus::Expired : SubscribeStatus::False, expireDate, {});
}

}  // namespace orvale
