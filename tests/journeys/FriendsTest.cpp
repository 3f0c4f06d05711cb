#include "backend/Backend.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "journeys/tour/HintsInSight.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// A player for whom friends are open.
struct FriendsJourney : testing::Test {
    static constexpr int PastTheGate = 80;

    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    FriendsDataLocal& Friends() { return *game.Get<UserData>().FriendsData; }
    /// A player past the gate who has a name already.
    static auto Named() {
        auto save = Saves::After(PastTheGate);
        save->ProfileData->NickName = "Wren";
        return save;
    }
    /// The first tap on the friends button asks for a name; once it is saved, friends open.
    void OpenFriendsNamed(std::string_view name) {
        Tap("friendsButton");
        ASSERT_TRUE(game.Shown("ViewSetProfile"));
        EXPECT_FALSE(game.Shown("ViewFriends"));
        Tap("nameField");
        game.Type(name);
        game.Wait(0.3f);
        Tap("edit");
        game.Wait(1);
        EXPECT_EQ(game.Get<UserData>().ProfileData->NickName.Value(), name);
        EXPECT_TRUE(game.Shown("ViewFriends"));
    }

    /// On the friends' managing page: accepts the request of the neighbour who asks first, and goes back.
    void AcceptTheNeighboursRequest() {
        Tap("tabRequest");
        ASSERT_TRUE(game.Shown("uiRequestList/FakeFriendsItemView_1"));
        Tap("uiRequestList/FakeFriendsItemView_1/btnAccept");
        game.Back();
        game.Wait(1);
    }
    /// Starts a named player who asked the first suggested neighbour two minutes ago, and gives that neighbour.
    std::shared_ptr<UserModel> StartWithANeighbourAsked() {
        game.StartOn(*Named());
        NakamaFriendService& service = NakamaFriendService::Instance();
        const auto suggestions = Await(service.GetRecommendedFriendsListAsync(""));
        if (!suggestions || suggestions->empty()) return nullptr;
        if (!Await(service.InviteFriend(suggestions->front()))) return nullptr;
        Calendar::Jump(TimeSpan::FromMinutes(2));
        return suggestions->front();
    }

    Driver game;
};

/// Two neighbours in the list, each with the hint of the step beside its button: the upper row's hint stands out over
/// the lower row, and is drawn over it, not under it.
TEST_F(FriendsJourney, HintsOfTheListStandInFrontOfItsRows) {
    auto save = Named();
    save->Level = 8;
    game.StartOn(*save);
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    ASSERT_NO_FATAL_FAILURE(AcceptTheNeighboursRequest());
    ASSERT_EQ(Friends().CurrentTutorialIndex.Value(), 4);
    const auto rufus = Friends().FakeFriendSaveDatas.Find("-2");
    ASSERT_TRUE(rufus) << "the neighbour of level 8";
    (*rufus)->SetFakeFriendStatus(FakeFriendStatus::Friend);
    Tap("ViewFriends/close");
    Tap("friendsButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("FakeFriendsItemView_0/hint"));
    ASSERT_TRUE(game.Shown("FakeFriendsItemView_1"));
    // One hand at a time: the lower row's hint, which says the same, waits for the upper one.
    EXPECT_EQ(Targets::FindAll("hint").size(), 1u);
    for (const std::string& fault : HintsInSight::HintsBehind()) ADD_FAILURE() << fault;
    for (const std::string& fault : HintsInSight::MisplacedHints()) ADD_FAILURE() << fault;
    // Closed, it leaves no other row saying "open it" at a present that can only be given.
    Tap("FakeFriendsItemView_0/buttonHide");
    game.Wait(1);
    EXPECT_TRUE(Targets::FindAll("hint").empty());
}

TEST_F(FriendsJourney, FollowingTheHandsBefriendsTheNeighbourAndEndsTheTutorial) {
    auto save = Saves::After(PastTheGate);
    save->ProfileData->NickName = "";
    game.StartOn(*save);
    ASSERT_TRUE(game.Shown("friendsButton/tutorialFriends"));
    OpenFriendsNamed("Wren");
    Tap("btnFriendsManaging");
    // The hand points at the requests; swiping to them moves the tutorial on, and away sets it back.
    EXPECT_EQ(Friends().CurrentTutorialIndex.Value(), 2);
    Tap("tabRequest");
    EXPECT_EQ(Friends().CurrentTutorialIndex.Value(), 3);
    Tap("tabRecommended");
    EXPECT_EQ(Friends().CurrentTutorialIndex.Value(), 2);
    ASSERT_NO_FATAL_FAILURE(AcceptTheNeighboursRequest());

    EXPECT_EQ(Friends().CurrentTutorialIndex.Value(), 4);
    // The last visit is written once: under the present, not beside the level as well. The town's friends are
    // about now, and say so rather than a minute ago.
    EXPECT_TRUE(game.Shown("FakeFriendsItemView_0/textLatestAccesTime2"));
    EXPECT_FALSE(game.Shown("FakeFriendsItemView_0/textLatestAccesTime"));
    EXPECT_EQ(game.Text("FakeFriendsItemView_0/textLatestAccesTime2"), "Seen just now");
    Tap("FakeFriendsItemView_0/btnGet");
    EXPECT_EQ(Friends().CurrentPresentCount.Value(), 1);
    // The opened present flies to the bar over the buttons.
    game.Wait(1);
    Tap("FakeFriendsItemView_0/btnSend");
    EXPECT_EQ(Friends().CurrentTutorialIndex.Value(), 6);
    const auto& wren = *Friends().FakeFriendSaveDatas.Find("-1");
    EXPECT_EQ(wren->GetFamiliarity(), 2);
    EXPECT_FALSE(game.Shown("FakeFriendsItemView_0/btnGet"));
    EXPECT_TRUE(game.Shown("FakeFriendsItemView_0/textLatestAccesTime"));

    // The present is given for today: the spent button says so and waits for midnight.
    EXPECT_FALSE(game.Shown("FakeFriendsItemView_0/btnSend"));
    Tap("FakeFriendsItemView_0/btnPresentOff");
    EXPECT_TRUE(Toasted("Friends_Gift_Sended_Tips_01"));
    EXPECT_EQ(wren->GetInteractionCount(FriendsController::InteractionGiveKey), 1);
    const DateTime now = AppUtils::GetGameTime();
    Calendar::Jump(now.Date().AddDays(1) - now);
    game.Back();
    game.Wait(1);
    Tap("friendsButton");
    // A present that waits takes the slot first.
    if (game.Shown("FakeFriendsItemView_0/btnGet")) {
        Tap("FakeFriendsItemView_0/btnGet");
        game.Wait(1);
    }
    Tap("FakeFriendsItemView_0/btnSend");
    EXPECT_EQ(wren->GetInteractionCount(FriendsController::InteractionGiveKey), 2);
}

/// The hint on the requests tab, at the start of the friends tutorial, in windows of many shapes and in the language
/// whose texts run longest.
struct TheRequestsHint : testing::TestWithParam<Window> {};

TEST_P(TheRequestsHint, StandsOnItsPanelAndOffTheSearch) {
    const Window& window = GetParam();
    Driver game(WindowOf(window.width, window.height));
    auto save = Saves::After(FriendsJourney::PastTheGate);
    save->ProfileData->NickName = "Wren";
    save->FriendsData->CurrentTutorialIndex = 1;
    LanguageChoice::Apply(window.language);
    save->Settings->SelectedLanguage = window.language;
    game.StartOn(*save);
    game.Tap("friendsButton");
    game.Wait(1);
    game.Tap("btnFriendsManaging");
    game.Wait(1.5f);
    const Ref<Node> hint = Targets::Find("ViewFriendsManaging/tabRequest/hint");
    ASSERT_TRUE(hint && Targets::IsShown(*hint));
    const Rect box = Targets::ScreenRect(*hint);
    const Rect panel = Targets::ScreenRect(*Targets::Find("ViewFriendsManaging/panel"));
    const Rect search = Targets::ScreenRect(*Targets::Find("ViewFriendsManaging/inputFieldFriend"));
    EXPECT_TRUE(panel.Contains(box.min) && panel.Contains(box.max)) << "the hint sticks out past the panel";
    EXPECT_FALSE(box.Overlaps(search)) << "the hint covers the search";
    // Its hand swings up to the tab, whose badge the hint speaks of, and not short of it onto the search under it.
    const Ref<Node> glove = Targets::Find("ViewFriendsManaging/tabRequest/glove");
    ASSERT_TRUE(glove && Targets::IsShown(*glove));
    const Rect tab = Targets::ScreenRect(*Targets::Find("ViewFriendsManaging/tabRequest"));
    bool touched = false;
    for (float waited = 0; waited < 1.2f; waited += 0.05f, game.Wait(0.05f))
        touched = touched || tab.Contains(Targets::ScreenRect(*glove->Parent()).Center());
    EXPECT_TRUE(touched) << "the hand never reaches the tab";
    for (const std::string& fault : HintsInSight::HandsBesideTheirTargets()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Windows, TheRequestsHint,
                         testing::Values(Window{540, 960, "English"}, Window{529, 942, "English"},
                                         Window{600, 800, "English"}, Window{1024, 768, "English"},
                                         Window{529, 942, "Spanish"}));

TEST_F(FriendsJourney, AFullPresentBarPaysItsRewardAndShowsTheNextGoal) {
    auto save = Named();
    save->FriendsData->CurrentPresentCount = 4;
    game.StartOn(*save);
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    ASSERT_NO_FATAL_FAILURE(AcceptTheNeighboursRequest());
    EXPECT_EQ(game.Text("textGiftCount"), "4 / 5");

    const int gold = game.Get<UserData>().Gold.Value();
    Tap("FakeFriendsItemView_0/btnGet");
    game.Wait(1);
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), gold + 100);
    EXPECT_EQ(Friends().CurrentPresentIndex.Value(), 1);
    EXPECT_EQ(Friends().CurrentPresentCount.Value(), 0);
    EXPECT_EQ(game.Text("textGiftCount"), "0 / 8");
}

TEST_F(FriendsJourney, APresentThatCannotBeSentSaysSoAndCanBeSentLater) {
    const std::shared_ptr<UserModel> neighbour = StartWithANeighbourAsked();
    ASSERT_TRUE(neighbour);

    Tap("friendsButton");
    ASSERT_TRUE(game.Shown("FriendsItemView_0"));
    // Only the present's call fails: the rest of the game keeps its server.
    Settings::Override("backendFault", "Down");
    Settings::Override("backendFaultUrl", "send_gift");
    // A call that gets no answer is an outage, said as a warning.
    // The player may have gone elsewhere meanwhile: a toast says so, over nothing that holds the game.
    Tap("FriendsItemView_0/btnSend");
    game.Until([&] { return Toasted("MailBox_NetworkFailDescription"); }, "the toast");
    EXPECT_FALSE(game.Shown("ViewDialog"));
    game.Wait(4);
    // Giving to all fails the same way, and no present lands on the friend's cell.
    Tap("btnGiveAllOn");
    game.Until([&] { return Toasted("MailBox_NetworkFailDescription"); }, "the toast");
    EXPECT_FALSE(game.Shown("FriendsItemView_0/fxMail"));
    EXPECT_FALSE(game.Shown("ViewDialog"));

    Settings::Override("backendFault", "");
    Settings::Override("backendFaultUrl", "");
    // The page stood open all along.
    Tap("FriendsItemView_0/btnSend");
    EXPECT_FALSE(game.Shown("ViewDialog"));
    EXPECT_EQ(Friends().MyList.Find(neighbour->Id)->get()->GetInteractionCount(FriendsController::InteractionGiveKey),
              1);
}

TEST_F(FriendsJourney, AFriendsPageOpenedWhileTheServerIsAwayFillsInByItselfOnceItIsBack) {
    const std::shared_ptr<UserModel> neighbour = StartWithANeighbourAsked();
    ASSERT_TRUE(neighbour);

    // The friend list gets no answer while the page opens: it shows what the game knew, nobody yet.
    Settings::Override("backendFault", "Down");
    Settings::Override("backendFaultUrl", "friend/list");
    Tap("friendsButton");
    ASSERT_TRUE(game.Shown("ViewFriends"));
    EXPECT_FALSE(game.Shown("FriendsItemView_0"));
    // Refused at once, the page says so rather than that it waits, and that it shows the friends last read.
    game.Until("ViewFriends/waiting");
    EXPECT_EQ(game.Text("ViewFriends/waiting/waitingText"), AppUtils::LocFormat("Friends_Unreached"));
    // The server is back, and the page that stands open shows the friend without being opened again.
    Settings::Override("backendFault", "");
    Settings::Override("backendFaultUrl", "");
    game.Until("FriendsItemView_0");
    EXPECT_EQ(game.Text("FriendsItemView_0/textUser"), neighbour->Name);
    game.Wait(1);
    EXPECT_FALSE(game.Shown("ViewFriends/waiting"));
}

TEST_F(FriendsJourney, AResidentAcceptsARequestAndSendsAPresentTheNextDay) {
    game.StartOn(*Named());
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    const std::string resident = game.Text("uiRecommendList/FriendsItemView_0/textUser");
    Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    EXPECT_TRUE(Toasted("Friends_Request_Sended_Tips_01"));
    game.Back();
    game.Settle();

    // A minute later the resident has said yes.
    Calendar::Jump(TimeSpan::FromMinutes(2));
    game.Wait(11);
    Tap("friendsButton");
    ASSERT_EQ(game.Text("FriendsItemView_0/textUser"), resident);
    EXPECT_FALSE(game.Shown("FriendsItemView_0/btnGet"));

    // The next game day a present from them waits.
    game.Back();
    game.Settle();
    const DateTime now = AppUtils::GetGameTime();
    Calendar::Jump(now.Date().AddDays(1).AddHours(2) - now);
    game.Wait(11);
    Tap("friendsButton");
    ASSERT_EQ(game.Text("FriendsItemView_0/textUser"), resident);
    EXPECT_TRUE(game.Shown("FriendsItemView_0/btnGet"));
    Tap("FriendsItemView_0/btnGet");
    EXPECT_EQ(Friends().CurrentPresentCount.Value(), 1);
}

TEST_F(FriendsJourney, ACancelledRequestLeavesTheSentListAndCanBeMadeAgain) {
    game.StartOn(*Named());
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    const std::string resident = game.Text("uiRecommendList/FriendsItemView_0/textUser");
    Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    Tap("tabRequest");
    ASSERT_EQ(game.Text("uiRequestList/FriendsItemView_3/textUser"), resident);
    Tap("uiRequestList/FriendsItemView_3/btnRequestCancel");
    EXPECT_EQ(Friends().RequestList.Count(), 0);
    EXPECT_EQ(game.Text("uiRequestList/FriendSeparatorItemView_2/separatorText"),
              AppUtils::LocFormat("Text_RequestSent", "0/20"));

    // Searched by name, the same resident can be asked again.
    Tap("tabRecommended");
    Tap("inputFieldFriend");
    game.Type(resident);
    game.Wait(0.3f);
    Tap("btnSearch");
    ASSERT_EQ(game.Text("uiRecommendList/FriendsItemView_0/textUser"), resident);
    Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    EXPECT_TRUE(Toasted("Friends_Request_Sended_Tips_01"));
    EXPECT_EQ(Friends().RequestList.Count(), 1);
}

TEST_F(FriendsJourney, RemovingAFriendAsksFirstAndTakesThemOffTheLists) {
    game.StartOn(*Named());
    NakamaFriendService& service = NakamaFriendService::Instance();
    const auto suggestions = Await(service.GetRecommendedFriendsListAsync(""));
    ASSERT_TRUE(suggestions && !suggestions->empty());
    const auto resident = suggestions->front();
    ASSERT_TRUE(Await(service.InviteFriend(resident)));
    Calendar::Jump(TimeSpan::FromMinutes(2));

    Tap("friendsButton");
    Tap("btnFriendsManaging");
    Tap("tabRemove");
    ASSERT_EQ(game.Text("uiRemoveList/FriendsItemView_0/textUser"), resident->Name);
    EXPECT_EQ(game.Text("textMyFriends"), AppUtils::LocFormat("UINameKey_RemoveFriends", "(1/20)"));

    // No first: nothing changes.
    Tap("uiRemoveList/FriendsItemView_0/btnRemove");
    ASSERT_TRUE(game.Shown("ViewRequest"));
    Tap("ViewRequest/buttonNO");
    EXPECT_TRUE(Friends().MyList.Contains(resident->Id));

    Tap("uiRemoveList/FriendsItemView_0/btnRemove");
    Tap("ViewRequest/buttonOK");
    EXPECT_FALSE(Friends().MyList.Contains(resident->Id));
    EXPECT_FALSE(game.Shown("uiRemoveList/FriendsItemView_0"));
    EXPECT_TRUE(game.Shown("textMainDesc"));
    EXPECT_EQ(game.Text("textMyFriends"), AppUtils::LocFormat("UINameKey_RemoveFriends", "(0/20)"));
}

TEST_F(FriendsJourney, AFullFriendListRefusesAnotherFriend) {
    auto save = Named();
    for (int i = 0; i < 20; ++i) {
        auto entry = std::make_shared<FriendData>();
        entry->UniqueID = "friend-" + std::to_string(i);
        entry->Name = "Neighbour " + std::to_string(i);
        entry->Level = 3;
        save->FriendsData->MyList.Add(entry->UniqueID, entry);
    }
    game.StartOn(*save);
    Settings::Override("backendFault", "Down");
    Settings::Override("backendFaultUrl", "get_metadata");
    Tap("friendsButton");
    Tap("btnFriendsManaging");
    Tap("tabRequest");
    Tap("uiRequestList/FakeFriendsItemView_1/btnAccept");
    game.Until("ViewDialog");
    EXPECT_EQ(game.Text("ViewDialog/textMsg"), AppUtils::LocFormat("UIFriends_MyListFull"));
    EXPECT_NE((*Friends().FakeFriendSaveDatas.Find("-1"))->Status, FakeFriendStatus::Friend);
}

/// Another player on the same server, or the game's own player behind its back: calls that go to the server as a
/// game's do.
struct Neighbour {
    /// She signs in on her own device and takes her name.
    static Neighbour SignedIn(const std::string& name) {
        const auto config = backend::Config::FromSettings();
        const Json session =
            Call("/session/device", "Key " + config.serverKey, Json::Object({{"device_id", "device-of-" + name}}));
        Neighbour neighbour{"Bearer " + session["token"].AsString()};
        neighbour.Call("/game/function/set_user_data",
                       Json::Object({{"data", Json::Object({{"save_player_data", "x"}})}, {"level", 8}}));
        neighbour.Call("/game/function/create_profile", Json::Object({{"user_name", name}, {"profile_image", 3}}));
        return neighbour;
    }

    Json Call(const std::string& path, const Json& body) { return Call(path, bearer, body); }
    static Json Call(const std::string& path, const std::string& authorization, const Json& body) {
        const HttpResponse reply = Network::LocalBackend().Handle(
            {"POST", "http://test" + path, {{"Authorization", authorization}}, body.Dump()});
        return Json::TryParse(reply.body).value_or(Json());
    }
    void Befriend(const std::string& id) { Call("/game/friend/add", Json::Object({{"ids", Json::Array({id})}})); }
    /// As many townsfolk as the friend list holds, who answer a minute after they are asked, ten at a time.
    void FillWithTownsfolk() {
        for (int number = 1; number <= FriendsController::MaxFriendCount; ++number) {
            char resident[16];
            std::snprintf(resident, sizeof resident, "resident-%02d", number);
            Befriend(resident);
            if (number % 10 == 0 || number == FriendsController::MaxFriendCount) {
                Calendar::Jump(TimeSpan::FromMinutes(2));
                Call("/game/friend/list", Json::Object());
            }
        }
        const Json friends = Call("/game/friend/list", Json::Object({{"state", 0}, {"limit", 100}}))["friends"];
        EXPECT_EQ(friends.Items().size(), size_t(FriendsController::MaxFriendCount));
    }

    std::string bearer;
};

TEST_F(FriendsJourney, AcceptingARequestThatNoLongerFitsSaysWhoseFriendListIsFull) {
    game.StartOn(*Named());
    // Bea asks Wren, then fills her friend list with the townsfolk.
    Neighbour bea = Neighbour::SignedIn("Bea");
    bea.Befriend(UidController::Instance().Id());
    bea.FillWithTownsfolk();

    Tap("friendsButton");
    Tap("btnFriendsManaging");
    Tap("tabRequest");
    std::string row;
    for (int i = 0; i < 8 && row.empty(); ++i) {
        const std::string cell = "uiRequestList/FriendsItemView_" + std::to_string(i);
        if (game.Shown(cell + "/textUser") && game.Text(cell + "/textUser") == "Bea") row = cell;
    }
    ASSERT_FALSE(row.empty());
    Tap(row + "/btnAccept");
    game.Until("ViewDialog");
    EXPECT_EQ(game.Text("ViewDialog/textMsg"), AppUtils::LocFormat("UIFriends_TheirListFull"));
    EXPECT_EQ(Friends().MyList.Count(), 0);
    Tap("ViewDialog/buttonOK");

    // Meanwhile Wren's own list fills on another device: the server says so, and the game catches up with it.
    Neighbour{"Bearer " + NakamaSessionApi::Instance().Session()->AuthToken}.FillWithTownsfolk();
    Tap(row + "/btnAccept");
    game.Until("ViewDialog");
    EXPECT_EQ(game.Text("ViewDialog/textMsg"), AppUtils::LocFormat("UIFriends_MyListFull"));
    EXPECT_EQ(Friends().MyList.Count(), FriendsController::MaxFriendCount);
}

}  // namespace
}  // namespace orvale
