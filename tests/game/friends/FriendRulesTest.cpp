/*
 * Checks the rules for friends, presents and the town's neighbours against a local save, without
 * signing in to a server. FriendRules works directly on the save's friends data; Neighbours adds
 * small design tables and a controller that reads and changes the same save. Many rules depend on
 * the date, so tests move the game's calendar and look again. Neighbours change state when
 * Init_Fake runs and give presents when TrySendFakeGifts runs, so each test calls these after
 * setting up its conditions.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/net/UidController.h"
#include "game/quests/QuestLocal.h"
#include "support/Await.h"
#include "support/Testing.h"

namespace orvale {
namespace {

const std::string& Give = FriendsController::InteractionGiveKey;
const std::string& Take = FriendsController::InteractionReceiveKey;

std::shared_ptr<FriendData> Friend(const std::string& id, int level = 5, int picture = 0) {
    UserModel user;
    user.Id = id;
    user.Name = "Friend " + id;
    user.Level = level;
    user.ProfileImage = picture;
    return std::make_shared<FriendData>(user);
}

/// Goes to that time of today.
void At(int hour, int minute) {
    // Jump takes a span, so the target is today's midnight plus the time asked for, less the
    // present time. It is negative if that time has passed.
    const DateTime now = AppUtils::GetGameTime();
    Calendar::Jump(now.Date().AddHours(hour).AddMinutes(minute) - now);
    RunFrames();
}

struct FriendRules : testing::Test {
    FriendRules() { save->Init(); }

    // Must stay above the reference below, which is bound from it. The binding happens before the
    // constructor body calls Init, so it holds only while Init keeps the same FriendsData object.
    std::shared_ptr<UserData> save = UserData::Parse();
    FriendsDataLocal& saved = *save->FriendsData;
};

TEST_F(FriendRules, FamiliarityGrowsByOneMoreEachExchangeAndIsCapped) {
    struct Case {
        int given, taken, familiarity;
    };
    // Each direction adds 1 + 2 + ... + n by itself: 3 given and 2 taken make 6 + 3 = 9, and 300
    // each way makes 45150 twice. A single direction reaches 100128 at 447, the first count past
    // the cap of 99999.
    for (const Case& c : {Case{0, 0, 0}, {3, 2, 9}, {1, 0, 1}, {447, 0, 99999}, {448, 0, 99999}, {300, 300, 90300}}) {
        const auto row = Friend("a");
        row->AddInteractionCount(Give, c.given);
        row->AddInteractionCount(Take, c.taken);
        EXPECT_EQ(row->GetFamiliarity(), c.familiarity) << c.given << " " << c.taken;
    }
}

TEST_F(FriendRules, APresentMayBeGivenAgainFromMidnight) {
    const auto row = Friend("a");
    EXPECT_TRUE(row->CheckCanInteractionFriend(Give));
    // One minute before midnight, so the one-minute jump below proves that the date decides and
    // not 24 hours elapsed. Giving does not use up taking, and the count survives the new day.
    At(23, 59);
    row->AddInteraction(Give, true);
    EXPECT_FALSE(row->CheckCanInteractionFriend(Give));
    EXPECT_TRUE(row->CheckCanInteractionFriend(Take));
    Calendar::Jump(TimeSpan::FromMinutes(1));
    RunFrames();
    EXPECT_TRUE(row->CheckCanInteractionFriend(Give));
    EXPECT_EQ(row->GetInteractionCount(Give), 1);
}

TEST_F(FriendRules, AReloadedFriendKeepsTheExchangesAndTakesTheNewPicture) {
    saved.SetMyList({Friend("a", 5, 28), Friend("b")});
    EXPECT_EQ(saved.MyList.Find("a")->get()->ProfileImg, 28);
    saved.MyList.Find("a")->get()->AddInteraction(Give, true);

    // The incoming row carries no exchanges, so a familiarity of 1 can only come from the row
    // stored before. Level and picture come from the new row, and "b" goes because the new list
    // lacks it.
    saved.SetMyList({Friend("a", 7, 29)});
    ASSERT_EQ(saved.MyList.Keys(), std::vector<std::string>{"a"});
    const auto& row = *saved.MyList.Find("a");
    EXPECT_EQ(row->Level, 7);
    EXPECT_EQ(row->ProfileImg, 29);
    EXPECT_EQ(row->GetFamiliarity(), 1);
}

TEST_F(FriendRules, ThePlayersOwnIdIsNeverStored) {
    // The id has to be set first, since the lists compare against it as they store.
    UidController::Instance().SetId("me");
    saved.SetMyList({Friend("me"), Friend("a")});
    saved.SetReceivedList({Friend("me")});
    saved.AddtoRequestList(Friend("me"));
    EXPECT_EQ(saved.MyList.Keys(), std::vector<std::string>{"a"});
    EXPECT_TRUE(saved.ReceivedList.empty());
    EXPECT_FALSE(saved.CheckRequestList("me"));
}

TEST_F(FriendRules, OnlyPresentsFromFriendsNotYetTakenTodayCount) {
    saved.SetMyList({Friend("a"), Friend("b")});
    // Three presents are added but two count, because "stranger" is not in MyList. Taking one
    // today lowers the count even though nothing removes it from PresentList here.
    for (const char* sender : {"a", "b", "stranger"}) {
        saved.AddPresent(*Friend(sender));
    }
    EXPECT_EQ(saved.GetPresentCount(), 2);
    saved.MyList.Find("b")->get()->AddInteraction(Take, true);
    EXPECT_EQ(saved.GetPresentCount(), 1);
}

TEST_F(FriendRules, TheLogOfPresentsGivenKeepsOnlyToday) {
    // These rows are temporaries outside MyList, yet their gifts reach the save's log:
    // AddInteraction writes there as well as to the row.
    for (const char* id : {"a", "b"}) Friend(id)->AddInteraction(Give, true);
    EXPECT_EQ(saved.InteractionDatas.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(saved.CheckInteraction("a", Give));
    Calendar::Jump(TimeSpan::FromDays(1));
    EXPECT_TRUE(saved.CheckInteraction("a", Give));
    // The old entries are gone once a gift is logged on a new day, which leaves "c" alone.
    Friend("c")->AddInteraction(Give, true);
    EXPECT_EQ(saved.InteractionDatas.Keys(), std::vector<std::string>{"c"});
}

TEST_F(FriendRules, TheTutorialOnlyMovesOnUnlessForced) {
    saved.TryTutorial(4);
    saved.TryTutorial(2);
    EXPECT_EQ(saved.CurrentTutorialIndex.Value(), 4);
    saved.TryTutorial_Force(2);
    EXPECT_EQ(saved.CurrentTutorialIndex.Value(), 2);
}

TEST_F(FriendRules, PopupOpeningsAreCountedPerDay) {
    for (int i = 0; i < 3; ++i) saved.AppEventData.TryAddOpenCount();
    EXPECT_EQ(saved.AppEventData.PopupOpenCount, 3);
    Calendar::Jump(TimeSpan::FromDays(1));
    // The first opening of a new day starts again at 1 instead of going on to 4.
    saved.AppEventData.TryAddOpenCount();
    EXPECT_EQ(saved.AppEventData.PopupOpenCount, 1);
}

/// The town's neighbours, on a table of their own.
struct Neighbours : FriendRules {
    Neighbours() {
        Design::Install("LevelDesign", "Key|Exp\n1|0\n2|10\n3|30\n4|60\n5|100\n6|1000");
        Design::Install("Game_BaseDesign",
                        "Key|Var_1\nFriends_MaxFriendCount|20\nFriends_MaxFriendRequestCount|20\n"
                        "SetNickname_ChangeCost|50");
        // Neighbours get negative ids by their place in this table: "Asks" is "-1", "Later" is
        // "-2" and "Quest" is "-3". Reordering the rows would change which neighbour each test
        // means.
        Design::Install("FakeFriendsList",
                        "Key|CurrentName|CurrentImage|AppearTimingType|AppearTimingValue|AppearType|GrowValue|"
                        "SendGiftType|SendGiftValue\n"
                        "Asks|Asks|28|LevelAchievement|1|Received|0.5|SteadyPeriod|3\n"
                        "Later|Later|29|LevelAchievement|5|Recommended|1|Number|2\n"
                        "Quest|Quest|0|QuestCleared|42|Recommended|1|SteadyTime|18\n");
        controller = std::make_unique<FriendsController>(*save);
        save->Level = 3;
        save->Exp = 40;
    }

    // An id without a saved entry reads as None, so this can ask about neighbours who have not
    // appeared. Saved below dereferences the result and needs an id that is present.
    FakeFriendStatus Status(const std::string& id) {
        const auto* fake = saved.FakeFriendSaveDatas.Find(id);
        return fake ? (*fake)->Status : FakeFriendStatus::None;
    }
    std::shared_ptr<FakeFriendData> Saved(const std::string& id) { return *saved.FakeFriendSaveDatas.Find(id); }

    std::unique_ptr<FriendsController> controller;
};

TEST_F(Neighbours, EachAppearsOnceByItsConditionAndNeverAfterARejection) {
    // The player is at level 3, which meets the first row's level 1 but not the second's 5, and
    // quest 42 is not completed.
    controller->Init_Fake();
    EXPECT_EQ(Status("-1"), FakeFriendStatus::Received);
    EXPECT_EQ(Status("-2"), FakeFriendStatus::None);
    EXPECT_EQ(Status("-3"), FakeFriendStatus::None);
    EXPECT_EQ(Saved("-1")->Name, "Asks");
    EXPECT_EQ(Saved("-1")->ProfileImg, 28);

    Saved("-1")->SetFakeFriendStatus(FakeFriendStatus::Reject);
    save->Level = 5;
    save->Quest->Completed.Add(42);
    // Conditions are looked at again on each call, but the rejected neighbour, whose condition
    // still holds, keeps its status.
    controller->Init_Fake();
    EXPECT_EQ(Status("-1"), FakeFriendStatus::Reject);
    EXPECT_EQ(Status("-2"), FakeFriendStatus::Recommended);
    EXPECT_EQ(Status("-3"), FakeFriendStatus::Recommended);
}

TEST_F(Neighbours, FriendsNeighboursAndPresentsOutliveARestart) {
    controller->Init_Fake();
    Saved("-1")->SetFakeFriendStatus(FakeFriendStatus::Friend);
    Saved("-1")->AddInteraction(Take, true);
    saved.SetMyList({Friend("a", 5, 28)});
    saved.MyList.Find("a")->get()->AddInteraction(Give, true);
    saved.AddPresent(*Friend("a"));

    // Everything below is read from a second save parsed from the text, so a field left out of
    // serialising would show up as its default.
    const auto loaded = UserData::Parse(save->Serialize());
    const FriendsDataLocal& again = *loaded->FriendsData;
    const auto& fake = **again.FakeFriendSaveDatas.Find("-1");
    EXPECT_EQ(fake.Status, FakeFriendStatus::Friend);
    EXPECT_EQ(fake.FriendType, FriendType::Fake);
    EXPECT_EQ(fake.GetInteractionCount(Take), 1);
    EXPECT_NE(fake.InteractedDatas.GetOr(Take, 0), 0);
    const auto& real = **again.MyList.Find("a");
    EXPECT_EQ(real.ProfileImg, 28);
    EXPECT_EQ(real.GetFamiliarity(), 1);
    EXPECT_FALSE(real.CheckCanInteractionFriend(Give));
    EXPECT_TRUE(again.PresentList.Contains("a"));
}

TEST_F(Neighbours, ARequestSentToANeighbourIsAcceptedAtTheNextOpening) {
    save->Level = 5;
    controller->Init_Fake();
    // The status stands in for a sent request; the next Init_Fake turns it into a friendship.
    Saved("-2")->SetFakeFriendStatus(FakeFriendStatus::Request);
    controller->Init_Fake();
    EXPECT_EQ(Status("-2"), FakeFriendStatus::Friend);
}

TEST_F(Neighbours, ANeighbourWhoGrowsSlowerThanOneIsStillListedAndCounted) {
    controller->Init_Fake();
    // The stored Level is 0 while the current level works out at 2, so listing by the stored one
    // could lose this neighbour.
    ASSERT_EQ(Saved("-1")->Level, 0);
    EXPECT_EQ(Saved("-1")->GetCurrentLevel(), 2);
    const FriendMap received = Await(controller->GetReceivedList());
    EXPECT_TRUE(received.Contains("-1"));
    RunFrames();
    EXPECT_EQ(controller->RequestCount().Value(), 1);
}

TEST_F(Neighbours, ATakenPresentMakesAPeriodicNeighbourWaitItsPeriod) {
    controller->Init_Fake();
    Saved("-1")->SetFakeFriendStatus(FakeFriendStatus::Friend);
    controller->TrySendFakeGifts();
    EXPECT_EQ(saved.GetPresentCount(), 1);

    Saved("-1")->AddInteraction(Take, true);
    // Taken out by hand, so that Contains below can only see a newly sent present. With a period
    // of 3, days 1 and 2 bring none and day 3 does.
    saved.PresentList.Remove("-1");
    for (int day = 1; day <= 3; ++day) {
        Calendar::Jump(TimeSpan::FromDays(1));
        controller->TrySendFakeGifts();
        EXPECT_EQ(saved.PresentList.Contains("-1"), day == 3) << day;
    }
}

TEST_F(Neighbours, ACountedNeighbourStopsGivingAfterItsNumber) {
    save->Level = 5;
    controller->Init_Fake();
    Saved("-2")->SetFakeFriendStatus(FakeFriendStatus::Friend);
    for (int day = 0; day < 4; ++day) {
        controller->TrySendFakeGifts();
        EXPECT_EQ(saved.PresentList.Contains("-2"), day < 2) << day;
        // Remove tells whether a present was there, so only presents that came are recorded as
        // taken. Days 0 and 1 use up the number 2, and days 2 and 3 stay empty.
        if (saved.PresentList.Remove("-2")) Saved("-2")->AddInteraction(Take, true);
        Calendar::Jump(TimeSpan::FromDays(1));
    }
}

TEST_F(Neighbours, AnEveningNeighbourGivesFromItsHour) {
    save->Quest->Completed.Add(42);
    controller->Init_Fake();
    Saved("-3")->SetFakeFriendStatus(FakeFriendStatus::Friend);
    At(17, 59);
    controller->TrySendFakeGifts();
    EXPECT_FALSE(saved.PresentList.Contains("-3"));
    At(18, 0);
    controller->TrySendFakeGifts();
    EXPECT_TRUE(saved.PresentList.Contains("-3"));
}

TEST_F(Neighbours, SuggestionsAreAtMostFiveAndLeaveOutFriendsAndRequests) {
    Design::Install("FakeFriendsList",
                    "Key|CurrentName|AppearType\n"
                    "A|A|Recommended\nB|B|Recommended\nC|C|Recommended\nD|D|Recommended\n"
                    "E|E|Recommended\nF|F|Recommended\nG|G|Recommended");
    // Built anew after the table is replaced, so that the controller works with the seven new
    // rows.
    controller = std::make_unique<FriendsController>(*save);
    controller->Init_Fake();
    saved.SetMyList({Friend("y"), Friend("-1")});
    // "y" and "-1" are left out because both are in MyList. "x" comes first, then "-2" to "-5"
    // fill the list to five, and the last two neighbours find no room.
    controller->SetRecommendList({Friend("x"), Friend("y")});
    const FriendMap found = Await(controller->GetRecommendedList(""));
    EXPECT_EQ(found.Keys(), (std::vector<std::string>{"x", "-2", "-3", "-4", "-5"}));
}

}  // namespace
}  // namespace orvale
