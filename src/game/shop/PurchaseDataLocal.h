#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/foundation/Enums.h"

#include <string>
#include <vector>

namespace orvale {

/// The store purchases on record, and their total.
struct PurchaseDataLocal {
    struct Data {
        std::string ProductID;
        DateTime Date;
        ORVALE_FIELDS(ProductID, Date)
    };

    std::vector<Data> Datas;
    VIPType VIPTotalAmount{};
    VIPType VIPPurchasedSpeed{};
    int TotalUSD = 0;
    ORVALE_FIELDS(Datas, VIPTotalAmount, VIPPurchasedSpeed, TotalUSD)

    int TotalPayCount() const { return static_cast<int>(Datas.size()); }
    /// False, adding nothing, for a purchase that is on record already.
    bool Add(const std::string& productId, DateTime date);
    void CalcVip() { TotalUSD = GetTotalUSD(); }
    /// Each price rounded up to a whole dollar. Subscriptions do not count.
    int GetTotalUSD() const;
};

}  // namespace orvale
