#pragma once

#include "engine/core/Task.h"
#include "game/foundation/Enums.h"
#include "game/shop/BaseShopData.h"
#include "game/shop/Shop_AdvancedDesign.h"
#include "game/shop/targeted/OfferConditions.h"

namespace orvale {

class ScreenController;
class ShopController;
class UIViewController;
class UserData;
struct ShopLocal;

ORVALE_ENUM(ShopAdvancedPopup, TimeLimit, Once, Multiple, Simple, PiggyBank);
ORVALE_ENUM(ShopAdvancedAppearType, CanAppear, Appeared, WaitingForNextAppear, CantAppear);

/// Shop entries that are offered for a while to a player who meets their conditions. An offer is
/// looked at again whenever something changes that kept it from opening at start-up.
class TargetedOffers final : public Object {
public:
    using Offer = Shop_AdvancedDesign;

    static inline Ref<TargetedOffers> Instance;

    TargetedOffers(UserData& userData, ShopController& shop, ScreenController& screens, UIViewController& views);
    void Initialize() { InitOpen(); }

    ShopAdvancedAppearType GetAdvancedOpenType(const Offer& offer) const;
    /// The popup that shows the offer.
    static std::string_view ViewOf(const Offer& offer, const BaseShopData& entry);
    /// The template of the offer's button in the city; empty for an offer without one.
    static std::string ButtonTemplateOf(const Offer& offer, const BaseShopData& entry);
    /// Puts the opened offer's button in the city's side bar, once the city is there.
    Task<> SpawnAdvancedLobbyIcon(const Offer* offer);
    /// Shows the offer's popup once the player is in the city with nothing else going on.
    /// Opens the offer's popup once the town is free; one that opens by itself, not `asked` by the player, waits for
    /// the player to rest too.
    Task<> ShowShopAdvancedPopup(const Offer* offer, bool asked = false);

    /// The open offers that end with this lobby event, and those of them that its calendar has a banner for.
    std::vector<std::string> GetCurrentSeasonalPackageKeys(LobbyEvent lobbyEvent) const;
    std::vector<std::string> GetCurrentSeasonalBannerKeys(LobbyEvent lobbyEvent) const;

private:
    Task<> InitOpen();
    void Watch(const Offer& offer);
    std::vector<const OfferConditions::Row*> GetConditionDatas(const Offer& offer) const;
    /// The Index of the row that lets the offer open now, if any does.
    std::optional<int> CheckCanOpen(const Offer& offer);
    bool TryOpen(const Offer& offer, bool fromInit);
    void OpenAdvancedShopItem(const Offer& offer, int index);
    void OnOpen(const Offer& offer);
    void TryObserveShowPopup(const Offer& offer);
    bool IsScreenFree() const;

    UserData& _userData;
    ShopLocal& _shopLocal;
    ShopController& _shop;
    ScreenController& _screens;
    UIViewController& _views;
};

}  // namespace orvale
