#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"

#include <string>

namespace orvale {

ORVALE_ENUM(LocalPushType, Chest = 100, Energy = 200, DailyDeals = 300, BingoReward = 400, BingoQuest = 500,
            FlashSale = 600, ChangeObjectExpired = 700, LemonTree = 800, LobbyEventNotic = 900, LobbyEventEnd = 1000);

/// A notification that is due, in the language that was current when it was made.
struct NotificationItem {
    std::string titleText;
    std::string viewText;
    /// Local time in ticks.
    int64_t showTime = 0;
    ORVALE_FIELDS(titleText, viewText, showTime)

    NotificationItem() = default;
    NotificationItem(LocalPushType type, DateTime time);
};

/// Says that one producer on a board is ready again.
struct NotificationItemSpecific : NotificationItem {
    ItemCategory category{};
    /// The item's creation time in ticks.
    int64_t itemID = 0;
    ORVALE_FIELDS(Inherited<NotificationItem>(this), category, itemID)

    NotificationItemSpecific() = default;
    NotificationItemSpecific(ItemCategory itemCategory, int64_t item, DateTime time);
};

/// The notifications that the boards have asked for.
struct NotificaltionLocal {
    /// By LocalPushType.
    ReactiveMap<int, NotificationItem> notifications;
    ReactiveMap<int64_t, NotificationItemSpecific> itemNotifications;
    ReactiveProperty<bool> NotifInduceReward;
    ORVALE_FIELDS(notifications, itemNotifications, NotifInduceReward)

    void AddNotification(LocalPushType type, DateTime time);
    void AddNotification(ItemCategory itemCategory, int64_t itemID, DateTime time);
};

}  // namespace orvale
