#include "game/offers/VipNotice.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/tutorial/IContentPossible.h"

namespace orvale {

std::string VipPassNeededNotice(const IContentPossible& gates, const UserData& user) {
    // The VIP button comes with the shop.
    if (!gates.PossibleShopSale()) return AppUtils::LocFormat("Vip_Purchase_Tips4_BeforeShop");
    if (!user.HasVipAppear.Value()) return AppUtils::LocFormat("Vip_Purchase_Tips4_FirstMeeting");
    return AppUtils::LocFormat("Vip_Purchase_Tips4");
}

}  // namespace orvale
