#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// The purchases of one shop entry.
struct ShopItemLocal {
    std::string ShopKey;
    ReactiveProperty<int> PurchaseCount;
    /// Since the last cool-down.
    ReactiveProperty<int> LimitedPurchaseCount;
    /// Game time in ticks; 0 is never.
    int64_t LatestPurchase = 0;
    ORVALE_FIELDS(ShopKey, PurchaseCount, LimitedPurchaseCount, LatestPurchase)

    void ResetPurchaseCount() { PurchaseCount = 0; }
    void ResetLimitedPurchaseCount() { LimitedPurchaseCount = 0; }
};

using ShopItemDailyLocal = ShopItemLocal;

/// A flash-sale or event-sale slot and the good that was rolled for it.
struct ShopItemBoardLocal : ShopItemLocal {
    orvale::Currencies Currencies{};
    MergeBoardIdent BoardIdent{};
    std::string ItemKey;
    ORVALE_FIELDS(Inherited<ShopItemLocal>(this), Currencies, BoardIdent, ItemKey)
};

/// The period of a tab's stock.
struct IShopCollectionEnd {
    /// When the tab renews.
    DateTime End;
    /// The player's refreshes in this period.
    int RefreshCount = 0;

    bool CheckExpire() const;
};

/// The entries of an ordinary tab, by shop key.
struct ShopItemDailyCollection : IShopCollectionEnd {
    ReactiveMap<std::string, std::shared_ptr<ShopItemDailyLocal>> Items;
    ORVALE_FIELDS(End, RefreshCount, Items)
};

/// The sale slots of one board, by shop key.
struct ShopItemBoardCollection : IShopCollectionEnd {
    MergeBoardIdent BoardIdent{};
    ReactiveMap<std::string, std::shared_ptr<ShopItemBoardLocal>> Items;
    ORVALE_FIELDS(RefreshCount, End, BoardIdent, Items)

    /// Every slot keeps its place and loses its good and its count.
    void Clear();
};

/// The rotation of a limited-time tab: a product on sale until End, then a pause until CoolTime.
struct ShopItemRepeatCollection : IShopCollectionEnd {
    enum class ProgressInfo { None, Progress, Cooltime, Expire };

    DateTime CoolTime;
    std::shared_ptr<ShopItemDailyLocal> Item;
    /// Shown during the pause.
    std::shared_ptr<ShopItemDailyLocal> CoolTimeItem;
    ORVALE_FIELDS(End, CoolTime, Item, CoolTimeItem, RefreshCount)

    /// A new current product, and none for the pause.
    void SetItem(const std::string& key);
    /// None for an empty key.
    void SetCoolTimeItem(const std::string& key);
    bool CheckProgress() const { return GetProgressInfo() == ProgressInfo::Progress; }
    bool CheckCooltime() const { return GetProgressInfo() == ProgressInfo::Cooltime; }
    bool CheckExpire() const { return GetProgressInfo() == ProgressInfo::Expire; }
    ProgressInfo GetProgressInfo() const;
};

/// How often a multi-pack's bonus was received.
struct ShopMultipleItem {
    int ReceiveCount = 0;
    ORVALE_FIELDS(ReceiveCount)
};

struct ShopStepProgress {
    int Progress = 0;
    DateTime UpdateTime;
    DateTime ExpiredTime;
    ORVALE_FIELDS(Progress, UpdateTime, ExpiredTime)
};

struct GuildPackageItem {
    DateTime SettingTime;
    ORVALE_FIELDS(SettingTime)
};

/// The appearances of one targeted offer. It is open while ExpiredTime lies ahead.
struct ShopAdvancedOpen {
    int AppearedCount = 0;
    DateTime AppearedTime;
    DateTime ExpiredTime;
    DateTime PopupViewTime;
    /// The condition rows already applied.
    std::vector<int> AppearIndexes;
    ORVALE_FIELDS(AppearedCount, AppearedTime, ExpiredTime, PopupViewTime, OmitEmpty(AppearIndexes))

    /// Counts an appearance, by the condition row of that index.
    void AddAppearance(int appearIndex);
};

}  // namespace orvale
