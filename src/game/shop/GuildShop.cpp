/*
 * Decides when the guild shop is open, chooses the week's packs and announces purchases in the
 * guild's chat. The choice is saved in ShopLocal and read back until the week turns, when the next
 * call of GetGuildShopItems replaces it. CanBuyGuildShopItems needs both an open day and a
 * purchasable pack.
 */
#include "game/shop/GuildShop.h"

#include "engine/base/Random.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildIdController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/targeted/OfferConditions.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale::GuildShop {
namespace {

bool IsOffered(const Shop_InAppDesign& pack, const ShopLocal& shop) {
    const auto* row = OfferConditions::GetConditionData(pack.Key, 0);
    if (pack.TabID != EnumName(ShopTabID::GuildPack) || !row) return false;
    // A condition that cannot apply again is used up once its Index is among the saved
    // AppearIndexes.
    const bool usedUp =
        row->CanAppliedAgain == 0 && std::ranges::count(shop.GetAdvanced(row->ShopKey).AppearIndexes, row->Index) > 0;
    return !usedUp && OfferConditions::IsMet(*row);
}

void ChoosePacks(ShopLocal& shop) {
    std::vector<std::string> keys;
    for (const auto& pack : Design::All<Shop_InAppDesign>()) {
        if (IsOffered(pack, shop)) keys.push_back(pack.Key);
    }
    shop.SetGuildPackageDatas(keys);
}

bool ChatIsOpen() { return ChatController::Instance && ChatController::Instance->IsConnected(); }

Task<> Share(Owner, std::string packKey, StoreReceipt receipt) {
    // A purchase granted as the game starts waits a while for the guild's chat, which the guild button opens.
    constexpr double ChatSeconds = 10;
    if (!ChatIsOpen()) co_await WhenAny({WaitUntil(ChatIsOpen), Delay(ChatSeconds, TimeKind::Real)});
    // The wait may have ended by timeout, so the controller is looked up again. If it exists the
    // message is handed over, connected or not.
    if (!ChatController::Instance) co_return;
    const bool heard = co_await ChatController::Instance->SendCustomMessage(
        ChatMessageType::BUY_PACKAGE, PackageReqVerifyor(packKey, Guid::New(), receipt.signedReceipt));
    // One that waits for the server goes to the guild once it is back.
    if (!heard && !(ChatController::Instance && ChatController::Instance->LastKept()))
        BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuildShop_GiftRefused"));
}

}  // namespace

DateTime GetGuildShopEndDate() {
    constexpr int DaysAWeek = 7;
    const std::vector<int>& days = Design::Get<Shop_BaseDesign>("GuildShop_DayOfWeek").Var_2;
    const auto today = std::ranges::find(days, static_cast<int>(AppUtils::GetGameTime().DayOfWeek()));
    if (today == days.end()) return {};
    // Follows the run in the list's own order. With days {5, 6, 0} and today 5, the run ends two
    // places on, so the end is three days after today's midnight less one second: 23:59:59 on day
    // 0.
    auto last = today;
    while (last + 1 != days.end() && last[1] == (*last + 1) % DaysAWeek) ++last;
    return AppUtils::GetFlooredGameTime_Day().AddDays(static_cast<double>(last - today + 1)).AddSeconds(-1);
}

std::vector<ShopData> GetGuildShopItems() {
    if (GuildIdController::Instance().EmptyId()) return {};
    ShopLocal& shop = *UserData::Instance->Shop;
    // Comparing the starts of weeks renews the choice at the turn of the week, not seven days
    // after the last one.
    if (AppUtils::GetFlooredTime_Week(shop.GetGuildPackageSettingTime()) < AppUtils::GetFlooredGameTime_Week())
        ChoosePacks(shop);
    std::vector<ShopData> packs;
    for (const std::string& key : shop.GetGuildPackageList()) {
        // A saved key that the tables no longer have is skipped.
        if (const ShopData pack = DataShop::GetData(key)) packs.push_back(pack);
    }
    return packs;
}

void ShareWithTheGuild(std::string packKey, StoreReceipt receipt) {
    Share(AppScope(), std::move(packKey), std::move(receipt));
}

bool CanBuyGuildShopItems() {
    // The opening days are tested first, so on a closed day this call does not set off a new
    // choice of packs.
    return GetGuildShopEndDate().IsSet() && std::ranges::any_of(GetGuildShopItems(), [](const ShopData& pack) {
               return ShopController::Instance->IsPurchasable(*pack);
           });
}

}  // namespace orvale::GuildShop
