/*
 * Checks the parts of the event views that can be tested without drawing anything: the text of the
 * remaining time, the order of the shop's rows and their division into lines. The first works on
 * two plain instants. The other two work in sequence, as the sorted rows are what the layout cuts
 * into lines.
 */
#include "LobbyEventFixture.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"

namespace orvale {
namespace {

TEST(LobbyEventRemainText, ShowsSecondsInTheLastMinuteAndIsOverOnlyAtTheEnd) {
    const DateTime now(2021, 10, 5, 10, 0, 0);
    struct Case {
        TimeSpan left;
        std::string text;
        bool over;
    };
    // The expected texts come from the AppUtils formatters, so the cases fix which format and
    // number is chosen and not the wording. Seconds round up, 30.2 to 31, and never show less than
    // 1; a full 60 seconds already reads as one minute. With half a second left the text still
    // says 1 while `over` is true.
    const Case cases[] = {
        {TimeSpan::FromSeconds(30.2), AppUtils::GetDuration_Sec(31), false},
        {TimeSpan::FromSeconds(60), AppUtils::GetTwoDuration_Min(1), false},
        {TimeSpan::FromHours(26), AppUtils::GetTwoDuration_Min(26 * 60), false},
        {TimeSpan::FromSeconds(0.5), AppUtils::GetDuration_Sec(1), true},
        {TimeSpan::FromSeconds(-90), AppUtils::GetDuration_Sec(1), true},
    };
    for (const Case& c : cases) {
        const LobbyEventRemainText shown = GetLobbyEventRemainText(now + c.left, now);
        EXPECT_EQ(shown.text, c.text) << c.left.TotalSeconds();
        EXPECT_EQ(shown.over, c.over) << c.left.TotalSeconds();
    }
}

class LobbyEventShopGrid : public LobbyEventFixture {
public:
    LobbyEventShopGrid() {
        Events("Halloween_0|EventPoint|100|1|96|2|30|60|20211001|20211231|20211031|20211001|20211031");
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index|Cost|PurchasableCount|ItemKey|ItemCount|NeedCompleteQuest\n"
                        "A|Halloween_0||1|5|1|Energy|5|\n"
                        "B|Halloween_0||2|5|1|Energy|5|900\n"
                        "C|Halloween_0||3|5|1|Energy|5|\n"
                        "D|Halloween_0||4|5|-1|Coin|5|\n"
                        "Head|Halloween_0||-1|0|0|||");
        // Quest 100 is done and quest 900 is not, which leaves B locked.
        Complete(100);
    }
    std::vector<std::string> Order() {
        std::vector<const LobbyEventShopDesign*> rows;
        for (const auto& row : Controller().GetShopList()) rows.push_back(&row);
        std::vector<std::string> keys;
        for (const auto* row : SortLobbyEventShopRows(Controller(), "Halloween_0", rows)) keys.push_back(row->Key);
        return keys;
    }
};

TEST_F(LobbyEventShopGrid, ListsWhatCanBeBoughtFirstThenLockedThenBoughtUpAndNeverTheHeader) {
    Local().PurchaseItem("Halloween_0", "A");
    // C and D keep their Index order, B waits for its quest, and A has used up its single
    // purchase; Head is dropped for its Index of -1.
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "D", "B", "A"}));
}

TEST_F(LobbyEventShopGrid, FillsTheLastLineWithEmptyPlaces) {
    std::vector<const LobbyEventShopDesign*> rows;
    for (const auto& row : Controller().GetShopList()) rows.push_back(&row);
    // Four rows remain without the header, so lines of three give 3 + 1 and two empty places.
    const auto lines = LayOutLobbyEventShopLines(SortLobbyEventShopRows(Controller(), "Halloween_0", rows), 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 3u);
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_TRUE(lines[1][0].has_value());
    EXPECT_FALSE(lines[1][1].has_value());
    EXPECT_FALSE(lines[1][2].has_value());
    // No rows give no lines, not one line of empty places.
    EXPECT_TRUE(LayOutLobbyEventShopLines({}, 3).empty());
}

}  // namespace
}  // namespace orvale
