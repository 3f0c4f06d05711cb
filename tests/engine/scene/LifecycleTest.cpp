/*
 * Follows nodes and components from their making to their end and compares the exact order of
 * their hooks. Each Probe writes its name and the hook into one Journal, which the fixture binds
 * in the root container; Heard() hands over what was written and empties it, so every check sees
 * only what came since the last. Two further components take references and values from their
 * templates, to test binding. The later tests switch scenes, hold them and make copies ahead,
 * mostly with the same journal as witness.
 */
#include <QQuickItem>

#include "engine/scene/SceneTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace orvale {
namespace {

struct Journal {
    std::string text;
    // Taking empties the text, so a check that calls it also marks where the next one begins.
    std::string Take() { return std::exchange(text, ""); }
};

class Probe : public Component {
public:
    // Has to run before any hook, because Note writes through `_journal`; "inject" thus comes
    // first for every probe.
    void Construct(Journal& journal) {
        _journal = &journal;
        Note("inject");
    }
    std::function<void()> onDisable;

private:
    void Note(const std::string& hook) { _journal->text += Name() + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override {
        // Noted before the callback, so that "b.off" stands ahead of whatever the callback sets
        // off, even the end of its own parent.
        Note("off");
        if (onDisable) onDisable();
    }
    void OnDestroy() override { Note("destroy"); }

    Journal* _journal = nullptr;
};
ORVALE_COMPONENT(Probe)

class SpecialProbe final : public Probe {};
ORVALE_COMPONENT(SpecialProbe)

ORVALE_ENUM(Mood, Calm, Cross);

// An element of a list of tuning values: {count: 4} in the template is read into `count` = 4.
struct Step {
    int count = 0;
    void Read(const Value& value) { count = value["count"].AsInt(); }
};

// Takes one of each kind of thing a template can offer: nodes, lists, a prototype to copy,
// numbers, an enum and structs.
class Taker final : public Component {
public:
    Ref<Label> title;
    Ref<Node> absent;
    // The same type is filled in two ways: `listed` from an array property, in the array's order,
    // and `children` from the labels under the node "holder".
    std::vector<Ref<Label>> listed, children;
    Prefab row;
    // No template here sets `untouched`, so it must still be 7 after binding, although it is asked
    // for like `speed`.
    float speed = 1, untouched = 7;
    Mood mood = Mood::Calm;
    std::vector<Step> steps;

private:
    // The key "_Title" finds the id `title`. It is wanted, and its absence is reported; an
    // Optional one, such as "absent", may be missing and stays empty.
    void Bind(Refs& refs) override {
        refs("_Title", title);
        refs.Optional("absent", absent);
        refs.Optional("listed", listed);
        refs.Optional("holder", children);
        refs.Optional("row", row);
        refs("speed", speed);
        refs("untouched", untouched);
        refs("mood", mood);
        refs("steps", steps);
    }
};
ORVALE_COMPONENT(Taker)

class NamedTaker final : public Component {
public:
    Ref<Label> _title;
    std::vector<Ref<Label>> _listed;
    float _speed = 1;
    Ref<Node> _absent;

private:
    void Bind(Refs& refs) override {
        // The members' own names serve as keys, so renaming a member also changes which id or
        // property it takes: `_speed` takes `speed`.
        ORVALE_REFS(refs, _title, _listed, _speed);
        ORVALE_OPTIONAL_REFS(refs, _absent);
    }
};
ORVALE_COMPONENT(NamedTaker)

class LifecycleTest : public SceneTest {
protected:
    // A new journal is bound for every test, before its body makes any node, so that all probes of
    // a test write into the same one.
    LifecycleTest() { Scenes::RootContainer().BindInstance(std::make_shared<Journal>()); }
    static std::string Heard() { return Scenes::RootContainer().Resolve<Journal>().Take(); }

    // `b` starts inactive under an active parent: it is injected with `a` but has yet to wake.
    static constexpr auto Family =
        R"(Node { name: "a"; script: "Probe"; Node { id: b; script: "Probe"; active: false } })";
};

TEST_F(LifecycleTest, InactiveNodesAreInjectedAtOnceAndWakeWhenFirstActive) {
    const Ref<Node> a = Make(Family);
    EXPECT_EQ(Heard(), "a.inject b.inject a.awake a.on ");
    app.Step();
    // Start waits for the first frame after waking, and comes ahead of that frame's update.
    EXPECT_EQ(Heard(), "a.start a.update ");

    a->SetActive(false);
    // Switched on under a parent that is off, `b` stays asleep; only "a.off" is heard.
    a->Find("b")->SetActive(true);
    app.Step();
    EXPECT_EQ(Heard(), "a.off ");
    EXPECT_FALSE(a->Find("b")->ActiveInHierarchy());

    a->SetActive(true);
    app.Step();
    // `a` has woken and started before, so it only hears "on"; `b` does all of it for the first
    // time, and its start comes before either update.
    EXPECT_EQ(Heard(), "a.on b.awake b.on b.start a.update b.update ");
}

TEST_F(LifecycleTest, DestroyEndsHandlesAndScopesAtOnceEvenFromInsideAHook) {
    const Ref<Node> a = Make(Family);
    const Ref<Node> b = a->Find("b");
    b->SetActive(true);
    const Ref<Probe> probe = b->GetComponent<Probe>();
    int ticks = 0;
    Clock::EveryUpdate().Subscribe(probe, [&] { ++ticks; });
    // Destroying `b` disables it, and that destroys its parent while `b` is still on its way out.
    probe->onDisable = [a] { a->Destroy(); };
    // Throws away what the set-up wrote.
    Heard();

    b->Destroy();
    // Checked before the next frame: the handles must be empty at once, not when the frame ends.
    EXPECT_FALSE(a || b || probe);
    app.Step();
    // Each hook is heard once, although `b` is destroyed both by itself and along with `a`.
    EXPECT_EQ(Heard(), "b.off a.off a.destroy b.destroy ");
    // The subscription was bound to the probe, so the frame after its end must not tick.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Scenes::Root()->ChildCount(), 0);
}

TEST_F(LifecycleTest, APooledCopyLosesItsWhileEnabledWork) {
    Define("Cell", "Node {}");
    NodePool pool("Cell");
    const Ref<Node> first = pool.Spawn({});
    int fired = 0;
    Clock::After(first->WhileEnabled(), 0.1, [&] { ++fired; });
    pool.Despawn(first);
    // Giving the same node back twice must not list it twice; otherwise both spawns below would
    // return it.
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn({}), first);
    EXPECT_NE(pool.Spawn({}), first);
    app.Advance(0.2f);
    // The 0.2 seconds are past the 0.1 asked for, and the node is enabled again, yet work from its
    // former use stays ended.
    EXPECT_EQ(fired, 0);
}

TEST_F(LifecycleTest, ScriptsAddUpAndADerivedClassReplacesItsBase) {
    const Ref<Node> node = Make(R"(Button { script: "Probe SpecialProbe" })");
    EXPECT_TRUE(node->GetComponent<Button>());
    EXPECT_TRUE(node->GetComponent<SpecialProbe>());
    // Button and SpecialProbe make two. Probe is named as well, but gives way to the class derived
    // from it.
    EXPECT_EQ(node->Components().size(), 2u);
}

TEST_F(LifecycleTest, RefsTakeNodesPrototypesAndTuningValues) {
    const Ref<Taker> taker = Make(R"(Node {
        script: "Taker"
        property var listed: [two, title]
        property real speed: 2.5
        property string mood: "Cross"
        property var steps: [{count: 3}, {count: 4}]
        Label { id: title; text: "one" }
        Node { id: holder; Label { id: two; text: "two" } Repeater { model: 2; Label { text: index } } }
        Component { id: row; Label { width: parent.width; text: title.text } }
    })")
                                 ->GetComponent<Taker>();

    EXPECT_EQ(taker->title->Text(), "one");
    EXPECT_FALSE(taker->absent);
    // The array reads [two, title], so "two" comes first though its label lies deeper and later in
    // the file.
    EXPECT_EQ(taker->listed.at(0)->Text(), "two");
    // One label written out and two made by the Repeater.
    EXPECT_EQ(taker->children.size(), 3u);
    EXPECT_EQ(taker->speed, 2.5f);
    EXPECT_EQ(taker->untouched, 7);
    EXPECT_EQ(taker->mood, Mood::Cross);
    EXPECT_EQ(taker->steps.at(1).count, 4);
    // A copy of the prototype still sees the ids of the file that it was written in, so its text
    // is that of `title`.
    EXPECT_EQ(Instantiate<Label>(taker->row, taker)->Text(), "one");
}

TEST_F(LifecycleTest, RefsNamedByTheirMembersTakeEachInTurn) {
    const Ref<NamedTaker> taker = Make(R"(Node {
        script: "NamedTaker"
        property var listed: [two]
        property real speed: 2.5
        Label { id: title; text: "one" }
        Label { id: two; text: "two" }
    })")
                                      ->GetComponent<NamedTaker>();
    EXPECT_EQ(taker->_title->Text(), "one");
    EXPECT_EQ(taker->_listed.at(0)->Text(), "two");
    EXPECT_EQ(taker->_speed, 2.5f);
    EXPECT_FALSE(taker->_absent);

    ExpectError("\"_title\" is missing");
    // The empty list is there so that `_listed` has its property and only the title is missing.
    Make(R"(Node { script: "NamedTaker"; property var listed: [] })");
}

// The id sits inside an inline component, two levels below the node that asks for it, and must
// still be found.
TEST_F(LifecycleTest, RefsFindTheIdsOfAPartThatKeepsThemInsideAndTheNearestFirst) {
    const Ref<Taker> taker = Make(R"(Node {
        component Badge: Node { Node { Label { id: title; text: "inner" } } }
        script: "Taker"
        property string mood: "Calm"
        property var steps: []
        Node { Badge {} }
    })")
                                 ->GetComponent<Taker>();
    ASSERT_TRUE(taker->title);
    EXPECT_EQ(taker->title->Text(), "inner");

    // An id of the file itself still comes before one deep in a part.
    const Ref<Taker> own = Make(R"(Node {
        component Badge: Node { Node { Label { id: title; text: "inner" } } }
        script: "Taker"
        property string mood: "Calm"
        property var steps: []
        Badge {}
        Label { id: title; text: "own" }
    })")
                               ->GetComponent<Taker>();
    // The Badge comes first in the tree, so this holds only if the file's own ids go before those
    // inside parts, whatever their order.
    EXPECT_EQ(own->title->Text(), "own");
}

// Each error is announced just ahead of the line that causes it.
TEST_F(LifecycleTest, FaultyTemplatesAreReported) {
    ExpectError("Inline.qml: \"_Title\" is missing");
    Make(R"(Node { script: "Taker" })");
    ExpectError("Unknown component \"Nobody\"");
    Make(R"(Node { script: "Nobody" })");
    ExpectError("nothing is not defined");
    Make("Node { width: nothing }");
    ExpectError("no sprite named nowhere");
    Make(R"(Sprite { sprite: "nowhere" })");
    ExpectError("no template named ViewNone");
    // The path is cut down to a plain name: without its folders, blanks and dash, "UI/View/View -
    // None" is looked for as ViewNone. The result is an empty handle.
    EXPECT_FALSE(Instantiate("UI/View/View - None"));
}

TEST_F(LifecycleTest, ARepeatersItemsComeAndGoAsNodes) {
    const Ref<Node> row = Make(R"(HBox { id: row; property int count: 1
        Repeater { model: row.count; Node { width: 10; script: "Probe" } } })");
    const Ref<Node> first = row->Child(0);
    row->Set("count", 3);
    // A new count makes all items anew, so a handle to an item does not outlast a change of the
    // model.
    EXPECT_FALSE(first);
    EXPECT_EQ(row->GetComponentsInChildren<Probe>().size(), 3u);
    // Three items of width 10; the row has its new width without waiting for a frame.
    EXPECT_EQ(row->Width(), 30);
    app.Advance(0.05f);
    row->Destroy();
    app.Advance(0.05f);
}

// The switch is asked for inside a click on a button which that switch will destroy.
TEST_F(LifecycleTest, ASceneCanBeSwitchedFromItsOwnButtonAndTheOverlayStays) {
    Define("First", R"(Node { Button { id: go; anchors.fill: parent } })");
    Define("Second", R"(Node { Node { injectId: "mark"; script: "Probe" } })");
    // The start value tells an installer that did not run from one that ran and heard nothing.
    std::string installedBefore = "never";
    Scenes::SetInstaller("Second", [&](Container&, Node&) { installedBefore = Heard(); });
    Scenes::LoadNow("First");
    const Ref<Node> kept = Node::Create("kept", Scenes::Overlay());
    const Ref<Button> go = Scenes::Root()->GetComponentInChildren<Button>();
    go->OnClick().Subscribe(this, [] { Scenes::LoadHeld("Second"); });

    Tap(Canvas::Center());
    app.Step();
    // The scene is only held so far, so the old one lives on until AllowActivation and the next
    // frame.
    EXPECT_TRUE(go);
    Scenes::AllowActivation();
    app.Step();
    EXPECT_FALSE(go);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(FindInjected<Probe>("mark"));
    EXPECT_EQ(installedBefore, "");
}

TEST_F(LifecycleTest, AHeldSceneIsMadeOutOfSightWhileItWaitsAndWakesOnlyWhenLetIn) {
    Define("Waiting", R"(Node { Node { name: "mark"; injectId: "mark"; script: "Probe" } })");
    Scenes::LoadHeld("Waiting");
    app.Step();
    app.Step();
    // Searched from the canvas's root, which takes in the wings; the plain FindInjected below
    // leaves them out.
    const Ref<Node> made = Canvas::Root()->FindInjected("mark");
    ASSERT_TRUE(made) << "not made while held";
    EXPECT_FALSE(made->ActiveInHierarchy());
    EXPECT_FALSE(FindInjected("mark")) << "no part of the game yet";
    EXPECT_EQ(Heard(), "") << "nothing of a held scene runs";

    std::string arrived;
    // Whatever the probe had written by then would stand between " in " and "then installed". The
    // expected text therefore shows that arrival comes first, then the installer, and both before
    // anything is injected.
    Scenes::OnArrived().Subscribe(this, [&](const std::string& name) { arrived = name + " in " + Heard(); });
    Scenes::SetInstaller("Waiting", [&](Container&, Node&) { arrived += "then installed"; });
    Scenes::AllowActivation();
    app.Step();
    EXPECT_EQ(arrived, "Waiting in then installed");
    EXPECT_EQ(Scenes::Root()->FindInjected("mark"), made) << "made again at the switch";
    EXPECT_TRUE(made->ActiveInHierarchy());
    EXPECT_EQ(Scenes::Root()->Size(), Canvas::Size());
    // Start is not heard yet; it belongs to the next frame.
    EXPECT_EQ(Heard(), "mark.inject mark.awake mark.on ");
}

// The copy taken from the wings is compared with a second one made on the spot, hook by hook.
TEST_F(LifecycleTest, ACopyMadeAheadStaysAsleepOutOfTheSceneUntilTakenAndThenWakesAsAFreshOne) {
    constexpr auto Row =
        R"(Node { name: "b"; script: "Probe"; Node { Node { } Node { } } Node { name: "c"; script: "Probe" } })";
    Define("Ahead", std::string(R"(Node { name: "a"; script: "Probe"; )") + Row + Row + "}");
    // Given five frames, two or none, the copy is taken at different stages of its making, and the
    // outcome must be the same.
    for (const int frames : {5, 2, 0}) {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        const size_t children = Scenes::Root()->Children().size();
        MakeAhead("Ahead");
        for (int frame = 0; frame < frames; ++frame) app.Step();
        EXPECT_EQ(Heard(), "") << "nothing of it runs";
        EXPECT_EQ(Scenes::Root()->Children().size(), children) << "no part of the scene";

        // Taken finished or not, it is bound, injected and woken in the same order as a copy made at once.
        const Ref<Node> made = Instantiate("Ahead");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Parent(), Scenes::Root());
        // The Qt item has to move along with the node, or the copy would be drawn in the wrong
        // place.
        EXPECT_EQ(made->Item()->parentItem(), Scenes::Root()->Item());
        const std::string woken = Heard();
        // The copy made ahead is used up by now, so this one is made from scratch.
        const Ref<Node> again = Instantiate("Ahead");
        EXPECT_EQ(Heard(), woken);
        // All are injected first, parents before children, and only then does the first one wake;
        // each is switched on before the next wakes.
        EXPECT_EQ(woken,
                  "a.inject b.inject c.inject b.inject c.inject a.awake a.on b.awake b.on c.awake c.on b.awake "
                  "b.on c.awake c.on ");
        EXPECT_NE(made, again);
        made->Destroy();
        again->Destroy();
        app.Step();
        // Drops the notes of both copies' end, so that the next round starts with an empty
        // journal.
        Heard();
    }
}

// A copy made ahead keeps the template as it was when it was made, even if that is defined anew
// before it is taken.
TEST_F(LifecycleTest, InstantiateTakesTheCopyMadeAheadAndOnlyOnce) {
    Define("Ahead", R"(Node { name: "early" })");
    MakeAhead("Ahead");
    app.Step();
    // A template defined anew shows which copy is taken.
    Define("Ahead", R"(Node { name: "late" })");
    EXPECT_EQ(Instantiate("Ahead")->Name(), "early");
    EXPECT_EQ(Instantiate("Ahead")->Name(), "late");
}

TEST_F(LifecycleTest, ACopyMadeAheadThatNobodyTookGoesWithTheSceneThatAskedForIt) {
    Define("Ahead", R"(Node { name: "early"; script: "Probe" })");
    Define("Next", R"(Node { })");
    MakeAhead("Ahead");
    for (int frame = 0; frame < 5; ++frame) app.Step();
    const size_t inWings = Scenes::Wings()->Children().size();
    EXPECT_GT(inWings, 0U) << "it waits in the wings";
    Scenes::LoadNow("Next");
    app.Step();
    // Exactly one node goes: the copy left untaken.
    EXPECT_EQ(Scenes::Wings()->Children().size(), inWings - 1);
    Define("Ahead", R"(Node { name: "late"; script: "Probe" })");
    EXPECT_EQ(Instantiate("Ahead")->Name(), "late");
    // The early copy was never injected, so it has no journal to write to and must not be sent any
    // hook as it is destroyed.
    EXPECT_EQ(Heard(), "late.inject late.awake late.on ") << "one that never woke hears nothing as it goes";
}

TEST_F(LifecycleTest, AHeldSceneThatAnotherReplacesBeforeItIsLetInNeverWakes) {
    Define("Waiting", R"(Node { Node { name: "mark"; injectId: "mark"; script: "Probe" } })");
    Define("Instead", R"(Node { Node { name: "other"; script: "Probe" } })");
    Scenes::LoadHeld("Waiting");
    app.Step();
    app.Step();
    const Ref<Node> made = Canvas::Root()->FindInjected("mark");
    ASSERT_TRUE(made);

    Scenes::Load("Instead");
    app.Step();
    app.Step();
    EXPECT_FALSE(made);
    EXPECT_EQ(Scenes::CurrentName(), "Instead");
    // Nothing of "mark" is heard, neither waking nor ending. The first frame brings the other
    // scene in; the second starts and updates it.
    EXPECT_EQ(Heard(), "other.inject other.awake other.on other.start other.update ");

    // Held again and let in at once, before it could be made ahead: it is made at the switch as before.
    Scenes::LoadHeld("Waiting");
    Scenes::AllowActivation();
    app.Step();
    EXPECT_TRUE(Scenes::Root()->FindInjected("mark"));
    // The wings must be left empty, whether a scene was made ahead, dropped or made at the switch.
    EXPECT_EQ(Canvas::Root()->Find("Wings")->Children().size(), 0u);
}

// The frames are stepped by hand, so an animation running on real time would hardly have moved.
TEST_F(LifecycleTest, QmlAnimationsFollowTheEngineClock) {
    const Ref<Node> node = Make(R"(Node { SequentialAnimation on x {
        PauseAnimation { duration: 10000 } NumberAnimation { from: 0; to: 100; duration: 10000 } } })");
    app.Advance(15, 0.05f);
    // After 15 seconds the pause of 10 is over and 5 of the next 10 have passed: half of the way
    // to 100. At 0.05 seconds a frame x moves by 0.5, so the tolerance of 2 allows for four
    // frames.
    EXPECT_NEAR(node->LayoutPosition().x, 50, 2);
}

}  // namespace
}  // namespace orvale
