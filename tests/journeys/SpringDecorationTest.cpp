// A Spring decoration bought from its calendar, by touch: its preview shows the cell of Spring's own shop.
#include "driver/Targets.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "support/DecorationJourney.h"

namespace orvale {
namespace {

/// The Lakeside Market's first quest starts Spring; the fountain's teapot slot is open.
struct SpringDecoration : DecorationJourney {
    static constexpr const char* Row = "Spring_0_Fountain_Teapot_Spring";
    static constexpr const char* Calendar = "ViewSpringCalendar";

    SpringDecoration() {
        Reach(ChangeableType::Spring_0_Fountain_Teapot);
        save->Quest->Completed.Add(7000);
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->LobbyEventLocal->GetEventPoint("Spring_0") = 100;
    }

    static bool Shows(const Node& node, std::string_view sprite) {
        if (const auto picture = node.GetComponent<Sprite>(); picture && picture->SpriteName() == sprite) return true;
        return std::ranges::any_of(node.Children(), [&](const Ref<Node>& child) { return Shows(*child, sprite); });
    }
    int Points() { return User().LobbyEventLocal->GetEventPoint("Spring_0").Value(); }

    void OpenPreview() {
        game.StartOn(*save);
        game.Settle();
        Tap("springCalendarButton");
        game.Until(Calendar);
        game.Wait(0.6f);
        // The fountain's group is the calendar's first tile.
        Tap(std::string(Calendar) + "/summerTile0/btnTouch");
        game.Wait(0.6f);
        Tap(std::string(Calendar) + "/" + Row);
        game.Until("ViewLobbyEventChangeObject");
    }
};

TEST_F(SpringDecoration, ItsPreviewShowsSpringsCellAndOkPaysInSpringsPoints) {
    OpenPreview();
    const Ref<Node> cell = Targets::Find(std::string("ViewLobbyEventChangeObject/cellHolder/") + Row);
    ASSERT_TRUE(cell) << "the row is shown as a cell of its shop";
    EXPECT_TRUE(Shows(*cell, "chuntian_22_jingyanzhi_01")) << "priced in Spring's token, not another season's";

    Tap("buy");
    game.Wait(1);
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(User().LobbyEventLocal->GetPurchaseCount("Spring_0", Row), 1);
    EXPECT_TRUE(User().LobbyObjectData->HaveObject(Row));
}

}  // namespace
}  // namespace orvale
