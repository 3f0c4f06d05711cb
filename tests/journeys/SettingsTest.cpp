#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/analytics/EventParameters.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/app/Sounds.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/city/MapDataLocal.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ToastUtils.h"
#include "game/net/UidController.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "platform/Notifications.h"
#include "support/ServedContent.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

class SettingsJourney : public testing::Test {
protected:
    SettingsJourney() { game.StartPastTutorial(3); }

    UserData& User() { return game.Get<UserData>(); }

    void TapThrough(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            game.Until(target);
            game.Wait(0.8f);
            game.Tap(target);
        }
        game.Wait(0.8f);
    }

    static bool AnyMusic() {
        return std::ranges::any_of(EnumValues<BGM>(), [](BGM track) { return Audio::IsPlaying(EnumName(track)); });
    }

    /// Seconds until the first pending notification of that title.
    static std::optional<int64_t> DelayOf(std::string_view title) {
        for (const auto& notification : Notifications::Pending()) {
            if (notification.title == title) return notification.delaySeconds;
        }
        return {};
    }

    Driver game;
};

TEST_F(SettingsJourney, ALanguageChangeGoesThroughTheTitleAndStays) {
    TapThrough({"settingsButton", "language", "Spanish", "buttonNO", "Spanish", "ViewRequest/buttonOK"});
    EXPECT_TRUE(game.Shown("StartScene"));
    game.Start();
    game.Restart();
    TapThrough({"settingsButton"});
    EXPECT_EQ(game.Text("textPlayerID"), "ID de jugador: " + UidController::Instance().Id());
}

TEST_F(SettingsJourney, TheNameAndTheBubbleThatAsksForOneOpenWhereTheNameIsTyped) {
    TapThrough({"settingsButton", "nameHint"});
    ASSERT_TRUE(game.Shown("ViewSetProfile"));
    game.Tap("nameField");
    game.Type("Wren\n");
    game.Tap("ViewSetProfile/edit");
    game.Wait(2);
    game.CloseViews();
    TapThrough({"settingsButton"});
    EXPECT_EQ(game.Text("textUserName"), "Wren");
    EXPECT_FALSE(game.Shown("nameHint"));
    TapThrough({"nameButton"});
    EXPECT_TRUE(game.Shown("ViewSetProfile"));
}

/// A computer has no motor to vibrate, so no switch offers it; the rest of the settings are there.
TEST_F(SettingsJourney, NoVibrationIsOfferedOnAComputer) {
    TapThrough({"settingsButton"});
    EXPECT_TRUE(game.Shown("ViewSettings/music/switch"));
    EXPECT_TRUE(game.Shown("ViewSettings/sounds/switch"));
    EXPECT_FALSE(game.Shown("ViewSettings/vibration"));
}

TEST_F(SettingsJourney, MusicOffIsSilentEvenOnTheTitle) {
    TapThrough({"settingsButton"});
    ASSERT_TRUE(AnyMusic());
    TapThrough({"music/switch"});
    EXPECT_FALSE(AnyMusic());

    game.Relaunch();
    game.Wait(0.8f);
    EXPECT_FALSE(AnyMusic());
}

TEST_F(SettingsJourney, TheMasterSwitchLocksTheOthers) {
    TapThrough({"settingsButton", "notification", "master/switch", "chest/switch"});
    EXPECT_TRUE(User().Settings->OptionNotification_Chest.Value());
    EXPECT_TRUE(game.Shown("ViewNotification/hand"));
    game.Wait(2.5f);
    EXPECT_FALSE(game.Shown("ViewNotification/hand"));

    game.App().InjectPause(true);
    EXPECT_TRUE(Notifications::Pending().empty());
    game.App().InjectPause(false);

    TapThrough({"master/switch", "Tree_04/switch"});
    EXPECT_FALSE(User().Settings->OptionNotification_SpawnerList.GetOr(ItemCategory::Tree));
}

TEST_F(SettingsJourney, LeavingSchedulesNotificationsAndReturningCancelsThem) {
    game.Get<EnergyController>().UseEnergy(10);
    Design::Install("ChangeableObjectDesign", "Key|ItemDurations\nUrn|0\nBed|45");
    const auto garden = std::make_shared<MapSaveData>();
    garden->ChangeableObjDatas = {{0, {"Urn"}}, {1, {"Gone"}}, {2, {"Bed"}}};
    User().MapData->MapSaveDatas.Set("Garden", garden);

    game.App().InjectPause(true);
    EXPECT_NEAR(DelayOf("Energy full").value_or(0), 20 * 60, 1);
    EXPECT_NEAR(DelayOf("The flowers have wilted").value_or(0), 45 * 60, 1);
    game.App().InjectPause(false);
    EXPECT_TRUE(Notifications::Pending().empty());
}

TEST_F(SettingsJourney, TheDownloadButtonStaysUntilEverythingIsThere) {
    EXPECT_FALSE(game.Shown("downloadButton"));
    // Offline, what the game carries comes from its own copy; a bundle that a later catalogue names cannot be had.
    Settings::Override("offline", true);
    Files::Write(Paths::Data("downloads/catalog.json"), ServedContent::BuiltInCatalogWithUnknownBundle("Brown"));
    game.Restart();
    User().Quest->Completed.Add(1060);
    TapThrough({"downloadButton", "btnDownload"});
    EXPECT_EQ(game.Text("needInternetConnect"), "You need an internet connection.");
    game.Back();
    game.Wait(1);
    ASSERT_TRUE(game.Shown("btnDownload"));
    EXPECT_FALSE(AssetDeliveryController::Instance().NeedResourceDownload("MazeRoad"));
    EXPECT_TRUE(AssetDeliveryController::Instance().NeedResourceDownload("Brown"));

    Settings::Override("offline", false);
    TapThrough({"btnDownload"});
    game.UntilGone("ViewDownloadAssets");
    game.Wait(1);
    EXPECT_FALSE(AssetDeliveryController::Instance().HasDownloadable());
    EXPECT_FALSE(game.Shown("downloadButton"));
}

TEST_F(SettingsJourney, ContentThatTheStoryNeedsComesWithTheGameOrIsAskedFor) {
    // The game carries the cat's model, and the server's troubles do not matter.
    Network::SimulateFault(BackendFault::Down, ".bundle");
    User().Quest->Completed.Add(67999);
    game.Wait(5);
    EXPECT_FALSE(game.Shown("ViewDownloadAssets"));
    EXPECT_FALSE(AssetDeliveryController::Instance().NeedResourceDownload("Brown"));

    // A model that only a server that is down has: the player is asked, and then may leave it for later.
    User().Quest->Completed.Remove(67999);
    Files::Remove(Paths::Data("downloads"));
    Files::Write(Paths::Data("downloads/catalog.json"), ServedContent::BuiltInCatalogWithUnknownBundle("Brown"));
    Network::SimulateFault(BackendFault::Down);
    game.Restart();
    User().Quest->Completed.Add(67999);
    game.Until("ViewDownloadAssets");
    EXPECT_FALSE(game.Shown("btnBack"));
    TapThrough({"btnDownload"});
    EXPECT_EQ(game.Text("needInternetConnect"), "The server can't be reached right now.");
    TapThrough({"btnBack"});
    game.UntilGone("ViewDownloadAssets");
}

TEST_F(SettingsJourney, OnlyAVisitToTheStoreIsRewarded) {
    std::vector<std::string> answers;
    Lifetime listening;
    MessageBus::Receive<GeneralEvent>().Subscribe(listening, [&](const GeneralEvent& event) {
        if (event.Name == "REVIEW_POPUP")
            answers.push_back(event.Parameters["CATEGORY"].StringOr() + " " + event.Parameters["AMOUNT"].Dump());
    });
    UIViewController::ShowView(ViewDB::InduceRating);
    game.Until("buttonStars/star/starOn#4");
    TapThrough({"buttonStars/star#1", "btn_RateBad"});
    EXPECT_EQ(User().InduceRating.Value(), -1);
    EXPECT_EQ(User().Jewel.Value(), 100);

    // Shown again, the popup keeps its stars and reports nothing more.
    UIViewController::ShowView(ViewDB::InduceRating);
    game.Until("buttonStars/star/starOff#2");
    EXPECT_TRUE(game.Shown("buttonStars/star/starOn#1"));
    TapThrough({"buttonStars/star#3", "btn_RateGood", "claim"});
    game.Wait(0.5f);
    EXPECT_EQ(User().InduceRating.Value(), 4);
    EXPECT_EQ(game.Text("diamondBar/amount"), "150");
    EXPECT_EQ(answers, std::vector<std::string>{"5 Star 2"});
}

TEST_F(SettingsJourney, ALinkThatNothingOpensTellsWhereItLeads) {
    // The driver has no desktop, so no browser or mail program takes the address.
    const auto toasted = [](const std::string& text) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), text) > 0;
    };
    TapThrough({"settingsButton", "community"});
    EXPECT_TRUE(toasted(AppUtils::LocFormat("Settings_LinkNotOpened", Settings::GetString("supportPageUrl"))));
    game.Wait(3);
    TapThrough({"support"});
    EXPECT_TRUE(toasted(AppUtils::LocFormat("Settings_MailNotOpened", Settings::GetString("supportMailAddress"))));
}

/// The system's own notice lies above all that the game shows, a sheet of the system's that opens after it as well:
/// one that came first was left under the sign-in sheet's dimming, grey on grey.
TEST_F(SettingsJourney, TheSystemsNoticeLiesAboveASheetThatOpensAfterIt) {
    TapThrough({"settingsButton"});
    ToastUtils::Show(AppUtils::LocFormat("Settings_LinkNotOpened", Settings::GetString("supportPageUrl")));
    game.Wait(0.2f);
    const Ref<Node> toast = Targets::Find("SystemToast");
    ASSERT_TRUE(toast);
    // On the plate, left of the words.
    const Rect plate = toast->WorldRect();
    const Vec2 spot = Canvas::ToWindow({plate.min.x + 20, plate.Center().y});
    const Color alone = game.App().PixelAt(spot);
    game.Tap("facebook");
    game.Until("cancelSignIn");
    ASSERT_TRUE(game.Shown("SystemToast"));
    const Color underSheet = game.App().PixelAt(spot);
    EXPECT_NEAR(underSheet.r, alone.r, 0.02f);
    EXPECT_NEAR(underSheet.g, alone.g, 0.02f);
    EXPECT_NEAR(underSheet.b, alone.b, 0.02f);
    game.Tap("cancelSignIn");
}

/// The bubble that asks for a name types its whole sentence in a phone's narrow window, in either language, and shows
/// it whole again when the settings are opened once more while it was typing.
TEST(SettingsNameBubble, TypesItsWholeSentenceInANarrowWindow) {
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        const auto save = Saves::After(3);
        LanguageChoice::Apply(language);
        save->Settings->SelectedLanguage = language;
        Driver game(GameOptions{.width = 412, .height = 915});
        game.StartOn(*save);
        const auto whole = [&] {
            const Ref<Label> hint = Targets::Find("nameHint/hintText")->GetComponent<Label>();
            return hint->Text() == AppUtils::LocFormat("UIProfile_Guide") && hint->VisibleCharacters() < 0;
        };
        game.Tap("settingsButton");
        game.Until("nameHint");
        // One character each 1/30 s: the longer sentence takes less than two seconds.
        game.Wait(2.5f);
        EXPECT_TRUE(whole());
        game.CloseViews();
        game.Tap("settingsButton");
        game.Until("nameHint");
        game.Wait(0.5f);
        game.CloseViews();
        game.Tap("settingsButton");
        game.Until("nameHint");
        game.Wait(2.5f);
        EXPECT_TRUE(whole());
    }
}

/// A game three quests in, in the window's size and language, whose settings the player has just tapped.
struct SettingsInWindow : testing::TestWithParam<Window> {
    SettingsInWindow() : game(InLanguage(GetParam())) {
        const auto save = Saves::After(3);
        save->Settings->SelectedLanguage = GetParam().language;
        game.StartOn(*save);
        game.Tap("settingsButton");
    }
    static GameOptions InLanguage(const Window& window) {
        LanguageChoice::Apply(window.language);
        return WindowOf(window.width, window.height);
    }

    Driver game;
};

/// The bubble that asks for a name holds its whole sentence once typed, in every shape of window and in both
/// languages: none of it runs past the bubble, even at the smallest size it may shrink to.
struct SettingsNameHint : SettingsInWindow {};

TEST_P(SettingsNameHint, HoldsItsWholeSentence) {
    game.Until("nameHint");
    game.Wait(2.5f);
    const Ref<Label> hint = Targets::Find("nameHint/hintText")->GetComponent<Label>();
    EXPECT_EQ(hint->Text(), AppUtils::LocFormat("UIProfile_Guide"));
    EXPECT_LT(hint->VisibleCharacters(), 0) << "still typing";
    EXPECT_FALSE(hint->Overflows()) << "drawn at " << hint->DrawnSize();
}

ORVALE_IN_WINDOWS(SettingsNameHint, Window{432, 696, "Spanish"}, Window{432, 696, "English"},
                  Window{412, 915, "Spanish"}, Window{1024, 600, "Spanish"}, Window{1024, 600, "English"},
                  Window{1920, 1080, "Spanish"}, Window{680, 720, "Spanish"});

/// Each icon of the settings stands clear of its caption, in every window and in the language whose words differ:
/// the globe touched "Idioma" when the button's caption followed it at the kit's narrow gap.
struct SettingsIcons : SettingsInWindow {};

TEST_P(SettingsIcons, StandClearOfTheirCaptions) {
    // What the eye takes for a gap between a round picture and an outlined word, in the window's pixels.
    constexpr float LeastGap = 8;
    game.Until("ViewSettings/language");
    game.Wait(1);
    const auto pixels = [](const Rect& rect) { return Rect{Canvas::ToWindow(rect.min), Canvas::ToWindow(rect.max)}; };
    const std::pair<const char*, const char*> rows[] = {{"music/picture", "music/caption"},
                                                        {"sounds/picture", "sounds/caption"},
                                                        {"notification/buttonIcon", "notification/buttonLabel"},
                                                        {"language/buttonIcon", "language/buttonLabel"}};
    for (const auto& [icon, caption] : rows) {
        const Ref<Node> picture = Targets::Find(std::string("ViewSettings/") + icon);
        const Ref<Node> words = Targets::Find(std::string("ViewSettings/") + caption);
        ASSERT_TRUE(picture && words) << icon;
        const Rect a = pixels(picture->WorldRect()), b = pixels(words->WorldRect());
        const float gap = std::min(b.min.x, b.max.x) - std::max(a.min.x, a.max.x);
        EXPECT_GE(gap, LeastGap) << icon << " and " << Targets::TextOf(*words);
    }
}

ORVALE_IN_WINDOWS(SettingsIcons, Window{540, 960, "English"}, Window{480, 854, "Spanish"}, Window{1024, 600, "English"},
                  Window{1024, 600, "Spanish"}, Window{1920, 1080, "English"}, Window{442, 786, "Spanish"});

}  // namespace
}  // namespace orvale
