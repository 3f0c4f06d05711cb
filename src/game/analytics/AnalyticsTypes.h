#pragma once

#include "engine/base/Enum.h"
#include "game/analytics/ButtonCategories.h"

namespace orvale {

// clang-format off
// Why a balance changed.

/// The general source of a reward.
ORVALE_ENUM(EarnedBy,
    QuestReward = 0, LobbyEventShopProgression, SeasonPassQuestReward, SeasonPassStepReward, FriendPresent,
    DeeplinkReward, MailBox, Recycle, VipQuest, HarboReward, ETC);

/// What the shop charges a quest payment for.
ORVALE_ENUM(SpentBy,
    QuestOrder = 0, Quest, ETC);

ORVALE_ENUM(CoinEarnedBy,
    Purchased_with_Money = 1, Object_Level_Reward, Missiongame_Board, Object_Sell, LobbyAds,
    FlowerBoardQuest_Complete, ItemInfo_Unlock, QuestOrderReward, FarmBoardQuest_Complete, ETC = 99);

ORVALE_ENUM(CoinSpent,
    Inventory = 1, Daily_Deals, Flash_Sale, Boxes, Quest, QuestOrder, ETC = 99);

/// Where a gold item came from.
ORVALE_ENUM(CoinGenerated,
    Bubble = 1, Bank, Blue_Chest, Gold_Chest, ETC = 99);

ORVALE_ENUM(JewelEarnedBy,
    Purchased_with_Money = 1, Object_Collection_Reward, Missiongame_Board, LocalEvent, Friend, FlowerBoardQuest,
    LobbyEvent, Quest, SeasonPass, MailBox, SubscribeBuy, SubscribeRewards, HarboReward, FarmBoardQuest, ETC = 99);

ORVALE_ENUM(JewelSpent,
    Energy = 1, Object_Bubble_Unlock, Time_Skip, Web_Unlock, Shop, ShopRefresh, FlowerGardenFactory_Unlock,
    FlowerBoardQuest_Refresh, MysteryIsland_ChestUnlock, SeasonPass, PeriodicalPass, CreateGuild, InventoryJewel,
    RecycleJewel, SubscribeQuestOrderSkip, FarmFactory_Unlock, FarmBoardQuest_Refresh, Quest, Etc = 99);

ORVALE_ENUM(EnergySpent,
    ItemReachingProduct = 1, ItemDisposableProduct, MysteryIsland_ChestUnlock, Cheat = 98, Etc = 99);

ORVALE_ENUM(VipPointEarnedBy,
    TimedTask = 1, DeilyRewards, PurchaseBuy, Etc = 99);

/// What currency that was bought with money was first spent on.
ORVALE_ENUM(CurrencyUsed,
    Energy = 0, Object_Bubble_Unlock, Time_Skip, Web_Unlock, Shop, ShopRefresh, Inventory, Daily_Deals, Flash_Sale,
    Boxes, FlowerGardenFactory_Unlock, FarmFactory_Unlock, SeasonPass, PeriodicalPass, CreateGuild, ETC);

// Ads.

/// What an ad pays for.
ORVALE_ENUM(RewardAdsType,
    Lobby_Ads = 0, Missiongame_energy, etc, Missiongame_TimeSkip, Event_HappyHour, CityMan_Ads, FlowerTask_Refresh,
    Daily_Gift, Interstitial, Buff, AdsStorage_AD, InventoryAd, FarmTask_Refresh, Quest_Order);

ORVALE_ENUM(AdsStepType,
    AD_Start = 0, AD_Loading_fail, AD_Not_Ready, AD_to_game);

/// What the player chose when energy was offered for an ad.
ORVALE_ENUM(AdsButtonType,
    Cancel = 0, Jewel, AD_Watch);

// A new player's first steps.

/// The first funnel, which is no longer reported.
ORVALE_ENUM(FirstProgress,
    App_Launched = 0, Title_Screen, Loading_Resources_Finished, First_Cutscene_Started, First_Choice_Started,
    First_Choice_Ended, Intro_Cutscene_Ended, First_Tutorial_Started, First_Merge_Finished, Second_Merge_Finished,
    Third_Merge_Finished, First_Generate_Finished, First_Unlock_Finished, Second_Unlock_Finished,
    First_Tutorial_Finished, First_Quest_Tapped, First_Quest_Finished, Second_Choice_Started, Second_Choice_Ended,
    Second_Tutorial_Started, Second_Generate_Finished, Second_Tutorial_Merge, Second_Quest_Tapped,
    Second_Quest_Finished, Third_Generate_Finished, Third_Quest_Finished, Quest_Cleared_4, Quest_Cleared_5);

/// Saved by number, each step once.
ORVALE_ENUM(FirstProgress_V2,
    App_Launched = 0, Loading_Resources_Finished, First_Load_MissionGame, First_Merge_Finished, Quest_Finished_1000,
    Quest_Finished_1040, Receive_Reward_Level2, Quest_Finished_1060, Quest_Finished_1070, Quest_Finished_1150,
    Quest_Finished_2040, Quest_Finished_2070, Quest_Finished_3000);

ORVALE_ENUM(ProfilePopupOpenedBy,
    None = 0, Friend, Guild, Tutorial_Guild, Tutorial_Friend, Option, New_Profile);

/// Where lobby-event points came from, and what they were spent on.
ORVALE_ENUM(EventPointEarnedCategory,
    Main_Task = 0, Lemon_Task = 1, Flower_Task = 2, FlowerBoard_Task = 3, FlowerPlanting = 4, Get_Gift = 5,
    MissionGame = 6, Shop = 7, CityMan_Task = 8, Merge_Item = 9, Fortress_Task = 10, Farm_Task = 11,
    FarmBoard_Task = 12, ETC = 99);
ORVALE_ENUM(EventPointSpentCategory,
    Decorate_Lobby = 0, Buy_Item = 1, ETC = 2);

/// The button that closed a story event's time-up popup, and the answer to its one-time confirmation.
ORVALE_ENUM(CityEventButton,
    CLOSE = 0, ADS = 1, Oneday = 2, Threeday = 3);
ORVALE_ENUM(CityEventOncePopup,
    None = 0, GREEN = 1, RED = 2);

/// The kinds of LogDBEvent.
ORVALE_ENUM(AppEventType,
    app = 0, user_level, quest_clear, energy_0, buy_energy, buy_inventory, buy_safe, buy_energy_box, buy_flash_sale,
    buy_jewel, buy_coin, board_full, board_almost_full, sell_object, sell_object_source, merge_impossible,
    merge_max_xp, merge_max_jewel, merge_max_gold, merge_level_4, merge_level_5, merge_level_6, merge_level_7,
    merge_level_8, merge_level_9_more, Shop_open, BGM_off, effect_off);

/// Events of the attribution service. Their tokens are the setting "attributionTokens".
ORVALE_ENUM(AttributionEvent,
    ads_watching_started, ads_reward, jewel_spent, level_03, level_05, level_07, level_15, login, quest_cleared,
    quest_01_complete, quest_06_complete, quest_10_complete, quest_16_complete, open_inven_38, open_inven_55);
// clang-format on

}  // namespace orvale
