#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/SecondGame.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <cstdio>
#include <filesystem>

namespace orvale {
namespace {

/// Two players, each on a game of their own, who find each other on one server.
struct FriendsTwoGames : testing::Test {
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    FriendsDataLocal& Friends() { return *game.Get<UserData>().FriendsData; }
    /// The first game's player names themselves on opening friends.
    void StartNamed(const std::string& name) {
        auto save = Saves::After(80);
        save->ProfileData->NickName = "";
        game.StartOn(*save);
        Tap("friendsButton");
        Tap("nameField");
        game.Type(name);
        game.Wait(0.3f);
        Tap("edit");
        ASSERT_TRUE(game.Shown("ViewFriends"));
    }

    ServerProcess server;
    Driver game;
    SecondGame bramble{Paths::Data("second")};
};

TEST_F(FriendsTwoGames, ASearchedPlayerAcceptsOnTheirGameAndCountsTheirPresentThere) {
    // Bramble names themselves on their own game, and opens friends once.
    bramble.Play(
        "skip 80\ntap friendsButton\nwait 1\ntap nameField\ntype Bramble\nwait 0.3\ntap edit\nwait 2\n"
        "save " +
        Paths::Data("bramble.json") + "\n");
    const int picture =
        Json::Parse(Files::Read(Paths::Data("bramble.json")).value_or("{}"))["ProfileData"]["Profile"].AsInt();

    // Ada finds them by name and asks.
    StartNamed("Ada");
    Tap("btnFriendsManaging");
    Tap("inputFieldFriend");
    game.Type("Bramble");
    game.Wait(0.3f);
    Tap("btnSearch");
    ASSERT_EQ(game.Text("uiRecommendList/FriendsItemView_0/textUser"), "Bramble");
    Tap("uiRecommendList/FriendsItemView_0/btnRequest");
    EXPECT_TRUE(Toasted("Friends_Request_Sended_Tips_01"));
    Tap("tabRequest");
    EXPECT_EQ(game.Text("uiRequestList/FriendSeparatorItemView_2/separatorText"),
              AppUtils::LocFormat("Text_RequestSent", "1/20"));

    // Bramble says yes on their game; their badge holds the neighbour who asks them.
    bramble.Play(
        "start\ntap friendsButton\nwait 1\ntap btnFriendsManaging\nwait 1\ntap tabRequest\nwait 1.5\n"
        "expect uiRequestList/FriendsItemView_2/textUser Ada\ntap uiRequestList/FriendsItemView_2/btnAccept\nwait 2\n"
        "back\nwait 1\nback\nwait 1\nexpect friendsButton/dotLabel 1\n");

    // Ada's next reload, ten seconds on, lists the new friend with their picture.
    game.Settle();
    game.Wait(11);
    Tap("friendsButton");
    ASSERT_EQ(game.Text("FriendsItemView_0/textUser"), "Bramble");
    const auto popup = UIViewController::CheckView<BasePopup>(ViewDB::Friends);
    const auto portrait = popup->GetNode()->FindDeep("FriendsItemView_0")->FindDeep("imgProfile");
    EXPECT_EQ(portrait->GetComponent<Sprite>()->SpriteName(), AtlasConfig::GetProfileIcon(picture));

    // A present: spent until midnight here, and one more waiting on Bramble's game.
    Tap("FriendsItemView_0/btnSend");
    EXPECT_FALSE(game.Shown("FriendsItemView_0/btnSend"));
    EXPECT_TRUE(game.Shown("FriendsItemView_0/btnPresentOff"));
    bramble.Play(
        "start\ntap friendsButton\nwait 2\nexpect FriendsItemView_0/textUser Ada\nback\nwait 1\n"
        "expect friendsButton/dotLabel 2\n");
}

}  // namespace
}  // namespace orvale
