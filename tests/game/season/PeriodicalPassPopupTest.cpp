/*
 * Checks the popup's static choices of text, title and banner, which depend only on their
 * arguments and so need no game, table or clock.
 */
#include "game/season/periodical/views/PeriodicalEventPassPopup.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Popup = PeriodicalEventPassPopup;

TEST(PeriodicalPassPopup, TheDescriptionFollowsThePlantThePassAndTheWeeksLeft) {
    struct Case {
        bool collected, completed;
        int pass;
        const char* key;
        bool titled;
    };
    // Of four passes, 0 to 3.
    const Case cases[] = {
        {true, true, 3, "UIBotanicalPass_Desc_9", false},   {true, true, 1, "UIBotanicalPass_Desc_8", false},
        {true, false, 3, "UIBotanicalPass_Desc_7", false},  {false, true, 3, "UIBotanicalPass_Desc_6", true},
        {false, false, 3, "UIBotanicalPass_Desc_5", true},  {false, true, 2, "UIBotanicalPass_Desc_4", true},
        {false, false, 2, "UIBotanicalPass_Desc_3", true},  {false, true, 0, "UIBotanicalPass_Desc_2", false},
        {false, false, 1, "UIBotanicalPass_Desc_1", false},
    };
    // The last argument, 3, is the final pass index, so pass 3 leaves no pass and pass 2 leaves
    // one. The title flag is set only in the rows where the plant is not collected and at most one
    // pass is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Popup::DescriptionOf(c.collected, c.completed, c.pass, 3), std::pair(std::string(c.key), c.titled));
    }
}

TEST(PeriodicalPassPopup, ThemesPickTheirBannerAndOnlyAThemesFirstSeasonItsTitle) {
    const std::pair<const char*, int> banners[] = {{"Botanical_Music_0", 2},
                                                   {"Botanical_Archaeology_3", 3},
                                                   {"Botanical_Prays_1", 4},
                                                   {"Botanical_Ocean_0", 5},
                                                   {"Botanical_Unheard_0", 2}};
    // The banner follows the theme in the middle of the key, not the number at its end:
    // Archaeology_3 gives 3, but Prays_1 gives 4.
    for (const auto& [key, banner] : banners) EXPECT_EQ(Popup::BannerIndexOf(key), banner) << key;
    EXPECT_EQ(Popup::TitleKeyOf("Botanical_Ocean_0"), "LittlePass_Title_Ocean");
    EXPECT_EQ(Popup::TitleKeyOf("Botanical_Ocean_1"), "");
    // This key ends in 0 but has no theme part, so it gets no title.
    EXPECT_EQ(Popup::TitleKeyOf("Botanical_0"), "");
}

}  // namespace
}  // namespace orvale
