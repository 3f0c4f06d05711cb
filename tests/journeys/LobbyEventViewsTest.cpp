/*
 * Checks what lobby events show in town: Halloween's opening dialogue, shop and button, and the
 * gate plinth that Easter hands over. The fixtures prepare a save whose finished quest starts the
 * event, and StartOn runs the game from it. Tests then write points or map choices straight into
 * the live records instead of playing for them, act through the views, and compare views with
 * records. Restarts show what was saved and what is set anew at start-up.
 */
#include "engine/base/Design.h"
#include "game/city/MapDataLocal.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/BoardJourney.h"

#include <algorithm>

namespace orvale {
namespace {

/// The chapel's first quest starts Halloween; its shop is open from the season's first day.
constexpr int HalloweenStartQuest = 14000;
constexpr int HalloweenDialogue = 20211001;
/// The first cell of the shop's second line, after the three decorations: fifty energy for forty sweets.
constexpr const char* EnergyCell = "LobbyEventShopItemView_1/Halloween_0_Energy";

struct HalloweenShop : BoardJourney {
    HalloweenShop() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(HalloweenStartQuest);
    }
    // Returned by reference so that a test can set the balance by assignment. It is looked up on
    // every call, so a call after Restart() reads the data of the restarted game.
    ReactiveInt& Points() { return User().LobbyEventLocal->GetEventPoint("Halloween_0"); }
    // Matches the whole text, so callers must build it through the same localisation keys, as the
    // purchase test does by placing the category's name inside the message.
    static bool Toasted(const std::string& text) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), text) > 0;
    }
    void OpenShop() {
        game.Settle();
        game.Tap("halloweenShopButton");
        game.Until("ViewHalloweenShop");
    }
};

TEST_F(HalloweenShop, ItsOpeningDialogueIsMarkedPlayedOnceAndNotOfferedAgain) {
    game.StartOn(*save);
    game.Settle();
    // The playing leaves two marks, one in the event's own data and one in the dialogue records.
    EXPECT_EQ(User().LobbyEventLocal->GetLobbyEventData("Halloween_0")->PassDialogue, 1);
    EXPECT_TRUE(User().DialogueData->IsCompletedOneTime(HalloweenDialogue));
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("ViewFullDialogue"));
}

TEST_F(HalloweenShop, TooFewSweetsBuyNothingAndEnoughAreSpentAndStaySpent) {
    game.StartOn(*save);
    // One short of the price of 40, the highest balance that must still be refused.
    Points() = 39;
    OpenShop();
    EXPECT_EQ(game.Text("ViewHalloweenShop/balanceText"), "39");
    const int energy = User().Energy.Value();
    game.Tap(EnergyCell);
    EXPECT_TRUE(Toasted(AppUtils::LocFormat("LobbyObjectShop_NeedMoreCurrencies",
                                            AppUtils::LocFormat("CategoryName_wanshengjie_jingyanzhi"))));
    EXPECT_EQ(Points().Value(), 39);

    // Exactly the price, set while the shop is open: 40 - 40 leaves 0, and the same cell now
    // sells.
    Points() = 40;
    game.Tap(EnergyCell);
    EXPECT_EQ(Points().Value(), 0);
    EXPECT_EQ(User().Energy.Value(), energy + 50);
    EXPECT_EQ(game.Text("ViewHalloweenShop/balanceText"), "0");
    EXPECT_TRUE(game.Shown(EnergyCell)) << "the grid is rebuilt from inside the cell's own click";
    game.Restart();
    EXPECT_EQ(Points().Value(), 0);
    EXPECT_EQ(User().LobbyEventLocal->GetPurchaseCount("Halloween_0", "Halloween_0_Energy"), 1);
}

TEST_F(HalloweenShop, ItsButtonShowsTheBalanceAndItsDotLightsWhenARowIsAffordable) {
    game.StartOn(*save);
    game.Settle();
    EXPECT_TRUE(game.Shown("halloweenShopButton"));
    EXPECT_FALSE(game.Shown("halloweenPointButton")) << "the shop already takes the points";
    EXPECT_FALSE(game.Shown("halloweenShopButton/shopDot"));
    // Covers the energy's price of 40, so at least one row can be afforded; with no points the dot
    // was dark.
    Points() = 100;
    game.Wait(0.1f);
    EXPECT_EQ(game.Text("halloweenShopButton/balanceText"), "100");
    EXPECT_TRUE(game.Shown("halloweenShopButton/shopDot"));
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// The flower fair's first quest starts Easter, whose front gate stands on its plinth for the whole season.
struct EasterGate : BoardJourney {
    static constexpr const char* Plinth = "Default_FrontGate_CustomBase";
    EasterGate() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(10000);
    }
    const LobbyObjectDesign& Gate() { return Design::Get<LobbyObjectDesign>(Plinth); }
    // Null when no choice is recorded for that place, hence the ASSERT_TRUE before each use.
    const ChangeableObjData* Choice() { return User().MapData->GetChangeable(Gate().MapArea, Gate().ChangeableIndex); }
};

TEST_F(EasterGate, ItsOpeningHandsOverThePlinthAndLaterStartsPutItBackAsItWas) {
    game.StartOn(*save);
    game.Settle();
    EXPECT_TRUE(User().LobbyObjectData->HaveObject(Plinth));
    ASSERT_TRUE(Choice());
    EXPECT_EQ(Choice()->DataKey, Plinth);

    // Image 2 differs from the 0 expected below, so the last check passes only if the start has
    // put the plinth back.
    User().MapData->SetChangeable(Gate().MapArea, Gate().ChangeableIndex, Plinth, 2);
    game.Restart();
    game.Settle();
    ASSERT_TRUE(Choice());
    EXPECT_EQ(Choice()->ImageIndex, 0);
}

}  // namespace
}  // namespace orvale
