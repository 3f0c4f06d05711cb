#pragma once

#include "engine/core/Container.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "game/analytics/AnalyticsController.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"

namespace orvale {

class BillingController;
class Node;
class EnergyController;
class FundController;
class IContentPossible;
class RewardController;
class UserData;
struct ShopLocal;
struct StoreReceipt;

/// The one place where anything is bought. A purchase grants exactly once what was paid for; one that is
/// refused, cancelled or fails takes and grants nothing.
class ShopController final : public Object {
public:
    /// Where the icons of an entry's rewards fly from, in their order; the first serves for those beyond the list.
    using Origins = std::vector<Vec2>;
    struct Granted {
        std::string ItemKey;
        int Count = 0;
    };

    static inline Ref<ShopController> Instance;

    ShopController(UserData& userData, FundController& funds, EnergyController& energy, RewardController& rewards,
                   Lazy<BillingController> billing, IContentPossible& gates);
    void Initialize();

    /// Opens the shop at a tab, or scrolls the open one there.
    static void ShowShop(const std::string& tab);
    /// What a tap on something of the shop says before the shop opens: how many orders are left on the way to it.
    static std::string ClosedText();

    int GetCost(const BaseShopData& baseData) const;
    /// What would be taken now: the price, or nothing for the tutorial's free purchase.
    int GetPrice(const BaseShopData& baseData) const;
    /// What buying it in the store earns.
    static int VipPointsFor(const BaseShopData& product);
    int GetPurchaseCount(const std::string& shopKey) const;
    /// The purchases left; always 1 for an entry without a limit.
    int GetPurchasableCount(const std::string& shopKey) const;
    bool IsPurchasable(const BaseShopData& baseData) const;
    /// As IsPurchasable, but an entry that only waits for its cool-down or its week counts too.
    bool IsPurchasableOutOfStock(const BaseShopData& baseData) const;

    /// Buys the entry as it is given, so pass a slot with its rolled good. `buyFrom` names the view, for analytics.
    /// It finishes even if that view goes away. False at once while a purchase of the same key is waiting.
    Task<bool> TryPurchase(ShopData baseData, std::string buyFrom, Origins origins = {});
    /// Whether it can be paid for now. It tells the player what is lacking, and for an ad it plays the ad.
    Task<bool> CheckCanPurchase(ShopData baseData);
    /// Grants an entry without charge, as a reward.
    void PurchasedMsg_Force(const std::string& shopKey);
    /// The store has taken the money. A receipt that has been granted before grants nothing.
    void PruchasedMsgProduct(const StoreReceipt& receipt);

    /// For features with prices of their own: check, do the work, then deduct.
    Task<bool> CheckCanPurchase(PurchaseType purchaseType, int count, RewardAdsType ad = RewardAdsType::etc,
                                FormatArgs lackReport = {});
    void DeductCost(PurchaseType purchaseType, int cost, JewelSpent reason = JewelSpent::Etc,
                    const FormatArgs& args = {});

    /// These give the entry's rewards, or one drawn from them, and name the last. The first lets them fly.
    Granted ProvideItems(const BaseShopData& baseData, const Origins& origins = {});
    Granted JustProvideItems(const BaseShopData& baseData);
    static int GetVipCoinJewelExtraReward(int count, std::string_view type);

    /// Notes for how long a store offer is on show.
    void SetAnalyticsInfo(const BaseShopData& data);

    /// The city's button of an opened offer, by its entry's tab; empty when there is none.
    Ref<Node> GetButton(const std::string& key) const;
    void AddButton(const std::string& key, Ref<Node> button) { _buttons[key] = std::move(button); }
    void RemoveButton(const std::string& key) { _buttons.erase(key); }

private:
    Task<bool> PurchaseInStore(ShopData baseData);
    bool Afford(const BaseShopData& baseData) const;
    /// Takes back a closed notice on show that no longer holds.
    void WithdrawStaleClosedText() const;
    bool DeductCost(const BaseShopData& baseData);
    void PurchasedMsg(const BaseShopData& entry, bool fromInApp);
    void PurchasedMsg_Base(const BaseShopData& entry, int vipPoints = 0);
    void ApplyKeyEffect(const BaseShopData& entry);
    void EndRotationTurn(const BaseShopData& entry);
    void OnSetBoardOfferBuyState(const std::string& key);
    Granted Provide(const BaseShopData& entry, const Origins* origins);
    void Give(const BaseShopData& entry, const Granted& reward, std::optional<Vec2> origin);
    void GiveItems(const BaseShopData& entry, const Granted& reward, std::optional<Vec2> origin);

    UserData& _userData;
    ShopLocal& _userDataShop;
    FundController& _funds;
    EnergyController& _energy;
    RewardController& _rewards;
    Lazy<BillingController> _billing;
    IContentPossible& _gates;
    /// The purchases that wait for an ad or for the store, by shop key.
    std::map<std::string, Origins> _inFlight;
    std::map<std::string, Ref<Node>> _buttons;
};

}  // namespace orvale
