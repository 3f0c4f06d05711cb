#pragma once

#include "engine/base/Enum.h"

namespace orvale {

// Numbers and names are stored in saves and used by the tables: never change either.

// clang-format off
/// Which merge board; the key of the saved boards.
ORVALE_ENUM(MergeBoardIdent,
    None = 0, Main = 1, LemonTree = 2, FlowerGarden = 3, CityMan = 4, Season = 5, Fortress = 6,
    Farm = 7, Test = 101, Editor1 = 1001, MainOrder = 1002);

/// What the player can earn and spend.
ORVALE_ENUM(Currencies,
    None = 0, Coin = 1, Diamond = 2, XP = 3, Energy = 4, EventCoin = 5, LobbyEventPoint = 6,
    SeasonXP = 7, VipPoint = 8);

/// The kind of one reward entry. huoli_wuqiong is unlimited energy for a time.
ORVALE_ENUM(RewardType,
    Currency = 0, MissionGameItem = 1, LobbyItem = 2, huoli_wuqiong = 3, ProfileImage = 4);

/// VIP tiers, ascending.
ORVALE_ENUM(VIPType,
    None = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, Supreme = 5, Elite = 6, Crown = 7);

/// Seasonal themes of the lobby event; the name is the event's key.
ORVALE_ENUM(LobbyEvent,
    Halloween_0 = 0, Christmas_0 = 1, Spring_0 = 2, Easter_0 = 3, Summer_0 = 4, Anniversary1st = 5,
    Default = 999);

/// Events that are played on a board of their own.
ORVALE_ENUM(LocalEvent,
    Lemon = 1, CityMan = 2, Fortress = 3);

/// What a lobby event offers.
ORVALE_ENUM(LobbyEventType,
    None = 0, EventPoint = 1, EventPass = 2, JustEvent = 4);

/// Where lobby-event points came from.
ORVALE_ENUM(LobbyEventEarnType,
    None = 0, FromMissionGame = 1, QuestComplete = 2, ShopPurchase = 3, FriendsPresent = 4,
    FlowerBoardQuest = 5, FlowerFactoryQuest = 6, LemonEventCustomer = 7, CityManQuest = 8,
    PlantingFlowers = 9, FortressQuest = 10);

/// Why an item appeared on a board.
ORVALE_ENUM(ItemSpawnType,
    Exist = 0, Merge = 1, Inventory = 2, Coord = 3, Stack = 4, Bubble = 5, UndoSale = 6,
    Consumed = 7, Unhidden = 8, Unlock = 9, SelfLevelUp = 10, FlowerFactory = 11, Replace = 12,
    Warehouse = 13, FarmFactory = 14);

/// Whether a board item is still covered.
ORVALE_ENUM(ItemVisibility,
    Visible = 0, HiddenWithVisibleInside = 1);

/// How far a chest has been opened.
ORVALE_ENUM(ChestState,
    NotOpen = 0, Opening = 1, Opened = 2);

/// Neighbourhoods of a board cell.
ORVALE_ENUM(AreaType,
    NearHorizontalAndVertical = 0, Near1x1 = 1, Near3x3 = 2);

/// The city (Lobby) or a merge board (MissionGame).
ORVALE_ENUM(ScreenState,
    Lobby = 0, MissionGame = 1);

/// Templates of board effects.
ORVALE_ENUM(PrefabType,
    Effect_MergeAble = 101, Effect_DestroyMergeItem = 102);

/// Groups of sprites.
ORVALE_ENUM(AtlasType,
    AtlasMissionGame, AtlasShop, AtlasProfile, AtlasEventCustomer, AtlasSceneGame, AtlasLobby,
    AtlasPeriodicalPass, AtlasGuildUI, AtlasUI, AtlasUIShop, AtlasUIIllustrate, AtlasUIMail,
    AtlasUIMerge, AtlasUIMain, AtlasUIVip, AtlasUIPasture, AtlasUIFarmLand, AtlasPack, AtlasClub,
    AtlasUITask);

/// Tabs of the item handbook.
ORVALE_ENUM(BookTagType,
    None = 0, Common = 1, Activity = 2, Other = 3);

/// Targets of the tutorial's pointing hand.
ORVALE_ENUM(GuideHandType,
    Shop_ExpandBoard = 0, MainPlate_InventroyButton = 1, StorePopup_BuyExpandButton = 2,
    MainPlate_StackButton = 3);

/// How a warehouse slot is bought.
ORVALE_ENUM(InventoryBuyType,
    CoinAndJewel = 0, Ad = 1);

/// The steps of the tutorial.
ORVALE_ENUM(TutorialStep,
    Merge_1_GardenToolBox01 = 1, Merge_1_GardenToolBox02, Merge_1_GardenToolBox03,
    Merge_1_GardenGloves01, Merge_1_GardenGloves02, Merge_2_GardenTool01, Merge_2_GardenTool02,
    Merge_3_GardenTool01, Merge_3_GardenTool02, Merge_3_GardenTool03, OpenChest, ProductItem1,
    ProductItem2, ProductItem3, Quest1000, Quest1020, Quest1030, Quest1060, Quest200000,
    Quest200001, Quest200003, Quest200004, QuestClear1000, QuestClear1020, QuestClear1030,
    QuestClear1060, QuestClear200000, QuestClear200001, QuestClear200002, QuestClear200003,
    QuestClear200004, StackItemBlueChest01, LevelUp, UnlockShopSale, UnlockShopInven,
    FlowerGarden_FirstMissionGame, FlowerGarden_FactoryFirstQuestReady,
    FlowerGarden_FactoryFirstWork, FlowerGarden_SpawnMaxFlower, FlowerGarden_FirstInventory,
    OpenBrownChest, ShopPurchase, UnlockBook);
// clang-format on

namespace EnumAssistant {

constexpr bool IsMainBoard(MergeBoardIdent value) { return value == MergeBoardIdent::Main; }
constexpr bool IsLemonTree(MergeBoardIdent value) { return value == MergeBoardIdent::LemonTree; }
constexpr bool IsFlowerGarden(MergeBoardIdent value) { return value == MergeBoardIdent::FlowerGarden; }
constexpr bool IsCityMan(MergeBoardIdent value) { return value == MergeBoardIdent::CityMan; }
constexpr bool IsSeason(MergeBoardIdent value) { return value == MergeBoardIdent::Season; }
constexpr bool IsFortress(MergeBoardIdent value) { return value == MergeBoardIdent::Fortress; }
constexpr bool IsFarm(MergeBoardIdent value) { return value == MergeBoardIdent::Farm; }

/// Throws std::out_of_range for a value that is no playable board.
bool IsEventBoard(MergeBoardIdent value);

}  // namespace EnumAssistant

}  // namespace orvale
