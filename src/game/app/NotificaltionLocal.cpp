/*
 * Turns a request for a notification into finished text and a due time, and stores it. The general
 * kind finds its two text keys in a table by push type, while the item kind builds its text around
 * the category's name. AddNotification files the first under its type and the second under its
 * item ID.
 */
#include "game/app/NotificaltionLocal.h"

#include "engine/base/Design.h"
#include "engine/core/Log.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/AppUtils.h"

#include <algorithm>

namespace orvale {
namespace {

// Ties a push type to the localisation keys of its title and text. A type without a row in Terms
// ends in the constructor's error branch.
struct PushTerms {
    LocalPushType type;
    const char* title;
    const char* text;
};

constexpr PushTerms Terms[] = {
    {LocalPushType::Chest, "UINotification_Chest", "Notification_Chest"},
    {LocalPushType::Energy, "UINotification_Energy", "Notification_Energy"},
    {LocalPushType::DailyDeals, "UINotification_DailyDeals", "Notification_DailyDeals"},
    {LocalPushType::BingoReward, "UINotification_BingoRewards", "Notification_BingoRewards"},
    {LocalPushType::BingoQuest, "UINotification_BingoEnd", "Notification_BingoEnd"},
    {LocalPushType::FlashSale, "UINotification__FlashSale", "Notification_FlashSale"},
    {LocalPushType::ChangeObjectExpired, "UINotification_RemoveFlowers", "Notification_RemoveFlowers"},
    {LocalPushType::LemonTree, "UINotification_LemoneventEnd", "Notification_LemoneventEnd"},
    {LocalPushType::LobbyEventNotic, "UINotification_SeasonEventBegin", "Notification_SeasonEventBegin"},
    {LocalPushType::LobbyEventEnd, "UINotification_SeasonEventEnd", "Notification_SeasonEventEnd"},
};

}  // namespace

NotificationItem::NotificationItem(LocalPushType type, DateTime time) : showTime(time.Ticks()) {
    const auto terms = std::ranges::find(Terms, type, &PushTerms::type);
    if (terms == std::end(Terms)) {
        Log::Error("[NotificationItem] Unknown Push Type: " + EnumName(type));
        // The entry stays usable, with the app's name as both title and text; its time was set in
        // the initialiser list.
        titleText = viewText = AppUtils::LocFormat("App_Name");
        return;
    }
    titleText = AppUtils::LocFormat(terms->title);
    viewText = AppUtils::LocFormat(terms->text);
}

NotificationItemSpecific::NotificationItemSpecific(ItemCategory itemCategory, int64_t item, DateTime time)
    : category(itemCategory), itemID(item) {
    const std::string name = AppUtils::LocFormat(Design::Get<ItemCategoryDesign>(category).NameKey);
    titleText = AppUtils::LocFormat("UINotification_ItemActivationReady");
    viewText = AppUtils::LocFormat("Notification_ItemActivationReady", name);
    // Set here because the base part was default-built, which left the time at 0.
    showTime = time.Ticks();
}

void NotificaltionLocal::AddNotification(LocalPushType type, DateTime time) {
    // Keyed by type, so a second Energy request replaces the first.
    notifications.Set(static_cast<int>(type), NotificationItem(type, time));
}

void NotificaltionLocal::AddNotification(ItemCategory itemCategory, int64_t itemID, DateTime time) {
    itemNotifications.Set(itemID, NotificationItemSpecific(itemCategory, itemID, time));
}

}  // namespace orvale
