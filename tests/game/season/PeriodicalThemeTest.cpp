/*
 * Checks the mapping from a season's key to its theme, and from there to the box, plant, banner
 * and texts shown for it. Keys are plain strings, so the cases include unknown ones: Of answers
 * None for those it is given, while the announcement falls back to the banner and texts of Music.
 */
#include "engine/base/Design.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/season/periodical/PeriodicalTheme.h"
#include "support/Testing.h"

#include <algorithm>
#include <string>

namespace orvale {
namespace {

using PeriodicalTheme::Kind;

// With a theme word the number does not matter: Botanical_Music_0 and Botanical_Music_7 are both
// Music. Without one the whole key must match, so neither Botanical_2 nor Botanical_01 passes for
// Botanical_1.
TEST(PeriodicalTheme, KeysNameTheirThemeExactlyOrByTheirThemeWord) {
    struct Case {
        const char* key;
        Kind kind;
    };
    const Case cases[] = {
        {"Botanical_0", Kind::Botanical_0},
        {"Botanical_1", Kind::Botanical_1},
        {"Botanical_Music_0", Kind::Music},
        {"Botanical_Music_7", Kind::Music},
        {"Botanical_Archaeology_2", Kind::Archaeology},
        {"Botanical_Prays_0", Kind::Prays},
        {"Botanical_Ocean_4", Kind::Ocean},
        {"Botanical_2", Kind::None},
        {"Botanical_01", Kind::None},
        {"", Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PeriodicalTheme::Of(c.key), c.kind);
    }
    EXPECT_EQ(PeriodicalTheme::Reduce("Botanical_Music_10"), "BotanicalMusic");
}

// The end popup shows the theme's box and the rules popup its box and plant: both ask the one table, so the box
// must be the one that grows that very plant.
TEST(PeriodicalTheme, EachThemesBoxDropsTheChainOfItsOwnPlant) {
    // Kind::None has no box and is checked apart below; a new theme has to be added to this list
    // to be covered.
    for (const Kind kind :
         {Kind::Botanical_0, Kind::Botanical_1, Kind::Music, Kind::Archaeology, Kind::Prays, Kind::Ocean}) {
        SCOPED_TRACE(EnumName(kind));
        const ChestDesign* box = Design::Find<ChestDesign>(EnumName(PeriodicalTheme::RewardBox(kind)));
        ASSERT_TRUE(box);
        // Comparing categories rather than items lets the box hold another stage of the chain
        // instead of the last plant itself.
        const ItemCategory chain = DataItem::GetCategory(PeriodicalTheme::LastPlant(kind));
        EXPECT_TRUE(std::ranges::any_of(box->Items, [&](const std::string& item) {
            return DataItem::GetCategory(DataItem::GetItemType(item)) == chain;
        }));
    }
    EXPECT_EQ(PeriodicalTheme::RewardBox(Kind::None), ItemType::None);
}

// Of keeps Botanical_0 and Botanical_1 as kinds of their own, but the announcement gives them the
// banner and texts of Archaeology and Music.
TEST(PeriodicalTheme, TheFirstTwoSeasonsAreAnnouncedAsTheThemeOfTheirOwnPlant) {
    struct Case {
        const char* key;
        int banner;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"Botanical_0", 1, "LittlePass_Title_Archaeology", "NameKey_LittlePass_Archaeology"},
        {"Botanical_1", 0, "LittlePass_Title_Music", "NameKey_LittlePass_Music"},
        {"Botanical_Music_3", 0, "LittlePass_Title_Music", "NameKey_LittlePass_Music"},
        {"Botanical_Ocean_0", 3, "LittlePass_Title_Ocean", "NameKey_LittlePass_Ocean"},
        {"Botanical_Orchid_0", 0, "LittlePass_Title_Music", "NameKey_LittlePass_Music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PeriodicalTheme::NoticeBanner(c.key), c.banner);
        EXPECT_EQ(PeriodicalTheme::PassTitleKey(c.key), c.title);
        EXPECT_EQ(PeriodicalTheme::SmallPassNameKey(c.key), c.name);
    }
    EXPECT_EQ(PeriodicalTheme::DecorationIndex("Botanical_Prays_1"), 2);
    EXPECT_EQ(PeriodicalTheme::DecorationIndex("Botanical_1"), 0);
}

}  // namespace
}  // namespace orvale
