#include "backend/Backend.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/app/SettingsLocal.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/net/NetWorkController.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct ProfileMailJourney : BoardJourney {
    static bool Toasted(const std::string& text) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), text) > 0;
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void OpenProfile() {
        if (!game.Shown("profileButton")) {
            game.Settle();
            Tap("settingsButton");
        }
        Tap("profileButton");
    }
    /// Ada's profile, after she has named herself this many times, with these diamonds.
    void OpenAdasProfile(int diamonds, int namings) {
        save->Jewel = diamonds;
        save->ProfileData->NickName = "Ada";
        save->ProfileData->nickNameChangeCount = namings;
        game.StartOn(*save);
        OpenProfile();
    }
    void SaveName(std::string_view name) {
        Tap("nameField");
        game.Type(name);
        game.Wait(0.3f);
        Tap("edit");
    }
    ProfileDataLocal& Profile() { return *User().ProfileData; }
    static std::string Typed(std::string_view field) {
        const Ref<Node> node = Targets::Find(field);
        const auto text = node ? node->GetComponent<TextField>() : nullptr;
        return text ? text->Text() : "<no field>";
    }
};

TEST_F(ProfileMailJourney, NamesOfTheWrongLengthAreRefusedAndOnlyTheThirdNamingCosts) {
    save->Jewel = 100;
    game.StartOn(*save);
    const std::string warning = AppUtils::LocFormat("UINickname_LengthWarning2", 2, 15);
    // A name too long cannot be typed at all (see below).
    for (const char* name : {"A"}) {
        OpenProfile();
        SaveName(name);
        EXPECT_TRUE(Toasted(warning)) << name;
        EXPECT_EQ(Profile().NickName.Value(), "");
        Tap("ViewSetProfile/close");
    }

    OpenProfile();
    SaveName("Ada");
    EXPECT_EQ(Profile().NickName.Value(), "Ada");
    OpenProfile();
    SaveName("Bea");
    EXPECT_TRUE(game.Shown("freeGroup"));
    Tap("btnClose");
    EXPECT_EQ(Profile().NickName.Value(), "Bea");
    EXPECT_EQ(User().Jewel.Value(), 100);

    OpenProfile();
    SaveName("Cleo");
    Tap("btnClose");
    EXPECT_EQ(Profile().NickName.Value(), "Cleo");
    EXPECT_EQ(User().Jewel.Value(), 50);
    EXPECT_EQ(Profile().nickNameChangeCount.Value(), 3);
}

// The warning of a blank name speaks of the field: it goes as soon as the name fits, or with the popup, and lies over
// nothing that opens after it.
TEST_F(ProfileMailJourney, TheLengthWarningGoesOnceTheNameFitsOrThePopupCloses) {
    const std::string warning = AppUtils::LocFormat("UINickname_LengthWarning2", 2, 15);
    game.StartOn(*save);
    for (const bool typing : {true, false}) {
        OpenProfile();
        Tap("edit");
        ASSERT_TRUE(Toasted(warning));
        if (typing) {
            game.Tap("nameField");
            game.Type("Ad");
            game.Wait(0.3f);
        } else {
            game.Tap("ViewSetProfile/close");
        }
        EXPECT_FALSE(Toasted(warning)) << (typing ? "typed" : "closed");
        if (game.Shown("ViewSetProfile")) Tap("ViewSetProfile/close");
    }
}

TEST_F(ProfileMailJourney, TheNameBoxStopsAtFifteenSaysSoTakesWhatItCanDrawAndReturnSaves) {
    const std::string refused = AppUtils::LocFormat("UI_TextField_CantDraw");
    const std::string full = AppUtils::LocFormat("UI_TextField_Limit", 15);
    struct Case {
        std::string typed, kept;
        bool toldOfRefusal, toldOfLimit;
    };
    const std::string fourteen = "Fourteen lette", thirteen = "Thirteen lett";
    const Case cases[] = {
        {"Sixteen letters!", "Sixteen letters", false, true},
        {std::string(53, 'n'), std::string(15, 'n'), false, true},
        {"Fifteen letters", "Fifteen letters", false, true},
        {"Fourteen", "Fourteen", false, false},
        // An emoji is one character, as the player reads it; what passes the limit is held back, and one with a skin
        // tone or joined parts is never cut in half.
        {fourteen + "\U0001F338", fourteen + "\U0001F338", false, true},
        {fourteen + "\U0001F338x", fourteen + "\U0001F338", false, true},
        {thirteen + "\U0001F44D\U0001F3FD", thirteen + "\U0001F44D\U0001F3FD", false, true},
        {fourteen + "\U0001F44D\U0001F3FD", fourteen, false, true},
        {"Ana\U0001F469\u200D\U0001F469\u200D\U0001F467", "Ana\U0001F469\u200D\U0001F469\u200D\U0001F467", false,
         false},
        // Emoji are drawn from the colour font; a private character, which nothing draws, is refused at once.
        {"Ana\U0001F338", "Ana\U0001F338", false, false},
        {"\U0001F34BLemon", "\U0001F34BLemon", false, false},
        {"Ana\uE000", "Ana", true, false},
        {"Zo\u00EB", "Zo\u00EB", false, false},
    };
    game.StartOn(*save);
    for (const Case& test : cases) {
        OpenProfile();
        game.Tap("nameField");
        game.Type(test.typed);
        game.Wait(0.2f);
        EXPECT_EQ(Typed("ViewSetProfile/nameField"), test.kept) << test.typed;
        EXPECT_EQ(Toasted(refused), test.toldOfRefusal) << test.typed;
        EXPECT_EQ(Toasted(full), test.toldOfLimit) << test.typed;
        game.Tap("ViewSetProfile/close");
        // It speaks of the field, and goes with it, rather than stand over the settings under the popup.
        game.Wait(0.3f);
        EXPECT_FALSE(Toasted(full)) << test.typed << ": the notice outlived its field";
        game.Wait(BubbleupNoticeView::LongestDuration);
    }

    // Return in the name box saves, as its button does.
    OpenProfile();
    game.Tap("nameField");
    game.Type("Ada");
    game.Type("\n");
    game.Wait(1);
    EXPECT_EQ(Profile().NickName.Value(), "Ada");
    EXPECT_FALSE(game.Shown("ViewSetProfile"));
}

/// A name saved while the server sleeps is the player's at once, outlives a kill, and reaches the server within seconds
/// of its waking, for a first name and for the free change after it; a paid change still waits for the server.
TEST_F(ProfileMailJourney, ANameSavedWhileTheServerSleepsIsKeptAndReachesItWhenItWakes) {
    AllowErrors();
    for (const int namings : {0, 1}) {
        SCOPED_TRACE(Format("named {0} times before", namings));
        save->ProfileData->NickName = namings ? "Ada" : "";
        save->ProfileData->nickNameChangeCount = namings;
        game.StartOn(*save);
        OpenProfile();
        Tap("picture_28");
        Network::SimulateFault(BackendFault::Down);
        SaveName("Bea");
        game.Wait(3);
        EXPECT_TRUE(Toasted(AppUtils::LocFormat("UIProfile_NameWillSend")));
        EXPECT_FALSE(Toasted(AppUtils::LocFormat("MailBox_NetworkFailDescription")));
        EXPECT_FALSE(game.Shown("ViewSetProfile")) << "the profile stayed open as if nothing were saved";
        EXPECT_FALSE(game.Shown("ViewSetNickname"));
        EXPECT_EQ(Profile().NickName.Value(), "Bea");
        EXPECT_EQ(Profile().Profile.Value(), 28);

        game.Kill();
        game.Start();
        EXPECT_EQ(Profile().NickName.Value(), "Bea") << "lost with the kill";
        int sent = 0;
        const Lifetime listening;
        Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
            if (Strings::Contains(request.body, "Bea")) ++sent;
        });
        game.Wait(5);
        EXPECT_TRUE(Profile().UnsentNickName.Value() == "Bea");
        Network::SimulateFault(BackendFault::None);
        const double woke = Clock::RealTime();
        while (!Profile().UnsentNickName.Value().empty() && Clock::RealTime() - woke < 30) game.Wait(0.25f);
        EXPECT_LT(Clock::RealTime() - woke, NetWorkController::ProbeSeconds + 3) << "the name was slow to go";
        EXPECT_GT(sent, 0);
        EXPECT_EQ(Profile().NickName.Value(), "Bea");
        EXPECT_EQ(Profile().nickNameChangeCount.Value(), namings + 1);
        game.Restart();
        EXPECT_EQ(Profile().NickName.Value(), "Bea");
        EXPECT_TRUE(Profile().UnsentNickName.Value().empty());
    }
}

/// A name kept while the server slept, which the server refuses once it wakes: the former name is the player's again,
/// and they are told which name was not taken.
TEST_F(ProfileMailJourney, ANameKeptWhileTheServerSleptAndThenRefusedGivesTheFormerNameBack) {
    AllowErrors();
    save->ProfileData->NickName = "Ada";
    save->ProfileData->nickNameChangeCount = 1;
    game.StartOn(*save);
    OpenProfile();
    Network::SimulateFault(BackendFault::Down);
    SaveName("<b>Tom</b>'; DR");
    game.Wait(2);
    EXPECT_EQ(Profile().NickName.Value(), "<b>Tom</b>'; DR");
    Network::SimulateFault(BackendFault::None);
    game.Until([&] { return Profile().UnsentNickName.Value().empty(); }, "the server's answer", 10);
    game.Wait(0.3f);
    EXPECT_EQ(Profile().NickName.Value(), "Ada");
    EXPECT_EQ(Profile().nickNameChangeCount.Value(), 1);
    EXPECT_TRUE(Toasted(AppUtils::LocFormat("UIProfile_NameRefusedLater", "<b>Tom</b>'; DR")));
}

// A name that the server will not have is refused as such, in the player's language, for a first name and for a
// change: no word of an outage, and the player's name and the popup stay as they were.
TEST_F(ProfileMailJourney, ANameTheServerRefusesIsSaidToBeRefusedAndNoOutage) {
    ExpectError("missing cleanWord");
    ExpectError("status_code");
    for (const char* language : {"English", "Spanish"}) {
        for (const char* current : {"", "Ada"}) {
            save->Settings->SelectedLanguage = language;
            save->ProfileData->NickName = current;
            save->ProfileData->nickNameChangeCount = current[0] ? 1 : 0;
            game.StartOn(*save);
            OpenProfile();
            SaveName("<b>Tom</b>'; DR");
            const std::string at = std::string(language) + ", named \"" + current + '"';
            EXPECT_TRUE(Toasted(AppUtils::LocFormat("GuildCreateErrorNameSensitive"))) << at;
            EXPECT_FALSE(Toasted(AppUtils::LocFormat("MailBox_NetworkFailDescription"))) << at;
            EXPECT_FALSE(game.Shown("ViewSetNickname")) << at;
            EXPECT_TRUE(game.Shown("ViewSetProfile")) << at;
            EXPECT_EQ(Profile().NickName.Value(), current) << at;
        }
    }
}

TEST_F(ProfileMailJourney, ANameOfSpacesIsRefusedAsAnEmptyOneIsWithoutAskingTheServer) {
    const std::string warning = AppUtils::LocFormat("UINickname_LengthWarning2", 2, 15);
    int checks = 0;
    const Lifetime listening;
    Network::OnRequest().Subscribe(listening, [&](const HttpRequest& request) {
        if (Strings::Contains(request.body, "check_user_name") || Strings::Contains(request.url, "check_user_name"))
            ++checks;
    });
    for (const char* current : {"", "Ada"}) {
        save->ProfileData->NickName = current;
        save->ProfileData->nickNameChangeCount = current[0] ? 1 : 0;
        game.StartOn(*save);
        // Five spaces; a letter between spaces; two ideographic spaces.
        for (const char* name : {"     ", "  A  ", "\u3000\u3000"}) {
            OpenProfile();
            SaveName(name);
            EXPECT_TRUE(Toasted(warning)) << '"' << name << "\" for \"" << current << '"';
            EXPECT_FALSE(game.Shown("ViewDialog")) << name;
            EXPECT_FALSE(game.Shown("ViewSetNickname")) << name;
            EXPECT_EQ(Profile().NickName.Value(), current);
            Tap("ViewSetProfile/close");
        }
    }
    EXPECT_EQ(checks, 0);
}

TEST_F(ProfileMailJourney, AfterTheFreeFirstChangeTheNewNameShowsAtOnce) {
    OpenAdasProfile(100, 1);
    EXPECT_EQ(game.Text("ViewSetProfile/nickname"), "Ada");
    SaveName("Bea");
    EXPECT_TRUE(game.Shown("freeGroup"));
    Tap("btnClose");
    EXPECT_EQ(Profile().NickName.Value(), "Bea");
    // The profile popup went with the nickname popup, and the settings under them have the new name.
    EXPECT_FALSE(game.Shown("ViewSetProfile"));
    EXPECT_EQ(game.Text("ViewSettings/textUserName"), "Bea");
    Tap("profileButton");
    EXPECT_EQ(game.Text("ViewSetProfile/nickname"), "Bea");
    EXPECT_EQ(User().Jewel.Value(), 100);
}

TEST_F(ProfileMailJourney, ShortOfDiamondsTheShopOpensAndTheOldNameStays) {
    OpenAdasProfile(49, 2);
    SaveName("Bea");
    Tap("btnClose");
    EXPECT_EQ(Profile().NickName.Value(), "Ada");
    EXPECT_EQ(User().Jewel.Value(), 49);
    EXPECT_FALSE(game.Shown("ViewSetNickname"));
}

TEST_F(ProfileMailJourney, ALockedPictureTellsHowToUnlockItAndTheChoiceSurvivesARestart) {
    game.StartOn(*save);
    OpenProfile();
    Tap("picture_12");
    EXPECT_TRUE(Toasted(AppUtils::LocFormat("Toast_Profile_Level", 10)));
    Tap("picture_28");
    SaveName("Ada");
    EXPECT_EQ(Profile().Profile.Value(), 28);
    game.Restart();
    EXPECT_EQ(User().ProfileData->Profile.Value(), 28);
    EXPECT_EQ(User().ProfileData->NickName.Value(), "Ada");
}

TEST_F(ProfileMailJourney, ReachingAPicturesLevelOnTheBoardShowsItBackInTown) {
    save->Level = 9;
    game.StartOn(*save);
    OpenProfile();
    Tap("picture_12");
    EXPECT_TRUE(Toasted(AppUtils::LocFormat("Toast_Profile_Level", 10)));
    game.Settle();

    game.Get<LevelController>().AddExp(100000);
    game.Wait(0.1f);
    Tap("levelBar");
    Tap("buttonLevelUp");
    game.Wait(2.5f);
    ASSERT_EQ(User().Level.Value(), 10);
    game.Back();
    game.Until("ViewNewProfile");
    EXPECT_GE(Profile().ProfileImageList.IndexOf(12), 0);
}

TEST_F(ProfileMailJourney, AClaimedServerMailPaysOnceAndStaysTakenAfterARestart) {
    save->Jewel = 0;
    game.StartOn(*save);
    auto& mail = Network::LocalBackend().GetMail();
    mail.Add(Json::Parse(R"({"ID": 7001, "Product": "1001", "Amount": 50, "titles": {"en": "A gift from the mill"}})"));
    mail.Add(Json::Parse(R"({"ID": 7000, "Duration": 3600, "Product": "1000", "Amount": 10, "titles": {"en": "Hi"}})"));
    game.Restart();
    EXPECT_EQ(game.Text("mailBadge/dotLabel"), "3");

    Tap("mailBoxButton");
    EXPECT_TRUE(game.Text("description").starts_with("3/50 letters in the box. "));
    Tap("DetailedMailItemViewBox_0/open");
    Tap("ViewDetailedMail/take");
    EXPECT_EQ(User().Jewel.Value(), 50);
    EXPECT_EQ(MailBoxController::MailCount->Value(), 2);

    game.Restart();
    EXPECT_EQ(User().Jewel.Value(), 50);
    Tap("mailBoxButton");
    Tap("DetailedMailItemViewBox_0/open");
    EXPECT_FALSE(game.Get<UserData>().MailDataLocal->Mid.empty());
    Tap("ViewDetailedMail/take");
    EXPECT_EQ(User().Jewel.Value(), 50);
}

TEST_F(ProfileMailJourney, TakeAllClaimsEveryListedLetter) {
    save->Jewel = 0;
    save->Gold = 0;
    game.StartOn(*save);
    auto& mail = Network::LocalBackend().GetMail();
    mail.Add(Json::Parse(R"({"ID": 8001, "Product": "1001", "Amount": 5})"));
    mail.Add(Json::Parse(R"({"ID": 8002, "Product": "1000", "Amount": 7})"));
    game.Restart();
    Tap("mailBoxButton");
    // The welcome brings 20 diamonds and 200 coins: its row counts neither alone, as "x20" beside the diamond did.
    for (int row = 0; row < 3; ++row) {
        for (const char* kind : {"MailBoxItemView_", "DetailedMailItemViewBox_"}) {
            const std::string count = Format("{0}{1}/count", kind, row);
            if (game.Shown(count)) EXPECT_NE(game.Text(count), "x20") << count;
        }
    }
    EXPECT_FALSE(game.Shown("ViewMailBox/tips")) << "an info button that only ever said \"Coming soon!\"";
    EXPECT_TRUE(Targets::Find("receiveAll")->GetComponent<Button>()->Interactable());
    Tap("receiveAll");
    game.Wait(2);
    EXPECT_FALSE(Targets::Find("receiveAll")->GetComponent<Button>()->Interactable()) << "nothing is left to take";
    // The two letters, and the town's welcome with its gift of 20 diamonds and 200 coins.
    EXPECT_EQ(User().Jewel.Value(), 5 + 20);
    EXPECT_EQ(User().Gold.Value(), 7 + 200);
    EXPECT_TRUE(User().MailDataLocal->FirstMail);
    EXPECT_EQ(MailBoxController::MailCount->Value(), 0);
}

TEST_F(ProfileMailJourney, ALetterOfAMinuteCountsDownAndGoesAndAFailedFetchLeavesTheWelcome) {
    game.StartOn(*save);
    Network::LocalBackend().GetMail().Add(
        Json::Parse(R"({"ID": 9001, "Duration": 60, "Product": "1000", "Amount": 1})"));
    game.Restart();
    Tap("mailBoxButton");
    EXPECT_TRUE(game.Shown("DetailedMailItemViewBox_1"));
    game.Wait(62);
    EXPECT_FALSE(game.Shown("DetailedMailItemViewBox_1"));
    EXPECT_TRUE(game.Shown("DetailedMailItemViewBox_0"));

    Network::SimulateFault(BackendFault::Down);
    AllowErrors();
    game.Restart();
    Tap("mailBoxButton");
    EXPECT_TRUE(game.Shown("DetailedMailItemViewBox_0"));
    EXPECT_FALSE(game.Shown("DetailedMailItemViewBox_1"));
}

TEST_F(ProfileMailJourney, TheMailThatAStartDuringAnOutageMissedComesOnceTheServerAnswers) {
    game.StartOn(*save);
    Network::LocalBackend().GetMail().Add(Json::Parse(R"({"ID": 9101, "Product": "1000", "Amount": 1})"));
    Network::SimulateFault(BackendFault::Down, "redeem/mail");
    game.Restart();
    const int before = MailBoxController::MailCount->Value();
    game.Wait(5);
    EXPECT_EQ(MailBoxController::MailCount->Value(), before);

    // The game asks again by itself, on the wall clock's waits; the letter comes once, the welcome stays.
    Network::SimulateFault(BackendFault::None);
    const double start = Clock::RealTime();
    while (MailBoxController::MailCount->Value() == before && Clock::RealTime() - start < 40) game.Wait(0.5f);
    EXPECT_EQ(MailBoxController::MailCount->Value(), before + 1);
    game.Wait(3);
    EXPECT_EQ(MailBoxController::MailCount->Value(), before + 1);
    // The start's greetings, which wait for the town to be taken in, may stand over the town's buttons by now.
    game.Settle();
    Tap("mailBoxButton");
    EXPECT_TRUE(game.Shown("DetailedMailItemViewBox_1"));
    EXPECT_FALSE(game.Shown("DetailedMailItemViewBox_2"));
}

/// What the mailbox's badge says, if it is shown.
std::string Badge(Driver& game) { return game.Shown("mailBadge/dotLabel") ? game.Text("mailBadge/dotLabel") : "none"; }

/// The badge counts the letters that the list shows: a new player's welcome is one letter, before the mailbox first
/// opens and after, whether the town's post answered at the start or only later.
TEST_F(ProfileMailJourney, TheBadgeCountsTheLettersThatTheListShows) {
    ASSERT_FALSE(save->MailDataLocal->FirstMail);
    game.StartOn(*save);
    game.Restart();
    EXPECT_EQ(Badge(game), "1") << "the post answered at the start";

    Network::SimulateFault(BackendFault::Down, "redeem/mail");
    game.Restart();
    EXPECT_EQ(Badge(game), "1") << "the post did not answer";
    // It answers while the player is on the board.
    game.OpenBoard();
    Network::SimulateFault(BackendFault::None);
    game.Wait(40);
    Tap("exitButton");
    game.Wait(2);
    EXPECT_EQ(Badge(game), "1") << "the post answered later";

    Tap("mailBoxButton");
    EXPECT_TRUE(game.Shown("DetailedMailItemViewBox_0"));
    EXPECT_FALSE(game.Shown("DetailedMailItemViewBox_1"));
    EXPECT_EQ(MailBoxController::MailCount->Value(), 1);
    EXPECT_EQ(game.Text("description"),
              AppUtils::LocFormat("MailBox_Listed", 1, 50) + " " + AppUtils::LocFormat("MailBox_PeriodDescription"));
}

}  // namespace
}  // namespace orvale
