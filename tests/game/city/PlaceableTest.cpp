/*
 * Puts single parts and whole placeables into the small town and switches them on and off in the
 * available styles. Make builds a part from QML, StartAppear runs its style over time, and
 * StandsWhole or IsGone judges the end state after a wait. Later tests work on placeables with
 * several parts, where the parts follow one another with a delay and a newer switch overtakes an
 * older one.
 */
#include "engine/base/Format.h"
#include "engine/ui/Sprite.h"
#include "game/city/SmallTown.h"
#include "game/city/placeables/DespawnEffect.h"
#include "game/city/placeables/PlaceableChildFacade.h"
#include "game/city/placeables/PlaceableObjFacade.h"

namespace orvale {
namespace {

// Has to agree with the x and y that Make writes into its QML, because StandsWhole measures the
// distance from here.
constexpr Vec2 Home{1, 2};

class Parts : public SmallTown {
protected:
    Ref<PlaceableChildFacade> Make(PlaceableSetterType appear, PlaceableSetterType disappear,
                                   const char* itemType = "Grass") {
        // The animation style is given the AnimatedPart type; one direction using it is enough.
        // The doubled braces in the text below come out of Format as single ones.
        const bool animated = appear == PlaceableSetterType::Animation || disappear == PlaceableSetterType::Animation;
        return Place(Format(R"({0} {{ sprite: "town_well"; x: 1; y: 2; scale: 0.5; active: false; itemType: "{1}"
                                      appear: "{2}"; disappear: "{3}"; appearEffects: [{{ effectKey: "FX_Sparkle" }}] }})",
                            animated ? "AnimatedPart" : "Part", itemType, appear, disappear))
            ->GetComponent<PlaceableChildFacade>();
    }

    static bool StandsWhole(const PlaceableChildFacade& part) {
        const Node& node = *part.GetNode();
        // A style may move, fade, scale or wipe the sprite, so all of these must be back at their
        // start values. The scale is 0.5 and not 1, which catches a style that restores a fixed
        // size instead of the part's own.
        return node.ActiveSelf() && node.Alpha() == 1 && Distance(node.LocalPosition(), Home) < 0.001f &&
               Distance(node.Scale(), {0.5f, 0.5f}) < 0.001f && part.GetSpriteRenderer()->FillAmount() == 1;
    }
    static bool IsGone(const PlaceableChildFacade& part) { return !part.ActiveSelf() || part.GetNode()->Alpha() == 0; }
    static size_t RunningEffects() { return City().GetComponentsInChildren<DespawnEffect>(false).size(); }
};

TEST_F(Parts, EveryStyleComesGoesAndComesBackWhole) {
    for (const PlaceableSetterType style : EnumValues<PlaceableSetterType>()) {
        SCOPED_TRACE(EnumName(style));
        const auto part = Make(style, style);
        // The second coming shows whether the going left something behind, such as zero alpha or a
        // half-filled sprite.
        for (const bool onOff : {true, false, true}) {
            part->StartAppear(onOff);
            Wait(1.2f);
            EXPECT_TRUE(onOff ? StandsWhole(*part) : IsGone(*part));
        }
    }
    Wait(2);
    EXPECT_EQ(RunningEffects(), 0u);
}

TEST_F(Parts, TheNewerSwitchWinsWhateverTheOlderWasDoing) {
    for (const PlaceableSetterType style : EnumValues<PlaceableSetterType>()) {
        SCOPED_TRACE(EnumName(style));
        // The style under test sits on the direction that gets interrupted, and the opposite one
        // is immediate. The older switch is therefore the one that could still write to the part
        // afterwards.
        const auto coming = Make(PlaceableSetterType::Immediate, style);
        const auto going = Make(style, PlaceableSetterType::Immediate);
        coming->SetAppear(true);
        coming->StartAppear(false);
        going->StartAppear(true);
        // Short enough to cut into a wipe, which takes 0.7 seconds.
        Wait(0.45f);
        coming->StartAppear(true);
        going->StartAppear(false);
        Wait(1.2f);
        EXPECT_TRUE(StandsWhole(*coming));
        EXPECT_TRUE(IsGone(*going));
    }
}

TEST_F(Parts, SettleWhenTheirStyleAndMaterialSay) {
    using enum PlaceableSetterType;
    const std::tuple<PlaceableSetterType, const char*, bool, float> cases[] = {
        {UpToDown, "Stone", true, 0.5f}, {UpToDown, "Rock", true, 1 / 3.f}, {Scale, "Tree", true, 0.45f},
        {DownToUp, "Tree", false, 1.0f}, {DownToUp, "Rock", false, 0.6f},   {CutOffFromUp, "Tile", true, 0.7f}};
    for (const auto& [style, itemType, onOff, seconds] : cases) {
        const auto part = Make(style, style, itemType);
        // Sets the opposite state at once, so that the timed switch has something to do.
        part->SetAppear(!onOff);
        const double start = Clock::Time();
        // Stays 0 if the callback does not come within the wait, and the comparison then fails.
        double settled = 0;
        part->StartAppear(onOff, [&] { settled = Clock::Time() - start; });
        Wait(1.2f);
        EXPECT_NEAR(settled, seconds, 0.02) << EnumName(style) << " " << itemType;
    }
}

TEST_F(Parts, AWipeFromTheLeftStartsAtTheRightEdge) {
    const auto part = Make(PlaceableSetterType::CutOffFromLeft, PlaceableSetterType::CutOffFromLeft);
    part->StartAppear(true);
    Wait(0.35f);
    // A wipe that comes from the left is anchored at the right edge, and on leaving it is anchored
    // at the left. Half is filled after 0.35 of its 0.7 seconds.
    EXPECT_EQ(part->GetNode()->Get("fillMode").AsString(), "right");
    EXPECT_NEAR(part->GetSpriteRenderer()->FillAmount(), 0.5f, 0.03f);
    part->StartAppear(false);
    EXPECT_EQ(part->GetNode()->Get("fillMode").AsString(), "left");
}

TEST_F(Parts, APartThatIsGoneIsPassedOverAndTheRestStillCome) {
    const auto placeable =
        Place(R"(Placeable { Part { active: false } Part { active: false } Part { active: false } })")
            ->GetComponent<PlaceableObjFacade>();
    const auto parts = placeable->GetChildList();
    ASSERT_EQ(parts.size(), 3u);
    // The list was copied before this, so indexes 0 and 2 still mean the outer parts; the short
    // wait lets the removal take effect before the switch starts.
    parts[1]->GetNode()->Destroy();
    Wait(0.1f);
    placeable->StartPlaceableAsync(true, false);
    Wait(2);
    EXPECT_TRUE(parts[0]->ActiveSelf());
    EXPECT_TRUE(parts[2]->ActiveSelf()) << "the switch stopped at the missing part";
    placeable->SetPlaceable(false);
    EXPECT_FALSE(parts[2]->ActiveSelf());
}

TEST_F(Parts, FollowOneAnotherFasterTheMoreThereAre) {
    // Up to two parts the delay is 0.25, and each further one takes 0.02875 off: 6 parts give 0.25
    // - 4 * 0.02875 = 0.135. At 10 it reaches 0.02 and falls no lower.
    const std::pair<int, float> delays[] = {{0, 0.25f},  {2, 0.25f},  {3, 0.22125f},
                                            {6, 0.135f}, {10, 0.02f}, {30, 0.02f}};
    for (const auto& [count, delay] : delays)
        EXPECT_NEAR(PlaceableObjFacade::GetDelay(false, count), delay, 1e-6) << count;

    const auto placeable = Map().FindArea("Yard")->GetPlaceableItem(2);
    const auto partsOn = [&] {
        return std::ranges::count_if(placeable->GetChildList(), [](auto& part) { return part->CheckOnOff(); });
    };
    Map().StartChangePlaceableAsync("Yard", 2, true, 4);
    // Two of the four parts have come by now, so the older switch still has two to go when the
    // newer one starts.
    Wait(0.3f);
    EXPECT_EQ(partsOn(), 2);
    Map().StartChangePlaceableAsync("Yard", 2, false, 5);
    Wait(0.1f);
    EXPECT_EQ(partsOn(), 0);
    // Leaves the older switch time to bring its remaining parts, if it were still running.
    Wait(1);
    EXPECT_EQ(partsOn(), 0) << "the overtaken switch went on";
}

}  // namespace
}  // namespace orvale
