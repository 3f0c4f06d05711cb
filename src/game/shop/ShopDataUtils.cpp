/*
 * Turns a reward key and a count into a grant, a sound, an icon or a text. Each of these first
 * asks KindOf what the key is and then switches on the answer, so a new sort of reward starts
 * there and needs a look at every switch. Item names are resolved through ItemOf, the one place
 * here that throws for an unknown name. Nothing is stored in this code: balances and possessions
 * change in the controllers that TryGetItem calls.
 */
#include "game/shop/ShopDataUtils.h"

#include "engine/base/Design.h"
#include "game/app/GameSoundController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/RewardController.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/ProfileImageDesign.h"

namespace orvale::ShopDataUtils {
namespace {

// Diamonds are booked with their source. The lobby-event shop needs its own call because it passes
// a detail along with the source; every other origin except the mailbox is booked as ETC.
void AddDiamonds(int count, EarnedBy from) {
    FundController& funds = *FundController::Instance;
    if (from == EarnedBy::LobbyEventShopProgression)
        return funds.AddJewel(count, JewelEarnedBy::LobbyEvent, {"Progression"});
    funds.AddJewel(count, from == EarnedBy::MailBox ? JewelEarnedBy::MailBox : JewelEarnedBy::ETC);
}

}  // namespace

// The order of the tests decides: fixed names first, then the decoration table, then the profile
// picture text, and an item for all the rest. A mistyped key therefore comes back as Item without
// complaint and fails only when ItemOf looks it up. Fixed names must match exactly, including
// case.
Kind KindOf(std::string_view itemKey) {
    constexpr std::pair<std::string_view, Kind> Currencies[] = {{"Coin", Kind::Coin},
                                                                {"Coins", Kind::Coin},
                                                                {"Diamond", Kind::Diamond},
                                                                {"Diamonds", Kind::Diamond},
                                                                {"Energy", Kind::Energy},
                                                                {"XP", Kind::XP},
                                                                {"EventCoin", Kind::EventCoin},
                                                                {"huoli_wuqiong", Kind::UnlimitedEnergy},
                                                                {"LobbyEventPoint", Kind::LobbyEventPoint}};
    for (const auto& [name, kind] : Currencies) {
        if (name == itemKey) return kind;
    }
    if (Design::Find<LobbyObjectDesign>(itemKey)) return Kind::Decoration;
    // The text may stand anywhere in the key, so an item whose name contained it would be taken
    // for a picture.
    return Strings::Contains(itemKey, "ProfileImage") ? Kind::ProfileImage : Kind::Item;
}

ItemType ItemOf(std::string_view itemKey) {
    if (const auto type = EnumFromName<ItemType>(itemKey)) return *type;
    throw DesignError("No reward is called " + std::string(itemKey));
}

// The sound comes before the grant, so it has been asked for even when an unknown key then throws.
// The count is an amount for currencies, minutes for unlimited energy and a number of grants for
// items; decorations and profile pictures ignore it and are granted once. The cases that break
// share the Currency result at the end.
RewardType TryGetItem(const std::string& itemKey, int itemCount, EarnedBy getFrom, bool withSound) {
    if (withSound) PlayGetSound(itemKey);
    RewardController& rewards = *RewardController::Instance;
    switch (KindOf(itemKey)) {
        case Kind::Coin: FundController::Instance->AddGold(itemCount); break;
        case Kind::Diamond: AddDiamonds(itemCount, getFrom); break;
        case Kind::Energy: EnergyController::Instance->AddEnergy(itemCount); break;
        case Kind::XP: LevelController::Instance->AddExp(itemCount); break;
        case Kind::EventCoin: FundController::Instance->AddEventCoin(itemCount); break;
        case Kind::LobbyEventPoint: rewards.GetReward(Currencies::LobbyEventPoint, itemCount); break;
        case Kind::UnlimitedEnergy:
            EnergyController::Instance->Addhuoli_wuqiongTime(itemCount);
            return RewardType::huoli_wuqiong;
        case Kind::Decoration: LobbyObjectController::Instance->AddLobbyObject(itemKey); return RewardType::LobbyItem;
        case Kind::ProfileImage:
            ProfileImageController::Instance->GrantProfileImageReward(itemKey);
            return RewardType::ProfileImage;
        // Items are granted one at a time, so a count of 3 makes three calls, and a count of 0
        // grants nothing yet still returns a type. The name is looked up inside the loop.
        case Kind::Item:
            // An item that is worth event points is routed to them like any other reward.
            for (int i = 0; i < itemCount; ++i) rewards.GetReward(ItemOf(itemKey), false, false);
            return IsLobbyEventXP(itemKey) ? RewardType::Currency : RewardType::MissionGameItem;
    }
    return RewardType::Currency;
}

// Expects an item's name: ItemOf throws for a key that is not one, so other kinds of reward have
// to be sorted out before the call, as TryGetItem does.
bool IsLobbyEventXP(const std::string& itemKey) {
    const ItemType type = ItemOf(itemKey);
    // Points on the item's own row settle the matter; the category is consulted only when the row
    // is absent or gives none.
    if (const auto* row = DataItem::GetData(type); row && row->ItemTap && row->ItemTap->LobbyEventXP > 0) return true;
    using enum ItemCategory;
    switch (DataItem::GetCategory(type)) {
        case wanshengjie_jingyanzhi:
        case dongtian_21_jingyanzhi:
        case xiatian_22_jingyanzhi:
        case xiatian_tebiede_22_jingyanzhi: return true;
        // The top level of this category does not count by category, only through points on its
        // own row.
        case chuntian_22_jingyanzhi: return !DataItem::IsMaxLevel(type);
        default: return false;
    }
}

void PlayGetSound(std::string_view itemKey) {
    switch (KindOf(itemKey)) {
        case Kind::Coin:
        case Kind::EventCoin: return GameSoundController::PlaySfx(SFX::xu_qingqiao_yingbi);
        case Kind::Diamond: return GameSoundController::PlaySfx(SFX::xu_qingqiao_baoshi);
        case Kind::Energy:
        case Kind::UnlimitedEnergy: return GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
        default: return;
    }
}

// Only coins and diamonds have a picture here that differs from the shop's; all other kinds share
// the shop's icon.
std::string TryGetSprite(const std::string& itemKey, int itemCount) {
    switch (KindOf(itemKey)) {
        case Kind::Coin: return CurrenciesData::GetCoinIcon(itemCount);
        case Kind::Diamond: return CurrenciesData::GetDiamondIcon(itemCount);
        default: return TryGetSprite_Shop(itemKey, itemCount);
    }
}

static ItemType LobbyEventPointIconItem() {
    // The points of the running event wear the first item of its category; spring's when none has one.
    if (const auto& events = LobbyEventController::Instance) {
        // The order of the current events matters, because the first one that yields a valid item
        // wins.
        for (const std::string& key : events->GetCurrentEvents()) {
            const auto* row = Design::Find<LobbyEventDesign>(key);
            const auto category = row ? EnumFromName<ItemCategory>(row->ItemCategoryName) : std::nullopt;
            // An event without a row, or whose category name is not in the enum, is passed over so
            // that a later one can still supply the icon.
            if (!category) continue;
            // Items are numbered directly after their category: a category of value 300 would have
            // 301 as its first item. The membership test guards against a category with no item at
            // that number.
            const auto first = static_cast<ItemType>(static_cast<int>(*category) + 1);
            if (IsEnumMember(first)) return first;
        }
    }
    return ItemType::chuntian_22_jingyanzhi_01;
}

// The switch names every Kind and no return follows it, so a Kind added to the enum needs its own
// case here.
std::string TryGetSprite_Shop(const std::string& itemKey, int itemCount) {
    switch (KindOf(itemKey)) {
        case Kind::Coin: return CurrenciesData::GetCoinShopIcon(itemCount);
        case Kind::Diamond: return CurrenciesData::GetDiamondShopIcon(itemCount);
        case Kind::Energy: return CurrenciesData::GetEnergyIcon();
        case Kind::XP: return CurrenciesData::GetXPIcon(itemCount);
        case Kind::EventCoin: return CurrenciesData::GetEventCoinShopIcon();
        case Kind::UnlimitedEnergy: return CurrenciesData::Gethuoli_wuqiongIcon();
        case Kind::Decoration: {
            const auto& row = Design::Get<LobbyObjectDesign>(itemKey);
            // The reward picture is optional in the table; the ordinary icon stands in for it.
            return AtlasConfig::GetLobbyObject(row.RewardIconKey.empty() ? row.IconKey : row.RewardIconKey);
        }
        case Kind::ProfileImage: return AtlasConfig::GetProfileIcon(Design::Get<ProfileImageDesign>(itemKey).Index);
        case Kind::LobbyEventPoint: return AtlasConfig::GetItemIcon(LobbyEventPointIconItem());
        case Kind::Item: return AtlasConfig::GetItemIcon(ItemOf(itemKey));
    }
}

std::string TryGetText(const std::string& itemKey, int itemCount) {
    switch (KindOf(itemKey)) {
        case Kind::Energy: return Format("+{0}", itemCount);
        // The count is in minutes here, so it is written as a duration and not as a number of
        // things.
        case Kind::UnlimitedEnergy: return AppUtils::GetTwoDuration_Min(static_cast<float>(itemCount));
        case Kind::Decoration: return AppUtils::LocFormat(Design::Get<LobbyObjectDesign>(itemKey).NameKey);
        case Kind::ProfileImage: return AppUtils::LocFormat(Design::Get<ProfileImageDesign>(itemKey).NameKey);
        default: return Format("x{0}", itemCount);
    }
}

// Differs from TryGetText for decorations and profile pictures, which give their name there and a
// count such as "x1" here.
std::string CountText(const std::string& itemKey, int itemCount) {
    switch (KindOf(itemKey)) {
        case Kind::Energy:
        case Kind::UnlimitedEnergy: return TryGetText(itemKey, itemCount);
        default: return Format("x{0}", itemCount);
    }
}

}  // namespace orvale::ShopDataUtils
