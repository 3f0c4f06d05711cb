/*
 * Lays touchable objects on top of one another in the middle of the small town and checks which of
 * them a tap reaches. Add gives an object a type, an order and a name; a click appends the name to
 * one shared string, which Clicked returns and empties. The last tests cover the line between a
 * tap and a drag, and the long press that holds the camera while its timer runs.
 */
#include "game/city/SmallTown.h"
#include "game/city/touch/InteractableController.h"
#include "game/city/touch/InteractionObj.h"
#include "game/city/touch/PressInteractionObj.h"
#include "game/foundation/UIPoolsManager.h"

namespace orvale {
namespace {

// Makes the type a plain field, so that a test can set the rank of an object freely.
struct Tappable : InteractionObj {
    InteractionType interactionType() const override { return type; }
    InteractionType type{};
};

// A click starts the press timer, and the outcome is written down as text; a result that came
// twice would show up as a doubled word.
struct Holdable : PressInteractionObj {
    void Awake() override {
        onClicked = [this] { StartTimer(); };
    }
    bool IsCanChange() override { return canChange; }
    void OnPressed() override { outcome += "pressed"; }
    void ChangeFailed() override { outcome += "failed"; }

    bool canChange = true;
    std::string outcome;
};

class MapTouch : public SmallTown {
protected:
    template <class T>
    Ref<T> AddInTheMiddle() {
        // The box reaches one unit to each side of the origin, where the camera starts, so the
        // middle of the window hits it.
        return Place(R"(Node { script: "Collider"; property var box: [-1, -1, 1, 1] })")->AddComponent<T>();
    }
    Ref<Tappable> Add(const std::string& name, InteractionType type = {}, int order = 0) {
        const auto object = AddInTheMiddle<Tappable>();
        object->type = type;
        object->order = order;
        // The name is captured by copy because the callback runs long after this call has
        // returned.
        object->onClicked = [this, name] { _clicked += name; };
        return object;
    }
    /// The names of the objects that were clicked since the last call.
    std::string Clicked() { return std::exchange(_clicked, ""); }
    std::string TapMiddle() {
        Tap(Middle);
        return Clicked();
    }

private:
    std::string _clicked;
};

TEST_F(MapTouch, GoesToTheHighestTypeThenOrderThatIsAvailable) {
    const auto chest = Add("chest", InteractionType::ItemInteraction, 9);
    const auto marker = Add("marker", InteractionType::QuestArrow);
    const auto front = Add("front", InteractionType::QuestArrow, 1);
    // Type goes before order: chest has order 9 but a lower type, and front beats marker by order
    // 1 to 0 within the same type.
    EXPECT_EQ(TapMiddle(), "front");
    front->interactableFunc = [] { return false; };
    EXPECT_EQ(TapMiddle(), "marker");
    marker->SetActive(false);
    EXPECT_EQ(TapMiddle(), "chest");
}

TEST_F(MapTouch, ASlowTestRunsOnlyForTheObjectThatWouldWin) {
    int asked = 0;
    const TaskSource<bool> answer;
    Add("gift", InteractionType::RewardAdsInteraction)->interactableFuncAsync = [&] {
        ++asked;
        return answer.GetTask();
    };
    const auto marker = Add("marker", InteractionType::QuestArrow);
    EXPECT_EQ(TapMiddle(), "marker");
    EXPECT_EQ(asked, 0);

    marker->SetActive(false);
    // The question has been asked but not answered, so nothing is clicked yet. The click follows
    // from the answer itself, without another tap.
    EXPECT_EQ(TapMiddle(), "");
    answer.SetResult(true);
    EXPECT_EQ(Clicked(), "gift");
}

TEST_F(MapTouch, ALockStopsAllButAForcedHit) {
    const auto slot = Add("slot");
    Add("marker", InteractionType::QuestArrow);
    {
        // Holds the lock until the end of the block; the tap after it shows that touches work
        // again.
        const auto lock = InteractableController::Instance->LockUI();
        EXPECT_EQ(TapMiddle(), "");
        slot->interactableForceFunc = [] { return true; };
        EXPECT_EQ(TapMiddle(), "slot");
        // Taken away again so that the last tap is decided by rank alone, which marker wins.
        slot->interactableForceFunc = {};
    }
    EXPECT_EQ(TapMiddle(), "marker");
}

TEST_F(MapTouch, MoreThanTenPixelsIsADragAndAnyReleaseEndsThePress) {
    Add("chest");
    // With panning on, a drag would move the chest away from under the middle of the window.
    Camera().AllowPanAndZoom("Test", false);
    // Ten pixels still count as a tap and eleven do not. The final 0 shows that the long drag
    // before it left no press behind.
    for (const auto& [pixels, expected] : {std::pair(10.f, "chest"), {11.f, ""}, {200.f, ""}, {0.f, "chest"}}) {
        DragTo(Middle, Middle + Vec2{pixels, 0}, 1);
        app.MouseUp(Middle + Vec2{pixels, 0});
        app.Step();
        EXPECT_EQ(Clicked(), expected) << pixels;
    }
    // Slips off the edge within the slack.
    const Vec2 edge = PixelOf({1, 0});
    DragTo(edge - Vec2{3, 0}, edge + Vec2{3, 0}, 1);
    app.MouseUp(edge + Vec2{3, 0});
    // The string was not emptied after the slip, so a single name here also shows that the slip
    // clicked nothing.
    EXPECT_EQ(TapMiddle(), "chest");
}

TEST_F(MapTouch, ALongPressHoldsTheCameraUntilItEndsInAnyWay) {
    const auto slot = AddInTheMiddle<Holdable>();
    const auto holding = [] {
        return Camera().HasPanStack("PressInteractionObj") || City().gamePools->IsSpawned("Flower_Change_Push");
    };
    const Vec2 outside = Middle + Vec2{200, 0};
    DragTo(Middle, outside);
    EXPECT_TRUE(holding());
    // The finger is lifted away from the object, and the wait is longer than the timer: the press
    // must neither keep its hold nor deliver a result later.
    app.MouseUp(outside);
    Wait(1.5f);
    EXPECT_FALSE(holding());
    EXPECT_EQ(slot->outcome, "");

    for (const bool canChange : {true, false}) {
        slot->canChange = canChange;
        app.MouseDown(Middle);
        // The timer ends between 0.9 and 1.1 seconds. If a change is possible, the hold lasts
        // until then; if not, there is none at this point and the press ends as failed.
        Wait(0.9f);
        EXPECT_EQ(holding(), canChange);
        Wait(0.2f);
        EXPECT_FALSE(holding());
        EXPECT_EQ(std::exchange(slot->outcome, ""), canChange ? "pressed" : "failed");
        app.MouseUp(Middle);
    }
}

}  // namespace
}  // namespace orvale
