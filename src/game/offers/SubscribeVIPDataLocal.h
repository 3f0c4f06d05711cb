#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <vector>

namespace orvale {

ORVALE_ENUM(SubscribeStatus, False = 0, True = 1, Expired = 2, Unsupported = 100);

/// The VIP subscription's claims and its last known status.
struct SubscribeVIPDataLocal {
    DateTime DailyDiamondTime;
    int DailyQuestSkipNum = 0;
    /// The day on which the skips were last reset.
    DateTime DailyQuestOrderRefreshTime;
    bool IsFirstShowProfilePopup = false;
    /// VIP slots already added to the inventory.
    int InventoryVipNum = 0;
    /// Levels whose gift was claimed.
    ReactiveList<int> LevelGiftPackage;
    /// Levels whose special pack was bought.
    std::vector<int> SpecialGiftPackage;
    bool FirstPurchase = false;
    ReactiveProperty<SubscribeStatus> CacheVipStatus;
    ORVALE_FIELDS(DailyDiamondTime, DailyQuestSkipNum, DailyQuestOrderRefreshTime, IsFirstShowProfilePopup,
                  InventoryVipNum, LevelGiftPackage, SpecialGiftPackage, FirstPurchase,
                  Renamed("CacheVipStatusInt", CacheVipStatus))

    /// The last known status stands while the store has not answered.
    void SetCacheVipStatus(SubscribeStatus status) {
        if (status != SubscribeStatus::Unsupported) CacheVipStatus = status;
    }
};

}  // namespace orvale
