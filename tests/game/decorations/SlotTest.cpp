/*
 * Tries out a decoration slot whose variants swap sprites and switch scene nodes on and off. The
 * game has to be started first; then the fixture builds a pavilion from a template on the game's
 * canvas and keeps its slot. Tests change, preview, roll back or unveil variants by index and read
 * the result from the active flags of named nodes and the roof's sprite. Dependent decorations
 * also look at which lobby objects the player owns. A developer build additionally tests the
 * authoring helpers.
 */
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "game/city/placeables/PlaceableObjFacade.h"
#include "game/decorations/developer/SlotAuthoring.h"
#include "support/DecorationJourney.h"

namespace orvale {
namespace {

/// Three variants. All carry a statue, paired with them key by key (the statue slot has three); the last also
/// carries a set of four.
constexpr const char* Pavilion = R"(import Orvale
Node {
    x: 200; y: 200
    Node {
        id: slot; script: "Collider ChangeablePressInteractionObj"
        property string mapArea: "Nowhere"; property int number: 0; property string dataType: "DecoFrontGate_Road"
        property var box: [-1, -1, 1, 1]
        property var topiaryData: ({ changeableType: "DecoTerrarium_Statue", goList: [topiary] })
        property var changeableChildDatas: [{ spriteRenderer: roof, imageDatas: [
            { image: "deco_bench_wood", goList: [rug, lamp], goListOff: [weeds], placeableListOff: [well],
              additionalDatas: [topiaryData] },
            { image: "deco_bench_iron", additionalDatas: [topiaryData],
              appearFXData: { goList: [rays], goListOff: [weeds, rug], appearTime: 2 } },
            { image: "deco_bench_swing",
              additionalDatas: [topiaryData, { changeableType: "Spring_0_Fountain_Teapot", goList: [teaSet] }] }] }]
        Sprite { id: roof; sprite: "deco_bed_empty" }
        Node { id: rug; x: 2 } Node { id: lamp; x: 4 } Node { id: weeds } Node { id: topiary } Node { id: teaSet }
        Node { id: rays }
    }
    Placeable { id: well; initOnOff: true; Part { id: wellPart; sprite: "town_well" } }
})";

struct SlotTest : DecorationJourney {
    SlotTest() {
        game.StartOn(*save);
        DefineTemplate("Pavilion", Pavilion);
        pavilion = Instantiate("Pavilion", SceneGame::Instance->SceneGameCanvas);
        slot = pavilion->GetComponentInChildren<Slot>();
        // Copied once the game has started: starting installs the tables afresh, and a reference taken before
        // would point into the old ones.
        topiaries = KindOf(ChangeableType::DecoTerrarium_Statue).NeedLobbyObjects;
        teaSet = KindOf(ChangeableType::Spring_0_Fountain_Teapot).NeedLobbyObjects;
    }

    // Reads the node's own flag, so a hidden parent would not show here.
    bool IsOn(std::string_view name) { return pavilion->FindDeep(name)->ActiveSelf(); }
    std::string Roof() { return slot->changeableChildDatas.front().spriteRenderer->SpriteName(); }
    void Own(const std::string& key) { User().LobbyObjectData->AddObject(key); }

    Ref<Node> pavilion;
    Ref<Slot> slot;
    std::vector<std::string> topiaries;
    std::vector<std::string> teaSet;
};

TEST_F(SlotTest, AVariantBringsItsObjectsAndHidesWhatItReplaces) {
    slot->TryChange(0, false);
    EXPECT_TRUE(IsOn("rug") && !IsOn("weeds") && !IsOn("wellPart"));
    // Variant 0 switched the rug on and the weeds and the well off; rolling back has to undo all
    // three as well as the roof's sprite.
    slot->Rollback(true);
    EXPECT_TRUE(!IsOn("rug") && IsOn("weeds") && IsOn("wellPart"));
    EXPECT_EQ(Roof(), "deco_bed_empty");

    ExpectError("TryChange Failed 3 <= 7");
    // The pavilion has three variants, 0 to 2, so index 7 is refused with an error.
    slot->TryChange(7, true);
}

TEST_F(SlotTest, AStagedChangeTakesItsTurnsUnlessOvertaken) {
    slot->TryChange(0, true, {}, true);
    // In a staged change the weeds go at once, while the rug and then the lamp follow later.
    EXPECT_TRUE(!IsOn("weeds") && !IsOn("rug"));
    game.Until([&] { return IsOn("rug"); }, "the rug");
    EXPECT_FALSE(IsOn("lamp"));
    // Overtakes the staged change between the rug and the lamp. The steps still to come must be
    // dropped, or the lamp would appear during the wait and the roof could turn back to wood.
    slot->TryChange(1, true);
    game.Wait(3);
    EXPECT_FALSE(IsOn("lamp"));
    EXPECT_EQ(Roof(), "deco_bench_iron");

    slot->TryChange(0, true, {}, true);
    game.Wait(3);
    EXPECT_EQ(Roof(), "deco_bench_wood");
}

TEST_F(SlotTest, DependentDecorationsShowByTheirOwnKeyOrAsACompleteSet) {
    Own(topiaries[1]);
    // Statue keys pair with variants by position, so owning the second key shows the topiary on
    // variant 1 and on no other.
    for (const int variant : {0, 1, 2}) {
        slot->TryChange(variant, true);
        EXPECT_EQ(IsOn("topiary"), variant == 1);
    }

    // Begins at 1 to leave the first piece out. The set stays hidden until it is complete, and a
    // preview of the missing piece counts as having it.
    for (size_t piece = 1; piece < teaSet.size(); ++piece) Own(teaSet[piece]);
    slot->TryChange(2, true);
    EXPECT_FALSE(IsOn("teaSet"));
    slot->TryPreview({.DataKey = teaSet[0], .ImageIndex = 2}, false);
    EXPECT_TRUE(IsOn("teaSet"));

    // Finds the variant a key belongs to: the second statue lies on variant 1, and a tea set piece
    // on variant 2, the only one that carries the set. An unknown key gives a null kind.
    EXPECT_EQ(slot->Locate(topiaries[1]).variant, 1);
    EXPECT_EQ(slot->Locate(teaSet[0]).variant, 2);
    EXPECT_EQ(slot->Locate("Unknown").kind, nullptr);
}

TEST_F(SlotTest, AnUnveilingPutsBackWhatMadeWayForIt) {
    EXPECT_TRUE(slot->HaveAppearEffect(1) && !slot->HaveAppearEffect(0));
    const Task<> unveiling = slot->ShowAppearEffect(1, true);
    // The effect lasts 2 seconds: at 1.8 it still runs, at 2.2 it is done. The rays stay on until
    // the effect is switched off.
    game.Wait(1.8f);
    EXPECT_TRUE(IsOn("rays") && !IsOn("weeds") && !unveiling.IsDone());
    game.Wait(0.4f);
    EXPECT_TRUE(IsOn("rays") && unveiling.IsDone());
    slot->ShowAppearEffect(1, false);
    // Only what was on before comes back. The rug is in the same off-list as the weeds, but it was
    // off already and so stays off.
    EXPECT_TRUE(!IsOn("rays") && IsOn("weeds") && !IsOn("rug"));
}

TEST_F(SlotTest, APressColliderOpensItsSlotFromElsewhere) {
    DefineTemplate("FarHandle", R"(import Orvale
        Node { name: "handle"; x: 3; y: -4; script: "Collider ChangeablePressCollider"
               property var box: [-1, -1, 1, 1]; property Item slot: bench
               DecorationSlot { id: bench; y: 100; mapArea: "Nowhere"; dataType: "DecoFrontGate_Road"; quest: 200005 } })");
    const Ref<Node> handle = Instantiate("FarHandle", SceneGame::Instance->SceneGameCanvas);
    CameraController& camera = *SceneGame::Instance->cameraManager;
    camera.MoveTo(handle);
    // The camera needs time to arrive, since the press point is worked out from where it stands.
    game.Wait(2);
    game.Press(Canvas::ToWindow(camera.WorldToScreenPoint(handle->Position())), 1.4f);
    EXPECT_TRUE(ChangeObjectController::Instance->IsChanging(*handle->GetComponentInChildren<Slot>()));
}

#ifdef ORVALE_DEVELOPER
TEST_F(SlotTest, AuthoringAddsVariantsAndMovesThePivotAlone) {
    using namespace SlotAuthoring;
    Test_AddSpriteToFlower(*slot, "deco_bed_rose");
    ExpectError("花已经在那里了");
    Test_AddSpriteToFlower(*slot, "deco_bed_rose");
    // The first call adds a fourth variant; the repeat reports an error and adds none.
    EXPECT_EQ(slot->changeableChildDatas[0].imageDatas.size(), 4u);

    // The first call creates a second child entry with the new sprite in front of the old one. The
    // next call joins that entry and puts its sprite at index 2.
    Test_CustomLobbyFromTo(*slot, {.from = "town_well", .to = "deco_bed_daisy", .targetParent = pavilion});
    Test_CustomLobbyFromTo(*slot,
                           {.from = "town_well", .to = "deco_bed_rose", .targetParent = pavilion, .targetIndex = 2});
    std::vector<std::string> looks;
    for (const auto& variant : slot->changeableChildDatas.at(1).imageDatas) looks.push_back(variant.image);
    EXPECT_EQ(looks, (std::vector<std::string>{"deco_bed_daisy", "town_well", "deco_bed_rose"}));

    Test_MovePosToCenter(*slot);
    // 203 is midway between the rug at 200 + 2 and the lamp at 200 + 4.
    EXPECT_NEAR(slot->GetNode()->Position().x, 203, 0.01);
    const Vec2 before = Test_SetPos(*slot);
    slot->GetNode()->SetLocalPosition({9, 9});
    Test_MovePos(*slot, before);
    // The slot itself was moved, yet the rug is back at its old world position: the children are
    // shifted against the pivot's move.
    EXPECT_NEAR(pavilion->FindDeep("rug")->Position().x, 202, 0.01);
}
#endif

}  // namespace
}  // namespace orvale
