#pragma once

#include "engine/base/Format.h"
#include "engine/core/Math.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/quests/QuestPassRateDataLocal.h"

namespace orvale {

class EventParameters;
struct DataGuild;
struct GuildBingoData;
struct AdValue;
struct BaseShopData;
struct MergeBoardLocal;
struct MissionGameObjectData;
struct MissionGameObjectMovedData;
struct QuestDesign;
struct RewardData;

/// The one place through which the game reports analytics. Every event may be called at any time:
/// while there is no save, what would tell of it is left out.
///
/// Events with UPPER_CASE names only keep their counters in the save; see LogEvent.
class AnalyticsController {
public:
    using AdsButtonType = orvale::AdsButtonType;
    using AdsStepType = orvale::AdsStepType;
    using CityEventButton = orvale::CityEventButton;
    using CityEventOncePopup = orvale::CityEventOncePopup;
    using CoinEarnedBy = orvale::CoinEarnedBy;
    using CoinGenerated = orvale::CoinGenerated;
    using CoinSpent = orvale::CoinSpent;
    using CurrencyUsed = orvale::CurrencyUsed;
    using EarnedBy = orvale::EarnedBy;
    using EnergySpent = orvale::EnergySpent;
    using EventPointEarnedCategory = orvale::EventPointEarnedCategory;
    using EventPointSpentCategory = orvale::EventPointSpentCategory;
    using FirstProgress = orvale::FirstProgress;
    using FirstProgress_V2 = orvale::FirstProgress_V2;
    using JewelEarnedBy = orvale::JewelEarnedBy;
    using JewelSpent = orvale::JewelSpent;
    using LobbyHUDButtonCategory = orvale::LobbyHUDButtonCategory;
    using MissiongameButtonCategory = orvale::MissiongameButtonCategory;
    using ProfilePopupOpenedBy = orvale::ProfilePopupOpenedBy;
    using RewardAdsType = orvale::RewardAdsType;
    using SpentBy = orvale::SpentBy;
    using VipPointEarnedBy = orvale::VipPointEarnedBy;

    // Sinks.

    static void LogAppEvent_Ta(std::string_view eventName, const EventParameters& parameters);
    /// The service keeps only the first event of each check id.
    static void LogAppEvent_Ta_Once(std::string_view eventName, const EventParameters& parameters,
                                    std::string_view firstCheckId);
    /// With `once`, properties that have a value keep it.
    static void LogAppEvent_Ta_UserSet(const EventParameters& properties, bool once = false);
    static void LogAppEvent_Ta_UserAdd(const EventParameters& properties);
    static void LogAttributionEvent(AttributionEvent event);
    static void LogAppEvent_Attribution(std::string_view eventName);
    static void LogAppEvent_Attribution(std::string_view eventName, const EventParameters& parameters);
    /// The general sink. It forwards to no service, and only publishes a GeneralEvent.
    static void LogEvent(std::string_view eventName, const EventParameters& parameters);
    /// Likewise: publishes the type and no more.
    static void LogDBEvent(AppEventType type);

    // The run of the application.

    /// Once, before the first scene.
    static void RuntimeInit();
    /// On every start of the title scene.
    static void LogAppEvent_FirstLaunch();
    /// The login, once the game scene has bound its controllers.
    static void LogEvent_AppLaunched();
    /// Records where the player stands, on a pause, a loss of focus or quitting.
    static void OnQuit();
    static void UpdateTaUserBannedStatus(std::string_view status);
    static void LogEvent_User_Banned(std::string_view bannedType);
    static void LogEvent_Community_Jump(std::string_view communityType);
    static void LogAppEvent_Ta_Harbo(std::string_view url, std::string_view appName, bool rewardAvailable);
    static void LogEvent_SessionTime(std::string_view place, int time);
    static void LogEvent_ProfileSave_LinkAcount(std::string_view platformType, std::string_view platformId);
    static void LogEvent_ProfileSave_SelectProfile(std::string_view platformType, bool selectLocal);

    /// Midnights since the save was made; 0 without a save.
    static int GetConnectedDays();
    static int GetConnectedDays(DateTime day);
    /// The first three days, up to the thirtieth main quest.
    static bool IsEarlyGame();

    // A new player's progress.

    /// The first funnel is retired: these two report nothing.
    static void ReportProgress(FirstProgress) {}
    static void ReportProgressQuestFinished(int) {}
    /// Any step but App_Launched waits for the game scene.
    static void ReportProgressV2(FirstProgress_V2 step);
    static void ReportProgressQuestIdFinished(int questId);
    /// The level and spending milestones, once the game scene stands.
    static void ReportProgressV3();
    /// True on a new install, up to and including the call that marks the save.
    static bool IsFirstPlay_V2();
    static void LogEvent_SEQUENCE_CONNECT();
    static void LogEvent_Tutorial_Finish(std::string_view tutorialStep);
    static void LogEvent_COMPLETE_GUIDE() {}

    // The city and the quests.

    static void LogEvent_STATE_INFO(int nextGroup = 0);
    /// Count a button's use in the save, from where it is reported every two minutes.
    static void CountButton(LobbyHUDButtonCategory category);
    static void CountButton(MissiongameButtonCategory category);
    static void LogEvent_Lobby_ButtonClickedMin(LobbyHUDButtonCategory category, int count, DateTime time);
    static void LogEvent_Missiongame_ButtonClickedMin(MissiongameButtonCategory category, int count, DateTime time);
    static void LogEvent_Lobby_ScriptChoiced(const FormatArg& selectableGroup);
    static void LogEvent_Lobby_REVIEW_POPUP(std::string_view category, int amount);
    static void LogEvent_MAIN_TASK(int questID, std::string_view areaKey, std::string_view fold, int progress);
    static void LogEvent_QUEST_LIST_ACTION(std::string_view type, std::string_view areaKey,
                                           const std::vector<int>& quests);
    static void LogEvent_QuestPassRate(int categoryCount, const QuestPassRateDataLocal::Data& data);
    static void LogEvent_MissionGame_QuestClear(int count);
    static void ReportQuestFinished(int questId);
    static void LogEvent_RESTAURANT_STARTS(const QuestDesign* data);
    static void LogEvent_RESTAURANT_END(int level, int id);
    // The local board events.
    static void LogEvent_EVENT_TASK(MergeBoardIdent boardIdent, int questID);
    static void LogEvent_EVENT_EXP(ItemType itemType);
    static void LogEvent_EVENT_CURRENCY(std::string_view eventKey, int totalCount);
    static void LogEvent_CITYEVENT_PLAYTIME(std::string_view eventKey, std::string_view quest);
    static void LogEvent_CITYEVENT_ENDLOG(std::string_view eventKey);
    static void LogEvent_CITYEVENT_ENDPOPUP(std::string_view eventKey, CityEventButton cityEventButton);
    static void LogEvent_CITYEVEMT_ONCEPOPUP(std::string_view eventKey, CityEventOncePopup cityEventOncePopup);
    static void LogEvent_STORY_EVENT_QUEST_CLEAR(std::string_view eventKey, int questID);
    /// Whole days between the start's day and today's, by the game clock.
    static int GetEventStartDays(DateTime startTime);
    /// Whole hours from the start to now, by the game clock.
    static int GetEventStartTime(DateTime startTime);
    static void LogEvent_EVENT_FLOWER_PLANT(std::string_view areaName, int areaIndex, std::string_view item, int count,
                                            std::string_view eventKey, std::string_view periodicalKey);
    /// A lobby event's season began, or ended with the progress made in its shop.
    static void LogEvent_SEASON_STARTS_LOBBYEVENT(std::string_view eventId, std::string_view seasonId,
                                                  bool isFirstOpen);
    static void LogEvent_SEASON_END_LOBBYEVENT(int progress, std::string_view eventId, std::string_view seasonId);
    /// A level reward of the garden's order board was paid.
    static void LogEvent_EVENT_FLOWER_BOOSTER(std::string_view eventKey);
    static void LogEvent_EVENT_FLOWER_GET_GIFT(std::string_view item, int count, std::string_view board);
    /// An order of the garden's order board was delivered.
    static void LogEvent_EVENT_FLOWER_BOARD_CLEAR(std::string_view item, int count, std::string_view eventKey,
                                                  std::string_view periodicalKey);
    /// A pass step's reward was claimed. The day is the pass's index for a weekly pass.
    /// Lobby-event points, as credited.
    static void LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, int questID,
                                            EventPointEarnedCategory category);
    static void LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, std::string_view productID,
                                            EventPointEarnedCategory category);
    /// A purchase in a season's shop, with how many of its groups' decorations are bought.
    static void LogEvent_SEASON_PROGRESS_LOBBYEVENT(int progress, std::string_view eventId, std::string_view seasonId,
                                                    std::string_view storeType,
                                                    const std::vector<std::string>& itemKeyList,
                                                    std::string_view goodsId, int num, std::string_view costType,
                                                    int costNum);
    static void LogEvent_EVENT_POINT_SPENT(std::string_view eventKey, int value, std::string_view shopItem,
                                           EventPointSpentCategory category);
    static void LogEvent_SEASON_PASS_GET_ITEM(std::string_view eventKey, std::string_view reward, int step, bool isVip,
                                              int eventDay);
    /// A pass began or ended; a weekly pass's also tell its index and how many passes earned something.
    static void LogEvent_SEASON_PASS_STARTED(std::string_view eventKey);
    static void LogEvent_SEASON_PASS_END(std::string_view eventKey);
    static void LogEvent_SEASON_PASS_PURCHASED(std::string_view shopKey, std::string_view eventKey);
    /// The weekly pass's own events: its step, its ticket, a claim, and the settlement of a past pass. The first
    /// three are told only of a weekly pass.
    static void LogAppEvent_PeriodicalEventPassStep(std::string_view eventKey);
    static void LogAppEvent_PeriodicalEventPassBuyVIP(std::string_view eventKey);
    static void LogAppEvent_PeriodicalEventPassGetReward(std::string_view eventKey, int step, bool isVip,
                                                         const RewardData& reward);
    static void LogAppEvent_PeriodicalEventPassSettlement(std::string_view passId, int step, bool isVip);
    /// A weekly pass is told by its key and its dates ("Botanical_V0303_0309"); any other pass by its key.
    static std::string GetPeriodicalEventPassID(std::string_view eventKey);
    static void LogEvent_DeepLinkReward(const FormatArg& type, int amount);
    static void LogEvent_PROFILE_PICTURE_SET(int profileIndex, ProfilePopupOpenedBy openedBy, bool isChangedNickname);
    /// A name was confirmed; the count is that of the namings before it.
    static void LogEvent_FRIENDS_RESET_NAME(int changeCount);

    // The board.

    /// The type of the two items before the merge.
    static void LogEvent_MissionGame_Merged(ItemType itemType, bool isWeb);
    static void LogEvent_MissionGame_Moved(bool moveToEmpty);
    static void LogEvent_MissionGame_Product(ItemType itemType);
    static void LogEvent_MissionGame_MergedDay(const MissionGameObjectData& data, DateTime time);
    static void LogEvent_MissionGame_MovedDay(const MissionGameObjectMovedData& data, DateTime time);
    static void LogEvent_MissionGame_ProductDay(const MissionGameObjectData& data, DateTime time);
    static void LogEvent_MissionGame_Sale(const FormatArg& itemName);
    static void LogEvent_MissionGame_UndoSale(const FormatArg& itemName);
    static void LogEvent_MissionGame_SaleConform(const FormatArg& itemName, bool yes);
    static void LogEvent_OBJ_INVENTORY(MergeBoardIdent boardIdent, ItemType itemType, bool isIn);
    static void LogEvent_OBJ_GENERATED_EARLY(const OrderedMap<std::string, int>& counts);
    static void LogEvent_OBJ_MERGED_EARLY(const OrderedMap<std::string, int>& counts, int webCount);
    static void LogEvent_OBJ_CHEST_INFO(ItemType itemType, bool isEnd, bool isTutorial);
    static void LogEvent_ItemRemoveByTap(ItemType itemType);
    static void LogEvent_ENERGY_CONSUME(MergeBoardIdent board, int amount);
    static void LogEvent_CHARGE_ENERGY(MergeBoardIdent boardIdent, std::string_view key, int amount);
    static void LogEvent_ZERO_ENERGE(MergeBoardIdent boardIdent, ItemType itemType);

    // Currencies. Call these after the balance has changed.

    static CoinSpent GetCoinSpentTypeBy(SpentBy spentBy);
    static JewelSpent GetJewelSpentTypeBy(SpentBy spentBy);
    static void LogEvent_Currency_CoinEarned(int count, CoinEarnedBy earnedBy);
    static void LogEvent_Currency_CoinSpent(int count, CoinSpent spent);
    /// The first of `args` is a detail of the reason. A time skip adds the whole and the remaining time.
    static void LogEvent_Currency_JewelEarned(int count, JewelEarnedBy earnedBy, const FormatArgs& args = {});
    static void LogEvent_Currency_JewelSpent(int count, JewelSpent spent, const FormatArgs& args = {});
    static void LogEvent_Currency_VIPPointEarned(int count, VipPointEarnedBy earnedBy);
    /// A spend that left the balance as it was.
    static void LogEvent_NoConsume_CoinSpent_Ta(int count, CoinSpent spent);
    static void LogEvent_NoConsume_JewelSpent_Ta(int count, JewelSpent spent);
    static void LogEvent_NoConsume_EnergySpent_Ta(int count, EnergySpent spent);
    /// Does nothing unless the product is a gold item.
    static void TryLogEvent_Currency_CoinGenerated(ItemType fromType, ItemType itemType);
    static void LogEvent_Currency_CoinGenerated(int count, CoinGenerated generated);
    static void LogEvent_CURRENCY_LACK(std::string_view resource, int amount, const FormatArgs& args = {});
    /// Reported once per store purchase, for the first use of what it gave.
    static void LogEvent_CURRENCY_USED_AFTER_PURCHASE(CoinSpent coinSpent, int used);
    static void LogEvent_CURRENCY_USED_AFTER_PURCHASE(JewelSpent jewelSpent, int used);

    // The shop.

    /// What the store says of a payment.
    struct Payment {
        std::string ShopKey;
        std::string OrderId;
        std::string CurrencyCode = "USD";
    };
    /// Before the shop records the payment. `group` is the player's spend group after it.
    static void LogEvent_Currency_Purchased(const Payment& payment, int group);
    static void LogEvent_Recharge(const std::string& shopKey, std::string_view currencyCode = "USD");
    static void LogEvent_VIEW_SHOP_PREV_PAY(const std::string& shopKey);
    static void LogEvent_StroeBuy(const BaseShopData& shopData, std::string_view from, int cost);
    static void LogEvent_PURCHASE_OFFER(const BaseShopData& shopData);
    static void LogEvent_TRIGGER_OFFER(std::string_view key, std::string_view price);
    /// After every grant.
    static void LogEvent_PURCHASED(std::string_view shopKey);
    static void LogEvent_VIEW_SHOP_POPUP(std::string_view category);
    static void LogEvent_VIEW_SHOP_PACKAGE(std::string_view package);
    static void LogEvent_VIEW_SHOP_TIME(int time);

    // Ads.

    static RewardAdsType GetRewardAdsTypeFromShopKey(std::string_view shopKey);
    static void LogEvent_AD_CLOSED(std::string_view mediationAdapterClassName);
    static void LogEvent_Load_ad_failed(std::string_view clsName, std::string_view errorMsg);
    static void LogEvent_Show_ad_failed(std::string_view errorMsg);
    static void LogEvent_REWARD_AD_WATCHING_STARTED(AdsStepType step, RewardAdsType type);
    static void LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType type);
    static void LogEvent_REWARD_AD_WATCHING_COMPLETED(RewardAdsType type, std::string_view rewardItemId,
                                                      int rewardCount);
    static void LogEvent_REWARD_AD_WATCHING_COMPLETED_TIME_SKIP(ItemType itemType);
    static void LogEvent_LOBBY_AD_ICON_EXPOSED();
    static void LogEvent_LOBBY_AD_BUTTON_EXPOSED(AdsButtonType type, int jewel);
    static void LogEvent_AdValue(const AdValue& adValue, std::string_view mediationAdapterClass);
    /// Adds an impression's revenue to this device's sums.
    static void LogEvent_tROAS(const AdValue& adValue);

    // Friends.
    static void LogEvent_FRIENDS_FIRST_20_PEOPLE();
    static void LogEvent_FRIENDS_SEND_GIFT(int sendCount);
    static void LogEvent_FRIENDS_GET_GIFT(int getCount);
    static void LogEvent_FRIENDS_REPEAT_POPUP(int count);
    static void LogEvent_FRIENDS_SEND_REQUEST(bool fromSearch);
    static void LogEvent_FRIENDS_RESPOND(bool isAccept);
    /// `date`: the friend's last visit, in ticks of the game clock.
    static void LogEvent_FRIENDS_DELETE(int64_t date);
    static void LogEvent_FRIENDS_GIFT_EVERYONE(int sendCount);
    static void LogEvent_FRIENDS_GET_REWARD(const std::string& rewardKey, int rewardCount);

    // Guilds. Each needs the guild it reports on, and logs nothing without one.
    static void LogEvent_GUILD_CREATE(const DataGuild* data);
    static void LogEvent_GUILD_DELETE(const DataGuild* data);
    static void LogEvent_GUILD_JOIN(const DataGuild* data);
    static void LogEvent_GUILD_EXIT(const DataGuild* data);
    static void LogEvent_GUILD_JOIN_ACCEPT(const DataGuild* data, const std::string& userID, int userLevel);
    static void LogEvent_GUILD_JOIN_REJECT(const DataGuild* data, const std::string& userID, int userLevel);
    static void LogEvent_GUILD_FORCED_OUT(const DataGuild* data, const std::string& targetUid, int targetLevel);
    static void LogEvent_GUILD_CHANGE_PROFILE(const DataGuild* data);
    static void LogEvent_GUILD_CHAT_DAY(const DataGuild* data);
    static void LogEvent_GUILD_CHAT(const DataGuild* data, const std::string& message);
    static void LogEvent_GUILD_SELECT_SUB_LEADER(const DataGuild* data, const std::string& targetID, int targetLevel);
    static void LogEvent_GUILD_CANCEL_SUB_LEADER(const DataGuild* data, const std::string& targetID, int targetLevel);
    static void LogEvent_GUILD_ENERGY_REQUEST(const DataGuild* data);
    static void LogEvent_GUILD_ENERGY_GIVE(const DataGuild* data);
    static void LogEvent_GUILD_ENERGY_PRODUCT_BONUS(const DataGuild* data);
    static void LogEvent_GUILD_MISSION_BINGO(const DataGuild* data, int bingoKey, Vec2 cellIndex, ItemType itemType);
    static void LogEvent_GUILD_MISSION_BINGO_REWARD(const DataGuild* data, int bingoKey, int cellIndex,
                                                    ItemType itemType);
    static void LogEvent_GUILD_MISSION_BINGO_RANK_REWARD(const DataGuild* data, int bingoKey, const std::string& reward,
                                                         int rank, int bingoPoint);
    /// Once for each card: a card of a new event, or of new dates, is told again.
    static void LogEvent_BINGO_START(const GuildBingoData& bingoData, const DataGuild* guild);
    static void LogEvent_BINGO_PROGRESS(const GuildBingoData& bingoData, const DataGuild* guild, int step);
    static void LogEvent_BINGO_END(const GuildBingoData& bingoData, const DataGuild* guild);
};

}  // namespace orvale
