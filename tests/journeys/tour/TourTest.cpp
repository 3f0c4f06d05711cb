// Opens every screen the way a player reaches it. A logged error, such as a missing term or sprite, fails the stop.
// tools/tour runs the same stops to make contact sheets.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "backend/Backend.h"
#include "driver/Script.h"
#include "driver/Targets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Calendar.h"
#include "engine/base/Crypto.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Localization.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/net/DeepLinks.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIView.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/design/DataItem.h"
#include "game/city/MapDataLocal.h"
#include "game/city/pingmu_guodu.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/SaveFile.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/economy/LevelData.h"
#include "game/economy/TopHudController.h"
#include "game/economy/views/GetEffect.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/TimeUtil.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/local_event/EventDataLocal.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/UidController.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/views/VipEventView.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/SeasonPassDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "journeys/tour/HintsInSight.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/OffersResting.h"
#include "support/ServedContent.h"

namespace orvale {
namespace {

using Arrange = void (*)(UserData&);

void AsItIs(UserData&) {}

struct Stop {
    /// The target that must be on screen at the end: a view's template name, or a part of a screen.
    std::string screen;
    /// Lines of tools/drive, from a quiet city.
    std::string route;
    Arrange arrange = AsItIs;
    /// What befalls the running game before the route begins.
    void (*event)(Driver&) = [](Driver&) {};
    /// A screen that goes by itself, as the title does once the game is loaded: photographed while it stands, not
    /// once everything has settled.
    bool passing = false;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.route; }

/// At the start of this level, with the experience that it begins at.
void AtLevel(UserData& save, int level) {
    save.Level = level;
    save.Exp = LevelData::GetData(level)->Exp;
}

/// The story stands before this quest, and the player has what it needs.
template <int QuestId>
void Before(UserData& save) {
    save.Quest->Completed.Clear();
    for (const auto& quest : Design::All<QuestDesign>()) {
        if (quest.Id == QuestId) break;
        if (quest.Type == "Main") save.Quest->Completed.Add(quest.Id);
    }
    int column = 0;
    for (const QuestItemData& need : QuestData::GetNeedItem(QuestId)) {
        if (need.currency == Currencies::Coin) save.Gold = need.count;
        for (int i = 0; need.IsItem() && i < need.count; ++i)
            BoardJourney::CellOf(save, {column++, 0}) = MergeItemLocalFactory::CreateDefault(need.item);
    }
}

template <ItemType Type>
void Holding(UserData& save) {
    BoardJourney::CellOf(save, {3, 3}) = MergeItemLocalFactory::CreateDefault(Type);
}

/// In a bubble that it takes diamonds to burst, come up as the player plays: it lasts a minute, and the start's
/// greetings may take longer than that to come and go.
template <ItemType Type>
void BubbleComesUp(Driver& game) {
    auto item = MergeItemLocalFactory::CreateDefault(Type);
    item->InsideBubble = true;
    BoardJourney::CellOf(game.Get<UserData>(), {3, 3}) = item;
}

void WithStorage(UserData& save) {
    for (const ItemType type : {ItemType::huayuan_gongju_04, ItemType::Brick_03, ItemType::Paint_04}) {
        save.Inventory.Add(MergeItemLocalFactory::CreateDefault(type));
        save.Inventory[save.Inventory.Count() - 1]->Stored = true;
    }
}

void KnowingToolboxes(UserData& save) {
    for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
        save.CollectionItems[type] = 1;
}

/// The story has dug up the island's time capsule.
void CapsuleFound(UserData& save) {
    Before<7000>(save);
    save.MapData->MapAdditionalData.SetValue("ReceivedTimeCapsule", 1);
}

/// Friends open once the player has a name.
void FriendsBegun(UserData& save) {
    save.FriendsData->CurrentTutorialIndex = 1;
    save.ProfileData->NickName = "Wren";
}
/// Old enough for a guild, named, and with the diamonds to found one.
void GuildReady(UserData& save) {
    AtLevel(save, 6);
    save.ProfileData->NickName = "Ada";
    save.Jewel = 100;
}
/// The same, having asked the guild for energy 22 hours ago: the next request waits two hours more.
void GuildReadyAfterARequest(UserData& save) {
    GuildReady(save);
    save.Guild->HelpRequestTime = AppUtils::GetGameTime().AddHours(-22);
}
/// The same on a Tuesday, while the week's guild bingo card runs.
void GuildReadyOnABingoDay(UserData& save) {
    GuildReady(save);
    // Far enough in the story for the city's event buttons.
    for (const auto& quest : Design::All<QuestDesign>())
        if (quest.Type == "Main" && save.Quest->Completed.Count() < 80) save.Quest->Completed.Add(quest.Id);
    Calendar::UseVirtual(DateTime(2026, 3, 3, 12));
}
/// The player founded their open guild a day ago, and a newcomer from the town has joined it since.
void AGuildWithANewcomer(Driver& game) {
    FoundByTouch(game, "Tour Guild");
    game.CloseViews();
    Calendar::Jump(TimeSpan::FromHours(25));
}
/// The guild's week of bingo is over: on the Tuesday the player delivered to its first square by hand and cleared
/// the rest of its first row on the server, and the Sunday's start offers what the week earned: the row's reward and,
/// once that is claimed, the rank reward of the guild's place.
void ABingoWeekEnded(Driver& game) {
    FoundByTouch(game, "Tour Guild");
    game.CloseViews();
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    const auto& square = GuildBingoPopup::BingoData->missionInfo->front();
    const ItemType goal = *EnumFromName<ItemType>(square.goal_id);
    const auto board = game.Get<UserData>().FindBoard(MergeBoardIdent::Main);
    GiveOnEmptyCells(*board, goal, square.goal_cnt - GuildBingoPopup::GetMainBoardItemCount(goal));
    game.Tap("bingoCell0");
    game.Wait(0.5f);
    game.Tap("bingoSend");
    game.Wait(1);
    auto& bingo = Network::LocalBackend().GetBingo();
    for (int mid = 0; mid < 4; ++mid)
        for (int delivery = mid == 0 ? 1 : 0; delivery < (*GuildBingoPopup::BingoData->missionInfo)[mid].goal_progress;
             ++delivery)
            bingo.Deliver(GuildIdController::Instance().Id, UidController::Instance().Id(), mid);
    Calendar::UseVirtual(DateTime(2026, 3, 8, 12));
    game.Restart();
}
void AWeekIn(UserData& save) { save.FirstAccessDate = DateTime::Now().AddDays(-8); }
void AtLevelFour(UserData& save) { AtLevel(save, 4); }

/// The first level's stars all in: the level bar says that a level waits to be taken, as it does minutes into the
/// game, in the longest words it shows.
void ALevelToTake(UserData& save) {
    save.Level = 1;
    save.Exp = LevelData::GetDataNextLevel(1).Exp;
}

void WithoutEnergy(UserData& save) { save.Energy = 0, save.LastEnergyChargeTime = DateTime::Now(); }
void AsDeveloper(UserData&) { Settings::Override("developerButton", true); }

/// The town's seasons. Each begins for a player when the story reaches its start quest, and runs for its own span.
template <LobbyEvent Season>
const LobbyEventDesign& SeasonRow() {
    return Design::Get<LobbyEventDesign>(EnumName(Season));
}
/// The season's notice quest is done and its start quest waits: the notice's button stands in the city.
template <LobbyEvent Season>
void SeasonAnnounced(UserData& save) {
    save.FirstAccessDate = DateTime::Now().AddDays(-30);
    for (const int quest : SeasonRow<Season>().StartNoticeQuest) save.Quest->Completed.Add(quest);
}
/// The story has reached the season's start quest.
template <LobbyEvent Season>
void InSeason(UserData& save) {
    save.FirstAccessDate = DateTime::Now().AddDays(-30);
    for (const int quest : SeasonRow<Season>().StartQuest) save.Quest->Completed.Add(quest);
}
/// In the season with points earned, which its end turns into coins or keeps for its pass; the town's season pass,
/// open since the first chapter, runs beside it.
template <LobbyEvent Season>
void EarningInSeason(UserData& save) {
    InSeason<Season>(save);
    save.Quest->Completed.Add(1000);
    save.LobbyEventLocal->AddEventPoint(EnumName(Season), 40);
}
/// Christmas, with the flower garden open, where its calendar keeps the winter flowers' booster.
void InChristmasWithTheFlowerGarden(UserData& save) {
    InSeason<LobbyEvent::Christmas_0>(save);
    save.Quest->Completed.Add(210041);
}
/// Christmas, with these of its decorations bought and standing in the town.
void InChristmasWith(UserData& save, std::initializer_list<const char*> rows) {
    InSeason<LobbyEvent::Christmas_0>(save);
    for (const char* key : rows) {
        save.LobbyEventLocal->PurchaseItem("Christmas_0", key);
        save.LobbyObjectData->AddObject(Design::Get<LobbyEventShopDesign>(key).LobbyObject);
    }
}
/// Three of the Christmas manor's decorations bought, which opens the manor's package.
void InChristmasWithTheManorsDecorations(UserData& save) {
    InChristmasWith(
        save, {"Christmas_0_Mansion_FrontPumpkins", "Christmas_0_Mansion_PoolBase", "Christmas_0_Mansion_PoolDeco"});
}
/// All four of the Christmas gate's decorations bought, which opens the gate's bundles.
void InChristmasWithTheGatesDecorations(UserData& save) {
    InChristmasWith(save, {"Christmas_0_CentralRoad_Base", "Christmas_0_FrontGate_Main", "Christmas_0_FrontGate_Road",
                           "Christmas_0_FrontGate_Wall"});
}
/// Halloween's own notice is due in the December before the seasons' window opens.
void HalloweenAnnounced(UserData& save) {
    Calendar::UseVirtual(DateTime(2025, 12, 20, 12));
    SeasonAnnounced<LobbyEvent::Halloween_0>(save);
}
/// The seasons' first day: Halloween's points run and its shop opens the day after.
void OnHalloweensFirstDay(UserData& save) {
    Calendar::UseVirtual(DateTime(2026, 1, 1, 10));
    InSeason<LobbyEvent::Halloween_0>(save);
}
/// The chapel's first quest starts Halloween, whose shop is open from its first day.
constexpr Arrange InHalloween = InSeason<LobbyEvent::Halloween_0>;
/// The manor's first quest starts Christmas; the market's notice is due once quest 6030 is done.
constexpr Arrange InChristmas = InSeason<LobbyEvent::Christmas_0>;
constexpr Arrange InSummer = InSeason<LobbyEvent::Summer_0>;
/// Summer, with the summer's first decoration bought: its pearl pack is on the calendar's banner.
void InSummerWithTheTeapot(UserData& save) {
    InSummer(save);
    save.LobbyObjectData->AddObject("Spring_0_Fountain_Teapot_Summer");
}
/// The market's first quest starts Spring, and the flower fair's Easter: the seasons with a pass.
constexpr Arrange InSpring = InSeason<LobbyEvent::Spring_0>;
constexpr Arrange InEaster = InSeason<LobbyEvent::Easter_0>;
constexpr Arrange BeforeSpring = SeasonAnnounced<LobbyEvent::Spring_0>;

/// In the lotus season, with its start dialogue seen; the tour's first day is the Sunday before a pass.
void InPlantSeason(UserData& save) {
    save.Quest->Completed.Add(72660);
    save.PeriodicalEventLocal->EventKey = "Botanical_0";
    save.PeriodicalEventLocal->IsEventStarted = true;
    save.PeriodicalEventLocal->CheckStart = true;
}

/// As above, and then the season ended with garden points earned.
void AfterPlantSeason(UserData& save) {
    InPlantSeason(save);
    save.PeriodicalEventLocal->PassData[0] = std::make_shared<PeriodicalEventPassLocal>();
    save.PeriodicalEventLocal->PassData[0]->Exp = 1;
}

/// About to grow the magnolia of the themed seasons, whose page of the book opens when it is found.
void GrowingAMagnolia(UserData& save) {
    BoardJourney::CellOf(save, {0, 0}) = MergeItemLocalFactory::CreateDefault(ItemType::zhiwu_mulan_11);
    BoardJourney::CellOf(save, {1, 0}) = MergeItemLocalFactory::CreateDefault(ItemType::zhiwu_mulan_11);
}

template <int Days>
void DaysLater(Driver& game) {
    Calendar::Jump(TimeSpan::FromDays(Days));
    game.Wait(2);
}

/// A local event held since an hour ago: running for `hoursLeft` more, or over when it is negative.
template <LocalEvent Event, int Exp, int HoursLeft>
void HoldingEvent(UserData& save) {
    Saves::HoldEvent(save, std::string(EnumName(Event)), 100000, TimeSpan::FromHours(std::max(1, 72 - HoursLeft)),
                     TimeSpan::FromHours(HoursLeft))
        .Exp = Exp;
}
/// A quest of the grove's level 3 is shown: the town's quests ask for no event level yet.
void AsksForAGroveLevel(Driver&) {
    auto quest = std::make_shared<QuestProgressLevel>();
    quest->Id = 100000;
    quest->LevelGoal = 3;
    quest->TargetEvent = "Lemon";
    UIViewController::ShowView(ViewDB::EventQuestInfoLevel, {QuestProgressPtr(quest)});
}
void Named(UserData& save) {
    save.ProfileData->NickName = "Ada";
    save.ProfileData->nickNameChangeCount = 2;
}
/// The player reaches the levels of two pictures while in the town.
void LevelsUp(Driver&) { AtLevel(*UserData::Instance, 10); }

void AnUpdateIsOut(Driver&) { Settings::Override("backendLatestVersion", GlobalVars::VersionNumber() + 1); }

constexpr char SummerJar[] = "SummerPiggyBank_0", SpringJar[] = "SpringPiggyBank_0";
/// At level 9, with this pearl jar on offer since an hour ago and a third full; the other one's offer is over
/// for a day.
template <const char* Jar>
void WithAPearlJar(UserData& save) {
    AtLevel(save, 9);
    for (const char* key : {SummerJar, SpringJar}) {
        ShopAdvancedOpen& open = save.Shop->EditAdvanced(key);
        open.AppearedCount = 1;
        open.AppearedTime = DateTime::Now().AddHours(-1);
        open.ExpiredTime = key == Jar ? DateTime::Now().AddDays(2) : open.AppearedTime;
    }
    save.PiggyBankData->PiggyBankDatas.Set(Jar, std::make_shared<PiggyBankData>(PiggyBankData{Jar, 1700, 0}));
}

/// The summer jar is on offer only while the summer runs.
void WithTheSummerJar(UserData& save) {
    InSummer(save);
    WithAPearlJar<SummerJar>(save);
}

void AGiftLinkArrives(Driver&) {
    const std::string gift = Crypto::EncryptAes128("id=tour&Diamond=30", Settings::GetString("deepLinkKey"),
                                                   Settings::GetString("deepLinkIv"));
    DeepLinks::Activate("orvale://gift?dldata=" + Base64::Encode(gift));
}

void TheSaveIsLost(Driver& game) {
    game.Get<UserProfileSaveServerController>().SendToServer();
    game.Wait(1);
    SaveFile().DeleteKey("UserData");
    SaveFile().Save();
    game.Kill();
}

constexpr ItemType Chest = ItemType::zongsede_xiongbu_01, Toolbox = ItemType::huayuan_gongjuxiang_04;
const std::string ToAccount = "tap settingsButton; tap facebook";
// The prompt waits for rest after the quest, and so for the chapter's reward that the quest brings to be taken.
const std::string ToRating =
    "tap questButton; tap buttonView; tap buttonComplete; read ViewCompleteArea/btnHide; "
    "tap ViewCompleteArea/btnHide; until ViewInduceRating";
const std::string ToPasses = "tap vipButton; tap toPasses";
const std::string ToGuildList = "tap guildButton; tap goPanelJoin/secondTab; wait 1";
const std::string ToOwnGuild =
    "tap guildButton; tap inputField_GuildName; type Tour Guild\n; tap btn_GuildCreate; until goPanelGuild";
/// To the newcomer's row in the guild's member list, with its buttons out.
const std::string ToNewcomer = "tap guildButton; tap goPanelGuild/secondTab; tap uiGuildMemberList/GuildItemView_1";

const std::string ToCompleteQuest = "tap questButton; tap buttonView; tap buttonComplete";
/// From a local event's board, whose run has failed, to its consolation: the second thoughts are declined.
const std::string ToConsolation = "tap btnHide; tap ViewRequest/buttonNO";

/// The server hands out tables of the second kind of starter pack, which a switch in the first kind's row selects.
void TheSecondStarterPackServed(UserData&) {
    ServedContent::PublishTables(
        ServedContent::BuiltInTablesWith("Shop_BaseDesign", "StarterPack_AppearQuest\t", "\ttrue", "\tfalse"));
}

/// December with the manor's Christmas on: the winter triple pack is on sale.
void InChristmasWinter(UserData& save) {
    Calendar::Jump(TimeSpan::FromDays(280));
    InChristmas(save);
}

/// At this level and energy, with the starter pack's days over: the targeted offers that they meet open.
template <int Level, int Energy>
void Offered(UserData& save) {
    AtLevel(save, Level);
    save.Energy = Energy, save.LastEnergyChargeTime = DateTime::Now();
    save.Shop->SetEndTime("StarterPack_0", DateTime::Now().AddDays(-1));
}
/// As above, with the story before this quest.
template <int QuestId, int Level>
void OfferedAfter(UserData& save) {
    Before<QuestId>(save);
    Offered<Level, 100>(save);
}
/// As above, with the story past this quest and only this targeted offer free to open: the others have just run.
template <int QuestId, const char* Key>
void OnlyOfferedAfter(UserData& save) {
    Before<QuestId>(save);
    Offered<12, 100>(save);
    RestOffersBut(save, Key);
}
constexpr char ArbourPack[] = "Offer_RoseArbour_0", AnniversaryStatue[] = "1st_Anniv_Statue";
template <int Level>
void ReachesLevel(Driver&) {
    AtLevel(*UserData::Instance, Level);
}

/// At level 8, with a pack of the shop's top shelf on sale for an hour more.
void WithAPackOnTheTopShelf(UserData& save) {
    AtLevel(save, 8);
    ShopItemBoardCollection& shelf = save.Shop->GetInAppFlashSaleData(std::string(DataShop::InAppFlashSale));
    shelf.End = DateTime::Now().AddHours(1);
    save.Shop->AddInAppFlashSaleShopItem(std::string(DataShop::InAppFlashSale), "InAppFlashSale_1", "PremiumPack_1");
}

/// The season began a moment ago, its story seen, and its board holds what the first season quest asks for: two Holly
/// Sprigs. The quest's row offers its hand-in beneath its rewards.
void ASeasonQuestDone(UserData& save) {
    Before<1020>(save);
    SeasonPassLocal& season = *save.SeasonPass;
    season.Name = Design::All<SeasonPassDesign>().back().Name;
    season.StartTime = DateTime::Now();
    season.EndTime = DateTime::Now().AddDays(28);
    save.DialogueData->AddCompletedOneTime(20211220);
    auto& cells = save.GetBoard(MergeBoardIdent::Season)->BoardItems;
    cells(0, 0) = MergeItemLocalFactory::CreateDefault(ItemType::huaquan_02);
    cells(1, 0) = MergeItemLocalFactory::CreateDefault(ItemType::huaquan_02);
}

/// The first Monday of a later garden season, with its start dialogue seen.
template <int Year, int Month, int Day>
void InPlantSeasonOf(UserData& save) {
    const DateTime monday(Year, Month, Day, 12);
    Calendar::UseVirtual(monday);
    InPlantSeason(save);
    for (const auto& season : Design::All<PeriodicalEventDesign>())
        if (DateTime::Now() >= TimeUtil::ParseIntToDateTime(season.StartDate))
            save.PeriodicalEventLocal->EventKey = season.Key;
}

/// The story has just opened a local event, with the coins for its quest.
template <int QuestId>
void OpeningAnEvent(UserData& save) {
    Before<QuestId>(save);
    save.Gold = 100000;
}

// clang-format off
const Stop Stops[] = {
    {"TitleCanvas", "relaunch", AsItIs, [](Driver&) {}, true},
    {"updatePopup", "relaunch; until updatePopup; wait 1", AsItIs, AnUpdateIsOut},
    {"userDataDiff", "until userDataDiff; tap userServer", AsItIs, TheSaveIsLost},
    {"ViewUpdate", "relaunch; until buttonLater; tap buttonLater; start; until ViewUpdate", AsItIs, AnUpdateIsOut},
    {"mainBoardButton", ""},
    {"boardTasks", "board; tap 3,3", Holding<Toolbox>},
    // The flower garden and the farm, each known by a generator of its board.
    {"hua_guo_chanpin_01", "tap flowerBoardButton; wait 1", Before<13000>},
    {"zuowu_shui_chanpin_01", "tap farmBoardButton; wait 1", Before<13000>},
    {"ViewFarmBoardQuest", "tap farmBoardButton; wait 1; tap farmQuestBoardButton", Before<13000>},
    {"ViewFlowerBoardQuest", "tap flowerBoardButton; wait 1; tap flowerQuestBoardButton", Before<13000>},
    {"ViewEventQuestFarmNotice", "look farmOrderSign; tap farmOrderSign", Before<13000>},
    {"ViewTutorialFlowerGarden", ToCompleteQuest + "; read ViewTutorialFlowerGarden", Before<210041>},
    {"ViewFarmInventory", "tap farmBoardButton; wait 1; tap storageButton", Before<13000>},
    {"ViewFlowerGardenInventory", "tap flowerBoardButton; wait 1; tap storageButton", Before<13000>},
    {"ViewExitGame", "back"},

    {"ViewSettings", "tap settingsButton"},
    {"ViewNotification", "tap settingsButton; tap notification"},
    {"ViewLanguage", "tap settingsButton; tap language"},
    {"SignInSheet", ToAccount},
    {"ViewDialogPlatformLoginSuccess", ToAccount + "; type Ada\n"},
    {"ViewRequest", ToAccount + "; type Ada\n; tap buttonOK; start; " + ToAccount},
    // Only a Google account that another build of the game signed in brings its button here.
    {"ViewDialog", "tap settingsButton; tap google", AsItIs,
     [](Driver&) { LoginPlatformController::Instance().SetGoogleId("google-player"); }},
    {"ViewGameLeave", "tap settingsButton; tap manageAccount; tap deleteAccount"},
    {"ViewDownloadAssets", "tap downloadButton", Before<1070>},
    {"ViewInduceRating", ToRating, Before<23520>},
    {"ViewInduceReview", ToRating + "; tap complain", Before<23520>},

    {"ViewPlayerLevel", "tap levelBar"},
    {"ViewQuest", "tap questButton", Before<1040>},
    {"ViewQuestInfoItem", "tap questButton; tap buttonView", Before<200011>},
    {"ViewQuestInfoLevel", "tap questButton; tap buttonLocked", Before<6010>},
    {"ViewFullDialogue", "tap questButton; tap buttonView; tap buttonComplete; until nextMark", Before<200011>},
    {"ViewCompleteArea", "tap questButton; tap buttonView; tap buttonComplete; read ViewCompleteArea", Before<200011>},
    {"ViewAdditionalItemReward", "set AdditionalItemReward 0", Before<1040>},
    {"ViewChangeObject", "look Slot_CentralGarden_31; hold Slot_CentralGarden_31 1.2; tap variant1", Before<7070>},
    {"ViewTreasureReward", "look Treasure_KioskRight; tap Treasure_KioskRight", Before<7070>},

    {"ViewGuideDialog", "set Tutorial {}; board"},
    {"ViewGuideDialogInventoryEmpty", "board; tap inventoryButton"},
    {"ViewInventory", "board; tap inventoryButton", WithStorage},
    {"ViewSellCheck", "board; tap 3,3; tap sellButton", Holding<Chest>},
    {"ViewJewelCheck", "board; tap 3,3; tap bubbleButton", AsItIs, BubbleComesUp<ItemType::huayuan_gongju_05>},
    {"ViewRecycle", "board; tap 3,3; tap sellButton; tap recycleButton", Holding<ItemType::huayuan_gongju_01>},
    {"ViewBook", "tap bookButton", KnowingToolboxes},
    {"ViewFriends", "tap friendsButton", FriendsBegun},
    {"ViewFriendsManaging", "tap friendsButton; tap btnFriendsManaging", FriendsBegun},
    {"ViewGuild", "tap guildButton", GuildReady},
    {"ViewGuildLogoEdit", "tap guildButton; tap btn_LogoEdit", GuildReady},
    {"ViewGuildSearch", ToGuildList + "; tap btn_SearchGuild", GuildReady},
    {"ViewGuideGuild", ToGuildList + "; tap goPanelJoin/help", GuildReady},
    {"ViewGuildInfo", ToGuildList + "; tap GuildItemView_0", GuildReady},
    {"ViewGuildJoinCheck", ToGuildList + "; tap GuildItemView_0; until ViewGuildInfo; tap btn_GuildJoin", GuildReady},
    {"energeOff", ToOwnGuild, GuildReadyAfterARequest},
    {"ViewGuildEdit", ToOwnGuild + "; tap goPanelGuild/secondTab; tap btn_GuildEdit", GuildReady},
    {"ViewGuildLeave", ToOwnGuild + "; tap goPanelGuild/secondTab; tap btn_GuildExit", GuildReady},
    {"ViewGuildSubLeader", ToNewcomer + "; tap GuildItemView_1/btn_SubLeader", GuildReady, AGuildWithANewcomer},
    {"ViewGuildSubLeaderCancle", ToNewcomer + "; tap GuildItemView_1/btn_SubLeader; tap btn_ReqSubLeader; wait 1; "
     "tap goPanelGuild/secondTab; tap uiGuildMemberList/GuildItemView_1; tap GuildItemView_1/btn_SubLeaderCancle", GuildReady, AGuildWithANewcomer},
    {"ViewGuildBan", ToNewcomer + "; tap GuildItemView_1/btn_Ban", GuildReady, AGuildWithANewcomer},
    {"ViewGuildShop", ToOwnGuild + "; back; settle; tap guildShopButton", GuildReady},
    {"ViewGuildBingo", ToOwnGuild + "; settle; until guildBingoButton; tap guildBingoButton; tap bingoCell0", GuildReadyOnABingoDay},
    // The card before a square is chosen: its hint, and under it the points the player still wants.
    {"goQuestInfo", ToOwnGuild + "; settle; until guildBingoButton; tap guildBingoButton", GuildReadyOnABingoDay},
    {"ViewGuideGuildBingo", ToOwnGuild + "; settle; until guildBingoButton; tap guildBingoButton; tap btnTutorial", GuildReadyOnABingoDay},
    {"ViewGuildBingoOver", "past ViewGuildBingoOver", GuildReadyOnABingoDay, ABingoWeekEnded},
    {"goRankRewardPanel", "past ViewGuildBingoOver; tap bingoOverClaim", GuildReadyOnABingoDay, ABingoWeekEnded},
    {"ViewItemInfo", "tap bookButton; tap tab1", KnowingToolboxes},
    {"ViewChestInfo", "tap bookButton; tap tab1; tap huayuan_gongjuxiang_04/tile", KnowingToolboxes},

    {"ViewShop", "tap lobbyShopButton"},
    {"Diamonds_0", "tap diamondBar"},
    {"InAppFlashSale_1", "show Shop InAppFlashSale", WithAPackOnTheTopShelf},
    {"StoreSheet", "tap diamondBar; tap Diamonds_0/buy"},
    {"ViewBuyEnergy", "tap energyBar", WithoutEnergy},
    {"ViewBuyEnergyBooster", "tap energyBar; tap boosterBanner/buy", WithoutEnergy},
    {"ViewExpandBoard", "board", AtLevelFour},
    {"levelBar", "", ALevelToTake},
    {"ViewSubscribe", "tap vipButton"},
    {"ViewMailBox", "tap mailBoxButton"},
    {"ViewDetailedMail", "tap mailBoxButton; tap DetailedMailItemViewBox_0/open"},
    {"ViewSetProfile", "tap settingsButton; tap profileButton"},
    {"ViewSetNickname", "tap settingsButton; tap profileButton; tap nameField; type Bea\n", Named},
    {"ViewNewProfile", "until ViewNewProfile", AsItIs, LevelsUp},
    {"passTab", ToPasses},
    {"ViewSubscribeActiva", ToPasses + "; tap Subscribe_Week_0/buy; tap storeApprove"},
    // A subscriber skips orders: the counter shows their skips left on every order.
    {"vipSkipNum", ToPasses + "; tap Subscribe_Week_0/buy; tap storeApprove; settle; board"},

    {"ViewStarterPack", "tap starterPackButton"},
    {"ViewStarterPack1", "tap starterPackButton", TheSecondStarterPackServed},
    {"ViewChristmasTriplePack", "settle; tap triplePackButton", InChristmasWinter},
    {"ViewBoosterPack", "look CentralGarden; tap boosterCart", Before<7000>},
    {"ViewTimeCapsule", "look CentralGarden; tap timeCapsule", CapsuleFound},
    {"ViewMysteryIslandPurchase", ToCompleteQuest + "; read ViewCompleteArea; tap ViewCompleteArea/btnHide", Before<29999>},
    {"ViewShopPackTimeLimit", "tap ButtonBuyItemTime", Offered<5, 5>},
    {"ViewShopItemSimple", "restart; until ViewShopItemSimple", OfferedAfter<1060, 5>, ReachesLevel<6>},
    {"ViewShopPackMultiple", "tap ButtonBuyItemSelect", Offered<7, 100>},
    {"ViewShopPackMultiple1stAniv", "tap Button1stYearPack", OfferedAfter<6020, 6>},
    {"ViewShopPackTimeLimit2", "tap ButtonBuyLobbyObjectTime", OnlyOfferedAfter<13050, ArbourPack>},
    {"ViewShopPackTimeLimit3", "tap ButtonBuyLobbyObjectTime", OnlyOfferedAfter<22010, AnniversaryStatue>},
    {"ViewSeasonStep", "tap seasonPassButton", Before<1020>},
    {"ViewSeasonQuest", "tap seasonQuestButton", Before<1020>},
    {"handIn", "tap seasonQuestButton", ASeasonQuestDone},
    {"ViewSeasonPassPurchase", "tap seasonPassButton; tap getTicket", Before<1020>},
    {"ViewTutorialSeasonPass", "tap seasonPassButton; tap seasonHelp", Before<1020>},
    {"seasonBoardBar", "tap seasonBoardButton", Before<1020>},
    {"ViewEventPass_Botanical_1", "tap periodicalPassButton", InPlantSeasonOf<2026, 6, 29>},
    {"ViewEventPass_Botanical_General", "tap periodicalPassButton", InPlantSeasonOf<2028, 6, 26>},

    {"ViewAdsStorage", "tap adsStorageButton", AWeekIn},
    {"ViewBuffChar", "tap adsStorageButton; tap charging/claim", AWeekIn},
    {"ViewGetReward", "tap adsStorageButton; tap daily/claim", AWeekIn},
    {"ViewDailyAdsGift", "tap lobbyShopButton; tap DailyDeals_2/buy"},
    // The ad of a return to the town waits for the player to rest there.
    {"adPlacard", "board; back; until adPlacard", AWeekIn},
    {"ViewInterstitialAdsPack",
     "board; back; until adContinue; tap adContinue; until ViewSubscribe; back; tap adsPackButton", AWeekIn},

    {"ViewDeepLinkReward", "wait 1", AsItIs, AGiftLinkArrives},
    {"ViewSummerPiggyBank", "settle; tap PiggyBankButton", WithTheSummerJar},
    {"ViewPiggyBank", "tap PiggyBankButton", WithAPearlJar<SpringJar>},
    {"ViewTutorialSummerPiggyBank", "settle; tap PiggyBankButton; tap tutorialButton", WithTheSummerJar},
    {"ViewCrossPromotion", "wait 1; tap crossPromotionButton", WithoutEnergy},
    {"ViewEventNotice_Botanical", "tap periodicalEventButton", InPlantSeason},
    {"ViewTutorialEventPeriodicalStart", "tap periodicalEventButton; tap seasonRulesButton", InPlantSeason},
    {"ViewTutorialOpenBotanicalGarden", "tap periodicalEventButton; tap seasonRulesButton; tap gardenOpensButton", InPlantSeason},
    {"ViewTutorialEventPeriodical", "tap periodicalEventButton; tap seasonRulesButton; tap seasonPassRulesButton", InPlantSeason},
    {"ViewPeriodicalBook_Botanical", "tap periodicalEventButton; tap seasonBookButton", InPlantSeason},
    {"ViewPlantBook", "tap periodicalEventButton", InPlantSeason, DaysLater<1>},
    {"ViewPlantBook_General", "board; drag 0,0 1,0", GrowingAMagnolia},
    {"ViewEventPassPurchase_Botanical_0", "tap lobbyShopButton; tap PeriodicalPass_Inventory_0/buy", InPlantSeason, DaysLater<1>},
    {"ViewEventEnd_Botanical", "restart", AfterPlantSeason, DaysLater<118>},
    {"ViewEventPass_Botanical_0", "tap periodicalPassButton", InPlantSeason, DaysLater<1>},

    {"ViewEventProgress", "tap lemonBoardButton; wait 1; tap eventProgressButton", HoldingEvent<LocalEvent::Lemon, 60, 30>},
    {"ViewEventLevel", "tap lemonBoardButton", HoldingEvent<LocalEvent::Lemon, 120, -2>},
    {"ViewEventCityManReward", "tap cityManBoardButton", HoldingEvent<LocalEvent::CityMan, 1000, 20>},
    {"ViewEventFortressReward", "tap fortressBoardButton", HoldingEvent<LocalEvent::Fortress, 1000, 20>},
    {"ViewEventCityManFailed", "tap cityManBoardButton", HoldingEvent<LocalEvent::CityMan, 300, -2>},
    {"ViewEventFortressFailed", "tap fortressBoardButton", HoldingEvent<LocalEvent::Fortress, 300, -2>},
    {"ViewCityManDialogue", "tap cityManBoardButton; wait 1; tap eventDialogueButtonCityMan; wait 6", HoldingEvent<LocalEvent::CityMan, 0, 20>},
    {"ViewFortressDialogue", "tap fortressBoardButton; wait 1; tap eventDialogueButtonFortress; wait 6", HoldingEvent<LocalEvent::Fortress, 0, 20>},
    {"ViewEventCityManFailReward", "tap cityManBoardButton; " + ToConsolation, HoldingEvent<LocalEvent::CityMan, 300, -2>},
    {"ViewEventFortressFailReward", "tap fortressBoardButton; " + ToConsolation, HoldingEvent<LocalEvent::Fortress, 300, -2>},
    {"ViewEventQuestInfoLevel", "wait 1", AsItIs, AsksForAGroveLevel},
    {"ViewTutorialLemon", "tap questButton; tap eventQuest100000/eventQuestGo; tap eventInfoButton", OpeningAnEvent<9030>},
    {"ViewTutorialEventCityManStart", "tap questButton; tap eventQuest23999/eventQuestGo; tap eventInfoButton", OpeningAnEvent<8000>},
    {"ViewTutorialEventFortressStart", "tap questButton; tap eventQuest100200/eventQuestGo; tap eventInfoButton", OpeningAnEvent<27890>},
    {"ViewTutorialEventCityManComplete", "tap cityManBoardButton; wait 1; tap eventDialogueButtonCityMan; wait 6; tap dialogueInfoButton", HoldingEvent<LocalEvent::CityMan, 0, 20>},
    {"ViewTutorialEventFortressComplete", "tap fortressBoardButton; wait 1; tap eventDialogueButtonFortress; wait 6; tap dialogueInfoButton", HoldingEvent<LocalEvent::Fortress, 0, 20>},
    {"ViewHalloweenShop", "settle; tap halloweenShopButton", InHalloween},
    {"ViewTutorialHalloweenPoint", "settle; tap halloweenShopButton; tap btn_Help", InHalloween},
    {"ViewHalloweenPoint", "settle; tap halloweenPointButton", OnHalloweensFirstDay},
    {"ViewTutorialChristmasPoint", "settle; tap christmasCalendarButton; tap ViewChristmasCalendar/btn_Info#0", InChristmas},
    {"ViewChristmasShop", "settle; tap christmasCalendarButton; tap tile0/btnTouch", InChristmas},
    {"ViewChristmasCalendar", "settle; tap christmasCalendarButton", InChristmas},
    {"ViewSpringNotice", "settle; tap notice_Spring_0", BeforeSpring},
    {"ViewHalloweenNotice", "settle; tap notice_Halloween_0", HalloweenAnnounced},
    {"ViewEasterNotice", "settle; tap notice_Easter_0", SeasonAnnounced<LobbyEvent::Easter_0>},
    {"ViewSummerNotice", "settle; tap notice_Summer_0", SeasonAnnounced<LobbyEvent::Summer_0>},
    {"ViewAnniversaryNotice", "settle; tap notice_Anniversary1st", SeasonAnnounced<LobbyEvent::Anniversary1st>},
    {"ViewHalloweenEnd", "restart; wait 2", EarningInSeason<LobbyEvent::Halloween_0>, DaysLater<5>},
    // The season pass pays what it owes first; the end popup follows at the next start.
    {"ViewChristmasEnd", "restart; restart; wait 2", EarningInSeason<LobbyEvent::Christmas_0>, DaysLater<5>},
    {"ViewSpringEnd", "restart; wait 2", EarningInSeason<LobbyEvent::Spring_0>, DaysLater<5>},
    {"ViewEasterEnd", "restart; wait 2", EarningInSeason<LobbyEvent::Easter_0>, DaysLater<5>},
    {"ViewSummerEnd", "restart; wait 2", EarningInSeason<LobbyEvent::Summer_0>, DaysLater<5>},
    {"ViewTutorialChristmasBooster", "settle; tap christmasCalendarButton; tap tile2/btnTouch; tap ViewChristmasBooster/info", InChristmasWithTheFlowerGarden},
    {"ViewTutorialHalloweenBooster", "settle; tap halloweenBoosterButton; tap ViewHalloweenBooster/info", InSeason<LobbyEvent::Halloween_0>},
    {"ViewTutorialSpringBooster", "settle; tap springBoosterButton; tap ViewSpringBooster/info", InSeason<LobbyEvent::Spring_0>},
    {"ViewTutorialSummerPoint", "settle; tap summerCalendarButton; wait 1; tap btn_InfoSummer", InSummer},
    {"ViewLobbyEventChangeObject",
     "settle; tap halloweenShopButton; tap ViewHalloweenShop/Halloween_0_Kiosk_Lamp", InHalloween},
    {"ViewHalloweenPack", "settle; tap halloweenPackButton", InHalloween},
    {"ViewChristmasPack", "settle; tap christmasPackButton", InChristmas},
    {"ViewChristmasShopPack", "settle; tap christmasShopPackMansion", InChristmasWithTheManorsDecorations},
    {"ViewChristmasMultiplePack", "settle; tap christmasMultiplePackFrontGate", InChristmasWithTheGatesDecorations},
    {"ViewEventPass_Spring_0", "settle; tap springPassButton", InSpring},
    {"ViewEventPass_Easter_0", "settle; tap easterPassButton", InEaster},
    {"ViewEventPassPurchase_Spring_0", "settle; tap springPassButton; tap getPass", InSpring},
    {"ViewEventPassPurchase_Easter_0", "settle; tap easterPassButton; tap getPass", InEaster},
    {"ViewTutorialPass_Spring_0", "settle; tap springPassButton; tap passHelp", InSpring},
    {"ViewTutorialPass_Easter_0", "settle; tap easterPassButton; tap passHelp", InEaster},
    {"ViewGuildEnergy", ToOwnGuild + "; back; settle; tap energyBar; tap ViewBuyEnergy/guildEnergyButton", GuildReady},
    {"ViewSummerBooster", "settle; tap summerBoosterButton", InSeason<LobbyEvent::Summer_0>},
    {"ViewTutorialSummerBooster", "settle; tap summerBoosterButton; tap ViewSummerBooster/info", InSeason<LobbyEvent::Summer_0>},
    {"ViewSummerCalendar", "settle; tap summerCalendarButton; wait 1; tap summerTile0/btnTouch; wait 1", InSummer},
    {"summerBannerPage", "settle; tap summerCalendarButton; wait 1", InSummerWithTheTeapot},
    {"ViewSummerPack", "settle; tap summerCalendarButton; wait 1; tap summerBannerPage; wait 1", InSummerWithTheTeapot},
    {"ViewSpringCalendar", "settle; tap springCalendarButton; wait 1; tap summerFlashTile/btnTouch; wait 1", InSpring},
    {"ViewChristmasBooster", "settle; tap christmasCalendarButton; tap tile2/btnTouch", InChristmasWithTheFlowerGarden},
    {"ViewHalloweenBooster", "settle; tap halloweenBoosterButton", InSeason<LobbyEvent::Halloween_0>},
    {"ViewSpringBooster", "settle; tap springBoosterButton", InSeason<LobbyEvent::Spring_0>},

    {"ViewDeveloper", "tap developerButton", AsDeveloper},
    {"ViewBoardTools", "board; tap boardToolsButton", AsDeveloper},
};

/// Views that no stop opens, and why.
const std::pair<std::string, std::string> NotOnTheTour[] = {
    {"ViewUserDataDiff", "is on the tour under its name in the title scene, userDataDiff"},
    {"ViewBuyEventBoard", "nothing in the game opens it"},
    {"ViewNotice", "nothing opens it by this name; the nickname and garden notices are built on it"},
    {"View1stFanArtContest", "no contest is running"},
    {"ViewTransferStart", "no service takes transfer codes"},
    {"ViewTransferThanks", "no service takes transfer codes"},
    {"ViewTutorialWeddingCar", "nothing opens it"},
    {"ViewVIPPoints", "nothing opens it"},
    {"ViewEventPassPurchase_Botanical_1", "is ViewEventPassPurchase_Botanical_0 in the magnolia season's colours"},
    {"ViewEventPassPurchase_Botanical_General", "is ViewEventPassPurchase_Botanical_0 in the themed seasons' colours"},
    {"ViewTutorialSpringPass", "is ViewTutorialPass_Spring_0, the lesson the Spring pass opens by its own name"},
    {"ViewTutorialEasterPass", "is ViewTutorialPass_Easter_0, the lesson the Easter pass opens by its own name"},
    {"ViewEventStart", "nothing opens it"},
    {"ViewTutorialStatue", "nothing opens it"},
};
// clang-format on

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

GameOptions Window() {
    GameOptions options;
    std::sscanf(FromEnvironment("TOUR_SIZE").c_str(), "%dx%d", &options.width, &options.height);
    // A window on a real screen never reaches past its edges.
    std::sscanf(FromEnvironment("TOUR_SCREEN").c_str(), "%dx%d", &options.screenWidth, &options.screenHeight);
    return ResizedByThePlayer(options);
}

bool IsCard(const Node& node) {
    const Ref<Sprite> sprite = node.GetComponent<Sprite>();
    return sprite && sprite->SpriteName().starts_with("ui_card_") && Targets::IsShown(node);
}

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 4;
    return inner.min.x >= outer.min.x - Slack && inner.max.x <= outer.max.x + Slack &&
           inner.min.y >= outer.min.y - Slack && inner.max.y <= outer.max.y + Slack;
}

/// The card that a text is written on: its parent, or a card laid behind everything in their parent.
const Node* CardUnder(const Node& label) {
    const Node* parent = label.Parent();
    if (!parent) return nullptr;
    if (IsCard(*parent)) return parent;
    for (const Ref<Node>& sibling : parent->Children()) {
        if (sibling.Get() == &label) break;
        if (IsCard(*sibling) && Holds(Targets::ScreenRect(*sibling), Targets::ScreenRect(*parent)))
            return sibling.Get();
    }
    return nullptr;
}

/// A running text stays on its card, however long the language makes it. Names and counts that keep to one line
/// shrink to their width, and tags may stand over a card's edge on purpose.
void ExpectTextsOnTheirCards(const Node& screen) {
    for (const Ref<Label>& label : screen.GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !node.Get("wrap").AsBool() || !Targets::IsShown(node)) continue;
        if (const Node* card = CardUnder(node)) {
            EXPECT_TRUE(Holds(Targets::ScreenRect(*card), Targets::ScreenRect(node)))
                << '"' << label->Text() << "\" runs off its card";
        }
    }
}

/// How large a label's letters are drawn in the screen's own pixels, once shrunk to fit and scaled with all that
/// holds it: the window's size and density scale everything.
float DrawnPixelsOf(const Label& label) {
    const Node& node = *label.GetNode();
    float scale = std::abs(node.WorldScale().y);
    // In the town the camera's zoom scales it too.
    if (node.InWorld() && node.Height() > 0) scale = Targets::ScreenRect(node).Size().y / node.Height();
    return label.DrawnSize() * scale * Canvas::DevicePixelsPerUnit();
}

/// A label that shrinks its text to fit stands out from its neighbours of the same style; past this the text is
/// reworded or given room instead.
constexpr float MostShrink = 0.85f;

/// The developer's own screens, which only a build with the developer's switch shows: their buttons are named for
/// what they do to the save, as long as that takes, and no player reads them.
const char* const ForTheDeveloper[] = {"ViewDeveloper", "ViewBoardTools"};

bool IsForTheDeveloper(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        for (const char* view : ForTheDeveloper)
            if (above->Name() == view) return true;
    return false;
}

/// The least that a text may be drawn at, in device pixels, where the screen draws the canvas at half a device pixel
/// a unit or more, as every window on a screen 720 device pixels tall or taller does, whatever size the player left it
/// at (540x900 and 540x775 among them): 12, at which the font's capitals stand 8.5 pixels tall and its small letters
/// 6, 2.2 mm and 1.6 mm on a laptop's panel of 96 pixels to the inch, a name or a count read at a glance; a screen
/// gives no text less than 24 units. Only a netbook's shorter screen draws the canvas smaller, where the letters that a
/// label lifts reach `Canvas::SmallestTextPixels` and no more (see docs/templates.md).
constexpr float ReadableTextPixels = 12;
/// A text that runs over several lines, as Hob's words or a hint, is read word by word, at arm's length from a laptop:
/// there it is drawn at 14 device pixels or more, its capitals 9.8 pixels tall and its small letters 7 (2.6 mm and
/// 1.9 mm at 96 pixels to the inch).
/// Names, counts and captions of a line or two words keep to the least above.
constexpr float ReadableRunningTextPixels = 14;

float LeastTextPixels() {
    const bool roomy = Canvas::DevicePixelsPerUnit() >= Canvas::SmallestDevicePixelsPerUnit - 0.0001f;
    return roomy ? ReadableTextPixels : Canvas::SmallestTextPixels;
}

constexpr int FewestWordsOfRunningText = 3;

int WordsOf(const std::string& text) {
    int words = 0;
    for (size_t at = 0; at < text.size(); ++at)
        if (text[at] != ' ' && (at == 0 || text[at - 1] == ' ')) ++words;
    return words;
}

/// Whether a label is running text: a few words or more in ink, which it wraps over several lines for want of width.
/// A button's two words over each other are a caption, and white letters with an outline, as a shop cell's name or a
/// title, are names.
bool IsRunningText(const Label& label) {
    const Node& node = *label.GetNode();
    if (!node.Get("wrap").AsBool() || node.Get("outline").AsFloat() > 0 || node.Width() <= 0 ||
        label.PreferredSize().x <= node.Width() + 0.5f)
        return false;
    return WordsOf(label.Text()) >= FewestWordsOfRunningText;
}

/// Whether a label is a sentence in ink that has shrunk to fit its line: a few words that end as a sentence ends,
/// as the mailbox's line in Spanish. Names and titles end in no stop.
bool IsShrunkSentence(const Label& label) {
    const Node& node = *label.GetNode();
    std::string text = label.Text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const bool ends = !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
    return ends && label.FitScale() < 1 && node.Get("outline").AsFloat() <= 0 &&
           WordsOf(text) >= FewestWordsOfRunningText;
}

/// The least that `label` may be drawn at, in device pixels: more for running text, where the screen has room, and
/// for a sentence whose own size draws it at that or more, which shrinking to fit its line must not take below.
float LeastTextPixels(const Label& label) {
    const float least = LeastTextPixels();
    if (least != ReadableTextPixels) return least;
    if (IsRunningText(label)) return ReadableRunningTextPixels;
    if (IsShrunkSentence(label) && DrawnPixelsOf(label) / label.FitScale() >= ReadableRunningTextPixels - 0.01f)
        return ReadableRunningTextPixels;
    return least;
}

/// What a size check says of a text drawn too small. The size is cut, not rounded, to the tenth of a pixel, so that
/// a text just below the least is never said to be drawn at it.
std::string TooSmall(const std::string& text, const std::string& path, float pixels,
                     float least = Canvas::SmallestTextPixels) {
    return Format("\"{0}\" at {1} is drawn at {2:0.0} device pixels, below {3:0.0}", text, path,
                  std::floor(pixels * 10) / 10, std::floor(least * 10) / 10);
}

std::string TooShrunk(const std::string& text, const std::string& path, float scale) {
    return Format("\"{0}\" at {1} shrinks to {2}% of its size to fit", text, path,
                  static_cast<int>(std::floor(scale * 100)));
}

/// Every text on screen, the HUD's and the town's too, is drawn large enough to read in the screen's own pixels, and
/// none shrinks far below its style's size to fit. Only the developer's screens are exempt; a label that is hidden,
/// see-through or empty shows nothing to read.
/// The smallest text that the stop's checks found: its size in device pixels, which tools/tour reports, and which
/// label it is, so that the tour can measure its letters in the picture.
struct SmallestText {
    float pixels = 0;
    std::string text, path;
};
SmallestText SmallestSeen;

void CheckTextsReadable(std::set<std::string>& faults) {
    const Node* root = Canvas::Root();
    if (!root) return;
    // A tall popup that a screen 720 to 900 pixels high would draw smaller gives its texts room instead: its lists
    // show fewer rows and its banners give way, so its texts are held to the same least as every other.
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        // A template hides a part it keeps for later with `visible`, as the VIP's skips from other players.
        if (!Targets::IsShown(node) || !node.Get("visible").AsBool() || IsForTheDeveloper(node)) continue;
        const float least = LeastTextPixels(*label);
        const float pixels = DrawnPixelsOf(*label);
        if (pixels > 0 && (SmallestSeen.pixels == 0 || pixels < SmallestSeen.pixels))
            SmallestSeen = {pixels, label->Text(), node.Path()};
        // A hair under the least, as 20 units drawn at it come out, is the least.
        if (pixels > 0 && pixels < least - 0.01f) faults.insert(TooSmall(label->Text(), node.Path(), pixels, least));
        if (const float scale = label->FitScale(); scale < MostShrink)
            faults.insert(TooShrunk(label->Text(), node.Path(), scale));
    }
}

/// Every text on screen is there whole: none runs past its box even once it has shrunk as far as it may, which would
/// cut its end off with no mark that anything is missing, or lay it over what is beside it. Only the developer's
/// screens are exempt.
void CheckTextsWhole(std::set<std::string>& faults) {
    const Node* root = Canvas::Root();
    if (!root) return;
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (!Targets::IsShown(node) || !node.Get("visible").AsBool() || IsForTheDeveloper(node)) continue;
        if (label->Overflows())
            faults.insert(
                Format("\"{0}\" at {1} runs past its box, even at its smallest size", label->Text(), node.Path()));
    }
}

/// Shown, with its `visible` set all the way up: a template hides a part it keeps for later with it.
bool ShownToThePlayer(const Node& node) {
    if (!Targets::IsShown(node)) return false;
    for (const Node* above = &node; above; above = above->Parent())
        if (above->Has("visible") && !above->Get("visible").AsBool()) return false;
    return true;
}

/// What a node is drawn with: the row of the list that holds it, or else its popup, or else its layer of the canvas
/// (the HUD, the board, the town's signs). A list's frame and fades lie over the edges of its window on purpose; its
/// rows are drawn together (`DrawnTogether`), as a row reaching into the next one hides what it covers there.
const Node* DrawnWith(const Node& node) {
    if (const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>(); list && list->Content()) {
        const Node* row = &node;
        while (row->Parent() && row->Parent() != list->Content().Get()) row = row->Parent();
        if (row->Parent()) return row;
    }
    if (const Ref<UIView> view = node.GetComponentInParent<UIView>()) return view->GetNode();
    const Node* layer = &node;
    while (layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
    return layer;
}

/// The list whose rows hold a node, if any: its rows are drawn one after another, each over the one before.
const Node* ListOf(const Node& node) {
    const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>();
    return list && list->Content() ? list->Content().Get() : nullptr;
}

/// Whether one node may be drawn over another where they meet: both of one popup or layer, or both of one list's
/// rows, where a row's picture or text reaching into its neighbour lies over the neighbour's texts.
bool DrawnTogether(const Node& a, const Node& b) {
    if (DrawnWith(a) == DrawnWith(b)) return true;
    const Node* list = ListOf(a);
    return list && list == ListOf(b);
}

/// True for the node itself too.
bool Within(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->Parent())
        if (above == &ancestor) return true;
    return false;
}

/// Whether a picture is of a button of a popup laid over the popup's list where the text stands in a row, as an arrow
/// that jumps to the list's end: the rows' texts pass under it as the list scrolls. The list's frame and fades, which
/// are no buttons, lie over its edges on purpose.
bool OverTheRows(const Node& picture, const Node& text) {
    const Node* list = ListOf(text);
    if (!list || Within(picture, *list) || !picture.GetComponentInParent<Button>()) return false;
    const Ref<UIView> view = picture.GetComponentInParent<UIView>();
    return view && view == text.GetComponentInParent<UIView>();
}

/// Whether `over` is drawn after `under`, so on top of it where they meet. What holds a node is drawn before it.
bool DrawnOver(const Node& over, const Node& under) {
    if (Within(under, over)) return false;
    if (Within(over, under)) return true;
    const Node* a = &over;
    while (a->Parent() && !Within(under, *a->Parent())) a = a->Parent();
    const Node* b = &under;
    while (b->Parent() != a->Parent()) b = b->Parent();
    return std::pair(a->Order(), a->SiblingIndex()) > std::pair(b->Order(), b->SiblingIndex());
}

/// The part of a rectangle that the scrolling lists holding a node leave in sight.
Rect SeenPart(const Node& node, const Rect& rect) { return HintsInSight::InSight(node, rect); }

bool IsGuide(const Node& node) {
    return node.GetComponentInParent<GuideUI>() || node.GetComponentInParent<GuideHandClick>() ||
           node.GetComponentInParent<GuideHandMerge>();
}

/// Where a text's letters stand: its lines' boxes without the room above the capitals and below the baseline, which
/// stacked lines, a heading over its sentence, share on purpose. A line is 1.2 of the size tall, its capitals from a
/// fifth of the size down to the baseline at 0.94.
Rect LettersOf(const Label& label) {
    constexpr float AboveCapitals = 0.24f, BelowBaseline = 0.26f;
    const Node& node = *label.GetNode();
    Rect rect = SeenPart(node, HintsInSight::TextOf(label));
    const float size = label.DrawnSize() * std::abs(node.WorldScale().y);
    rect.max.y -= AboveCapitals * size;
    rect.min.y += BelowBaseline * size;
    return rect;
}

/// A badge, a mark or a picture laid over a text hides its letters, as a reward's bubble over a count or a discount's
/// burst over a price, and two texts drawn into each other read as one jumbled word, as two buttons' captions or a
/// button's over a count: no sprite of a text's popup, layer or list is drawn over more than a sliver of it, nor
/// another text over more than a sliver of its letters (`LettersOf`). A row of a list that reaches into the next one
/// is held to this too. The tutorial's hands and hints are held to their own rules.
/// With `atRest`, the lists stand where the screen opened them, and a button of the popup laid over a list's rows is
/// held to this as well: there it lies on the row that the list shows at its end, as an arrow in its corner on the last
/// reward's count. Scrolled, the rows pass under such a button, as under a close button at the top, and come out again.
void CheckTextsUncovered(std::set<std::string>& faults, bool atRest) {
    constexpr float Sliver = 0.04f;
    const Node* root = Canvas::Root();
    if (!root) return;
    std::vector<const Node*> pictures;
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        // Glows and rays are light, which letters show through.
        if (sprite->SpriteName().empty() || sprite->SpriteName().starts_with("fx_")) continue;
        if (!node.InWorld() && ShownToThePlayer(node) && !IsGuide(node)) pictures.push_back(&node);
    }
    struct Text {
        const Label* label;
        Rect box, letters;
    };
    std::vector<Text> texts;
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || node.InWorld() || !ShownToThePlayer(node) || IsForTheDeveloper(node) ||
            IsGuide(node))
            continue;
        const Rect box = SeenPart(node, HintsInSight::TextOf(*label));
        if (box.min.x < box.max.x && box.min.y < box.max.y) texts.push_back({label.Get(), box, LettersOf(*label)});
    }
    for (const Text& text : texts) {
        const Node& node = *text.label->GetNode();
        const float area = text.box.Size().x * text.box.Size().y;
        std::vector<const Node*> over;
        for (const Node* picture : pictures)
            if ((DrawnTogether(*picture, node) || (atRest && OverTheRows(*picture, node))) && DrawnOver(*picture, node))
                over.push_back(picture);
        // A panel or a veil laid over all of it hides the text on purpose, as the next panel of a bar does the last; a
        // button over a list's rows hides a count as wholly by mistake.
        const auto whole = [&](const Node* picture) {
            if (OverTheRows(*picture, node)) return false;
            const Rect seen = SeenPart(*picture, Targets::ScreenRect(*picture));
            return seen.Contains(text.box.min) && seen.Contains(text.box.max);
        };
        if (std::ranges::any_of(over, whole)) continue;
        for (const Node* picture : over) {
            const Rect seen = SeenPart(*picture, Targets::ScreenRect(*picture));
            if (HintPlacement::OverlapArea(seen, text.box) / area > Sliver)
                faults.insert(
                    Format("\"{0}\" at {1} lies under {2}", text.label->Text(), node.Path(), picture->Path()));
        }
        const float letters = text.letters.Size().x * text.letters.Size().y;
        if (letters <= 0) continue;
        for (const Text& other : texts) {
            const Node& top = *other.label->GetNode();
            if (&top == &node || HintPlacement::OverlapArea(other.letters, text.letters) / letters <= Sliver ||
                !DrawnTogether(top, node) || !DrawnOver(top, node))
                continue;
            faults.insert(Format("\"{0}\" at {1} lies under the text \"{2}\" at {3}", text.label->Text(), node.Path(),
                                 other.label->Text(), top.Path()));
        }
    }
}

/// No text runs past the window's edges, the town's signs included: the player would read half of it.
void CheckTextsInTheWindow(std::set<std::string>& faults) {
    constexpr float Slack = 2;
    const Node* root = Canvas::Root();
    if (!root) return;
    const Rect window{{}, Canvas::Size()};
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !ShownToThePlayer(node) || IsForTheDeveloper(node)) continue;
        const Rect text = SeenPart(node, HintsInSight::TextOf(*label));
        if (!text.Overlaps(window)) continue;
        if (text.min.x < -Slack || text.min.y < -Slack || text.max.x > window.max.x + Slack ||
            text.max.y > window.max.y + Slack)
            faults.insert(Format("\"{0}\" at {1} is cut by the window's edge", label->Text(), node.Path()));
    }
}

/// A button's caption keeps a margin inside the face it is written on, clear of its rim, however long its language
/// makes it.
void CheckCaptionsInsideTheirButtons(std::set<std::string>& faults) {
    constexpr float Rim = 24;
    const Node* root = Canvas::Root();
    if (!root) return;
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (node.Name() != "buttonLabel" || label->Text().empty() || !ShownToThePlayer(node)) continue;
        const Node* button = node.Parent() ? node.Parent()->Parent() : nullptr;
        const Ref<Node> face = button ? button->Find("buttonFace") : nullptr;
        if (!face || IsForTheDeveloper(node)) continue;
        const Rect text = HintsInSight::TextOf(*label), room = Targets::ScreenRect(*face);
        const float scale = std::abs(face->WorldScale().x);
        if (text.min.x < room.min.x + Rim * scale || text.max.x > room.max.x - Rim * scale)
            faults.insert(Format("\"{0}\" at {1} runs to its button's rim", label->Text(), node.Path()));
    }
}

/// The top bar is drawn over the popups: none lays its heading's band or a text under it, where its counters and
/// buttons would hide them, as a short screen's canvas can bring a tall popup up to it.
void CheckClearOfTheTopBar(std::set<std::string>& faults) {
    const Ref<TopHudController> hud = TopHudController::Instance;
    const std::optional<Rect> bar = TopHudController::ShownBar();
    const Node* root = Canvas::Root();
    if (!hud || !bar || !root) return;
    const auto under = [&](const Node& node, const Rect& rect) {
        return node.GetComponentInParent<UIView>() && !IsForTheDeveloper(node) && ShownToThePlayer(node) &&
               !Within(node, *hud->GetNode()) && HintPlacement::OverlapArea(rect, *bar) > 0 &&
               DrawnOver(*hud->GetNode(), node);
    };
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        if (sprite->SpriteName().starts_with("ui_ribbon_") && under(node, SeenPart(node, Targets::ScreenRect(node))))
            faults.insert(Format("the band at {0} lies under the top bar", node.Path()));
    }
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (!label->Text().empty() && under(node, SeenPart(node, HintsInSight::TextOf(*label))))
            faults.insert(Format("\"{0}\" at {1} lies under the top bar", label->Text(), node.Path()));
    }
}

/// A close button: the round button that bears the cross.
const Node* CloseButtonOf(const Sprite& sign) {
    return sign.SpriteName() == "sign_close" ? sign.GetNode()->Parent() : nullptr;
}

/// A popup's heading keeps clear of its close button, however long its language makes it: neither its band nor its
/// text runs under the cross, which is drawn over them.
void CheckTitlesClearOfTheirCloseButtons(std::set<std::string>& faults) {
    const Node* root = Canvas::Root();
    if (!root) return;
    std::vector<const Node*> closers;
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false))
        if (const Node* button = CloseButtonOf(*sprite); button && ShownToThePlayer(*button)) closers.push_back(button);
    if (closers.empty()) return;
    const auto meets = [&](const Node& node, const Rect& rect, const std::string& what) {
        if (IsForTheDeveloper(node)) return;
        for (const Node* button : closers)
            if (DrawnWith(*button) == DrawnWith(node) &&
                HintPlacement::OverlapArea(rect, Targets::ScreenRect(*button)) > 0)
                faults.insert(
                    Format("{0} at {1} runs under the close button at {2}", what, node.Path(), button->Path()));
    };
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        if (sprite->SpriteName().starts_with("ui_ribbon_") && ShownToThePlayer(node))
            meets(node, Targets::ScreenRect(node), "the band");
    }
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        const Node* band = node.Parent();
        const Ref<Sprite> under = band ? band->GetComponent<Sprite>() : Ref<Sprite>{};
        if (!label->Text().empty() && under && under->SpriteName().starts_with("ui_ribbon_") && ShownToThePlayer(node))
            meets(node, HintsInSight::TextOf(*label), '"' + label->Text() + '"');
    }
}

/// A band's heading keeps off the rounded ends of its face, which begin 76 units in from the band's ends on a band of
/// the drawing's height, with 12 units to spare (a lower band's tails and room are smaller with it): letters that run
/// to them read as spilling over the band. A heading too
/// long for the band at its widest takes a second line rather than shrink (see the size check).
void CheckTitlesOnTheirBands(std::set<std::string>& faults) {
    constexpr float FaceEnds = 76, Room = 12;
    const Node* root = Canvas::Root();
    if (!root) return;
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        const Node* band = node.Parent();
        const Ref<Sprite> under = band ? band->GetComponent<Sprite>() : Ref<Sprite>{};
        if (label->Text().empty() || !under || !under->SpriteName().starts_with("ui_ribbon_") ||
            !ShownToThePlayer(node) || IsForTheDeveloper(node))
            continue;
        const Rect text = HintsInSight::TextOf(*label), face = Targets::ScreenRect(*band);
        const float border = band->Has("borderScale") ? band->Get("borderScale").AsFloat() : 1;
        const float margin = (FaceEnds + Room) * border * std::abs(band->WorldScale().x);
        if (text.min.x < face.min.x + margin - 0.5f || text.max.x > face.max.x - margin + 0.5f)
            faults.insert(Format("\"{0}\" at {1} runs to the ends of its band's face", label->Text(), node.Path()));
    }
}

/// How bright a colour looks, as the contrast of texts is reckoned.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color a, Color b) {
    const auto [dark, light] = std::minmax(Luminance(a), Luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

std::string Hex(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return hex;
}

/// What a text is written on, where the screen shows it: the commonest colour in its letters' box, but the letters'
/// own and their edges' blend.
std::optional<Color> GroundUnder(const QImage& shot, const Rect& letters, float devicePerWindow, Color ink) {
    const Vec2 a = Canvas::ToWindow({letters.min.x, letters.max.y}) * devicePerWindow,
               b = Canvas::ToWindow({letters.max.x, letters.min.y}) * devicePerWindow;
    std::map<int, std::pair<int, Color>> colours;
    for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(shot.height(), static_cast<int>(b.y)); ++y)
        for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(shot.width(), static_cast<int>(b.x)); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            const Color colour = Color::Rgb(pixel & 0xffffff);
            if (Contrast(colour, ink) < 1.5f) continue;
            // Near colours count as one, as a card's grain or a gentle gradient.
            auto& [count, first] = colours[(qRed(pixel) / 8) << 10 | (qGreen(pixel) / 8) << 5 | qBlue(pixel) / 8];
            if (count++ == 0) first = colour;
        }
    if (colours.empty()) return std::nullopt;
    return std::ranges::max_element(colours, {}, [](const auto& entry) { return entry.second.first; })->second.second;
}

/// A rectangle of the canvas as the window's picture holds it, in the screen's own pixels, y down.
Rect InThePicture(const Rect& rect) {
    const float devicePerWindow = Canvas::DevicePixelsPerUnit() / Canvas::PixelsPerUnit();
    return {Canvas::ToWindow({rect.min.x, rect.max.y}) * devicePerWindow,
            Canvas::ToWindow({rect.max.x, rect.min.y}) * devicePerWindow};
}

/// How many rows of the picture a label's tallest line of letters takes, from its highest ink to its lowest, in the
/// screen's own pixels, where lines apart stand apart (a frame's edge in the box stands apart from them too); none if
/// its letters are not found in their box, as under a text in an outline, a gradient or colours of its own.
/// A pixel is of the letters where it is nearer their colour than the ground's, as a letter's edge that covers half of
/// it is, and near it: whatever else a busy ground shows in the box is not. A line of capitals and figures stands
/// `CapitalsOfTheSize` of the size that the size check counts.
std::optional<int> LettersTallInThePicture(const QImage& shot, const Label& label) {
    const Node& node = *label.GetNode();
    if (node.Get("outline").AsFloat() > 0 ||
        node.Get("gradientTop").AsColor() != node.Get("gradientBottom").AsColor() ||
        label.Text().find("<color") != std::string::npos)
        return std::nullopt;
    const Rect text = SeenPart(node, HintsInSight::TextOf(label));
    const Color ink = label.GetColor();
    const std::optional<Color> ground =
        GroundUnder(shot, text, Canvas::DevicePixelsPerUnit() / Canvas::PixelsPerUnit(), ink);
    if (!ground) return std::nullopt;
    const auto distance = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Of the three channels' differences together, out of 3.
    constexpr float Near = 0.375f;
    const float threshold = std::min(Near, distance(ink, *ground) / 2);
    const Rect box = InThePicture(text);
    const auto inky = [&](int y) {
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(shot.width(), static_cast<int>(box.max.x));
             ++x)
            if (distance(Color::Rgb(shot.pixel(x, y) & 0xffffff), ink) < threshold) return true;
        return false;
    };
    int tallest = 0, run = 0;
    const int bottom = std::min(shot.height(), static_cast<int>(std::ceil(box.max.y)));
    for (int y = std::max(0, static_cast<int>(box.min.y)); y < bottom; ++y) {
        run = inky(y) ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    if (tallest == 0) return std::nullopt;
    return tallest;
}

/// Of the font's size, how tall its capitals and figures stand: the rest of a line is room above them and below the
/// baseline.
constexpr float CapitalsOfTheSize = 0.7f;

/// The line that tools/tour reads of a stop's smallest text: its size in device pixels, the text and its path, and,
/// where it is on screen and unveiled as the picture is taken, how tall its tallest line of letters stands in the
/// picture and where its box lies there (left, top, right, bottom). Tabs part the fields.
/// What lies over the whole screen and takes its touches, as a sheet's veil over everything under it.
std::vector<const Node*> Veils() {
    std::vector<const Node*> veils;
    const Rect screen{{}, Canvas::Size()};
    const auto findVeils = [&](const auto& self, const Node& node) -> void {
        if (!ShownToThePlayer(node)) return;
        if (node.RaycastTarget() && !node.InWorld()) {
            const Rect rect = Targets::ScreenRect(node);
            if (rect.Contains(screen.min) && rect.Contains(screen.max)) veils.push_back(&node);
        }
        for (const Ref<Node>& child : node.Children()) self(self, *child);
    };
    if (const Node* root = Canvas::Root()) findVeils(findVeils, *root);
    return veils;
}

const Node* ForemostView();

std::string SmallestLine(const SmallestText& smallest, const QImage& shot) {
    std::string text = smallest.text;
    std::ranges::replace_if(text, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    std::string line = Format("{0:0.0}\t{1}\t{2}", smallest.pixels, text, smallest.path);
    const Ref<Node> node = Targets::Find(smallest.path);
    const Ref<Label> label = node ? node->GetComponent<Label>() : Ref<Label>{};
    if (shot.isNull() || !label || label->Text() != smallest.text || !ShownToThePlayer(*node)) return line;
    // Under a popup's veil its letters are not of their colour.
    const Node* front = ForemostView();
    if ((front && !Within(*node, *front) && DrawnOver(*front, *node)) ||
        std::ranges::any_of(Veils(), [&](const Node* veil) { return DrawnOver(*veil, *node); }))
        return line;
    const std::optional<int> tall = LettersTallInThePicture(shot, *label);
    if (!tall) return line;
    const Rect box = InThePicture(SeenPart(*node, HintsInSight::TextOf(*label)));
    return line + Format("\t{0}\t{1:0} {2:0} {3:0} {4:0}", *tall, box.min.x, box.min.y, box.max.x, box.max.y);
}

/// A text in ink on a light card or panel stands out from it by 4.5 to 1 at least, or 3 to 1 once it is large (24
/// device pixels and up), as a caption in the style's faint ink does on a cream card; a light tan on beige does not.
/// Texts with an outline or a shadow are read by their rim, and one in a gradient by its darker end, so only plain
/// texts are measured, against the screen as drawn, and only those of the foremost popup where one is open; a text
/// that anything is drawn over, as a panel that hides it, is held to the other checks instead.
void CheckTextsContrast(Driver& game, std::set<std::string>& faults) {
    constexpr float SmallTextLeast = 4.5f, LargeTextLeast = 3, LargeText = 24;
    const Node* root = Canvas::Root();
    if (!root) return;
    std::vector<const Node*> pictures;
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false))
        if (!sprite->SpriteName().empty() && !sprite->GetNode()->InWorld() && ShownToThePlayer(*sprite->GetNode()))
            pictures.push_back(sprite->GetNode());
    // What lies behind a popup is veiled by it on purpose: by the foremost view, or by a veil over the whole screen
    // that a sheet lays over everything.
    const Node* front = nullptr;
    for (const Ref<UIView>& view : root->GetComponentsInChildren<UIView>(false))
        if (ShownToThePlayer(*view->GetNode()) && (!front || DrawnOver(*view->GetNode(), *front)))
            front = view->GetNode();
    const std::vector<const Node*> veils = Veils();
    const std::string file = Paths::Data("tour-contrast.png");
    game.Shot(file);
    const QImage shot(QString::fromStdString(file));
    if (shot.isNull()) return;
    const float devicePerWindow = Canvas::DevicePixelsPerUnit() / Canvas::PixelsPerUnit();
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || node.InWorld() || !ShownToThePlayer(node) || IsForTheDeveloper(node) ||
            IsGuide(node) || (front && !Within(node, *front)) ||
            std::ranges::any_of(veils, [&](const Node* veil) { return DrawnOver(*veil, node); }) ||
            node.Get("outline").AsFloat() > 0 || node.Get("shadow").AsFloat() != 0)
            continue;
        // The gradient tints the text's colour, white leaving it as it is.
        const Color tint = node.Get("gradientTop").AsColor();
        if (tint != node.Get("gradientBottom").AsColor()) continue;
        float alpha = label->GetColor().a;
        for (const Node* above = &node; above; above = above->Parent()) alpha *= above->Alpha();
        if (alpha < 0.99f) continue;
        const Rect letters = LettersOf(*label);
        if (letters.min.x >= letters.max.x || letters.min.y >= letters.max.y) continue;
        if (std::ranges::any_of(pictures, [&](const Node* picture) {
                return DrawnOver(*picture, node) &&
                       HintPlacement::OverlapArea(SeenPart(*picture, Targets::ScreenRect(*picture)), letters) > 0;
            }))
            continue;
        const Color colour = label->GetColor();
        const Color ink{colour.r * tint.r, colour.g * tint.g, colour.b * tint.b};
        const std::optional<Color> ground = GroundUnder(shot, letters, devicePerWindow, ink);
        // Light letters on a dark or bright ground, as a button's, are the buttons' and pills' own look.
        if (!ground || Luminance(ink) >= Luminance(*ground)) continue;
        const float least = DrawnPixelsOf(*label) < LargeText ? SmallTextLeast : LargeTextLeast;
        if (const float contrast = Contrast(ink, *ground); contrast < least)
            faults.insert(Format("\"{0}\" at {1} is drawn in {2} on {3}, {4:0.0} to 1, below {5:0.0}", label->Text(),
                                 node.Path(), Hex(ink), Hex(*ground), std::floor(contrast * 10) / 10, least));
    }
}

/// A popup's heading band keeps a margin from the window's edges, however long its language makes the heading: a band
/// that runs to the edge reads as cut, its tails lost.
void CheckBandsInsideTheWindow(std::set<std::string>& faults) {
    constexpr float Margin = 20;
    const Node* root = Canvas::Root();
    if (!root) return;
    const float width = Canvas::Size().x;
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        if (!sprite->SpriteName().starts_with("ui_ribbon_") || node.InWorld() || !ShownToThePlayer(node) ||
            IsForTheDeveloper(node) || !node.GetComponentInParent<UIView>())
            continue;
        const Rect band = SeenPart(node, Targets::ScreenRect(node));
        if (band.min.x >= band.max.x) continue;
        if (band.min.x < Margin || band.max.x > width - Margin)
            faults.insert(Format("the band at {0} runs to the window's edge, {1:0} to {2:0} of {3:0}", node.Path(),
                                 band.min.x, band.max.x, width));
    }
}

/// Whether a node stands for the button that holds it: the nearest button above it, or none.
const Node* ButtonOf(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->GetComponent<Button>()) return above;
    return nullptr;
}

/// The red badges of the town's and the board's buttons, and of the HUD's, keep off one another and off the other
/// buttons' pictures and captions: a count over a neighbour's icon reads as that button's.
void CheckBadgesApart(std::set<std::string>& faults) {
    constexpr float Sliver = 0.04f;
    const Node* root = Canvas::Root();
    if (!root) return;
    std::vector<const Node*> dots, parts;
    for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        if (sprite->SpriteName().empty() || sprite->SpriteName().starts_with("fx_") || node.InWorld() ||
            !ShownToThePlayer(node) || node.GetComponentInParent<UIView>() || IsGuide(node) || node.Alpha() <= 0)
            continue;
        if (sprite->SpriteName() == "ui_dot") dots.push_back(&node);
        else if (ButtonOf(node)) parts.push_back(&node);
    }
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (!label->Text().empty() && !node.InWorld() && ShownToThePlayer(node) &&
            !node.GetComponentInParent<UIView>() && ButtonOf(node))
            parts.push_back(&node);
    }
    for (const Node* dot : dots) {
        const Rect at = Targets::ScreenRect(*dot);
        const float area = at.Size().x * at.Size().y;
        const Node* own = ButtonOf(*dot);
        if (area <= 0) continue;
        for (const Node* other : dots)
            if (other < dot && HintPlacement::OverlapArea(Targets::ScreenRect(*other), at) / area > Sliver)
                faults.insert(Format("the badge at {0} lies over the badge at {1}", dot->Path(), other->Path()));
        for (const Node* part : parts) {
            const Node* button = ButtonOf(*part);
            if (button == own || Within(*part, *dot) || (own && Within(*own, *button))) continue;
            const Rect rect =
                part->GetComponent<Label>() ? LettersOf(*part->GetComponent<Label>()) : Targets::ScreenRect(*part);
            if (HintPlacement::OverlapArea(rect, at) / area > Sliver)
                faults.insert(Format("the badge at {0} lies over {1}", dot->Path(), part->Path()));
        }
    }
}

/// The popup that the player looks at: the view on screen that is drawn over every other, whether the popups' stack
/// holds it or not.
const Node* ForemostView() {
    const Node* root = Canvas::Root();
    if (!root) return nullptr;
    const Node* front = nullptr;
    for (const Ref<UIView>& view : root->GetComponentsInChildren<UIView>(false))
        if (ShownToThePlayer(*view->GetNode()) && (!front || DrawnOver(*view->GetNode(), *front)))
            front = view->GetNode();
    return front;
}

/// A toast lies on no text of the popup that the player looks at, nor on its buttons, its backdrop aside: it would
/// hide what it answers, as the popup's title or the button just pressed.
void CheckToastsOffThePopup(std::set<std::string>& faults) {
    constexpr float Sliver = 0.04f;
    const Node* front = ForemostView();
    if (!front) return;
    // The backdrop is as wide as the upright middle where a wide window's popups stand.
    const float most = 0.5f * Canvas::PortraitWidth(Canvas::Size()) * Canvas::Size().y;
    for (const Ref<Node>& toast : Targets::FindAll("toast")) {
        float alpha = 1;
        for (const Node* above = toast.Get(); above; above = above->Parent()) alpha *= above->Alpha();
        if (!Targets::IsShown(*toast) || alpha < 0.5f) continue;
        const Rect plate = Targets::ScreenRect(*toast);
        std::string says;
        for (const Ref<Label>& message : toast->GetComponentsInChildren<Label>(false)) says += message->Text();
        for (const Ref<Label>& label : front->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !ShownToThePlayer(node) || IsGuide(node)) continue;
            const Rect text = SeenPart(node, HintsInSight::TextOf(*label));
            const float area = text.Size().x * text.Size().y;
            if (text.min.x < text.max.x && text.min.y < text.max.y &&
                HintPlacement::OverlapArea(text, plate) / area > Sliver)
                faults.insert(Format("the toast \"{0}\" lies on \"{1}\" at {2}", says, label->Text(), node.Path()));
        }
        for (const Ref<Button>& button : front->GetComponentsInChildren<Button>(false)) {
            const Node& node = *button->GetNode();
            const Rect rect = SeenPart(node, Targets::ScreenRect(node));
            const float area = rect.Size().x * rect.Size().y;
            if (!ShownToThePlayer(node) || IsGuide(node) || area <= 0 || area > most) continue;
            if (HintPlacement::OverlapArea(rect, plate) / area > Sliver)
                faults.insert(Format("the toast \"{0}\" lies on {1}", says, node.Path()));
        }
    }
}

/// The rows of a list that are on show, along the list: from its start to its end in the list's own direction, the top
/// of a column or the left of a strip first.
std::vector<std::pair<float, float>> RowsAlong(const ScrollView& list) {
    std::vector<std::pair<float, float>> rows;
    for (const Ref<Node>& row : list.Content()->Children()) {
        if (!Targets::IsShown(*row) || row->Width() < 1 || row->Height() < 1) continue;
        const Rect rect = Targets::ScreenRect(*row);
        rows.push_back(list.Horizontal() ? std::pair(rect.min.x, rect.max.x) : std::pair(-rect.max.y, -rect.min.y));
    }
    std::ranges::sort(rows);
    return rows;
}

/// Whether a list is the ladder of a pass's steps, each row a step with its rewards.
bool IsAPassesLadder(const Node& list) {
    const Ref<UIView> view = list.GetComponentInParent<UIView>();
    const std::string& name = view ? view->GetNode()->Name() : std::string();
    return name.starts_with("ViewEventPass_") || name == "ViewSeasonStep";
}

/// A pass's ladder of rewards shows two of its steps at least, so that the player sees how one follows another; and
/// where it runs sideways, whose next column is no row that a player expects below, it shows enough of the column cut
/// at its end, a third of it or more, to tell that more follow, unless a button at its end says so. Looked at as the
/// screen opens, where it stands at rest.
void CheckListsShowTheirRows(std::set<std::string>& faults) {
    constexpr float LeastRows = 2, LeastOfTheNext = 1.f / 3, Slack = 2;
    const Node* root = Canvas::Root();
    if (!root) return;
    for (const Ref<ScrollView>& list : root->GetComponentsInChildren<ScrollView>(false)) {
        const Node& node = *list->GetNode();
        if (!list->Content() || !ShownToThePlayer(node) || !IsAPassesLadder(node) || list->ScrollSize() <= Slack)
            continue;
        const std::vector<std::pair<float, float>> rows = RowsAlong(*list);
        if (rows.size() < 2) continue;
        std::vector<float> lengths;
        for (const auto& [start, end] : rows) lengths.push_back(end - start);
        std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
        const float row = lengths[lengths.size() / 2];
        const Rect view = Targets::ScreenRect(node);
        const float from = list->Horizontal() ? view.min.x : -view.max.y,
                    to = list->Horizontal() ? view.max.x : -view.min.y;
        if (to - from < LeastRows * row - Slack)
            faults.insert(Format("the list at {0} shows {1:0.0} of its rows", node.Path(), (to - from) / row));
        if (!list->Horizontal() || list->ScrollPosition() >= list->ScrollSize() - Slack) continue;
        // A button laid at the strip's end, as an arrow to its last step, says that it goes on.
        bool pointed = false;
        for (const Ref<Button>& button : node.Parent()->GetComponentsInChildren<Button>(false))
            if (!Within(*button->GetNode(), node) && ShownToThePlayer(*button->GetNode()) &&
                HintPlacement::OverlapArea(Targets::ScreenRect(*button->GetNode()), view) > 0)
                pointed = true;
        if (pointed) continue;
        float cut = 0;
        for (const auto& [start, end] : rows)
            if (start < to - Slack && end > to + Slack) cut = (to - start) / (end - start);
        if (cut < LeastOfTheNext)
            faults.insert(Format("the list at {0} ends on {1}% of a column, no sign that more follow", node.Path(),
                                 static_cast<int>(cut * 100)));
    }
}

/// The checks that every part of a screen is held to, wherever its lists are scrolled.
void CheckTexts(std::set<std::string>& faults, bool atRest = true) {
    CheckTextsReadable(faults);
    CheckTextsWhole(faults);
    CheckTextsUncovered(faults, atRest);
    CheckTextsInTheWindow(faults);
    CheckCaptionsInsideTheirButtons(faults);
    CheckClearOfTheTopBar(faults);
    CheckTitlesClearOfTheirCloseButtons(faults);
    CheckTitlesOnTheirBands(faults);
    CheckBandsInsideTheWindow(faults);
    CheckBadgesApart(faults);
    CheckToastsOffThePopup(faults);
}

struct Tour : testing::TestWithParam<Stop> {
    Tour() : Tour(Window()) {}
    explicit Tour(const GameOptions& window) : game(window) {}

    static constexpr float Settling = 1.2f;
    /// Long enough for a list's new rows to have been made and laid out.
    static constexpr float ScrollSettling = 0.1f;

    /// Waits for what the route taps next. On a short screen a list shows fewer rows, and a row that a taller one
    /// shows at once is made only once the list is scrolled to it: then the lists in sight are scrolled down a view
    /// at a time, as a player looks for it.
    void Reveal(std::string_view target) {
        constexpr float Patience = 5, Glance = 0.05f, LookAfter = 1;
        for (float waited = 0; !game.Shown(target); waited += Glance) {
            if (waited > Patience) throw std::runtime_error("Waited in vain for " + std::string(target));
            if (waited >= LookAfter && Canvas::Root())
                for (const Ref<ScrollView>& list : Canvas::Root()->GetComponentsInChildren<ScrollView>(false))
                    if (!list->Horizontal() && Targets::IsShown(*list->GetNode()) &&
                        list->ScrollPosition() < list->ScrollSize())
                        list->SetScrollPosition(
                            std::min(list->ScrollSize(), list->ScrollPosition() + list->GetNode()->Size().y * 0.8f));
            game.Wait(Glance);
        }
    }

    void Follow(const std::string& route) {
        for (const std::string& step : Strings::Split(route, ';')) {
            const std::string_view line = Strings::Trim(step);
            if (line.starts_with("tap ")) Reveal(line.substr(line.find(' ') + 1));
            Script::RunLine(game, line);
            // The script's lines are trimmed, so the return key is pressed here.
            if (step.ends_with('\n')) game.Type("\n");
            if (line != "relaunch") game.Pass(Settling);
        }
    }

    /// Follows the stop's route in a language and checks the screen it ends on.
    void Visit(const std::string& language) {
        const Stop& stop = GetParam();
        SmallestSeen = {};
        const auto save = Saves::After();
        // As the player's choice does, so that the title speaks it too.
        LanguageChoice::Apply(language);
        save->Settings->SelectedLanguage = language;
        stop.arrange(*save);
        game.StartOn(*save);
        stop.event(game);
        Follow(stop.route);
        // An offer that opens by itself on a screen come in, or after a panel that the route worked in, waits for a
        // long rest when the route leaves it untouched.
        game.Until([&] { return game.Shown(stop.screen); }, stop.screen,
                   static_cast<float>(UIViewController::UnplayedSeconds) + 2);
        if (stop.passing) {
            // Long enough for its loading bar to have begun.
            constexpr float Glance = 0.5f;
            game.Wait(Glance);
            ASSERT_TRUE(game.Shown(stop.screen)) << stop.screen << " went before it could be seen";
            Shoot();
            return;
        }
        Still();
        if (const Ref<Node> screen = Targets::Find(stop.screen)) ExpectTextsOnTheirCards(*screen);
        for (const std::string& fault : HintsInSight::Faults()) ADD_FAILURE() << fault;
        ExpectTextsSoundInEveryRow();
    }

    /// The texts' checks, at rest and then with each list of the screen scrolled through a view's length at a time, so
    /// that the rows a list keeps out of sight (and a list makes only when they come into sight) are looked at too.
    void ExpectTextsSoundInEveryRow() {
        std::set<std::string> faults;
        CheckTexts(faults);
        CheckTextsContrast(game, faults);
        CheckListsShowTheirRows(faults);
        std::vector<Ref<ScrollView>> lists;
        if (const Node* root = Canvas::Root())
            for (const Ref<ScrollView>& list : root->GetComponentsInChildren<ScrollView>(false))
                if (Targets::IsShown(*list->GetNode()) && list->ScrollSize() > 0) lists.push_back(list);
        for (const Ref<ScrollView>& list : lists) {
            if (!list) continue;
            const float start = list->ScrollPosition();
            const Vec2 view = list->GetNode()->Size();
            const float step = std::max(50.f, (list->Horizontal() ? view.x : view.y) * 0.8f);
            for (float position = step; list && position < list->ScrollSize() + step; position += step) {
                list->SetScrollPosition(std::min(position, list->ScrollSize()));
                game.Wait(ScrollSettling);
                CheckTexts(faults, false);
                CheckTextsContrast(game, faults);
            }
            if (list) list->SetScrollPosition(start);
            game.Wait(ScrollSettling);
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }

    /// As a player sees the screen once it has settled: the clouds have parted, the texts have typed themselves, the
    /// rewards have reached the HUD and the puffs and sparkles that play once have faded.
    void Still() {
        constexpr float Patience = 10, Step = 0.1f;
        const auto moving = [] {
            if (pingmu_guodu::Instance) {
                const Ref<Node> cover = pingmu_guodu::Instance->GetNode()->Find("cover");
                if (cover && cover->ActiveSelf()) return true;
            }
            // A popup that opened by itself holds its first moment before the town's buttons leave from under it.
            if (const auto& views = UIViewController::Instance; views && views->FreshFor(views->Top()) > 0) return true;
            const Node* root = Canvas::Root();
            if (!root) return false;
            for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(false)) {
                const int shown = label->VisibleCharacters();
                if (shown >= 0 && shown < label->CharacterCount() && Targets::IsShown(*label->GetNode())) return true;
            }
            for (const Ref<GetEffect>& flight : root->GetComponentsInChildren<GetEffect>(false))
                if (Targets::IsShown(*flight->GetNode())) return true;
            for (const Ref<ParticleSystem>& burst : root->GetComponentsInChildren<ParticleSystem>(false))
                if (!burst->Loops() && burst->IsAlive() && Targets::IsShown(*burst->GetNode())) return true;
            return false;
        };
        // Anything but decoration that moved in the last frame, as a panel growing in or the HUD coming back.
        for (float waited = 0; waited < Patience && (moving() || Clock::HadLiveMotion()); waited += Step)
            game.Wait(Step);
    }

    void TearDown() override {
        if (!_shot) Shoot();
    }

    void Shoot() {
        const std::string folder = FromEnvironment("TOUR_SHOTS");
        const std::string picture = Format("{0}/{1}.png", folder, GetParam().screen);
        if (!folder.empty()) game.Shot(picture);
        if (!folder.empty() && SmallestSeen.pixels > 0)
            Files::Write(Format("{0}/{1}.smallest", folder, GetParam().screen),
                         SmallestLine(SmallestSeen, QImage(QString::fromStdString(picture))));
        _shot = true;
    }

    bool _shot = false;

    Driver game;
};

TEST_P(Tour, ReachesItsScreen) { Visit(FromEnvironment("TOUR_LANGUAGE")); }

/// A stop's test is named by its screen.
std::string ScreenOf(const testing::TestParamInfo<Stop>& stop) { return stop.param.screen; }

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::ValuesIn(Stops), ScreenOf);

/// The stops at these screens, in the tour's order.
std::vector<Stop> StopsAt(std::initializer_list<std::string_view> screens) {
    std::vector<Stop> stops;
    for (const Stop& stop : Stops)
        if (std::ranges::find(screens, stop.screen) != screens.end()) stops.push_back(stop);
    return stops;
}

/// The tour in a window of that size that the player left it in, on a screen of that size.
template <int Width, int Height, int ScreenWidth, int ScreenHeight>
struct TourIn : Tour {
    TourIn()
        : Tour(ResizedByThePlayer(
              {.width = Width, .height = Height, .screenWidth = ScreenWidth, .screenHeight = ScreenHeight})) {}
};

/// The season screens that write whole sentences on cards, whose Spanish runs longest.
const std::set<std::string> WithSentencesOnCards = {
    "ViewTutorialHalloweenPoint",     "ViewTutorialChristmasPoint",     "ViewTutorialSummerPoint",
    "ViewTutorialChristmasBooster",   "ViewTutorialHalloweenBooster",   "ViewTutorialSpringBooster",
    "ViewTutorialSummerBooster",      "ViewTutorialPass_Spring_0",      "ViewTutorialPass_Easter_0",
    "ViewEventPassPurchase_Spring_0", "ViewEventPassPurchase_Easter_0", "ViewTutorialSeasonPass"};

std::vector<Stop> StopsWithSentencesOnCards() {
    std::vector<Stop> stops;
    for (const Stop& stop : Stops)
        if (WithSentencesOnCards.contains(stop.screen)) stops.push_back(stop);
    return stops;
}

struct TourInSpanish : Tour {};

TEST_P(TourInSpanish, KeepsItsSentencesOnTheirCards) { Visit("Spanish"); }

INSTANTIATE_TEST_SUITE_P(InSpanish, TourInSpanish, testing::ValuesIn(StopsWithSentencesOnCards()), ScreenOf);

/// The screens whose texts once had no room to lift on a netbook's short screen, where a 20-unit text would draw at 8.3
/// pixels, each in the language whose words ran too long there: a tab row, a card's or a tile's text, a count; and the
/// Easter pass, whose ladder had room for one step there, and the decorations' sheet, whose title a toast lay on.
const std::map<std::string, std::string> LiftedOnANetbook = {{"ViewEventPass_Botanical_0", "Spanish"},
                                                             {"ViewEventPass_Easter_0", "English"},
                                                             {"ViewChangeObject", "English"},
                                                             {"ViewPlantBook", "Spanish"},
                                                             {"ViewSubscribe", "Spanish"},
                                                             {"passTab", "Spanish"},
                                                             {"vipSkipNum", "Spanish"},
                                                             {"ViewShopPackMultiple1stAniv", "Spanish"},
                                                             {"ViewChristmasShop", "Spanish"},
                                                             {"ViewChristmasCalendar", "Spanish"},
                                                             {"ViewFriends", "English"},
                                                             {"ViewGuildBingo", "English"},
                                                             {"ViewInduceRating", "English"}};

std::vector<Stop> StopsLiftedOnANetbook() {
    std::vector<Stop> stops;
    for (const Stop& stop : Stops)
        if (LiftedOnANetbook.contains(stop.screen)) stops.push_back(stop);
    return stops;
}

using TourOnANetbook = TourIn<1024, 600, 1024, 600>;

TEST_P(TourOnANetbook, GivesItsTextsRoomToLift) { Visit(LiftedOnANetbook.at(GetParam().screen)); }

INSTANTIATE_TEST_SUITE_P(Netbook, TourOnANetbook, testing::ValuesIn(StopsLiftedOnANetbook()), ScreenOf);

/// The season pass on a laptop's 1366 x 768 screen, in Spanish, where its arrow to the top step lay on the last
/// reward's count in sight.
using TourOnALaptop = TourIn<1366, 768, 1366, 768>;

TEST_P(TourOnALaptop, KeepsItsCountsInSight) { Visit("Spanish"); }

INSTANTIATE_TEST_SUITE_P(Laptop, TourOnALaptop, testing::ValuesIn(StopsAt({"ViewSeasonStep"})), ScreenOf);

/// The guild's bingo in the windows that a player with a 1400x1050 screen left it in, in Spanish, whose hint runs
/// longest: the hint of the card wraps clear of the note of the points still wanted beneath it.
std::vector<Stop> BingoStops() { return StopsAt({"ViewGuildBingo", "goQuestInfo"}); }

using BingoIn800x720 = TourIn<800, 720, 1400, 1050>;
using BingoIn1100x800 = TourIn<1100, 800, 1400, 1050>;

TEST_P(BingoIn800x720, KeepsItsTextsClear) { Visit("Spanish"); }
TEST_P(BingoIn1100x800, KeepsItsTextsClear) { Visit("Spanish"); }

INSTANTIATE_TEST_SUITE_P(Bingo, BingoIn800x720, testing::ValuesIn(BingoStops()), ScreenOf);
INSTANTIATE_TEST_SUITE_P(Bingo, BingoIn1100x800, testing::ValuesIn(BingoStops()), ScreenOf);

/// The tall popups on a laptop's short screen, in Spanish, and in a window a player left at 800x720 on a taller one:
/// they give their texts room (their lists show fewer rows, their banners give way) rather than be drawn smaller,
/// whole, which brought their texts down to 10.2-10.8 pixels at 800x720, the spring pass's to 10.3, the pearl jars' to
/// 10.4 and 11.7, the plant book's to 10.6, the VIP page's to 10.0, the quest board's to 10.3 and the Christmas shop's
/// to 11.6. Settings, drawn smaller to fit there, brought its sentence of signing in and the player's ID down to 12.8
/// pixels at 720 and 13.8 at 768, and its hint of the name to 12.0 and 12.9, below the running text's 14.
std::vector<Stop> TallPopupStops() {
    return StopsAt({"ViewEventPass_Botanical_0", "ViewChristmasCalendar", "ViewGuildBingo", "ViewEventPass_Spring_0",
                    "ViewChristmasShop", "ViewPlantBook", "ViewPiggyBank", "ViewSummerPiggyBank", "ViewSubscribe",
                    "passTab", "ViewFarmBoardQuest", "ViewSettings"});
}

using TallPopupsIn800x720 = TourIn<800, 720, 1400, 1050>;
using TallPopupsIn1280x720 = TourIn<1280, 720, 1280, 720>;
using TallPopupsIn1366x768 = TourIn<1366, 768, 1366, 768>;

TEST_P(TallPopupsIn800x720, DrawTheirTextsAtTheirSize) { Visit("Spanish"); }
TEST_P(TallPopupsIn1280x720, DrawTheirTextsAtTheirSize) { Visit("Spanish"); }
TEST_P(TallPopupsIn1366x768, DrawTheirTextsAtTheirSize) { Visit("Spanish"); }

INSTANTIATE_TEST_SUITE_P(TallPopups, TallPopupsIn800x720, testing::ValuesIn(TallPopupStops()), ScreenOf);
INSTANTIATE_TEST_SUITE_P(TallPopups, TallPopupsIn1280x720, testing::ValuesIn(TallPopupStops()), ScreenOf);
INSTANTIATE_TEST_SUITE_P(TallPopups, TallPopupsIn1366x768, testing::ValuesIn(TallPopupStops()), ScreenOf);

/// The bingo's card once its week is over, in a phone's window and on a netbook's screen, in Spanish: the card is too
/// short there to hold the time left above its tabs, and "Evento terminado" beside them wrapped onto a second line.
std::vector<Stop> BingoCardStops() {
    std::vector<Stop> stops;
    for (const Stop& stop : Stops)
        if (stop.screen == "ViewGuildBingo") stops.push_back(stop);
    return stops;
}

template <class Window>
struct BingoEnded : Window {
    void SaysSoOnOneLine() {
        this->Visit("Spanish");
        GuildBingoPopup::BingoEndTime = AppUtils::GetGameTime();
        this->game.Wait(1.5f);
        const Ref<Node> time = Targets::Find("ViewGuildBingo/textRemainTime");
        ASSERT_TRUE(time);
        const Ref<Label> label = time->GetComponent<Label>();
        ASSERT_EQ(label->Text(), AppUtils::LocFormat("Tooltip_EventEnd"));
        EXPECT_LE(label->PreferredSize().x * label->FitScale(), time->Size().x + 1) << "wrapped";
        std::set<std::string> faults;
        CheckTexts(faults);
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
};

using BingoEndedIn540x960 = BingoEnded<TourIn<540, 960, 0, 0>>;
using BingoEndedIn1024x600 = BingoEnded<TourIn<1024, 600, 1024, 600>>;

TEST_P(BingoEndedIn540x960, SaysSoOnOneLine) { SaysSoOnOneLine(); }
TEST_P(BingoEndedIn1024x600, SaysSoOnOneLine) { SaysSoOnOneLine(); }

INSTANTIATE_TEST_SUITE_P(Bingo, BingoEndedIn540x960, testing::ValuesIn(BingoCardStops()),
                         [](const auto& stop) { return stop.param.screen; });
INSTANTIATE_TEST_SUITE_P(Bingo, BingoEndedIn1024x600, testing::ValuesIn(BingoCardStops()),
                         [](const auto& stop) { return stop.param.screen; });

/// Every task's name, as its popup heads it, in both languages: the longest run to 35 letters in Spanish.
struct TaskTitles : Tour {};

TEST_P(TaskTitles, FitTheirBandClearOfTheCloseButton) {
    for (const std::string language : {"English", "Spanish"}) {
        Visit(language);
        const Ref<Node> heading = Targets::Find(GetParam().screen + "/panel/dialogRibbon/band/ribbonLabel");
        ASSERT_TRUE(heading);
        std::set<std::string> titles;
        for (const auto& quest : Design::All<QuestDesign>())
            if (!quest.Title.empty()) titles.insert(quest.Title);
        for (const std::string& title : titles) {
            heading->GetComponent<Label>()->SetTerm(title);
            game.Wait(0.05f);
            std::set<std::string> faults;
            CheckTitlesClearOfTheirCloseButtons(faults);
            CheckTitlesOnTheirBands(faults);
            CheckTextsReadable(faults);
            for (const std::string& fault : faults) ADD_FAILURE() << language << ", " << title << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TaskPopups, TaskTitles,
                         testing::ValuesIn(StopsAt({"ViewQuestInfoItem", "ViewQuestInfoLevel"})), ScreenOf);

/// The town's buttons keep their captions and their red badges apart while the town fades in after a start, as the
/// buttons come back one by one, in two phones', a netbook's and a desktop's window.
TEST(TownFadingIn, KeepsTheButtonsCaptionsApart) {
    constexpr float Frame = 1.f / 30, FadeIn = 3;
    for (const auto& [width, height, language] :
         {std::tuple{540, 960, "Spanish"}, std::tuple{600, 1400, "Spanish"}, std::tuple{1024, 600, "Spanish"},
          std::tuple{1920, 1080, "English"}}) {
        LanguageChoice::Apply(language);
        const auto save = Saves::After();
        save->Settings->SelectedLanguage = language;
        GuildReady(*save);
        Driver game{{.width = width, .height = height}};
        game.StartOn(*save);
        game.Wait(2);
        game.Restart();
        std::set<std::string> faults;
        int fading = 0;
        for (float waited = 0; waited < FadeIn; waited += Frame) {
            CheckTextsUncovered(faults, true);
            CheckBadgesApart(faults);
            if (const Ref<Node> guild = Targets::Find("guildButton"); guild && Targets::IsShown(*guild))
                fading += guild->Alpha() < 1;
            game.Wait(Frame);
        }
        for (const std::string& fault : faults) ADD_FAILURE() << width << 'x' << height << ": " << fault;
        EXPECT_TRUE(game.Shown("guildButton/buttonLabel")) << width << 'x' << height;
        EXPECT_GT(fading, 0) << width << 'x' << height << ": the guild's button was looked at only once it had come";
    }
    LanguageChoice::Apply("English");
}

/// Shows a template of a check's own over the screen and runs the check: the template, and the faults that name it.
std::pair<Ref<Node>, std::set<std::string>> CheckFixture(Driver& game, const std::string& name,
                                                         const std::function<void(std::set<std::string>&)>& check) {
    const Ref<Node> fixture = Instantiate(name, Canvas::Root());
    game.Wait(0.1f);
    std::set<std::string> faults;
    check(faults);
    std::erase_if(faults, [&](const std::string& fault) { return fault.find(name) == std::string::npos; });
    return {fixture, faults};
}

/// The readable-text check over the fixture `name` finds one fault, of the text `text`, which says `says`.
void ExpectOneUnreadable(Driver& game, const std::string& name, const std::string& text, const std::string& says) {
    const auto [fixture, faults] = CheckFixture(game, name, CheckTextsReadable);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.begin()->starts_with("\"" + text + "\" at ")) << *faults.begin();
    EXPECT_NE(faults.begin()->find(says), std::string::npos) << *faults.begin();
    fixture->Destroy();
}

TEST(TourChecks, ATextJustTooSmallIsNotSaidToBeDrawnAtTheLeast) {
    EXPECT_EQ(TooSmall("Hi", "a/b", 9.99f), "\"Hi\" at a/b is drawn at 9.9 device pixels, below 10.0");
    EXPECT_EQ(TooSmall("Hi", "a/b", 7.5f), "\"Hi\" at a/b is drawn at 7.5 device pixels, below 10.0");
    EXPECT_EQ(TooSmall("Hi", "a/b", 8.2f, 8.333f), "\"Hi\" at a/b is drawn at 8.2 device pixels, below 8.3");
}

TEST(TourChecks, AWindowThePlayerLeftOnATallerScreenStandsAtItsSizeAndHoldsTextsToTheLeast) {
    // 980 x 720 on a 1536 x 864 laptop's screen: a 1080 x 1440 canvas at half a pixel a unit, whose texts of 24 units
    // draw at 12 pixels, the least on a screen that tall. A window of tests grew to 1176 x 864 instead.
    Driver game{ResizedByThePlayer({.width = 980, .height = 720, .screenWidth = 1536, .screenHeight = 864})};
    EXPECT_EQ(game.App().WindowSize(), (Vec2{980, 720}));
    EXPECT_NEAR(Canvas::Size().y, Canvas::ShortestHeight, 1);
    EXPECT_EQ(LeastTextPixels(), ReadableTextPixels);
    // A window smaller than the player may resize to grows as ever.
    EXPECT_EQ(ResizedByThePlayer({.width = 500, .height = 700, .screenWidth = 1536, .screenHeight = 864}).screenHeight,
              864);
}

TEST(TourChecks, ANetbooksShortScreenHoldsTextsToTheSameLeastAsEveryOther) {
    // At 600 device pixels the canvas is 1440 units tall, and a text of 20 units draws at 8.3 pixels: too small to
    // read there as anywhere else. One of 24 units draws at 10. A text lifts itself to that where it has room; the
    // last one's box is no taller than its letters at their own size.
    Driver game{{.width = 1024, .height = 600, .screenWidth = 1024, .screenHeight = 600}};
    EXPECT_EQ(LeastTextPixels(), Canvas::SmallestTextPixels);
    DefineTemplate("ViewTourNetbookFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "Least"; size: 24; y: 100 }
            Label { text: "Lifted"; size: 20; y: 150 }
            Label { text: "Less"; size: 20; y: 200; width: 400; height: 19; wrap: false } })");
    ExpectOneUnreadable(game, "ViewTourNetbookFixture", "Less", "drawn at 8.3 device pixels, below 10.0");
}

TEST(TourChecks, TextsAreMeasuredInTheScreensPixelsAndMayNotShrinkFarToFit) {
    // At two device pixels a unit, a text of 16 units stands 32 pixels tall, and a word squeezed into a box too
    // narrow for it shrinks to some 60% of its neighbour's size.
    Driver game{{.width = 2160, .height = 3840}};
    DefineTemplate("ViewTourFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "Buz\u00f3n"; size: 16; y: 100 }
            Label { text: "Buz\u00f3n"; size: 40; y: 200 }
            Label { text: "Rel\u00e1mpagos"; size: 40; width: 130; height: 60; wrap: false; y: 300 } })");
    ExpectOneUnreadable(game, "ViewTourFixture", "Rel\u00e1mpagos", "shrinks to");
}

TEST(TourChecks, ATextOfFewerThan24UnitsIsTooSmallWhereTheScreenHasRoom) {
    // At half a device pixel a unit, as on any laptop 720 pixels tall or more, 24 units draw 12 pixels, and the
    // 20 and 22 units that the reward names, the level bar and the order's skips once had draw 10 and 11.
    Driver game{{.width = 540, .height = 960}};
    DefineTemplate("ViewTourLeastFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "Least"; size: 24; y: 100 }
            Label { text: "Blue Chest"; size: 22; y: 150 }
            Label { text: "Skip 0/1"; size: 20; y: 200 } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourLeastFixture", CheckTextsReadable);
    ASSERT_EQ(faults.size(), 2);
    for (const std::string& fault : faults) {
        EXPECT_FALSE(fault.starts_with("\"Least\"")) << fault;
        EXPECT_NE(fault.find("below 12.0"), std::string::npos) << fault;
    }
}

TEST(TourChecks, RunningTextIsHeldToMoreThanANameWhereTheScreenHasRoom) {
    // At half a device pixel a unit, a sentence of 26 units that runs over three lines draws at 13 pixels, its
    // capitals 9 pixels tall, which a player on a laptop reads with effort; one of 28 draws at 14. A name of 24 units,
    // a short line in a box that holds it, a button's two words over each other or an outlined name over two lines
    // is a caption, held to 12.
    Driver game{{.width = 540, .height = 960}};
    DefineTemplate("ViewTourRunningFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "Least"; size: 24; y: 100 }
            Label { text: "Seen just now"; size: 24; width: 400; y: 150 }
            Label { text: "More room"; size: 24; width: 80; y: 170 }
            Label { text: "Seaside Sunflower Bucket"; size: 24; width: 200; outline: 3; y: 230 }
            Label { text: "Drag two alike together to make something better."; size: 28; width: 300; y: 200 }
            Label { text: "Tap the crate to take out a pair of gloves."; size: 26; width: 300; y: 400 } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourRunningFixture", CheckTextsReadable);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.begin()->starts_with("\"Tap the crate")) << *faults.begin();
    EXPECT_NE(faults.begin()->find("drawn at 13.0 device pixels, below 14.0"), std::string::npos) << *faults.begin();
    fixture->Destroy();
}

TEST(TourChecks, ASentenceThatShrinksToFitItsLineIsHeldToRunningTextsLeast) {
    // The mailbox's line in Spanish as it was: a sentence written at 28 units, 14 pixels, on one line that it does
    // not wrap, shrank to 25.8 to fit and drew at 12.9. Shrinking must not take a sentence below what its style reads
    // at; a caption written at 24 units, and a short name that shrinks, keep to 12.
    Driver game{{.width = 540, .height = 960}};
    DefineTemplate("ViewTourShrunkFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "1/50 cartas en el buzón. Las cartas se guardan hasta que caducan."; size: 28; minSize: 24
                    wrap: false; width: 800; y: 100 }
            Label { text: "Founding costs 50 diamonds."; size: 24; wrap: false; width: 400; y: 200 }
            Label { text: "Cesta de fiesta"; size: 28; minSize: 24; wrap: false; width: 210; y: 300 } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourShrunkFixture", CheckTextsReadable);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.begin()->starts_with("\"1/50 cartas")) << *faults.begin();
    EXPECT_NE(faults.begin()->find("below 14.0"), std::string::npos) << *faults.begin();
    fixture->Destroy();
}

TEST(TourChecks, TheSizeCheckCountsThePixelsThatThePictureShows) {
    // A line of capitals on a card, in a phone's window at half a device pixel a unit, on a netbook's short screen,
    // where a text of 20 units lifts itself to 10 device pixels, and on a dense screen at two pixels a unit: the size
    // that the check counts is the size of its letters in the window's picture, as tools/tour measures them there.
    // Counted in canvas units, the sizes would be 24, 30, 24, 36 and 16.
    struct Case {
        GameOptions window;
        int units;
        float pixels;
    };
    for (const auto& [window, units, pixels] :
         {Case{{.width = 540, .height = 960}, 24, 12}, Case{{.width = 540, .height = 960}, 30, 15},
          Case{{.width = 1024, .height = 600, .screenWidth = 1024, .screenHeight = 600}, 20, 10},
          Case{{.width = 1024, .height = 600, .screenWidth = 1024, .screenHeight = 600}, 36, 15},
          Case{{.width = 2160, .height = 3840}, 16, 32}}) {
        const std::string size = Format("{0}x{1}, {2} units", window.width, window.height, units);
        Driver game{window};
        const std::string name = Format("ViewTourPixels{0}At{1}", units, window.width);
        DefineTemplate(name, Format(R"(import Orvale
            Node {{ anchors.fill: parent
                Card {{ x: 80; y: 280; width: 640; height: 240; tone: "cream"
                    Label {{ name: "capitals"; text: "HIVE"; size: {0}; color: "#c81e1e"; x: 20; y: 20; width: 600; height: 200; wrap: false }} }} }})",
                                    units));
        const Ref<Node> fixture = Instantiate(name, Canvas::Root());
        game.Wait(0.1f);
        const Ref<Label> label = fixture->Find("capitals")->GetComponent<Label>();
        const float counted = DrawnPixelsOf(*label);
        EXPECT_NEAR(counted, pixels, 0.05f) << size;
        const std::string file = Paths::Data("tour-pixels.png");
        game.Shot(file);
        const std::optional<int> tall = LettersTallInThePicture(QImage(QString::fromStdString(file)), *label);
        ASSERT_TRUE(tall) << size;
        EXPECT_NEAR(*tall, counted * CapitalsOfTheSize, 1) << size;
        fixture->Destroy();
    }
}

TEST(TourChecks, ATextThatRunsPastItsBoxEvenAtItsSmallestIsCut) {
    // A sentence in a bubble with room for one line of three, and a name on one line in a box a third of its width,
    // are cut with no mark; the same sentence in a box that holds its lines, and a name that shrinks a little to
    // fit, are whole.
    Driver game{{.width = 540, .height = 960}};
    DefineTemplate("ViewTourCutFixture", R"(import Orvale
        Node { anchors.fill: parent
            Label { text: "Pick a name so your neighbours know who you are!"; size: 30; minSize: 24; width: 300; height: 40; y: 100 }
            Label { text: "Pick a name so your neighbours know who you are!"; size: 30; minSize: 24; width: 300; height: 200; y: 200 }
            Label { text: "Neighbourhood"; size: 40; minSize: 34; width: 100; height: 50; wrap: false; y: 450 }
            Label { text: "Neighbour"; size: 40; minSize: 34; width: 220; height: 50; wrap: false; y: 550 } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourCutFixture", CheckTextsWhole);
    ASSERT_EQ(faults.size(), 2);
    for (const std::string& fault : faults) EXPECT_NE(fault.find("runs past its box"), std::string::npos) << fault;
    EXPECT_TRUE(faults.begin()->starts_with("\"Neighbourhood\"")) << *faults.begin();
    EXPECT_TRUE(std::next(faults.begin())->starts_with("\"Pick a name")) << *std::next(faults.begin());
}

TEST(TourChecks, ATextUnderAnotherOrUnderTheNextRowsPictureIsAFault) {
    // Two captions run into each other, a heading sits just over its sentence, and in a list the first row's count
    // reaches under the second row's picture while the second row's count keeps clear of the third's.
    Driver game;
    DefineTemplate("ViewTourOverlapFixture", R"(import Orvale
        View { anchors.fill: parent; startVisible: true
            Label { name: "shop"; x: 100; y: 100; width: 300; height: 50; size: 40; align: "right"; wrap: false; text: "Tienda" }
            Label { name: "guild"; x: 330; y: 100; width: 300; height: 50; size: 40; align: "left"; wrap: false; text: "Gremio" }
            Label { name: "heading"; x: 100; y: 300; width: 600; height: 48; size: 40; text: "Heading" }
            Label { name: "sentence"; x: 100; y: 346; width: 600; height: 40; size: 30; text: "A sentence under it." }
            ScrollView { x: 100; y: 600; width: 900; height: 200; horizontal: true
                HBox {
                    Node { name: "first"; width: 250; height: 200
                        Label { name: "count"; x: 150; y: 20; width: 160; height: 40; size: 30; align: "left"; wrap: false; text: "Skip 0/1" } }
                    Node { name: "second"; width: 250; height: 200
                        Sprite { name: "customer"; x: 0; y: 0; width: 100; height: 120; sprite: "ui_disc" }
                        Label { name: "count"; x: 150; y: 20; width: 90; height: 40; size: 30; align: "left"; wrap: false; text: "0/1" } }
                    Node { name: "third"; width: 250; height: 200
                        Sprite { name: "customer"; x: 0; y: 0; width: 100; height: 120; sprite: "ui_disc" } } } } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourOverlapFixture",
                                                [](std::set<std::string>& found) { CheckTextsUncovered(found, true); });
    ASSERT_EQ(faults.size(), 2) << testing::PrintToString(faults);
    EXPECT_TRUE(
        faults.contains(Format("\"Tienda\" at {0}/shop lies under the text \"Gremio\" at {0}/guild", fixture->Path())))
        << testing::PrintToString(faults);
    EXPECT_TRUE(std::ranges::any_of(faults, [](const std::string& fault) {
        return fault.starts_with("\"Skip 0/1\" at ") && fault.ends_with("/second/customer");
    })) << testing::PrintToString(faults);
    fixture->Destroy();
}

/// Every card of the shop that tells a store product's VIP points keeps them off its texts, with the longest stock
/// line the shop writes, in Spanish, and a price as long as the store gives.
TEST(TourChecks, AShopCardsVipPointsLieOverNoneOfItsTexts) {
    Driver game;
    game.StartPastTutorial();
    game.Wait(1);
    const Ref<Node> layer = Targets::Find("popupLayer");
    ASSERT_TRUE(layer);
    for (const std::string card :
         {"ShopItemViewInAppFlashSale", "ShopInAppItemView", "ShopLimitedTimeItemView", "ShopExpandCard"}) {
        const std::string name = "ViewTourVipPointsFixture" + card;
        DefineTemplate(name, "import Orvale\nView { anchors.fill: parent; startVisible: true\n" + card +
                                 " { x: 60; y: 400; stock: \"Disponibles: 1\"; title: \"Cesta de fiesta\"; "
                                 "price: \"US$ 49,99\"; earnsVipPoints: true } }");
        const Ref<Node> fixture = Instantiate(name, layer);
        game.Wait(0.1f);
        const auto points = fixture->GetComponentsInChildren<VipEventView>(false);
        ASSERT_FALSE(points.empty()) << card;
        for (const Ref<VipEventView>& view : points) view->OnSetVipPoints(50);
        game.Wait(0.1f);
        std::set<std::string> faults;
        CheckTextsUncovered(faults, true);
        std::erase_if(faults, [&](const std::string& fault) { return fault.find(name) == std::string::npos; });
        EXPECT_TRUE(faults.empty()) << card << ": " << testing::PrintToString(faults);
        fixture->Destroy();
        game.Wait(0.1f);
    }
}

/// A shop card's pills, the store product's VIP points and a running season's points, stand beside its picture, in
/// a corner above it, and cover no more than a sliver of what it sells, in both languages and at every card's size.
TEST(TourChecks, AShopCardsPillsLeaveItsPictureWhole) {
    constexpr float Sliver = 0.04f;
    for (const char* language : {"English", "Spanish"}) {
        LanguageChoice::Apply(language);
        Driver game;
        game.StartPastTutorial();
        game.Wait(1);
        const Ref<Node> layer = Targets::Find("popupLayer");
        ASSERT_TRUE(layer);
        for (const std::string card : {"ShopItemViewInAppFlashSale", "ShopInAppItemView"}) {
            for (const bool compact : {false, true}) {
                const std::string name = Format("ViewTourShopPillsFixture{0}{1}", card, compact ? "Compact" : "");
                DefineTemplate(name, Format("import Orvale\nView {{ anchors.fill: parent; startVisible: true\n{0} {{ "
                                            "x: 60; y: 400; stock: \"Disponibles: 1\"; price: \"US$ 49,99\"; "
                                            "compact: {1}; earnsVipPoints: true }} }}",
                                            card, compact ? "true" : "false"));
                const Ref<Node> fixture = Instantiate(name, layer);
                game.Wait(0.1f);
                for (const Ref<VipEventView>& view : fixture->GetComponentsInChildren<VipEventView>(false))
                    view->OnSetVipPoints(20);
                game.Wait(0.1f);
                const Ref<Node> picture = Targets::Find(name + "/item");
                ASSERT_TRUE(picture) << card;
                const Rect drawn = Targets::ScreenRect(*picture);
                const float area = drawn.Size().x * drawn.Size().y;
                int pills = 0;
                for (const Ref<Sprite>& sprite : fixture->GetComponentsInChildren<Sprite>(false)) {
                    const Node& pill = *sprite->GetNode();
                    if (sprite->SpriteName() != "ui_pill" || !Targets::IsShown(pill) || Within(pill, *picture))
                        continue;
                    ++pills;
                    EXPECT_LE(HintPlacement::OverlapArea(Targets::ScreenRect(pill), drawn) / area, Sliver)
                        << language << ", " << name << ": " << pill.Path() << " lies on the card's picture";
                }
                EXPECT_GT(pills, 0) << name << " shows no pill";
                fixture->Destroy();
                game.Wait(0.1f);
            }
        }
    }
}

TEST(TourChecks, ABadgeOverAnotherOrOverANeighboursPictureIsAFault) {
    // Three buttons of the town in a row: the first's count reaches over the second's picture, and the third's badge,
    // within its own button, is clear of them.
    Driver game;
    game.StartPastTutorial();
    game.Wait(1);
    DefineTemplate("TourBadgeFixture", R"(import Orvale
        Node { anchors.fill: parent
            HudButton { name: "first"; x: 100; y: 1100; icon: "hud_shop"; term: "Shop_Button"
                RedDot { name: "count"; x: 120; y: 10; text: "10" } }
            HudButton { name: "second"; x: 250; y: 1100; icon: "hud_shop"; term: "Shop_Button" }
            HudButton { name: "third"; x: 500; y: 1100; icon: "hud_shop"; term: "Shop_Button"; dot.active: true } })");
    const Ref<Node> layer = Targets::Find("lobbyLayer");
    ASSERT_TRUE(layer);
    const Ref<Node> fixture = Instantiate("TourBadgeFixture", layer);
    // The faults that the check finds in the fixture, not in the town behind it.
    const auto faultsOfTheFixture = [&] {
        game.Wait(0.1f);
        std::set<std::string> faults;
        CheckBadgesApart(faults);
        std::erase_if(faults,
                      [](const std::string& fault) { return fault.find("TourBadgeFixture") == std::string::npos; });
        return faults;
    };
    const std::set<std::string> faults = faultsOfTheFixture();
    ASSERT_FALSE(faults.empty());
    for (const std::string& fault : faults) {
        EXPECT_TRUE(fault.starts_with(Format("the badge at {0}/first/count lies over {0}/second", fixture->Path())))
            << fault;
    }
    // Moved within its button, clear of its neighbour, it is no fault.
    fixture->Find("first")->Find("count")->SetLocalPosition(fixture->Find("first")->Find("count")->LocalPosition() -
                                                            Vec2{60, 0});
    const std::set<std::string> apart = faultsOfTheFixture();
    EXPECT_TRUE(apart.empty()) << testing::PrintToString(apart);
    fixture->Destroy();
}

TEST(TourChecks, ALightCaptionOnACardIsAFaultAndTheStylesFaintInkIsNot) {
    // The light tan that captions once had, and the style's faint ink, on a cream card, and a large heading in the tan.
    Driver game;
    DefineTemplate("ViewTourContrastFixture", R"(import Orvale
        View { anchors.fill: parent; startVisible: true
            Card { x: 100; y: 300; width: 800; height: 400
                Label { name: "tan"; x: 40; y: 40; width: 700; height: 40; size: 26; color: "#a07c55"; text: "Seen just now" }
                Label { name: "faint"; x: 40; y: 120; width: 700; height: 40; size: 26; color: Theme.faintInk; text: "Seen just now" }
                Label { name: "large"; x: 40; y: 200; width: 700; height: 120; size: 100; color: "#a07c55"; text: "Large" } } })");
    const auto [fixture, faults] = CheckFixture(game, "ViewTourContrastFixture",
                                                [&](std::set<std::string>& found) { CheckTextsContrast(game, found); });
    ASSERT_EQ(faults.size(), 1) << testing::PrintToString(faults);
    EXPECT_NE(faults.begin()->find("/tan is drawn in #a07c55 on "), std::string::npos) << *faults.begin();
    fixture->Destroy();
}

TEST(TourChecks, APopupsBandOrTextUnderTheTopBarIsAFault) {
    Driver game;
    game.StartPastTutorial();
    game.Wait(1);
    DefineTemplate("ViewTourBarFixture", R"(import Orvale
        View { anchors.fill: parent; startVisible: true
            Ribbon { name: "high"; x: 200; y: 10; width: 500; text: "High" }
            Label { name: "low"; x: 200; y: 700; width: 500; height: 60; size: 40; text: "Low" } })");
    const Ref<Node> layer = Targets::Find("popupLayer");
    ASSERT_TRUE(layer);
    const Ref<Node> fixture = Instantiate("ViewTourBarFixture", layer);
    game.Wait(0.1f);
    std::set<std::string> faults;
    CheckClearOfTheTopBar(faults);
    std::erase_if(faults,
                  [](const std::string& fault) { return fault.find("ViewTourBarFixture") == std::string::npos; });
    EXPECT_EQ(faults.size(), 2) << "the band and its heading";
    for (const std::string& fault : faults) EXPECT_EQ(fault.find("/low"), std::string::npos) << fault;
    fixture->Destroy();
}

TEST(TourChecks, APopupsTitleKeepsClearOfItsCloseButtonInBothLanguages) {
    Driver game;
    game.StartPastTutorial();
    game.Wait(1);
    const Ref<Node> layer = Targets::Find("popupLayer");
    ASSERT_TRUE(layer);
    // The guild's question, which players have met under the cross, in a popup of the usual width.
    for (const std::string language : {"English", "Spanish"}) {
        LanguageChoice::Apply(language);
        DefineTemplate("ViewTourTitleFixture", R"(import Orvale
            Dialog { script: "BasePopup"; startVisible: true; titleTerm: "UIGuild_JoinCheckTitle"
                Node { width: 300; height: 200 } })");
        const Ref<Node> fixture = Instantiate("ViewTourTitleFixture", layer);
        game.Wait(1);
        std::set<std::string> faults;
        CheckTitlesClearOfTheirCloseButtons(faults);
        CheckTitlesOnTheirBands(faults);
        CheckTextsReadable(faults);
        std::erase_if(faults,
                      [](const std::string& fault) { return fault.find("ViewTourTitleFixture") == std::string::npos; });
        for (const std::string& fault : faults) ADD_FAILURE() << language << ": " << fault;
        fixture->Destroy();
        game.Wait(0.1f);
    }
    LanguageChoice::Apply("English");
}

/// A task's name that the band has no room for at its widest, in the task popup's width, takes a second line at its
/// size: the band grows taller and what the popup holds moves down clear of it.
TEST(TourChecks, ATitleTooLongForItsBandTakesASecondLineRatherThanShrink) {
    Driver game;
    game.StartPastTutorial();
    game.Wait(1);
    const Ref<Node> layer = Targets::Find("popupLayer");
    ASSERT_TRUE(layer);
    LanguageChoice::Apply("Spanish");
    DefineTemplate("ViewTourLongTitleFixture", R"(import Orvale
        Dialog { script: "BasePopup"; startVisible: true; panelWidth: 1020; titleTerm: "QuestName_200006"
            Node { name: "first"; width: 300; height: 200 } })");
    const Ref<Node> fixture = Instantiate("ViewTourLongTitleFixture", layer);
    game.Wait(1);
    if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/long-title.png", dir));
    const Ref<Node> heading = fixture->FindDeep("ribbonLabel");
    ASSERT_TRUE(heading);
    const Ref<Label> label = heading->GetComponent<Label>();
    EXPECT_EQ(label->FitScale(), 1) << "the title shrank";
    const float line = label->DrawnSize() * 1.2f * std::abs(heading->WorldScale().y);
    EXPECT_GE(HintsInSight::TextOf(*label).Size().y, 1.9f * line) << "the title kept to one line";
    const Rect band = Targets::ScreenRect(*heading->Parent()), first = Targets::ScreenRect(*fixture->FindDeep("first"));
    EXPECT_GE(band.min.y, first.max.y) << "the band lies on what the popup holds";
    std::set<std::string> faults;
    CheckTexts(faults);
    std::erase_if(faults,
                  [](const std::string& fault) { return fault.find("ViewTourLongTitleFixture") == std::string::npos; });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    fixture->Destroy();
    LanguageChoice::Apply("English");
}

TEST(TourChecks, ATitleOrItsBandUnderACloseButtonIsAFault) {
    Driver game;
    DefineTemplate("ViewTourCloseFixture", R"(import Orvale
        View { anchors.fill: parent; startVisible: true
            Ribbon { name: "heading"; x: 200; y: 400; width: 600; text: "Heading" }
            CloseButton { x: 560; y: 410 }
            Ribbon { name: "clear"; x: 200; y: 800; width: 600; text: "Clear" }
            CloseButton { x: 820; y: 810 } })");
    const Ref<Node> fixture = Instantiate("ViewTourCloseFixture", Canvas::Root());
    game.Wait(0.1f);
    std::set<std::string> faults;
    CheckTitlesClearOfTheirCloseButtons(faults);
    EXPECT_EQ(faults.size(), 2) << "the band and its heading";
    for (const std::string& fault : faults) EXPECT_EQ(fault.find("/clear"), std::string::npos) << fault;
    fixture->Destroy();
}

TEST(TourPlan, EveryScreenLookedAtInSpanishIsAStop) {
    EXPECT_EQ(StopsWithSentencesOnCards().size(), WithSentencesOnCards.size());
}

TEST(TourPlan, EveryViewIsAStopOrHasAReasonNotToBe) {
    const Driver game;
    std::set<std::string> covered{"View"};
    for (const Stop& stop : Stops) covered.insert(stop.screen);
    for (const auto& [view, reason] : NotOnTheTour) {
        EXPECT_TRUE(TemplateExists(view)) << view;
        EXPECT_TRUE(covered.insert(view).second) << view << " is a stop after all";
    }
    for (const std::string& name : TemplateNames())
        EXPECT_TRUE(!name.starts_with("View") || covered.contains(name)) << name << " has no way in";
}

/// The texts of a language's files whose terms begin so, as the descriptions of every item.
std::vector<std::string> TextsOf(const std::string& language, std::string_view files, std::string_view terms) {
    std::vector<std::string> texts;
    const std::string folder = Paths::Content("texts/" + Localization::CurrentLanguageCode());
    for (const std::string& file : Files::List(folder)) {
        if (!file.starts_with(files) || !file.ends_with(".tsv")) continue;
        for (const std::string_view line : Strings::SplitViews(Files::Read(folder + "/" + file).value_or(""), '\n')) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos && line.substr(0, tab).starts_with(terms))
                texts.emplace_back(Localization::Get(line.substr(0, tab)));
        }
    }
    EXPECT_FALSE(texts.empty()) << language << " has no " << terms;
    return texts;
}

/// Writes each text in turn in a label on screen, and says those that it draws too small to read, shrinks far to fit or
/// cuts: the tour's stops show a label with one text, and a longer language's longest may be any other.
std::set<std::string> FaultsOfEach(Driver& game, Label& label, const std::vector<std::string>& texts) {
    std::set<std::string> faults;
    const std::string path = label.GetNode()->Path();
    for (const std::string& text : texts) {
        label.SetText(text);
        game.Wait(0.05f);
        const float least = LeastTextPixels(label), pixels = DrawnPixelsOf(label);
        if (pixels < least - 0.01f) faults.insert(TooSmall(text, path, pixels, least));
        if (label.FitScale() < MostShrink) faults.insert(TooShrunk(text, path, label.FitScale()));
        if (label.Overflows()) faults.insert(Format("\"{0}\" at {1} runs past its box", text, path));
    }
    return faults;
}

/// A window that a player left the game in, and the language that they play in.
struct PanelWindow {
    int width, height, screenWidth, screenHeight;
    const char* language;
};

/// A game in the window that the case names, started on the save of a player past the first hour, who plays in the
/// case's language.
struct InAPlayersWindow : testing::TestWithParam<PanelWindow> {
    InAPlayersWindow()
        : window(GetParam()),
          game(ResizedByThePlayer({.width = window.width,
                                   .height = window.height,
                                   .screenWidth = window.screenWidth,
                                   .screenHeight = window.screenHeight})) {
        const auto save = Saves::After();
        LanguageChoice::Apply(window.language);
        save->Settings->SelectedLanguage = window.language;
        game.StartOn(*save);
    }
    const PanelWindow window;
    Driver game;
};

/// The windows the players left the game in, where the descriptions' sizes were measured.
const auto PlayersPanelWindows =
    testing::Values(PanelWindow{540, 775, 1280, 800, "Spanish"}, PanelWindow{540, 775, 1280, 800, "English"},
                    PanelWindow{540, 900, 768, 1024, "Spanish"}, PanelWindow{540, 960, 0, 0, "Spanish"},
                    PanelWindow{1280, 720, 1280, 720, "Spanish"});

std::string PanelWindowName(const testing::TestParamInfo<PanelWindow>& window) {
    return Format("{0}x{1}{2}", window.param.width, window.param.height, window.param.language);
}

/// The board's item panel, in the windows the players left it in and in both languages, with each item's description
/// written in it as the panel writes it, after the item's level: each reads as running text and is there whole. The
/// tour's stops show it with nothing selected, so only this sees the longest descriptions, which shrank to fit the
/// panel's two lines and drew at 12 device pixels where a sentence needs 14.
struct EveryItemDescription : InAPlayersWindow {};

TEST_P(EveryItemDescription, ReadsInThePanel) {
    game.OpenBoard();
    // Any item selects the panel's row of name, description and buttons.
    for (int row = 0; row < 9 && !game.Shown("itemPanel/selected/itemDesc"); ++row)
        for (int column = 0; column < 7 && !game.Shown("itemPanel/selected/itemDesc"); ++column) {
            game.Tap(Format("{0},{1}", column, row));
            game.Wait(0.3f);
        }
    ASSERT_TRUE(game.Shown("itemPanel/selected/itemDesc"));
    const Ref<Node> node = Targets::Find("itemPanel/selected/itemDesc");
    const std::string level = AppUtils::LocFormat("Tooltip_Level", "10");
    // Each item's own, what one cooling down says, and what a locked one, a bubble or a chest says in their place.
    std::vector<std::string> texts;
    for (const std::string& text : TextsOf(window.language, "items_", "ItemDesc"))
        texts.push_back(AppUtils::LocFormat("Tooltip_LevelAndText", level, text));
    for (const char* term : {"StatusBar_BubbleBreakDesc", "StatusBar_UnlockItemDesc", "StatusBar_OpeningChestDesc",
                             "StatusBar_ChestCanBeTapDesc", "StatusBar_OnlyOneChestOpen"})
        texts.push_back(AppUtils::LocFormat("Tooltip_LevelAndText", level, AppUtils::LocFormat(term)));
    const std::set<std::string> faults = FaultsOfEach(game, *node->GetComponent<Label>(), texts);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, EveryItemDescription, PlayersPanelWindows, PanelWindowName);

/// The task list's rows and its heading, in the same windows, with every task's description written in them: each is a
/// sentence, on one line in a row, which the tour's stop shows with the first tasks' only.
struct EveryTaskDescription : InAPlayersWindow {};

TEST_P(EveryTaskDescription, ReadsInTheTaskList) {
    game.Tap("questButton");
    game.Until("ViewQuest");
    game.Wait(1);
    const std::vector<std::string> texts = TextsOf(window.language, "quest_names", "QuestDesc_");
    int rows = 0;
    for (const Ref<QuestDescText>& description : Targets::Find("ViewQuest")->GetComponentsInChildren<QuestDescText>()) {
        if (!Targets::IsShown(*description->GetNode())) continue;
        ++rows;
        const Ref<Label> label = description->GetComponent<Label>();
        const std::string before = label->Text();
        for (const std::string& fault : FaultsOfEach(game, *label, texts)) ADD_FAILURE() << fault;
        label->SetText(before);
    }
    EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, EveryTaskDescription, PlayersPanelWindows, PanelWindowName);

}  // namespace
}  // namespace orvale
