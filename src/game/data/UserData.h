#pragma once

#include <span>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

struct AppEventDataLocal;
struct DialogueDataLocal;
struct EnergyBuffLocal;
struct EventDataLocal;
struct FarmBoardQuestLocal;
struct FarmLocal;
struct FlowerBoardQuestLocal;
struct FlowerGardenLocal;
struct FriendsDataLocal;
struct GuideLocal;
struct GuildLocal;
struct HarboDataLocal;
struct LobbyEventLocal;
struct LobbyObjectDataLocal;
struct MailDataLocal;
struct MapDataLocal;
struct MergeBoardLocal;
struct MergeItemLocal;
struct NotificaltionLocal;
struct PeriodicalEventLocal;
struct PiggyBankDataLocal;
struct PostProcessDataLocal;
struct ProductBuffLocal;
struct ProfileDataLocal;
struct PurchaseDataLocal;
struct PurchaseGroupDataLocal;
struct QuestLocal;
struct QuestPassRateDataLocal;
struct RewardHistoryLocal;
struct SeasonPassLocal;
struct SettingsLocal;
struct ShopLocal;
struct SubscribeVIPDataLocal;
struct TimeSkipRewardAdLocal;

/// Published when a record has become the live one.
struct UserDataInitialized {};

/// What the save stores, in stored order. Each feature's record is only named here, so that changing
/// one recompiles its own users alone; include its header to use it. No pointer is ever null.
struct UserDataFields {
    /// The highest quest whose extra item reward has been reached.
    int AdditionalItemReward = 0;
    /// The highest version of the game that has written this save.
    int GameVersion = 0;
    int MaxEnergy = 100;
    int DataVersion = 0;
    ReactiveInt Gold;
    ReactiveInt Jewel{100};
    ReactiveInt Exp;
    ReactiveInt Level{1};
    ReactiveInt Energy{100};
    ReactiveInt VipPoint;
    ReactiveInt BingoPoint;
    ReactiveInt BingoMyPoint;
    ReactiveProperty<DateTime> LastEnergyChargeTime;
    ReactiveList<std::shared_ptr<MergeItemLocal>> Inventory;
    ReactiveInt InventoryAmount{Define::BagDefaultAmount};
    ReactiveInt InventoryAmountStarterPack;
    ReactiveInt InventoryAmountPeriodicalEvent;
    std::shared_ptr<QuestLocal> Quest;
    std::shared_ptr<QuestLocal> QuestOrder;
    std::shared_ptr<ShopLocal> Shop;
    std::shared_ptr<GuideLocal> Tutorial;
    DateTime DateTimeSave;
    std::shared_ptr<GuildLocal> Guild;
    std::shared_ptr<SettingsLocal> Settings;
    std::shared_ptr<NotificaltionLocal> Notification;
    std::shared_ptr<MapDataLocal> MapData;
    ReactiveInt LastStep{-1};
    std::shared_ptr<AppEventDataLocal> AppEventData;
    ReactiveInt InduceRating{-1};
    std::shared_ptr<orvale::MailDataLocal> MailDataLocal;
    std::shared_ptr<orvale::EventDataLocal> EventDataLocal;
    ReactiveProperty<DateTime> EnergyBoosterEndTime;
    ReactiveInt EventCoin;
    /// 1 when the main board's last row was granted instead of bought.
    ReactiveInt MainBoardForceExpand;
    std::shared_ptr<FriendsDataLocal> FriendsData;
    std::shared_ptr<ProfileDataLocal> ProfileData;
    /// When each start-up popup was last shown.
    ReactiveMap<std::string, DateTime> FirstViewTime;
    std::shared_ptr<DialogueDataLocal> DialogueData;
    std::shared_ptr<PurchaseDataLocal> PurchaseData;
    std::shared_ptr<LobbyObjectDataLocal> LobbyObjectData;
    std::shared_ptr<RewardHistoryLocal> RewardHistory;
    std::shared_ptr<PiggyBankDataLocal> PiggyBankData;
    std::shared_ptr<orvale::PurchaseGroupDataLocal> PurchaseGroupDataLocal;
    std::shared_ptr<orvale::PostProcessDataLocal> PostProcessDataLocal;
    std::vector<int> InventoryAdIndexs;
    bool HasFirstInventoryAdGuide = false;
    std::shared_ptr<SubscribeVIPDataLocal> SubscribeVIP;
    std::shared_ptr<HarboDataLocal> HarboData;
    ReactiveInt InventoryAdNum;
    OrderedMap<ItemType, int> CollectionItems;
    std::vector<ItemCategory> CollectionCategories;
    OrderedMap<ItemType, int> ChangeableItems;
    int FirstInstallVersion = 0;
    /// 0 during the first play, 1 afterwards.
    int IsFirstPlay = 0;
    DateTime FirstAccessDate;
    /// This and the next three: when each charging buff ends.
    DateTime ClearTime;
    DateTime GardengTime;
    DateTime RepairTime;
    DateTime VaseTime;
    ReactiveProperty<DateTime> PhysicalTime;
    std::shared_ptr<orvale::QuestPassRateDataLocal> QuestPassRateDataLocal;
    ReactiveMap<MergeBoardIdent, std::shared_ptr<MergeBoardLocal>> DictBoardLocals;
    std::vector<ItemType> ItemSold;
    std::vector<std::shared_ptr<MergeItemLocal>> RecycleItem;
    std::shared_ptr<orvale::FlowerGardenLocal> FlowerGardenLocal;
    std::shared_ptr<orvale::FlowerBoardQuestLocal> FlowerBoardQuestLocal;
    std::shared_ptr<orvale::FarmLocal> FarmLocal;
    std::shared_ptr<orvale::FarmBoardQuestLocal> FarmBoardQuestLocal;
    std::shared_ptr<orvale::TimeSkipRewardAdLocal> TimeSkipRewardAdLocal;
    std::shared_ptr<orvale::LobbyEventLocal> LobbyEventLocal;
    std::shared_ptr<SeasonPassLocal> SeasonPass;
    std::shared_ptr<orvale::PeriodicalEventLocal> PeriodicalEventLocal;
    std::shared_ptr<EnergyBuffLocal> EnergyBuff;
    std::shared_ptr<ProductBuffLocal> ProductBuff;
    std::string RegAppVersion;
    bool IsInventoryFirst = false;
    ReactiveProperty<bool> HasVipAppear;
    int HelpShiftConversationStartedCount = 0;
    ReactiveList<std::string> DeepLinkReward;
    ORVALE_FIELDS(AdditionalItemReward, GameVersion, MaxEnergy, DataVersion, Gold, Jewel, Exp, Level, Energy, VipPoint,
                  BingoPoint, BingoMyPoint, LastEnergyChargeTime, Inventory, InventoryAmount,
                  InventoryAmountStarterPack, InventoryAmountPeriodicalEvent, Quest, QuestOrder, Shop, Tutorial,
                  DateTimeSave, Guild, Settings, Notification, MapData, LastStep, AppEventData, InduceRating,
                  MailDataLocal, EventDataLocal, EnergyBoosterEndTime, EventCoin, MainBoardForceExpand, FriendsData,
                  ProfileData, FirstViewTime, DialogueData, PurchaseData, LobbyObjectData, RewardHistory, PiggyBankData,
                  PurchaseGroupDataLocal, PostProcessDataLocal, InventoryAdIndexs, HasFirstInventoryAdGuide,
                  SubscribeVIP, HarboData, InventoryAdNum, CollectionItems, CollectionCategories, ChangeableItems,
                  FirstInstallVersion, IsFirstPlay, FirstAccessDate, ClearTime, GardengTime, RepairTime, VaseTime,
                  PhysicalTime, QuestPassRateDataLocal, DictBoardLocals, ItemSold, RecycleItem, FlowerGardenLocal,
                  FlowerBoardQuestLocal, FarmLocal, FarmBoardQuestLocal, TimeSkipRewardAdLocal, LobbyEventLocal,
                  SeasonPass, PeriodicalEventLocal, EnergyBuff, ProductBuff, RegAppVersion, IsInventoryFirst,
                  HasVipAppear, Renamed("HSC", HelpShiftConversationStartedCount), Renamed("DLR", DeepLinkReward))
};

/// The player's whole progress. One record is live while the game scene exists, and every feature
/// changes its own part of it in place.
class UserData final : public Object, public UserDataFields {
public:
    static constexpr int CompatibleDataVersion = 25;
    static inline Ref<UserData> Instance;

    /// Reads a save, or with "{}" makes a new player's. Throws when the text is no save.
    static std::shared_ptr<UserData> Parse(std::string_view text = "{}");
    /// Stamps the record with the time and the versions, and writes it. `expected` is about the text's length, as the
    /// last one's was.
    std::string Serialize(size_t expected = 0);
    /// The same, stamped with that time.
    std::string Serialize(DateTime stamp, size_t expected);
    /// The record as it stands, unstamped: the text of the last Serialize for as long as nothing has changed.
    std::string Text(size_t expected = 0) const;
    /// A fingerprint of the record as it stands, unstamped, which changes whenever its text would, apart from the
    /// values of the members named `unheeded`: cheaper than the text, to look for changes. `expected` is about its
    /// length, as the last one's was.
    std::string Fingerprint(std::span<const std::string_view> unheeded, size_t expected = 0) const;

    /// Makes this the live record.
    void Init();
    static Task<> WaitUntilInstance();

    /// Null for a board that was never opened.
    std::shared_ptr<MergeBoardLocal> FindBoard(MergeBoardIdent ident) const { return DictBoardLocals.GetOr(ident); }
    /// Creates the board from its template on first use.
    std::shared_ptr<MergeBoardLocal> GetBoard(MergeBoardIdent ident);

    /// Not saved.
    ReactiveProperty<bool> ShowNotificationReward;
};

}  // namespace orvale
