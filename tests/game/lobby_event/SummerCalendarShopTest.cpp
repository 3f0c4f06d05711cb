/*
 * Checks which rows of a small shop table the summer calendar's group grid and flash shop list at
 * a given moment, and in what order. The constructor installs the table, SummerShopRows picks rows
 * by event, group and date, and SummerShopLines sorts them and cuts them into grid lines, while
 * SummerFlashShopRows returns rows already in order. Results are compared by row key.
 */
#include "LobbyEventFixture.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/summer/SummerCalendar.h"

#include <string>
#include <vector>

namespace orvale {
namespace {

class SummerCalendarShop : public LobbyEventFixture {
public:
    // F_A and F_B share index 2 to test a tie, F_Late comes before them in the table with a higher
    // index, the dates of F_Over end on 4 October, and Flash_Empty has no item to sell. Rows with
    // blank dates are on sale at any time.
    SummerCalendarShop() {
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index|Cost|PurchasableCount|ResetType|StartDate|EndDate|ItemKey|"
                        "ItemCount\n"
                        "Summer_0_Fountain|Summer_0|Fountain|-1||||||||\n"
                        "F_Late|Summer_0|Fountain|9|10|1|0|||Coin|5\n"
                        "F_A|Summer_0|Fountain|2|10|1|0|||Coin|5\n"
                        "F_B|Summer_0|Fountain|2|10|1|0|||Coin|5\n"
                        "F_C|Summer_0|Fountain|4|10|1|0|||Coin|5\n"
                        "F_Over|Summer_0|Fountain|3|10|1|0|20211001|20211004|Coin|5\n"
                        "M_A|Summer_0|Mansion|1|10|1|0|||Coin|5\n"
                        "Flash_Energy|Summer_0||7|30|1|1|||Energy|20\n"
                        "Flash_Empty|Summer_0||1|30|1|1||||\n"
                        "Flash_Coin|Summer_0||5|20|2|1|20211005|20211005|Coin|300\n"
                        "Flash_Tomorrow|Summer_0||2|20|2|1|20211006|20211010|Coin|300\n"
                        "Spring_Flash|Spring_0||0|20|2|1|||Coin|300");
    }

    static std::vector<std::string> Keys(const std::vector<const LobbyEventShopDesign*>& rows) {
        std::vector<std::string> keys;
        for (const auto* row : rows) keys.push_back(row->Key);
        return keys;
    }
};

TEST_F(SummerCalendarShop, AGroupsGridListsItsGoodsOnSaleByIndexThreeALineWithoutTheHeaderRow) {
    // The header row, with index -1, is still among these rows; the lines leave it out.
    const auto rows = SummerShopRows(Controller(), "Summer_0", "Fountain", DateTime(2021, 10, 5, 10, 0, 0));
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Summer_0_Fountain", "F_Late", "F_A", "F_B", "F_C"}))
        << "table order, within their dates";

    // Four goods at three a line, with indexes 2, 2, 4 and 9: the second line holds F_Late and is
    // filled up with null cells.
    const auto lines = SummerShopLines(rows, 3);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> cells;
    for (const auto& line : lines) {
        ASSERT_EQ(line.size(), 3u);
        for (const auto& cell : line) cells.push_back(cell ? cell->Key : "-");
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"F_A", "F_B", "F_C", "F_Late", "-", "-"}));
}

TEST_F(SummerCalendarShop, AGroupWithNothingOnSaleHasAnEmptyGrid) {
    EXPECT_TRUE(
        SummerShopLines(SummerShopRows(Controller(), "Summer_0", "Terrarium", DateTime(2021, 10, 5)), 3).empty());
}

TEST_F(SummerCalendarShop, TheFlashShopSellsTheSeasonsItemRowsOfNoGroupOnSaleTodayByIndex) {
    // A minute before midnight Flash_Coin still sells, so an end date covers its whole day.
    EXPECT_EQ(Keys(SummerFlashShopRows(Controller(), "Summer_0", DateTime(2021, 10, 5, 23, 59, 0))),
              (std::vector<std::string>{"Flash_Coin", "Flash_Energy"}));
    // Flash_Tomorrow takes over at midnight, and its index 2 puts it ahead of Flash_Energy at 7.
    EXPECT_EQ(Keys(SummerFlashShopRows(Controller(), "Summer_0", DateTime(2021, 10, 6, 0, 0, 0))),
              (std::vector<std::string>{"Flash_Tomorrow", "Flash_Energy"}));
    EXPECT_EQ(Keys(SummerFlashShopRows(Controller(), "Spring_0", DateTime(2021, 10, 5))),
              (std::vector<std::string>{"Spring_Flash"}));
}

}  // namespace
}  // namespace orvale
