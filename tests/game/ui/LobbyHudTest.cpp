/*
 * Runs the lobby's buttons in small scenes of their own and checks where they stand while covers
 * come and go, pointers press and features open. Feature icons made for the tests let a test set
 * by hand what the icon bar sorts by, and the gates are open, so that no button is missing for
 * another reason. Covers slide the columns off the sides of the screen, and the bar puts off its
 * sorting while a pointer is on it. The waits have to outlast the slide, tick or hold that is
 * being tested.
 */
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"
#include "game/ui/lobby/LobbyUIController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Answers yes to what the buttons ask before they show themselves. The streams are left at their
// default, as the gates do not change during a test.
struct OpenGates final : IContentPossible {
    bool PossibleBubble() const override { return true; }
    bool PossibleShopSale() const override { return true; }
    bool PossibleUnlockItem() const override { return true; }
    bool PossibleFriends() const override { return true; }
    bool PossibleGuild() const override { return true; }
    bool PossibleBook() const override { return true; }
    Stream<bool> ObsPossibleQuestButton() const override { return {}; }
    Stream<bool> ObsPossibleShopSale() const override { return {}; }
    Stream<bool> ObsPossibleInventory() const override { return {}; }
    Stream<bool> ObsPossibleFriends() const override { return {}; }
    Stream<bool> ObsPossibleGuild() const override { return {}; }
    Stream<bool> ObsPossibleBook() const override { return {}; }
};

// The tests set its fields in place of a real feature. running decides whether the button may
// show, and the tests call TrySetObject to apply it; hasReward and daysLeft reach the bar through
// Info and need no such call.
class OfferIcon final : public LobbyFeatureButton, public IIconInfo {
public:
    bool CantEnable() override { return !running; }
    IconInfo Info() override { return {GetNode(), ActiveSelf(), hasReward, daysLeft}; }

    bool running = true;
    bool hasReward = false;
    double daysLeft = 0;
};
ORVALE_COMPONENT(OfferIcon)

/// A HUD of its own, so that what features add to the real one changes nothing here.
struct LobbyHudTest : testing::Test {
    LobbyHudTest() {
        DefineTemplate("Hud", R"(import Orvale
            Node {
                script: "LobbyUIController"
                VBox { id: leftColumn }
                LobbyIconBar {
                    Repeater { model: 3; LobbyButton { name: "offer" + index; script: "OfferIcon"; lobbyBtnTutorialType: "Interface" } }
                }
                VBox {
                    id: boardColumn
                    x: 900
                    MainBoardButton { id: main }
                    BoardEntryButton { id: garden; boardIdent: "FlowerGarden" }
                    BoardEntryButton { id: lemon; boardIdent: "LemonTree" }
                }
            })");
        // Set before the load, since the scene gets its save and its gates from this container.
        Scenes::SetInstaller("Hud", [this](Container& container, Node&) {
            container.BindInstance(save);
            container.Bind<OpenGates, IContentPossible>();
        });
        UserData::Instance = save.get();
        Scenes::LoadNow("Hud");
        game.Wait(0.1f);
    }

    static Ref<Node> Named(std::string_view name) { return Scenes::Root()->FindDeep(name); }
    static Ref<OfferIcon> Offer(int index) { return Named("offer" + std::to_string(index))->GetComponent<OfferIcon>(); }

    // Starts on another scene, as the HUD is loaded by the constructor. It is declared before the
    // save, which is thus made once the driver is up.
    Driver game{{.firstScene = "Particle"}};
    std::shared_ptr<UserData> save = UserData::Parse();
};

TEST_F(LobbyHudTest, ButtonsStayAwayUntilTheLastCoverHasGone) {
    const Ref<Node> main = Named("main");
    const Vec2 home = main->Position();
    LobbyUIController::Push("A");
    // The tap is refused at once, while the button is still at its place and the slide has not yet
    // moved it.
    EXPECT_FALSE(Input::Raycast(home));
    game.Wait(0.35f);
    // The board column leaves by the right edge of the 1080 wide screen, the icons by the left.
    EXPECT_GT(main->WorldRect().min.x, 1080);
    EXPECT_LT(Named("offer0")->WorldRect().max.x, 0);

    LobbyUIController::Pop("A");
    game.Wait(0.1f);
    // A new cover comes 0.1 seconds into the return, which must not finish behind it: a second
    // later the button is still transparent.
    LobbyUIController::Push("B");
    game.Wait(1);
    EXPECT_EQ(main->Alpha(), 0);

    LobbyUIController::Pop("B");
    game.Wait(0.7f);
    EXPECT_EQ(main->Alpha(), 1);
    EXPECT_EQ(Input::Raycast(home), main);
}

TEST_F(LobbyHudTest, ButtonCalledBackMidwayIsLeftAloneByItsSlide) {
    const Ref<Node> main = Named("main"), offer = Named("offer0");
    const Vec2 home = main->Position(), offerHome = offer->Position();
    LobbyUIController::Push("A");
    game.Wait(0.1f);
    EXPECT_GT(main->Position().x, home.x);
    EXPECT_LT(offer->Position().x, offerHome.x);
    EXPECT_LT(main->Alpha(), 1);

    LobbyUIController::Pop("A");
    game.Wait(0.3f);
    EXPECT_EQ(main->Position(), home);
    EXPECT_EQ(offer->Position(), offerHome);
    // Waits on, so that anything left of the abandoned slide would have had time to fade the
    // button out again.
    game.Wait(0.5f);
    EXPECT_EQ(main->Alpha(), 1);
}

// The HUD is covered when the feature opens, so the button must not pop up over the cover; it is
// shown once the cover has gone.
TEST_F(LobbyHudTest, FeatureThatOpensUnderACoverComesBackWithTheHud) {
    Offer(0)->running = false;
    Offer(0)->TrySetObject();
    LobbyUIController::Push("A");
    Offer(0)->running = true;
    Offer(0)->TrySetObject();
    EXPECT_FALSE(Offer(0)->ActiveSelf());
    LobbyUIController::Pop("A");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("offer0"));
}

TEST_F(LobbyHudTest, IconsWithARewardComeFirstThenThoseThatEndSoonest) {
    Offer(0)->daysLeft = 3;
    Offer(1)->daysLeft = 1;
    Offer(2)->daysLeft = 9;
    Offer(2)->hasReward = true;
    // The bar sorts on the second, so 1.2 seconds hold a sort. y grows upwards: offer2 leads by
    // its reward despite its 9 days, then 1 day comes before 3.
    game.Wait(1.2f);
    EXPECT_GT(Named("offer2")->Position().y, Named("offer1")->Position().y);
    EXPECT_GT(Named("offer1")->Position().y, Named("offer0")->Position().y);
}

// The bar reorders itself as rewards come and ends draw near, and an icon that comes in takes its place in that order:
// under a finger that pressed, or had just tapped, one icon, another moved in and the tap opened the wrong one, or was
// lost between two. So the bar keeps its icons where they are while a pointer is on it, and sorts once it has left
// or the player has rested.
TEST_F(LobbyHudTest, IconsStayUnderThePointerUntilItRests) {
    struct Case {
        const char* what;
        int pressed;    // the icon tapped and pressed again, or -1 for taps on the open town
        float hold;     // how long the second press lasts
        bool newcomer;  // offer2 comes in between the two, rather than gaining a reward
    };
    for (const Case& c :
         {Case{"a reward while pressed", 1, 1.5f, false}, Case{"a newcomer while pressed", 0, 1.5f, true},
          Case{"a reward between two taps", 1, 0, false}, Case{"a newcomer between two taps", 1, 0, true},
          Case{"taps on the town", -1, 0, true}}) {
        Offer(0)->daysLeft = 1;
        Offer(1)->daysLeft = 2;
        Offer(2)->daysLeft = 3;
        Offer(2)->hasReward = false;
        // A newcomer starts hidden; in the other cases offer2 starts last, with 3 days and no
        // reward.
        Offer(2)->running = !c.newcomer;
        Offer(2)->TrySetObject();
        // A tap on the open town, then a wait for the hold to run out and a sort to follow, so
        // that each case starts from a settled bar.
        game.Press(Canvas::ToWindow(Vec2{540, 100}));
        game.Wait(LobbyIconStorage::HoldSeconds + 1.5f);
        ASSERT_GT(Named("offer0")->Position().y, Named("offer1")->Position().y) << c.what;
        const Vec2 before0 = Named("offer0")->Position(), before1 = Named("offer1")->Position();

        int clicks = 0;
        // Ends with the case, so that the count takes in no taps of the next one.
        Lifetime listening;
        if (c.pressed >= 0)
            Named(Format("offer{0}", c.pressed))->GetComponent<Button>()->OnClick().Subscribe(listening, [&] {
                ++clicks;
            });
        const Vec2 at = c.pressed >= 0 ? Named(Format("offer{0}", c.pressed))->WorldRect().Center() : Vec2{540, 100};
        // The player taps, looks at what it opened, and taps again.
        game.Press(Canvas::ToWindow(at));
        game.Wait(0.3f);
        // Half a day is less than offer0's 1, and a reward outranks any date, so either way a sort
        // would put offer2 first and push the pressed icon down a slot.
        Offer(2)->daysLeft = 0.5;
        Offer(2)->hasReward = !c.newcomer;
        Offer(2)->running = true;
        Offer(2)->TrySetObject();
        // The bar sorts on the second's tick, within the press.
        game.Press(Canvas::ToWindow(at), c.hold);
        game.Wait(0.5f);
        if (c.pressed >= 0) {
            // One click comes from the tap and one from the press, so both found the same icon.
            EXPECT_EQ(clicks, 2) << c.what << ": the tap did not reach the icon it was meant for";
            EXPECT_EQ(Named("offer0")->Position(), before0) << c.what;
            EXPECT_EQ(Named("offer1")->Position(), before1) << c.what;
            EXPECT_LT(Named("offer2")->Position().y, Named("offer1")->Position().y) << c.what << ": not at the end";
        }
        game.Wait(LobbyIconStorage::HoldSeconds + 1.2f);
        // The change was put off, not dropped. For the taps on the town this is the whole check
        // after the second press.
        EXPECT_GT(Named("offer2")->Position().y, Named("offer0")->Position().y) << c.what << ": never sorted at rest";
    }
}

// A button that comes into the column above the bar, as the season's pass after a scene, moved the whole bar down a
// slot under the finger; it waits, as a reorder does, for the pointer to leave or rest.
TEST(LobbyIconBarTest, ItStaysUnderThePointerWhileTheColumnAboveGrows) {
    Driver game{{.firstScene = "Particle"}};
    const std::shared_ptr<UserData> save = UserData::Parse();
    UserData::Instance = save.get();
    DefineTemplate("GrowingColumn", R"(import Orvale
        Node {
            script: "LobbyUIController"
            VBox {
                id: leftColumn
                y: 100
                LobbyButton { name: "first"; script: "OfferIcon"; lobbyBtnTutorialType: "Interface" }
                LobbyButton { name: "late"; script: "OfferIcon"; lobbyBtnTutorialType: "Interface" }
            }
            VBox { id: boardColumn }
            LobbyIconBar {
                placeY: leftColumn.y + leftColumn.height + 6
                openHeight: 1100
                Repeater { model: 2; LobbyButton { name: "offer" + index; script: "OfferIcon"; lobbyBtnTutorialType: "Interface" } }
            }
        })");
    Scenes::SetInstaller("GrowingColumn", [save](Container& container, Node&) {
        container.BindInstance(save);
        container.Bind<OpenGates, IContentPossible>();
    });
    const auto named = [](std::string_view name) { return Scenes::Root()->FindDeep(name); };
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "a tap on the bar" : "a tap on the open ground");
        // Loaded anew for each round, so that the bar starts again under the short column.
        Scenes::LoadNow("GrowingColumn");
        const Ref<OfferIcon> late = named("late")->GetComponent<OfferIcon>();
        late->running = false;
        late->TrySetObject();
        game.Wait(1);
        const Ref<Node> offer = named("offer1");
        const Vec2 before = offer->Position();
        game.Press(Canvas::ToWindow(tapped ? offer->WorldRect().Center() : Vec2{700, 100}));
        game.Wait(0.3f);
        late->running = true;
        late->TrySetObject();
        game.Wait(0.5f);
        ASSERT_TRUE(game.Shown("late"));
        // One check serves both rounds: after a tap on the bar it must not have moved, after a tap
        // on the ground it must have.
        EXPECT_EQ(offer->Position() == before, tapped)
            << "the bar moved under the finger, or never followed the column";
        game.Wait(LobbyIconStorage::HoldSeconds + 0.5f);
        // Down is a smaller y. Once the hold is over, the bar must have made room in both rounds.
        EXPECT_LT(offer->Position().y, before.y - 50) << "the bar stands over the column's new button";
    }
}

TEST_F(LobbyHudTest, BoardEntriesFollowTheirQuestAndTheirEvent) {
    EXPECT_FALSE(game.Shown("garden") || game.Shown("lemon"));
    save->Quest->Completed.Add(210041);
    EventDataLocal& event = *save->EventDataLocal;
    event.EventKey = "Lemon";
    event.OpenTime = AppUtils::GetGameTime();
    // Two seconds over a day: the tag for the last day is off at first, and after 3.3 seconds less
    // than a day is left and it is on.
    event.EndTime = AppUtils::GetGameTime() + TimeSpan::FromDays(1) + TimeSpan::FromSeconds(2);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shown("garden") && game.Shown("lemon"));
    EXPECT_FALSE(game.Shown("lemon/lastDayTag"));
    game.Wait(3.2f);
    EXPECT_TRUE(game.Shown("lemon/lastDayTag"));
}

// The arrow under the icons folds the bar only where that hides half an icon or more: where it moved the bar by a
// sliver, or the room was no taller than the folded bar, it flipped and seemed to do nothing.
TEST(LobbyIconBarTest, ItsArrowShowsOnlyWhereFoldingHidesAnIcon) {
    Driver game{{.firstScene = "Particle"}};
    const std::shared_ptr<UserData> save = UserData::Parse();
    UserData::Instance = save.get();
    struct Case {
        int icons;
        int room;
    };
    int round = 0;
    for (const Case& c :
         {Case{2, 1100}, Case{4, 1100}, Case{5, 1100}, Case{6, 1100}, Case{9, 1100}, Case{6, 540}, Case{9, 560}}) {
        // A scene name for each case keeps its template and installer apart from those of the
        // others.
        const std::string scene = Format("Bar{0}", round++), where = Format("{0} icons in {1}", c.icons, c.room);
        // Format reads this text, so the template's own braces are doubled; {0} is the number of
        // icons and {1} the room.
        DefineTemplate(scene, Format(R"(import Orvale
            Node {{
                script: "LobbyUIController"
                VBox {{ id: leftColumn }}
                VBox {{ id: boardColumn }}
                LobbyIconBar {{
                    name: "bar"
                    openHeight: {1}
                    Repeater {{ model: {0}; LobbyButton {{ script: "OfferIcon"; lobbyBtnTutorialType: "Interface" }} }}
                }}
            }})",
                                     c.icons, c.room));
        Scenes::SetInstaller(scene, [save](Container& container, Node&) {
            container.BindInstance(save);
            container.Bind<OpenGates, IContentPossible>();
        });
        Scenes::LoadNow(scene);
        game.Wait(1);
        const Ref<Node> bar = Scenes::Root()->FindDeep("bar"), toggle = bar->FindDeep("toggle");
        const auto height = [&] { return bar->WorldRect().Size().y; };
        EXPECT_LE(height(), c.room + 1) << where;
        // A toggle without width is a hidden arrow, so there is nothing to press in this case.
        if (toggle->WorldRect().Size().x < 1) continue;
        const float before = height();
        game.Press(Canvas::ToWindow(toggle->WorldRect().Center()));
        game.Wait(1);
        // The press may fold or open the bar, so the size of the change counts, not its direction.
        EXPECT_GE(std::abs(height() - before), 60) << where << ": the arrow flipped and the bar hardly moved";
    }
}

}  // namespace
}  // namespace orvale
