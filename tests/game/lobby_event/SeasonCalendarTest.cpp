#include "LobbyEventFixture.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/quests/QuestDesign.h"

#include <algorithm>
#include <set>

namespace orvale {
namespace {

/// The quickest a player gets through the story's quests, and a slow one.
constexpr double FastQuestsPerDay = 6;
constexpr double SlowQuestsPerDay = 0.25;

/// The shipped calendar, played by new players who start on days spread over the next ten years.
class SeasonCalendar : public testing::Test {
protected:
    SeasonCalendar() { Design::Load(Design::BuiltInText()); }

    /// The events in the order that the story reaches their start quests, with how many quests come before.
    struct Season {
        const LobbyEventDesign* row;
        int questsBefore;
    };
    static std::vector<Season> InStoryOrder() {
        // The quest table lists the story in order.
        std::vector<int> storyOrder;
        for (const QuestDesign& quest : Design::All<QuestDesign>()) storyOrder.push_back(quest.Id);
        std::vector<Season> seasons;
        for (const LobbyEventDesign& row : Design::All<LobbyEventDesign>()) {
            if (row.Key == "Default") continue;
            EXPECT_EQ(row.StartQuest.size(), 1u) << row.Key;
            const auto at = std::ranges::find(storyOrder, row.StartQuest.front());
            EXPECT_NE(at, storyOrder.end()) << row.Key << " starts with a quest that the story lacks";
            seasons.push_back({&row, static_cast<int>(at - storyOrder.begin())});
        }
        std::ranges::sort(seasons, {}, &Season::questsBefore);
        return seasons;
    }

    static bool HasShopGroups(const std::string& key) {
        return std::ranges::any_of(Design::All<LobbyEventShopDesign>(), [&](const LobbyEventShopDesign& row) {
            return row.Index == -1 && row.LobbyEvent == key;
        });
    }
    /// Two events that would show on the same button or calendar.
    static bool ShareAScreen(const LobbyEventDesign& a, const LobbyEventDesign& b) {
        const bool sameButton = a.EventType == b.EventType && a.EventType != LobbyEventType::JustEvent;
        return sameButton || (HasShopGroups(a.Key) && HasShopGroups(b.Key));
    }

    /// Plays the seasons of a player who starts on `first` and does `questsPerDay`; checks that each runs its whole
    /// span, and that none shares a screen with another that still runs.
    void Play(DateTime first, double questsPerDay) {
        const auto user = UserData::Parse();
        user->Init();
        user->FirstAccessDate = first;
        UserData::Instance = user.get();
        Calendar::UseVirtual(first);
        LobbyEventController controller(*user);
        const std::vector<Season> seasons = InStoryOrder();
        for (size_t i = 0; i < seasons.size(); ++i) {
            const LobbyEventDesign& row = *seasons[i].row;
            Calendar::UseVirtual(first.AddDays(seasons[i].questsBefore / questsPerDay));
            const DateTime start = AppUtils::GetGameTime();
            user->Quest->Completed.Add(row.StartQuest.front());
            ASSERT_TRUE(controller.CanEarnEventPoint(row.Key)) << row.Key << " for a player from " << first.ToString();
            EXPECT_GE(controller.GetEventEndTime(row.Key), start.AddHours(row.ShopDuration - 0.01))
                << row.Key << " is cut short for a player from " << first.ToString();
            for (size_t j = 0; j < i; ++j) {
                if (!ShareAScreen(row, *seasons[j].row)) continue;
                EXPECT_FALSE(controller.CanEarnEventPoint(seasons[j].row->Key) ||
                             controller.CanUseEventPoint(seasons[j].row->Key))
                    << row.Key << " and " << seasons[j].row->Key << " run together from " << first.ToString();
            }
        }
    }
};

TEST_F(SeasonCalendar, EveryNewPlayerOfTheNextTenYearsMeetsEachSeasonWholeAndAlone) {
    ASSERT_EQ(InStoryOrder().size(), 6u);
    for (DateTime first(2026, 12, 29, 9, 30, 0); first <= DateTime(2036, 12, 29); first = first.AddDays(37)) {
        Play(first, FastQuestsPerDay);
        Play(first, SlowQuestsPerDay);
    }
}

/// Each group of a season's shop waits for decorations bought in the one before: a player who buys all that a
/// group sells sees every group open in turn, on the layout of a new player's level and of a high one.
TEST_F(SeasonCalendar, APlayerWhoBuysWhatTheShopSellsSeesEveryGroupOpen) {
    for (const LobbyEventDesign& row : Design::All<LobbyEventDesign>()) {
        if (!HasShopGroups(row.Key)) continue;
        for (const int level : {3, 14}) {
            const auto user = UserData::Parse();
            user->Init();
            user->Level = level;
            const DateTime first(2026, 3, 1, 9, 0, 0);
            user->FirstAccessDate = first;
            UserData::Instance = user.get();
            Calendar::UseVirtual(first);
            for (const QuestDesign& quest : Design::All<QuestDesign>()) user->Quest->Completed.Add(quest.Id);
            LobbyEventController controller(*user);
            const std::vector<std::string> groups = user->LobbyEventLocal->GetShopGroupKeys(row.Key);
            std::set<std::string> opened;
            for (int day = 0; day * 24 < row.ShopDuration; ++day) {
                Calendar::UseVirtual(first.AddDays(day));
                for (const std::string& group : groups) {
                    if (controller.GetProgressType(row.Key, group) != LobbyEventController::ProgressType::Progress)
                        continue;
                    opened.insert(group);
                    for (const LobbyEventShopDesign* item : controller.GetShopList(row.Key, group))
                        user->LobbyEventLocal->PurchaseItem(row.Key, item->Key);
                }
            }
            EXPECT_EQ(opened, std::set<std::string>(groups.begin(), groups.end())) << row.Key << " at level " << level;
        }
    }
}

}  // namespace
}  // namespace orvale
