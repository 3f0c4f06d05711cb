/*
 * Picks one of three localized texts by how far the player has come, testing the shop gate before
 * the VIP button's flag.
 */
#include "game/offers/VipNotice.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/tutorial/IContentPossible.h"

namespace orvale {

std::string VipPassNeededNotice(const IContentPossible& gates, const UserData& user, const char* what) {
    // The VIP button comes with the shop.
    const char* term = !gates.PossibleShopSale()    ? "Vip_Purchase_Tips4_BeforeShop"
                       : !user.HasVipAppear.Value() ? "Vip_Purchase_Tips4_FirstMeeting"
                                                    : "Vip_Purchase_Tips4";
    const std::string why = AppUtils::LocFormat(term);
    // A null `what` gives the reason alone, without a leading space.
    return what ? AppUtils::LocFormat(what) + " " + why : why;
}

}  // namespace orvale
