/*
 * Checks the built-in design tables themselves, so a change to the data can fail these tests with
 * the code untouched. One test plays each season's shop group by group, buying the decorations
 * that should open the next. The others compare tables with each other: packages with the
 * decorations their group sells, and Halloween's decorations with the slots that hold them. The
 * minimum counts keep a test from passing because it found nothing to check.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopDesign.h"
#include "support/Testing.h"

#include <algorithm>

namespace orvale {
namespace {

using Progress = LobbyEventController::ProgressType;

/// The shipped seasons' shops, whose groups open one after another as the player buys their decorations.
class SeasonShopGroups : public testing::Test {
protected:
    SeasonShopGroups() { Design::Load(Design::BuiltInText()); }

    // Counts the rows that sell a decoration, leaving out the group's header (Index -1) and rows
    // that sell only items.
    static int DecorationsOf(const std::string& eventKey, const std::string& groupKey) {
        return static_cast<int>(std::ranges::count_if(Design::All<LobbyEventShopDesign>(), [&](const auto& row) {
            return row.Index != -1 && row.LobbyEvent == eventKey && row.GroupKey == groupKey &&
                   !row.LobbyObject.empty();
        }));
    }
};

TEST_F(SeasonShopGroups, EachGroupOpensOnItsDayForAPlayerWhoBoughtTheDecorationsOfTheGroupBefore) {
    // Christmas starts at the manor from level 14, at the front gate below it.
    const std::pair<const char*, int> seasons[] = {
        {"Christmas_0", 10}, {"Christmas_0", 14}, {"Summer_0", 10}, {"Spring_0", 10}};
    for (const auto& [eventKey, level] : seasons) {
        SCOPED_TRACE(std::string(eventKey) + " from level " + std::to_string(level));
        // Each pass needs a new user: a layout once made is kept, so the second Christmas pass
        // would otherwise keep the order chosen for level 10.
        const auto user = UserData::Parse();
        user->Init();
        user->FirstAccessDate = DateTime(2026, 12, 1);
        user->Level = level;
        UserData::Instance = user.get();
        Calendar::UseVirtual(DateTime(2027, 1, 10, 9, 0, 0));
        LobbyEventController controller(*user);
        user->Quest->Completed.Add(Design::Get<LobbyEventDesign>(eventKey).StartQuest.front());
        ASSERT_TRUE(controller.CanUseEventPoint(eventKey));
        // The controller was built before the start quest was done, so the groups are laid out by
        // this call, once the event can be used.
        controller.SetEventShopGroups();
        LobbyEventLocal& local = *user->LobbyEventLocal;
        const std::vector<std::string> groups = local.GetShopGroupKeys(eventKey);
        ASSERT_GE(groups.size(), 3u);
        for (const std::string& group : groups) {
            // Goes to one hour after the group's opening. The groups come in layout order, so the
            // purchases from the group before are in place when this one is checked; if they fell
            // short, it would read Locked.
            Calendar::UseVirtual(local.GetShopGroupData(eventKey, group)->OpenTime.AddHours(1));
            EXPECT_EQ(controller.GetProgressType(eventKey, group), Progress::Progress) << group;
            for (const LobbyEventShopDesign* row : controller.GetShopList(eventKey, group)) {
                if (!row->LobbyObject.empty()) local.PurchaseItem(eventKey, row->Key);
            }
        }
    }
}

TEST_F(SeasonShopGroups, EveryShopPackageAsksForNoMoreDecorationsThanItsGroupSells) {
    int packages = 0;
    for (const Shop_InAppDesign& row : Design::All<Shop_InAppDesign>()) {
        // The three parts are event, group and number of decorations; a row with any other number
        // of parts is not tied to a shop group in this way.
        if (row.LobbyEventShopOpened.size() != 3) continue;
        ++packages;
        const std::string& eventKey = row.LobbyEventShopOpened[0];
        const std::string& groupKey = row.LobbyEventShopOpened[1];
        EXPECT_GE(DecorationsOf(eventKey, groupKey), std::stoi(row.LobbyEventShopOpened[2])) << row.Key;
    }
    EXPECT_GE(packages, 2);
}

TEST_F(SeasonShopGroups, HalloweensDecorationsGoInSlotsThatAreOpenWhenHalloweenBegins) {
    // A decoration bought for a slot that opens later in the story can be neither previewed nor seen.
    std::vector<int> story;
    for (const QuestDesign& quest : Design::All<QuestDesign>())
        if (quest.Type == "Main") story.push_back(quest.Id);
    // Compares places in the story, not quest ids, as the table's order is what counts. A quest
    // outside the main story gets the place after the last one, so a slot that waits for it comes
    // out later than any quest in the list.
    const auto place = [&](int quest) { return std::ranges::find(story, quest) - story.begin(); };
    const auto begins = place(Design::Get<LobbyEventDesign>("Halloween_0").StartQuest.front());
    int decorations = 0;
    for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) {
        if (row.LobbyEvent != "Halloween_0" || row.LobbyObject.empty()) continue;
        ++decorations;
        const auto kind = std::ranges::find_if(Design::All<ChangeableObjectDesign>(), [&](const auto& slot) {
            return std::ranges::find(slot.NeedLobbyObjects, row.LobbyObject) != slot.NeedLobbyObjects.end();
        });
        // Both checks have to stop the test here: the lines below read through `kind` and take the
        // last element of its quest list.
        ASSERT_NE(kind, Design::All<ChangeableObjectDesign>().end()) << row.Key << " goes in no slot";
        ASSERT_FALSE(kind->NeedCompleteQuest.empty()) << kind->Key;
        // Equal places pass: a slot that opens with Halloween's own start quest is open in time.
        EXPECT_LE(place(kind->NeedCompleteQuest.back()), begins) << row.Key << " in " << kind->Key;
    }
    EXPECT_GE(decorations, 2);
}

}  // namespace
}  // namespace orvale
