/*
 * Connects the shop to the platform store: it describes products, has payments signed, delivers
 * receipts and answers questions about prices. New purchases and receipts still pending at the
 * start take the same path through Deliver, which grants, saves and then confirms. Initialize
 * installs the signer before it looks at pending receipts.
 */
#include "game/shop/BillingController.h"

#include "engine/core/Log.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/AppUtils.h"
#include "game/net/NakamaSessionApi.h"
#include "game/shop/ShopController.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {
namespace {

StoreProduct ProductOf(const Shop_InAppDesign& row) {
    // 365 is the fallback for any other key, including products that are no subscription; for
    // those the value is dropped below and 0 is used.
    const int days = row.Key == DataShop::Subscribe_Week ? 7 : row.Key == DataShop::Subscribe_Month ? 30 : 365;
    return {.id = row.InAppKey,
            .title = AppUtils::CheckLocKey(row.NameKey) ? AppUtils::LocFormat(row.NameKey) : row.InAppKey,
            .priceUsd = row.InAppUSD,
            .subscriptionDays = row.ProductType == "Subscription" ? days : 0,
            .introductoryPriceUsd = row.IntroductoryUSD};
}

/// The sandbox store's payments are signed by the game's own server, which checks them where a purchase reaches
/// other players. No answer, no payment.
Task<std::optional<SignedOrder>> SignOrder(Owner, std::string productId) {
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    try {
        if (!co_await session.Authenticate()) co_return std::nullopt;
        const auto reply =
            co_await session.CallFunction("store_receipt", Json::Object({{"product_id", std::move(productId)}}));
        const std::string orderId = reply.payload["order_id"].StringOr();
        const std::string receipt = reply.payload["receipt"].StringOr();
        // A reply without an order or a receipt is refused in the same way as a failed call.
        if (reply.status_code != 1 || orderId.empty() || receipt.empty()) co_return std::nullopt;
        co_return SignedOrder{orderId, receipt};
    } catch (const std::exception& error) {
        // Exceptions end here, so the store gets an empty result for them too.
        Log::Warning(std::string("[Billing] The store could not sign the purchase: ") + error.what());
        co_return std::nullopt;
    }
}

}  // namespace

void BillingController::Initialize() {
    Store::SetSigner([](std::string productId) { return SignOrder(AppScope(), std::move(productId)); });
    // A frame later: a grant may call on any controller.
    Clock::AfterFrames(this, 1, [this] {
        for (const StoreReceipt& receipt : Store::PendingReceipts()) Deliver(receipt);
    });
}

Task<bool> BillingController::AsyncPurchase(ShopData baseData) {
    const StoreResult result =
        co_await Store::Purchase(ProductOf(Design::Get<Shop_InAppDesign>(baseData->Key)), baseData->Key);
    // Logged for every outcome, a cancelled purchase included.
    AnalyticsController::LogEvent_PURCHASE_OFFER(*baseData);
    if (result.receipt) Deliver(*result.receipt);
    else if (!result.cancelled && !result.told) BubbleupNoticeView::Toast(AppUtils::LocFormat("Store_PurchaseFailed"));
    // True means that a receipt came and went through Deliver, even if the save failed and it is
    // still unconfirmed.
    co_return result.receipt.has_value();
}

void BillingController::Deliver(const StoreReceipt& receipt) {
    _shop.PruchasedMsgProduct(receipt);
    // Confirming comes last, because a confirmed receipt is settled for the store. If the save
    // fails, the receipt stays unconfirmed, and the purchase is not lost along with the unsaved
    // profile.
    if (UserProfileSaveController::Instance->Save(true)) Store::Confirm(receipt);
}

bool BillingController::HasIntroductoryPrice(const std::string& productId) {
    const auto* row = ShopInAppData::GetDataByProductId(productId);
    // A product id without a row has no introductory price.
    return row && Store::HasIntroductoryPrice(ProductOf(*row));
}

Stream<std::string> BillingController::ObsLocalizedPrice(const std::string& productId) {
    const auto* row = ShopInAppData::GetDataByProductId(productId);
    // The price is read once, at the call, and an unknown product gives an empty text.
    return Stream<std::string>::Return(row ? Store::LocalizedPrice(ProductOf(*row)) : "");
}

}  // namespace orvale
