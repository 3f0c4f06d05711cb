/*
 * Holds the time checks and resets of the saved shop records, all measured against game time.
 */
#include "game/shop/ShopItemLocal.h"

#include "game/foundation/AppUtils.h"

namespace orvale {

bool IShopCollectionEnd::CheckExpire() const { return End < AppUtils::GetGameTime(); }

// Slots are emptied in place, so a holder of one sees it change. LimitedPurchaseCount and
// LatestPurchase stay as they were.
void ShopItemBoardCollection::Clear() {
    for (const auto& [key, slot] : Items) {
        slot->ResetPurchaseCount();
        slot->ItemKey.clear();
    }
}

void ShopItemRepeatCollection::SetItem(const std::string& key) {
    Item = std::make_shared<ShopItemDailyLocal>(ShopItemDailyLocal{.ShopKey = key});
    CoolTimeItem = nullptr;
}

void ShopItemRepeatCollection::SetCoolTimeItem(const std::string& key) {
    CoolTimeItem = key.empty() ? nullptr : std::make_shared<ShopItemDailyLocal>(ShopItemDailyLocal{.ShopKey = key});
}

ShopItemRepeatCollection::ProgressInfo ShopItemRepeatCollection::GetProgressInfo() const {
    const DateTime now = AppUtils::GetGameTime();
    // With End at 10:00 and CoolTime at 12:00, 9:59 is Progress, 10:00 up to and including 12:00
    // is Cooltime, and anything later is Expire. None is never returned.
    return now < End ? ProgressInfo::Progress : now <= CoolTime ? ProgressInfo::Cooltime : ProgressInfo::Expire;
}

void ShopAdvancedOpen::AddAppearance(int appearIndex) {
    ++AppearedCount;
    // An index is kept once however often it recurs: index 2 applied twice gives a count of 2 and
    // one entry.
    if (std::ranges::count(AppearIndexes, appearIndex) == 0) AppearIndexes.push_back(appearIndex);
}

}  // namespace orvale
