#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Task.h"

#include <functional>

namespace orvale {

struct StoreProduct {
    std::string id;
    std::string title;
    float priceUsd = 0;
    /// 0 for anything but a subscription.
    int subscriptionDays = 0;
    /// The price for a player who has never subscribed; 0 for no such offer.
    float introductoryPriceUsd = 0;
};

/// Proof that the store has taken the money.
struct StoreReceipt {
    std::string orderId;
    std::string productId;
    /// Whatever the game gave with the request.
    std::string payload;
    DateTime date;
    /// The receipt as the store's server signed it, for a server of the game's to check; empty when none signed it.
    std::string signedReceipt;

    ORVALE_FIELDS(orderId, productId, payload, date, signedReceipt)
};

/// What the store's server gives for an approved purchase: its order id and the signed receipt.
struct SignedOrder {
    std::string orderId;
    std::string signedReceipt;
};

struct StoreResult {
    std::optional<StoreReceipt> receipt;
    /// Without a receipt: whether the player backed out, as against the payment failing.
    bool cancelled = false;
    /// Whether the store has told the player itself that the payment failed, on its sheet.
    bool told = false;
};

/// The latest term of a subscription, in UTC. The sandbox renews none by itself,
/// and a new term of any subscription begins where the running one ends.
struct StoreSubscription {
    DateTime purchaseDate;
    DateTime expireDate;

    ORVALE_FIELDS(purchaseDate, expireDate)
};

/// The platform's store. On the desktop it is a sandbox: a sheet on which the player approves, cancels or fails the
/// payment, and no money moves. The sheet stays up while the store's server signs an approved payment, and says so
/// when it does not. The setting "storeOutcome" (approve, cancel or fail) answers in place of the sheet.
namespace Store {

/// What this player would be charged now.
std::string LocalizedPrice(const StoreProduct& product);
bool HasIntroductoryPrice(const StoreProduct& product);
Task<StoreResult> Purchase(StoreProduct product, std::string payload);
/// Receipts are kept, across restarts, until the game confirms that it has granted them.
std::vector<StoreReceipt> PendingReceipts();
void Confirm(const StoreReceipt& receipt);
/// None for a product that was never subscribed to.
std::optional<StoreSubscription> Subscription(const std::string& productId);

/// Whether the purchase sheet covers the game.
bool IsShowing();

/// The sandbox's payment servers: they sign each approved purchase of that product. Without an order the payment
/// fails and nothing is charged. Until one is set, purchases carry no signed receipt.
using Signer = std::function<Task<std::optional<SignedOrder>>(std::string productId)>;
void SetSigner(Signer signer);

}  // namespace Store
}  // namespace orvale
