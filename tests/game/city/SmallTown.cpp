/*
 * Builds a small but working city out of QML texts and design tables held here. SetUp installs the
 * tables, registers the templates and calls Open, which loads the scene with a given list of
 * completed quests; a test may call Open again to start over with another list. Place adds single
 * items to the running world. Tap and DragTo feed pointer events to the application and step it,
 * since input takes effect as frames run.
 */
#include "game/city/SmallTown.h"

#include "engine/base/Design.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "game/city/touch/ColliderTouchController.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/Disposables.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

// ScreenCover gets the lobby and board nodes by id and shows one or the other as the screen
// changes.
constexpr const char* Scene = R"(import Orvale
Node {
    anchors.fill: parent
    SceneGame { partDelay: 0.25 }
    Node { id: lobby }
    Node { id: board }
    Node { injectId: "UICanvasViewPopup"; anchors.fill: parent }
    ScreenCover { goLobby: [lobby]; goMissionGame: [board] }
})";

// Just the areas in baseAreas are there from the start. Hill has a template too but is left out,
// so tests can bring it in later.
constexpr const char* Town = R"(import Orvale
Node {
    property var baseAreas: ["Yard", "Field"]
    property var lowerLeft: [-40, -40]
    property var upperRight: [40, 40]
    property var start: [0, 0]
})";

// The numbers jump from 2 to 7 on purpose for the tests of gaps and clamping. Placeables 0 and 1
// share one place, so quest 1, which turns 0 off and 1 on, exchanges the ruined well for the whole
// one.
constexpr const char* Yard = R"(import Orvale
MapArea {
    key: "Yard"; openingPoint: open
    Node { id: open }
    Node {
        name: "placeables"
        Placeable { number: 0; initOnOff: true; x: 3; y: 2; Part { sprite: "town_well_ruined" } }
        Placeable { number: 1; x: 3; y: 2; Part { sprite: "town_well"; active: false } }
        Placeable { number: 2; Part { active: false } Part { active: false } Part { active: false } Part { active: false } }
        Placeable { number: 7; Part { active: false } }
    }
    Node {
        name: "spots"
        CharacterSpot { number: 0; x: -2; path: [[0, 1], [0, 2]] }
        CharacterSpot { number: 1; x: 2; needQuests: [1] }
        CharacterSpot { number: 2; x: 4; characters: ["Brown"] }
    }
    AdSpot { mapKey: "Yard"; picture: "town_ad_gift"; x: -3; y: -4 }
    AdSpot { mapKey: "Yard"; picture: "town_ad_gift"; x: 3; y: -4 }
})";

// The place is a piece of QML such as "x: 20", set among the properties without a semicolon of its
// own. The ad spots read their key through the id area, so the key is written in once.
std::string PlainArea(const std::string& key, const std::string& place) {
    return "import Orvale\nMapArea { id: area; key: \"" + key + "\"; " + place + R"(; openingPoint: open
    Node { id: open }
    Node { name: "placeables"; Placeable { number: 0; Part { active: false } } }
    Node { name: "spots"; CharacterSpot { number: 0 } }
    AdSpot { mapKey: area.key; picture: "town_ad_gift"; x: -3 }
    AdSpot { mapKey: area.key; picture: "town_ad_gift"; x: 3 }
})";
}

void InstallTables() {
    // Lists inside a cell are split by semicolons and matched by position: quest 1 turns 0 and -1
    // off and 1 on. Quest 9 changes nothing in the town and matters through its completion, which
    // the ad table below asks for.
    Design::Install("QuestDesign",
                    "Key|Id|CompleteAreaKey|CompleteObjIndexes|CompleteObjOnOff\n"
                    "1|1|Yard|0;-1;1|false;false;true\n"
                    "2|2|Yard|0|true\n"
                    "3|3|Field|0|true\n"
                    "4|4|Hill|0|true\n"
                    "9|9|||");
    Design::Install("ShopDesign",
                    "Key|TabID|PurchaseType|ItemKey|ItemCount\nAdsInteraction_0|AdsInteraction|AD|Coin|20");
    Design::Install("Shop_BaseDesign",
                    "Key|Var_3\n"
                    "LobbyInteractionAD_ChangeTime|1\n"
                    "LobbyInteractionAD_AppearableCount|1\n"
                    "LobbyInteractionAD_DailyMaxCount|2\n"
                    "LobbyInteractionAD_AppearQuest|9\n"
                    "LobbyInteractionAD_CoolTime|10");
}

}  // namespace

void SmallTown::SetUp() {
    // Tables and templates must be in place before Open, which loads the scene at once and runs a
    // frame.
    InstallTables();
    DefineTemplate("SmallTown", Scene);
    DefineTemplate("Town", Town);
    DefineTemplate("Area_Yard", Yard);
    DefineTemplate("Area_Field", PlainArea("Field", "x: 20"));
    DefineTemplate("Area_Hill", PlainArea("Hill", "y: 25"));
    Open();
}

void SmallTown::Open(std::vector<int> completed) {
    // The list is copied into the installer, because the installer is kept and called after this
    // line.
    Scenes::SetInstaller("SmallTown", [completed](Container& container, Node&) {
        container.Bind<SceneDisposable>();
        container.BindInstance(UserProfileSaveController::Load(true));
        // The profile has to be loaded before User() is used, and the quests are filled in ahead
        // of the controllers bound below, so that these start from the finished list.
        User().Quest->Completed.Assign(completed);
        container.Bind<UserProfileSaveController>().Eager();
        container.Bind<InteractableController>().Eager();
        container.Bind<UIViewController>().Eager();
        container.Bind<ScreenController>().Eager();
        container.Bind<ColliderTouchController>().Eager();
    });
    Scenes::LoadNow("SmallTown");
    app.Step();
}

Ref<Node> SmallTown::Place(const std::string& qml) {
    // A new number for each call keeps an earlier item's template from being replaced.
    const std::string name = "Placed" + std::to_string(++_placed);
    DefineTemplate(name, "import Orvale\n" + qml);
    return Instantiate(name, City().SceneGameCanvas);
}

// Goes from world to screen to window coordinates, the ones that the mouse calls of the
// application take.
Vec2 SmallTown::PixelOf(Vec2 worldPoint) const { return Canvas::ToWindow(Camera().WorldToScreenPoint(worldPoint)); }

void SmallTown::Tap(Vec2 pixel) {
    app.MouseDown(pixel);
    // A frame between press and release lets the game see the finger down before it is lifted.
    app.Step();
    app.MouseUp(pixel);
    app.Step();
}

void SmallTown::DragTo(Vec2 from, Vec2 to, int frames) {
    app.MouseDown(from);
    app.Step();
    // Counts from 1 so that the last move lands exactly on the target: ten frames give 10% to 100%
    // of the way, one frame a single jump. With 0 there is a press and no move.
    for (int frame = 1; frame <= frames; ++frame) {
        app.MouseMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        app.Step();
    }
}

}  // namespace orvale
