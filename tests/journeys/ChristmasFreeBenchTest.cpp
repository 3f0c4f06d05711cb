#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/city/MapDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "support/DecorationJourney.h"

namespace orvale {
namespace {

constexpr const char* Bench = "Christmas_0_CentralRoad_Base";

/// Christmas has begun with the manor's first quest. The lane's bench slot is open, and the player has not earned
/// a single point of the season yet.
struct ChristmasFreeBench : DecorationJourney {
    explicit ChristmasFreeBench(int level = 10) {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(17000);
        save->Level = level;
        area = "CentralRoad";
        number = 0;
    }
    ReactiveInt& Points() { return User().LobbyEventLocal->GetEventPoint("Christmas_0"); }
    int Bought() { return User().LobbyEventLocal->GetPurchaseCount("Christmas_0", Bench); }
    int SavedLook() {
        const ChangeableObjData* saved = User().MapData->GetChangeable(area, number);
        return saved ? saved->ImageIndex : -1;
    }
    /// From the calendar's tile of a corner to its shop.
    void OpenShop(int tile) {
        Tap("christmasCalendarButton");
        game.Until("ViewChristmasCalendar");
        game.Wait(0.6f);
        Tap(Format("ViewChristmasCalendar/tile{0}/btnTouch", tile));
        game.Until("ViewChristmasShop");
    }
    std::string Cell(std::string_view part) { return Format("ViewChristmasShop/{0}/{1}", Bench, part); }
    /// The letters of a typed text uncovered so far; below 0 once it is all shown.
    static int Uncovered(std::string_view target) {
        return Targets::Find(target)->GetComponent<Label>()->VisibleCharacters();
    }
    static std::string Lesson() { return AppUtils::LocFormat("UILobbyEventShop_Tutorial0_Christmas_0"); }
};

TEST_F(ChristmasFreeBench, TheShopsLessonOffersTheBenchFreeAndBuyingItSpendsNothingAndDressesTheLane) {
    game.StartOn(*save);
    game.Settle();
    ASSERT_EQ(Points().Value(), 0);
    const int coins = User().Gold.Value();
    const int garland = static_cast<int>(KindOf(ChangeableType::DecoCentralRoad_Base).NeedLobbyObjects.size()) - 1;

    OpenShop(0);
    EXPECT_EQ(game.Text(Cell("text_Cost")), AppUtils::LocFormat("Text_Free"));
    ASSERT_TRUE(GuideHandClick::IsShow()) << "the pointing hand is on the free bench";
    // At the bench's price.
    EXPECT_EQ(GuideHandClick::Instance->Target()->Parent()->Name(), Bench);
    // The lesson is typed, a letter at a time.
    EXPECT_EQ(game.Text("ViewChristmasShop/text_TutorialDesc"), Lesson());
    EXPECT_GE(Uncovered("ViewChristmasShop/text_TutorialDesc"), 0) << "still typing";
    game.Until([&] { return Uncovered("ViewChristmasShop/text_TutorialDesc") < 0; }, "the whole lesson");

    Tap(std::string("ViewChristmasShop/") + Bench);
    game.Until("ViewLobbyEventChangeObject");
    EXPECT_FALSE(GuideHandClick::IsShow());
    EXPECT_EQ(game.Text("ViewLobbyEventChangeObject/text_Cost"), AppUtils::LocFormat("Text_Free"));
    EXPECT_EQ(Look(), "deco_bench_garland") << "the lane shows the bench while the player looks";
    EXPECT_EQ(game.Text("ViewLobbyEventChangeObject/text_TutorialDesc"),
              AppUtils::LocFormat("UILobbyEventChangeObject_Tutorial0_Christmas_0"));
    game.Until([&] { return Uncovered("ViewLobbyEventChangeObject/text_TutorialDesc") < 0; }, "the popup's lesson");
    Tap("ViewLobbyEventChangeObject/buy");
    game.Settle();

    EXPECT_EQ(Points().Value(), 0) << "the bench costs no points";
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(User().LobbyObjectData->HaveObject(Bench));
    EXPECT_EQ(SavedLook(), garland);
    EXPECT_EQ(Look(), "deco_bench_garland");
    EXPECT_EQ(User().Gold.Value(), coins + 150) << "the gate's corner pays its first reward level";

    game.Restart();
    game.Settle();
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(SavedLook(), garland);
    EXPECT_EQ(Look(), "deco_bench_garland") << "the bench stands in the lane after a restart";
    OpenShop(0);
    EXPECT_FALSE(game.Shown("ViewChristmasShop/goTutorial")) << "the lesson is over once the bench is bought";
    EXPECT_FALSE(GuideHandClick::IsShow());
    EXPECT_TRUE(game.Shown(Cell("go_Purchased")));
}

/// From level 14 Christmas starts at the manor, and the bench is sold like any other decoration.
struct ChristmasBenchFromTheManor : ChristmasFreeBench {
    ChristmasBenchFromTheManor() : ChristmasFreeBench(14) {}
};

TEST_F(ChristmasBenchFromTheManor, TheBenchCostsItsPointsAndHasNoLesson) {
    const int cost = Design::Get<LobbyEventShopDesign>(Bench).Cost;
    game.StartOn(*save);
    game.Settle();
    // The gate's corner opens a day after the manor's, once one of the manor's decorations is bought.
    User().LobbyEventLocal->PurchaseItem("Christmas_0", "Christmas_0_Mansion_FrontPumpkins");
    Points() = cost + 10;
    Calendar::Jump(TimeSpan::FromHours(25));
    game.Restart();
    game.Settle();

    OpenShop(1);
    EXPECT_EQ(game.Text(Cell("text_Cost")), std::to_string(cost));
    EXPECT_FALSE(game.Shown("ViewChristmasShop/goTutorial"));
    EXPECT_FALSE(GuideHandClick::IsShow());
    Tap(std::string("ViewChristmasShop/") + Bench);
    game.Until("ViewLobbyEventChangeObject");
    Tap("ViewLobbyEventChangeObject/buy");
    game.Settle();
    EXPECT_EQ(Points().Value(), 10);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Look(), "deco_bench_garland");
}

}  // namespace
}  // namespace orvale
