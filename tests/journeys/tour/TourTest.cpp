// Opens every screen the way a player reaches it. A logged error, such as a missing term or sprite, fails the stop.
// tools/tour runs the same stops to make contact sheets.

#include <cstdlib>
#include <set>

#include "driver/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Templates.h"
#include "game/app/SettingsLocal.h"
#include "game/board/design/DataItem.h"
#include "game/data/SaveFile.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/GlobalVars.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "support/BoardJourney.h"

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
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.route; }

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

void AWeekIn(UserData& save) { save.FirstAccessDate = DateTime::Now().AddDays(-8); }
void AtLevelFour(UserData& save) { save.Level = 4; }
void WithoutEnergy(UserData& save) { save.Energy = 0, save.LastEnergyChargeTime = DateTime::Now(); }
void AsDeveloper(UserData&) { Settings::Override("developerButton", true); }

void Named(UserData& save) {
    save.ProfileData->NickName = "Ada";
    save.ProfileData->nickNameChangeCount = 2;
}
/// The player reaches the levels of two pictures while in the town.
void LevelsUp(Driver&) { UserData::Instance->Level = 10; }

void AnUpdateIsOut(Driver&) { Settings::Override("backendLatestVersion", GlobalVars::VersionNumber() + 1); }

void TheSaveIsLost(Driver& game) {
    game.Get<UserProfileSaveServerController>().SendToServer();
    game.Wait(1);
    SaveFile().DeleteKey("UserData");
    SaveFile().Save();
    game.Kill();
}

constexpr ItemType Chest = ItemType::zongsede_xiongbu_01, Toolbox = ItemType::huayuan_gongjuxiang_04;
const std::string ToAccount = "tap settingsButton; tap facebook";
const std::string ToRating = "tap questButton; tap buttonView; tap buttonComplete; read ViewInduceRating";
const std::string ToPasses = "tap vipButton; tap toPasses";

// clang-format off
const Stop Stops[] = {
    {"TitleCanvas", "relaunch"},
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
    {"ViewTutorialFlowerGarden", "show TutorialFlowerGarden"},
    {"ViewFarmInventory", "tap farmBoardButton; wait 1; tap storageButton", Before<13000>},
    {"ViewFlowerGardenInventory", "tap flowerBoardButton; wait 1; tap storageButton", Before<13000>},
    {"ViewExitGame", "back"},

    {"ViewSettings", "tap settingsButton"},
    {"ViewNotification", "tap settingsButton; tap notification"},
    {"ViewLanguage", "tap settingsButton; tap language"},
    {"SignInSheet", ToAccount},
    {"ViewDialogPlatformLoginSuccess", ToAccount + "; type Ada\n"},
    {"ViewRequest", ToAccount + "; type Ada\n; tap buttonOK; start; " + ToAccount},
    {"ViewDialog", "tap settingsButton; tap google"},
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
    {"ViewRecycle", "board; tap 3,3; tap sellButton; tap recycleButton", Holding<ItemType::huayuan_gongju_01>},
    {"ViewBook", "tap bookButton", KnowingToolboxes},
    {"ViewItemInfo", "tap bookButton; tap tab1", KnowingToolboxes},
    {"ViewChestInfo", "tap bookButton; tap tab1; tap huayuan_gongjuxiang_04/tile", KnowingToolboxes},

    {"ViewShop", "tap lobbyShopButton"},
    {"Diamonds_0", "tap diamondBar"},
    {"StoreSheet", "tap diamondBar; tap Diamonds_0/buy"},
    {"ViewBuyEnergy", "tap energyBar", WithoutEnergy},
    {"ViewBuyEnergyBooster", "tap energyBar; tap boosterBanner/buy", WithoutEnergy},
    {"ViewExpandBoard", "board", AtLevelFour},
    {"ViewSubscribe", "tap vipButton"},
    {"ViewMailBox", "tap mailBoxButton"},
    {"ViewDetailedMail", "tap mailBoxButton; tap DetailedMailItemViewBox_0/open"},
    {"ViewSetProfile", "tap settingsButton; tap profileButton"},
    {"ViewSetNickname", "tap settingsButton; tap profileButton; tap nameField; type Bea\n; tap edit", Named},
    {"ViewNewProfile", "until ViewNewProfile", AsItIs, LevelsUp},
    {"passTab", ToPasses},
    {"ViewSubscribeActiva", ToPasses + "; tap Subscribe_Week_0/buy; tap storeApprove"},

    {"ViewAdsStorage", "tap adsStorageButton", AWeekIn},
    {"ViewBuffChar", "tap adsStorageButton; tap charging/claim", AWeekIn},
    {"ViewGetReward", "tap adsStorageButton; tap daily/claim", AWeekIn},
    {"ViewDailyAdsGift", "tap lobbyShopButton; tap DailyDeals_2/buy"},
    {"adPlacard", "board; back", AWeekIn},
    {"ViewInterstitialAdsPack", "board; back; tap adContinue; back; tap adsPackButton", AWeekIn},

    {"ViewDeveloper", "tap developerButton", AsDeveloper},
    {"ViewBoardTools", "board; tap boardToolsButton", AsDeveloper},
};

/// Views that no stop opens, and why.
const std::pair<std::string, std::string> NotOnTheTour[] = {
    {"ViewUserDataDiff", "is on the tour under its name in the title scene, userDataDiff"},
    {"ViewBuyEventBoard", "waits for the local events"},
    {"ViewNotice", "waits for the friends' screens"},
    {"View1stFanArtContest", "no contest is running"},
    {"ViewTransferStart", "no service takes transfer codes"},
    {"ViewTransferThanks", "no service takes transfer codes"},
    {"ViewTutorialWeddingCar", "nothing opens it"},
    {"ViewVIPPoints", "nothing opens it"},
};
// clang-format on

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

GameOptions Window() {
    GameOptions options;
    std::sscanf(FromEnvironment("TOUR_SIZE").c_str(), "%dx%d", &options.width, &options.height);
    return options;
}

struct Tour : testing::TestWithParam<Stop> {
    static constexpr float Settling = 1.2f;

    void Follow(const std::string& route) {
        for (const std::string& step : Strings::Split(route, ';')) {
            const std::string_view line = Strings::Trim(step);
            if (line.starts_with("tap ")) game.Until(line.substr(line.find(' ') + 1));
            Script::RunLine(game, line);
            // The script's lines are trimmed, so the return key is pressed here.
            if (step.ends_with('\n')) game.Type("\n");
            if (line != "relaunch") game.Pass(Settling);
        }
    }

    void TearDown() override {
        const std::string folder = FromEnvironment("TOUR_SHOTS");
        if (!folder.empty()) game.Shot(Format("{0}/{1}.png", folder, GetParam().screen));
    }

    Driver game{Window()};
};

TEST_P(Tour, ReachesItsScreen) {
    const Stop& stop = GetParam();
    const auto save = Saves::After();
    save->Settings->SelectedLanguage = FromEnvironment("TOUR_LANGUAGE");
    stop.arrange(*save);
    game.StartOn(*save);
    stop.event(game);
    Follow(stop.route);
    game.Until([&] { return game.Shown(stop.screen); }, stop.screen, 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::ValuesIn(Stops), [](const auto& stop) { return stop.param.screen; });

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

}  // namespace
}  // namespace orvale
