/*
 * Turns analytics enum values into the strings that events carry. Most functions hand the value to
 * Spell with their own fallback and a list of exceptions, while the event-point and city-event
 * functions choose some or all of their strings themselves. A number outside the enum still gives
 * a string, so callers need no check of their own. Nothing is stored here, and the order of calls
 * does not matter. Renaming an enum member changes the reported string wherever no exception
 * covers it.
 */
#include "game/analytics/AnalyticsTexts.h"

#include "engine/base/Strings.h"

namespace orvale::AnalyticsTexts {
namespace {

/// The member's name with blanks for underscores, unless it is one of the exceptions.
template <NamedEnum E>
std::string Spell(E value, const char* fallback, std::initializer_list<std::pair<E, const char*>> exceptions = {}) {
    // Exceptions come first, so they also win over a valid member's own name. That lets a member
    // be reported under the fallback string, as FarmBoardQuest_Refresh is with "Etc".
    for (const auto& [member, text] : exceptions) {
        if (member == value) return text;
    }
    // The fallback is only for numbers that are no member. For CoinEarnedBy, Object_Sell gives
    // "Object Sell" and the number 42 gives "ETC".
    return IsEnumMember(value) ? Strings::Replace(EnumName(value), "_", " ") : fallback;
}

}  // namespace

std::string GetEarnedByStr(CoinEarnedBy value) {
    using enum CoinEarnedBy;
    return Spell(value, "ETC", {{QuestOrderReward, "QuestOrder Reward"}});
}

std::string GetEarnedByStr(JewelEarnedBy value) {
    using enum JewelEarnedBy;
    // SubscribeRewards has no exception and no underscore, so it stays "SubscribeRewards".
    return Spell(value, "ETC", {{SubscribeBuy, "Subscribe"}, {HarboReward, "Harbo Reward"}});
}

std::string GetEarnedByStr(VipPointEarnedBy value) {
    using enum VipPointEarnedBy;
    // Etc needs its exception: by its own name it would give "Etc", a second spelling beside the
    // fallback "ETC".
    return Spell(value, "ETC",
                 {{TimedTask, "Timed Task"}, {DeilyRewards, "Daily Rewards"}, {PurchaseBuy, "Purchase"}, {Etc, "ETC"}});
}

std::string GetSpentStr(CoinSpent value) { return Spell(value, "ETC"); }

std::string GetSpentStr(JewelSpent value) {
    using enum JewelSpent;
    // Only underscores become blanks, so a name in camel case needs an exception to be split.
    // MysteryIsland_ChestUnlock has none here and gives "MysteryIsland ChestUnlock", unlike the
    // same member of EnergySpent.
    return Spell(value, "Etc",
                 {{SeasonPass, "Season Pass"},
                  {PeriodicalPass, "Periodical Pass"},
                  {CreateGuild, "Create Guild"},
                  {InventoryJewel, "Inventory Gem"},
                  {RecycleJewel, "Recycle Gem"},
                  {SubscribeQuestOrderSkip, "Subscribe Quest Order Skip"},
                  {FarmBoardQuest_Refresh, "Etc"}});
}

std::string GetSpentStr(EnergySpent value) {
    using enum EnergySpent;
    return Spell(value, "Etc",
                 {{ItemReachingProduct, "ReachingProduct Item Product"},
                  {ItemDisposableProduct, "Disposable Item Product"},
                  {MysteryIsland_ChestUnlock, "MysteryIsland Chest Unlock"}});
}

std::string GetGeneratedStr(CoinGenerated value) { return Spell(value, "ETC"); }

std::string GetCurrencyUsedStr(CurrencyUsed value) {
    using enum CurrencyUsed;
    // SeasonPass stays one word here, while JewelSpent spells it "Season Pass".
    return Spell(value, "Etc", {{PeriodicalPass, "Periodical Pass"}, {CreateGuild, "Create Guild"}});
}

std::string GetRewardAdsTypeByStr(RewardAdsType value) {
    using enum RewardAdsType;
    // The members mapped to "etc" are reported together with the member etc and cannot be told
    // apart afterwards.
    return Spell(value, "etc",
                 {{Missiongame_TimeSkip, "Missiongame Time Skip"},
                  {Event_HappyHour, "Event Happy Hour"},
                  {CityMan_Ads, "City Man Ads"},
                  {FlowerTask_Refresh, "Flower Task Refresh"},
                  {Interstitial, "Interstitial Ad"},
                  {InventoryAd, "Inventory Ad"},
                  {Daily_Gift, "etc"},
                  {Buff, "etc"},
                  {AdsStorage_AD, "etc"},
                  {FarmTask_Refresh, "etc"}});
}

std::string GetAdsStepTypeByStr(AdsStepType value) { return Spell(value, "etc"); }

std::string GetAdsButtonTypeByStr(AdsButtonType value) {
    using enum AdsButtonType;
    return Spell(value, "etc", {{Jewel, "Gem"}});
}

std::string GetButtonStr(LobbyHUDButtonCategory value) {
    using enum LobbyHUDButtonCategory;
    return Spell(value, "ETC", {{Jewel, "Gem"}});
}

std::string GetButtonStr(MissiongameButtonCategory value) {
    using enum MissiongameButtonCategory;
    // The prefix goes before the fallback too, so FarmQuest and an unknown number both give
    // "Missiongame - ETCButton".
    return "Missiongame - " + Spell(value, "ETCButton",
                                    {{JewelCollection, "Jewel Collection"},
                                     {CoinCollection, "Coin Collection"},
                                     {PopupInformation, "Popup Information"},
                                     {AlertPopupYes, "Alert Popup-Yes"},
                                     {AlertPopupNo, "Alert Popup-No"},
                                     {FarmQuest, "ETCButton"},
                                     {FarmInventory, "ETCButton"},
                                     {ETC, "ETCButton"}});
}

std::string GetOpenedByStr(ProfilePopupOpenedBy value) {
    using enum ProfilePopupOpenedBy;
    // The two tutorial members take a hyphen where the usual rule would put a blank; New_Profile
    // follows the rule and gives "New Profile".
    return Spell(value, "", {{None, ""}, {Tutorial_Guild, "Tutorial-Guild"}, {Tutorial_Friend, "Tutorial-Friend"}});
}

std::string GetEventPointEarnedStr(EventPointEarnedCategory value) {
    using enum EventPointEarnedCategory;
    // Only the first few sources are told apart; every later one counts as "ETC".
    switch (value) {
        // These cases share one return, so Lemon_Task gives "Lemon Task". FlowerBoard_Task goes to
        // the default although its number, 3, is below that of Get_Gift.
        case Main_Task:
        case Lemon_Task:
        case Flower_Task:
        case Get_Gift: return Spell(value, "ETC");
        case MissionGame: return "MissionGame";
        default: return "ETC";
    }
}

std::string GetEventPointSpentStr(EventPointSpentCategory value) {
    using enum EventPointSpentCategory;
    return value == Decorate_Lobby || value == Buy_Item ? Spell(value, "ETC") : "ETC";
}

std::string GetCityEventButtonStr(CityEventButton value) {
    using enum CityEventButton;
    // Strings such as "1day" cannot come from a member's name, since no C++ name begins with a
    // digit.
    switch (value) {
        case ADS: return "ADS";
        case Oneday: return "1day";
        case Threeday: return "3day";
        default: return "CLOSE";
    }
}

std::string GetCityEventOncePopupStr(CityEventOncePopup value) {
    using enum CityEventOncePopup;
    return value == GREEN ? "GREEN" : value == RED ? "RED" : "None";
}

}  // namespace orvale::AnalyticsTexts
