/*
 * Gathers the texts that the title screen rotates through and checks that the storage tip is among
 * them only when the save lists the storage quest as completed.
 */
#include <set>

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Every tip that the title shows while it stands, in turn.
std::set<std::string> TipsShown(Driver& game) {
    std::set<std::string> shown;
    // Sixty looks half a second apart cover 30 seconds of game time, and the set folds repeats
    // together. A rotation longer than that would be seen only in part.
    for (int glance = 0; glance < 60; ++glance) {
        shown.insert(game.Text("tips"));
        game.Wait(0.5f);
    }
    return shown;
}

TEST(TitleTips, TheStorageTipWaitsForAPlayerWhoHasTheStorage) {
    const std::string storageTip = AppUtils::LocFormat("Title_Tip_4");
    {
        Driver game{{.firstScene = "TitleCanvas"}};
        const std::set<std::string> shown = TipsShown(game);
        EXPECT_FALSE(shown.contains(storageTip)) << "a new player has no storage yet";
        EXPECT_TRUE(shown.contains(AppUtils::LocFormat("Title_Tip_5")));
        // Also pins where the rotation stands after those 30 seconds.
        EXPECT_EQ(game.Text("tips"), AppUtils::LocFormat("Title_Tip_6"));
    }
    for (const bool opened : {false, true}) {
        Driver game{{.firstScene = "TitleCanvas"}};
        const std::shared_ptr<UserData> save = Saves::After();
        const int storage = GameBaseData::GetRegularID("QuestIdInventory");
        ASSERT_NE(storage, 0);
        // Removed first, so that the outcome depends on the loop's flag and not on what the
        // prepared save already held.
        save->Quest->Completed.Remove(storage);
        if (opened) save->Quest->Completed.Add(storage);
        // The player's save, as the start makes it the game's while the title stands.
        save->Init();
        EXPECT_EQ(TipsShown(game).contains(storageTip), opened);
    }
}

}  // namespace
}  // namespace orvale
