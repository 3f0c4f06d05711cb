/*
 * Checks which profile pictures a player owns, how they unlock and how they are listed.
 * ProfileDataLocal keeps the owned and recently gained pictures, and ProfileImageController
 * compares the design table with the player's level, quests and VIP state to add or remove some.
 * The controller makes its first pass when Pictures() is first called, so a test must set the
 * state for that pass beforehand. Later changes reach it as the level or quests change, or through
 * OnSetProfileInfo.
 */
#include "engine/base/Localization.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/quests/QuestRules.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

struct ProfileImageTest : QuestRules {
    ProfileImageTest() {
        Design::Install("VipLevelDesign", "Key|Level|VipPoint\n0|0|0\n1|1|10\n2|2|20");
        // ConditionList says which Need columns count: 1 goes with NeedLevel, 2 with
        // NeedCompleteQuests and 7 with NeedVipLevel, so picture 2 with "1;2" needs both level 3
        // and quest 200000. Short rows leave their last columns empty.
        Design::Install("ProfileImageDesign",
                        "Key|Index|Order|NameKey|NeedDescKey|ConditionList|NeedLevel|NeedCompleteQuests|NeedVipLevel\n"
                        "0|0|0|P0||0\n"
                        "28|28|1|P28||0\n"
                        "1|1|9|P1||1|5\n"
                        "2|2|2|P2||1;2|3|200000\n"
                        "3|3|3|P3||\n"
                        "4|4|4|P4||7|||2\n"
                        "5|5|1|P5|Missing|1|40");
    }

    ProfileDataLocal& Profile() { return *user->ProfileData; }
    // Starts the game and builds the controller on the first call only; later calls return the
    // same one, so a test can follow it through several changes.
    ProfileImageController& Pictures() {
        if (!game) Start();
        if (!controller)
            controller = std::make_unique<ProfileImageController>(*user, game->Resolve<QuestController>(),
                                                                  game->Resolve<SubscribeVIPController>());
        return *controller;
    }
    std::vector<int> Ordered() {
        std::vector<int> indexes;
        for (const ProfileImageDesign& row : Pictures().GetOrderedList()) indexes.push_back(row.Index);
        return indexes;
    }

    ScreenController screens;
    // As a member of the derived fixture it is destroyed before the base's game, whose quest and
    // VIP controllers it was given.
    std::unique_ptr<ProfileImageController> controller;
};

// The starters are owned without being unlocked, and 29 and 30 are not even in the table above.
// Removing one is ignored without an error, while 7 goes as it came.
TEST_F(ProfileImageTest, TheFourStarterPicturesCannotBeTakenAwayButOthersCan) {
    for (int index : {0, 28, 29, 30}) EXPECT_TRUE(Profile().ContainsProfileImage(index)) << index;
    EXPECT_EQ(Profile().Profile.Value(), 0);

    Profile().RemoveProfileImage(28);
    EXPECT_TRUE(Profile().ContainsProfileImage(28));
    Profile().AddProfileImage(7, false);
    Profile().RemoveProfileImage(7);
    EXPECT_FALSE(Profile().ContainsProfileImage(7));
}

// A list of one picture already owned leaves no trace. A longer list goes to the recent list
// whole, so 6 appears there twice, while the owned list takes it once. The starters are not stored
// in the owned list.
TEST_F(ProfileImageTest, OneNewPictureIsAnnouncedOnlyIfNewButSeveralAlwaysAre) {
    Profile().AddProfileImage(std::vector<int>{28});
    EXPECT_TRUE(Profile().RecentProfileImageList.Items().empty());
    Profile().AddProfileImage(std::vector<int>{6});
    Profile().AddProfileImage(std::vector<int>{6, 7});
    EXPECT_EQ(Profile().RecentProfileImageList.Items(), (std::vector<int>{6, 6, 7}));
    EXPECT_EQ(Profile().ProfileImageList.Items(), (std::vector<int>{6, 7}));
}

// Only the counter stops: 998 becomes 999 and stays there, while the name and picture still
// change.
TEST_F(ProfileImageTest, ChangeCountersStopAt999) {
    Profile().nickNameChangeCount = 998;
    Profile().profileChangeCount = 999;
    Profile().SetNickName("Wren", true);
    Profile().SetNickName("Wren2", true);
    Profile().SetProfileImage(28);
    EXPECT_EQ(Profile().nickNameChangeCount.Value(), 999);
    EXPECT_EQ(Profile().profileChangeCount.Value(), 999);
    EXPECT_EQ(Profile().NickName.Value(), "Wren2");
    EXPECT_EQ(Profile().Profile.Value(), 28);
}

TEST_F(ProfileImageTest, TheFirstPassUnlocksWhatHoldsAndPutsItInTheRecentList) {
    user->Level = 5;
    Pictures();
    // Picture 1 needs level 5; 3 needs nothing; 2 needs a quest too; 5 needs level 40.
    EXPECT_TRUE(Profile().ContainsProfileImage(1));
    EXPECT_TRUE(Profile().ContainsProfileImage(3));
    EXPECT_FALSE(Profile().ContainsProfileImage(2));
    EXPECT_FALSE(Profile().ContainsProfileImage(5));
    // Pictures 0 and 28 hold as well, but were owned before and so are not announced.
    EXPECT_EQ(Profile().RecentProfileImageList.Items(), (std::vector<int>{1, 3}));
}

TEST_F(ProfileImageTest, APictureOfLevelAndQuestUnlocksWithWhicheverComesLast) {
    user->Level = 1;
    Pictures();
    user->Level = 3;
    EXPECT_FALSE(Profile().ContainsProfileImage(2));
    user->Quest->Completed.Add(200000);
    // A completed quest reaches the controller only after frames have run, whereas the level
    // change to 40 below unlocks its picture at once.
    RunFrames(2);
    EXPECT_TRUE(Profile().ContainsProfileImage(2));
    user->Level = 40;
    EXPECT_TRUE(Profile().ContainsProfileImage(5));
}

TEST_F(ProfileImageTest, OwnedPicturesComeFirstThenByOrderKeepingTableOrderOnTies) {
    // Level 1 keeps 1, 2 and 5 locked. Pictures 28 and 5 share Order 1, so ownership alone puts 28
    // second and 5 fourth.
    user->Level = 1;
    Pictures();
    // Owned: 0 (0), 28 (1), 3 (3). Locked: 5 (1), 2 (2), 4 (4), 1 (9).
    EXPECT_EQ(Ordered(), (std::vector<int>{0, 28, 3, 5, 2, 4, 1}));
}

TEST_F(ProfileImageTest, TheVipSyncKeepsAnOwnedCurrentPictureAndResetsARemovedOne) {
    Pictures();
    Profile().AddProfileImage(4, false);
    Profile().SetProfileImage(4);
    SubscribeVIPController& vip = game->Resolve<SubscribeVIPController>();
    vip.SetSubscription(SubscribeStatus::True, DateTime::UtcNow().AddDays(1), "week");
    // In this table 20 points make VIP level 2, which picture 4 needs, and the gift of that level
    // is marked as taken. The picture therefore survives the sync while the subscription runs.
    user->VipPoint = 20;
    user->SubscribeVIP->LevelGiftPackage.Add(2);

    Pictures().OnSetProfileInfo();
    EXPECT_TRUE(Profile().ContainsProfileImage(4));
    EXPECT_EQ(Profile().Profile.Value(), 4);

    vip.SetSubscription(SubscribeStatus::Expired, DateTime::UtcNow(), {});
    Pictures().OnSetProfileInfo();
    EXPECT_FALSE(Profile().ContainsProfileImage(4));
    // The player cannot go on showing a picture that was removed, so the current one falls back to
    // starter 0.
    EXPECT_EQ(Profile().Profile.Value(), 0);
}

TEST_F(ProfileImageTest, AVipGiftGrantsItsPictureWhenClaimed) {
    Pictures();
    game->Resolve<SubscribeVIPController>().SetSubscription(SubscribeStatus::True, DateTime::UtcNow().AddDays(1), "w");
    Pictures().currentProfileIndex = 2;
    // P4 is the NameKey of the row, not its index; the index, 4, is what ends up owned.
    Pictures().GrantProfileImageReward("P4");
    EXPECT_TRUE(Profile().ContainsProfileImage(4));
}

TEST_F(ProfileImageTest, TheUnlockTextJoinsTheConditionsWhenNoReadyTextExists) {
    Pictures();
    // The table names a text for picture 5, but "Missing" has none, and picture 4 names none at
    // all. Both texts are therefore built from the conditions: level 40 and VIP level 2.
    EXPECT_EQ(Pictures().GetDescription(5), AppUtils::LocFormat("Toast_Profile_Level", 40));
    EXPECT_EQ(Pictures().GetDescription(4), AppUtils::LocFormat("Vip_Privilege_Gift", 2));
}

}  // namespace
}  // namespace orvale
