// The tutorial's hands stand beside what they point at, and Hob's box keeps clear of it, on every screen shape;
// no hand or hint lies on its target's texts and figures, nor does a hand or its ring lie on the texts beside them,
// and a hint goes while what it points at is covered.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/app/LanguageChoice.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/InjectId.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/guild/GuildLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "journeys/tour/DrawnGlove.h"
#include "journeys/tour/HintsInSight.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace orvale {
namespace {

using enum TutorialStep;

float Area(const Rect& rect) { return std::max(0.f, rect.Size().x) * std::max(0.f, rect.Size().y); }

Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The share of the target that a picture lies over.
float Covered(const Rect& target, const Rect& picture) {
    const Rect over = Overlap(target, picture);
    return over.min.x < over.max.x && over.min.y < over.max.y ? Area(over) / std::max(1.f, Area(target)) : 0;
}

using HintsInSight::DrawnOn;

/// A window's shape, with the language its hints are read in where a test asks for one.
using Shape = Window;

struct Hands : testing::TestWithParam<Shape> {
    bool Finished(TutorialStep step) { return game.Get<GuideController>().IsFinish(step); }

    /// What a hand points at stays in sight: the glove may reach over its edge, not lie on it, and Hob's box lies
    /// elsewhere.
    void ExpectClearOf(const Rect& target, const Rect& glove, const std::string& name) {
        EXPECT_LT(Covered(target, glove), MostOfTheTarget) << name;
        EXPECT_FALSE(glove.Contains(target.Center())) << name;
        if (game.Shown("ViewGuideDialog/contentBG")) {
            const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
            EXPECT_EQ(Covered(target, box), 0) << name << " under Hob's box";
        }
        seen.insert(name);
    }

    /// A hand points at its target from beside it: its fingertip reaches over the target's edge, the rest of the glove
    /// as drawn lies off it, through the hand's whole press.
    void ExpectBodyOff(const Node& glove, const Rect& target, const std::string& name) {
        constexpr float Glance = 0.1f, Press = 1.25f;
        float most = 0;
        for (float waited = 0; waited < Press; waited += Glance) {
            most = std::max(most, HintsInSight::BodyOn(HintsInSight::Drawn(glove), target));
            game.Wait(Glance);
            if (!Targets::IsShown(glove)) return;
        }
        EXPECT_LE(most, HintsInSight::MostBodyOn(target))
            << "the hand's glove lies on " << name << ": " << most << " of its " << target.Size().x * target.Size().y;
    }

    /// The game's pointing hand, and those that screens keep in their templates beside what they point at.
    void ExpectHandsClear() {
        for (const Ref<Node>& glove : Targets::FindAll("glove")) {
            if (!Targets::IsShown(*glove)) continue;
            const bool isGuide = GuideHandClick::IsShow() && glove->GetComponentInParent<GuideHandClick>();
            if (GuideHandMerge::IsShow() && glove->GetComponentInParent<GuideHandMerge>()) continue;
            const Node* target =
                isGuide ? GuideHandClick::Instance->Target().Get() : HintsInSight::TargetOfTemplateHand(*glove);
            const Rect area = isGuide ? GuideHandClick::Instance->TargetRect() : Targets::ScreenRect(*target);
            ExpectClearOf(area, HintsInSight::BodyOf(*glove), target->Path());
            ExpectBodyOff(*glove, area, target->Path());
            if (isGuide) ExpectInSight(*target, area);
            // A hand at the board's buttons, as the stack's under the level bar on a short screen or Give of a customer
            // right under the bar, leaves the top bar in sight too: no part of the glove as drawn lies on a counter.
            // (The frame of a turned glove takes in empty corners, which may reach over a counter the glove is beside.)
            const Ref<Node> board = Canvas::Root()->FindDeep("boardLayer");
            if (isGuide && (clearOfTheCounters || (board && target->IsChildOf(*board)))) {
                const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
                for (const Rect& counter : TopHudController::ShownCounters())
                    if (HintPlacement::OverlapArea(counter, area) == 0) {
                        EXPECT_EQ(DrawnOn(drawn, counter), 0)
                            << "the hand at " << target->Path() << " lies on a counter of the top bar";
                    }
            }
        }
        ExpectHobsBoxReadableAndClearOfTheDrag();
        for (const std::string& fault : HintsInSight::Faults()) ADD_FAILURE() << fault;
        for (const std::string& fault : HintsInSight::HandsOnTexts()) ADD_FAILURE() << fault;
        ExpectTheDragToLeaveItsEndInSight();
    }

    /// Through a whole round of its motion, the hand that shows a drag may reach over the edge of what it drags onto,
    /// not lie on it; and where it presses to start, and holds while the board is at rest, it reaches over the edge
    /// of what it drags, not lie on it, so that the player sees which item to drag.
    void ExpectTheDragToLeaveItsEndInSight() {
        constexpr float Round = 3.2f, Glance = 0.05f, Still = 1;
        if (!GuideHandMerge::IsShow()) return;
        const Ref<Node> glove = GuideHandMerge::Instance->GetNode()->FindDeep("glove");
        const Ref<Node> hand = GuideHandMerge::Instance->GetNode()->FindDeep("hand");
        float most = 0, bodyOnEnds = 0;
        // The glove where the fingertip stood farthest from what it drags onto: where the drag starts.
        std::vector<std::pair<float, Rect>> atStart;
        float farthest = 0;
        for (float waited = 0; waited < Round && GuideHandMerge::IsShow(); waited += Glance) {
            game.Wait(Glance);
            if (!Targets::IsShown(*glove) || hand->Alpha() < 0.5f) continue;
            const Rect end = GuideHandMerge::Instance->EndRect(), body = HintsInSight::BodyOf(*glove);
            const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
            for (const Rect& item : {GuideHandMerge::Instance->StartRect(), end})
                bodyOnEnds = std::max(bodyOnEnds, HintsInSight::BodyOn(drawn, item) / HintsInSight::MostBodyOn(item));
            most = std::max(most, Covered(end, body));
            EXPECT_FALSE(body.Contains(end.Center())) << "the drag's hand lies on the middle of what it drags onto";
            const float away = (hand->Position() - GuideHandMerge::Instance->To()).SqrMagnitude();
            farthest = std::max(farthest, away);
            atStart.emplace_back(away, body);
        }
        EXPECT_LT(most, MostOfTheTarget) << "the drag's hand lies on what it drags onto";
        EXPECT_LE(bodyOnEnds, 1) << "the drag's glove lies on what it drags or onto where, by " << bodyOnEnds
                                 << " times as much as it may";
        if (!GuideHandMerge::IsShow()) return;
        const Rect start = GuideHandMerge::Instance->StartRect();
        for (const auto& [away, body] : atStart) {
            if (away < farthest - Still) continue;
            EXPECT_FALSE(body.Contains(start.Center())) << "the drag's hand lies on the middle of what it drags";
            EXPECT_LT(Covered(start, body), MostOfTheTarget) << "the drag's hand lies on what it drags";
        }
    }

    /// A tap where the hand points lands on its target: nothing in front hides it, and it is on the screen.
    static void ExpectInSight(const Node& target, const Rect& area) {
        if (target.InWorld()) return;
        const Vec2 centre = area.Center(), screen = Canvas::Size();
        EXPECT_TRUE(centre.x > 0 && centre.y > 0 && centre.x < screen.x && centre.y < screen.y)
            << target.Path() << " is off the screen";
        // What holds the target, such as its list, may take the tap for it; anything else lies in front of it.
        Node& pointed = const_cast<Node&>(target);
        const Ref<Node> hit = Input::Raycast(centre);
        EXPECT_TRUE(hit && (hit.Get() == &target || hit->IsChildOf(pointed) || pointed.IsChildOf(*hit)))
            << target.Path() << " is hidden by " << (hit ? hit->Path() : std::string("nothing"));
    }

    /// Hob's text ends short of his tick, and his box leaves both ends of a drag in sight, and the board's ways to the
    /// tasks and back to town.
    void ExpectHobsBoxReadableAndClearOfTheDrag() {
        if (!game.Shown("ViewGuideDialog/contentBG")) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        // Not those that a popup over the board hides, as the shop's, whose lesson stands in it.
        const bool overAPopup = game.Shown("ViewShop");
        for (const char* button : {"boardQuestButton", "exitButton"}) {
            if (game.Shown(button) && !overAPopup)
                EXPECT_EQ(Covered(Targets::ScreenRect(*Targets::Find(button)), box), 0)
                    << "Hob's box lies on " << button;
        }
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        const Ref<Node> tick = Targets::Find("ViewGuideDialog/buttonOK");
        if (message && tick) {
            const Rect text = HintsInSight::TextOf(*message->GetComponent<Label>());
            EXPECT_EQ(HintPlacement::OverlapArea(text, Targets::ScreenRect(*tick)), 0)
                << "the tick lies on \"" << message->GetComponent<Label>()->Text() << '"';
        }
        if (!GuideHandMerge::IsShow()) return;
        for (const Rect& end : {GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()})
            EXPECT_EQ(Covered(end, box), 0) << "Hob's box lies on what the hand drags";
    }

    bool Pointed(std::string_view end) const {
        return std::ranges::any_of(seen, [&](const std::string& path) { return path.ends_with(end); });
    }

    /// Waits for a hand and does what it asks, checking each pointing hand on the way.
    void Obey() {
        ObeyGuide(game, [this] { ExpectHandsClear(); });
    }
    void ObeyUntil(TutorialStep step) {
        ObeyGuideUntil(game, step, [this] { ExpectHandsClear(); });
    }

    void PlayWithOnly(TutorialStep step) {
        *save->Tutorial->TutorialStep[step] = false;
        game.StartOn(*save);
        game.OpenBoard();
    }

    /// The hints of the friends and guild tutorials, each on the screen where it first shows: the town's beside the
    /// HUD's buttons and on the screen, the others in their popups.
    /// With `resize`, each start is made in the window's first size, and the window then resized.
    void VisitTheHints(std::optional<Shape> resize = std::nullopt) {
        /// Wren, a new player, or Ada at the level that opens the guild; each lesson at its step where one is given.
        struct Visit {
            bool guildPlayer = false;
            int friendsStep = -1, guildStep = -1;
            std::vector<std::string> taps;
        };
        const Visit visits[] = {
            {.friendsStep = 0},
            {.guildPlayer = true, .friendsStep = 6},
            {.friendsStep = 1, .taps = {"friendsButton"}},
            {.friendsStep = 1, .taps = {"friendsButton", "btnFriendsManaging"}},
            {.guildPlayer = true, .taps = {"guildButton"}},
            {.guildPlayer = true, .guildStep = 2, .taps = {"guildButton", "goPanelJoin/secondTab"}},
            {.guildPlayer = true, .taps = {"guildButton", "goPanelJoin/secondTab", "GuildItemView_0"}},
        };
        for (const Visit& visit : visits) {
            const auto start = Saves::After();
            start->ProfileData->NickName = visit.guildPlayer ? "Ada" : "Wren";
            if (visit.guildPlayer) {
                start->Level = 6;
                start->Exp = 96;
            }
            if (visit.friendsStep >= 0) start->FriendsData->CurrentTutorialIndex = visit.friendsStep;
            if (visit.guildStep >= 0) start->Guild->CurrentTutorialIndex = visit.guildStep;
            if (resize) game.App().Resize(540, 960);
            game.StartOn(*start);
            if (resize) {
                game.App().Resize(resize->width, resize->height);
                game.Wait(1);
            }
            for (const std::string& tap : visit.taps) {
                game.Tap(tap);
                game.Wait(1.5);
            }
            game.Wait(2);
            const std::string where = visit.taps.empty() ? "the town" : visit.taps.back();
            EXPECT_FALSE(Targets::FindAll("hint").empty()) << where << " shows no hint";
            for (const std::string& fault : HintsInSight::Faults()) ADD_FAILURE() << where << ": " << fault;
        }
    }

    /// Opens the empty storage on the board and looks where its guide stands.
    void ExpectTheEmptyStoragesGuideByTheCrate();

    static constexpr float MostOfTheTarget = 0.25f;
    /// Whether the game's hand must leave the top bar's counters in sight too.
    bool clearOfTheCounters = false;
    /// Its window, with its language on before the game starts.
    Driver game{[] {
        LanguageChoice::Apply(GetParam().language);
        if (GetParam().fillsItsScreen) return FillingItsScreen(GetParam());
        return GetParam().onScreen ? AsThePlayerLeftIt(GetParam()) : WindowOf(GetParam().width, GetParam().height);
    }()};
    std::shared_ptr<UserData> save = Saves::After();
    std::set<std::string> seen;
};

TEST_P(Hands, StandBesideTheirTargetsThroughTheFirstSitting) {
    game.Start();
    ObeyUntil(OpenChest);
    Obey();
    for (const char* target :
         {"huayuan_gongjuxiang_04", "btnComplete", "boardQuestButton", "buttonComplete", "levelBar", "buttonLevelUp",
          "lansede_xiongbu_01", "openChestButton", "speedChestButton"})
        EXPECT_TRUE(Pointed(target)) << target << " was never pointed at";
}

/// The toolbox's lessons point at it while its products land round it, one a tap: the glove leaves the cell where the
/// next one lands in sight, through its press, so that the player sees what the tap made.
struct ToolboxHand : Hands {};

TEST_P(ToolboxHand, LeavesWhereTheNextProductLandsInSight) {
    int looked = 0;
    game.Start();
    ObeyGuideUntil(game, ProductItem3, [&] {
        const Ref<IItemContent> toolbox = PointedToolbox(game);
        if (!toolbox || !toolbox->Coord()) return;
        MergeBoardContent& board = *MergeBoardController::Instance->Board();
        const std::optional<Coord> lands = board.SlotManager().GetEmptyAnyCoord(*toolbox->Coord());
        ASSERT_TRUE(lands);
        const Ref<Node> cell = Targets::Find(Format("{0},{1}", lands->x, lands->y));
        ASSERT_TRUE(cell);
        const Rect rect = Targets::ScreenRect(*cell);
        const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
        float most = 0;
        for (float waited = 0; waited < 1.25f && GuideHandClick::IsShow(); waited += 0.1f) {
            most = std::max(most, HintsInSight::BodyOn(HintsInSight::Drawn(*glove), rect));
            game.Wait(0.1f);
        }
        ++looked;
        EXPECT_LE(most, HintsInSight::MostBodyOn(rect))
            << "the hand at the toolbox lies on " << lands->x << ',' << lands->y << ", where its next product lands";
        if (const char* dir = std::getenv("SHOTS"); dir && most > HintsInSight::MostBodyOn(rect))
            game.Shot(Format("{0}/toolbox-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, looked));
    });
    EXPECT_GE(looked, 3) << "the toolbox's lessons";
}

ORVALE_IN_WINDOWS(ToolboxHand, Window{540, 960, "English"}, Window{480, 854, "Spanish"}, Window{1024, 600, "English"},
                  Window{1366, 768, "Spanish"}, Window{1920, 1080, "English"}, Window{2400, 720, "English"});

/// How the second order's toolbox lesson begins, in the window's language: "A new order."
std::string ToolboxLessonsFirstWords() {
    const std::string line = AppUtils::LocFormat("TUTORIAL_ItemRecharge");
    return line.substr(0, line.find('.') + 1);
}

/// A player who fills the second order before the toolbox has made all that its lesson expects, as with a secateurs
/// merged from what the board held, is not sent back to the toolbox: not on this visit to the board, nor the next.
TEST_P(Hands, LeaveTheToolboxOnceItsOrderIsReady) {
    constexpr int SecondOrder = 1020;
    const auto ready = [] {
        const QuestOrderController& orders = *QuestOrderController::Instance;
        return orders.IsQuestOrderOpen(SecondOrder) && orders.IsQuestOrderComplete(SecondOrder);
    };
    const auto toolboxLesson = [&] {
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        return message && message->GetComponent<Label>()->Text().starts_with(ToolboxLessonsFirstWords());
    };
    const auto atTheToolbox = [] {
        return GuideHandClick::IsShow() &&
               GuideHandClick::Instance->Target()->Name().starts_with("huayuan_gongjuxiang");
    };
    game.Start();
    for (int action = 0; action < 200 && !(toolboxLesson() && !Finished(ProductItem2)); ++action) Obey();
    ASSERT_TRUE(toolboxLesson() && !Finished(ProductItem2)) << "the second order's toolbox lesson never came";

    MergeBoardLocal& board = *UserData::Instance->GetBoard(MergeBoardIdent::Main);
    const auto free = std::ranges::find(board.BoardItems, nullptr);
    ASSERT_NE(free, board.BoardItems.end());
    *free = MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_03);
    game.Load(game.Save());
    for (int visit = 0; visit < 2; ++visit) {
        game.OpenBoard();
        game.Wait(3);
        ASSERT_TRUE(ready()) << "visit " << visit;
        EXPECT_FALSE(toolboxLesson()) << "visit " << visit;
        EXPECT_FALSE(atTheToolbox()) << "visit " << visit;
        ExpectHandsClear();
        game.Tap("exitButton");
        game.Wait(3);
        game.Settle();
    }
}

/// The toolbox lesson's box is up when the order becomes ready some other way, here a secateurs that turns up on the
/// board: the hand goes to Give, and the box no longer asks for the toolbox, nor once the order is given.
TEST_P(Hands, LeaveNoToolboxLineUpOnceItsOrderIsReady) {
    const auto toolboxLesson = [] {
        const Ref<Node> message = Targets::Find("ViewGuideDialog/message");
        return message && Targets::IsShown(*Targets::Find("ViewGuideDialog/contentBG")) &&
               message->GetComponent<Label>()->Text().starts_with(ToolboxLessonsFirstWords());
    };
    game.Start();
    for (int action = 0; action < 200 && !(toolboxLesson() && !Finished(ProductItem2)); ++action) Obey();
    ASSERT_TRUE(toolboxLesson() && !Finished(ProductItem2)) << "the second order's toolbox lesson never came";

    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    std::optional<Coord> free;
    for (int y = 0; y < board.GetRow() && !free; ++y) {
        for (int x = 0; x < Define::BoardCol && !free; ++x) {
            if (!board.IsDisabledCell({x, y}) && !board.ItemContentManager().Get(Coord{x, y})) free = Coord{x, y};
        }
    }
    ASSERT_TRUE(free);
    board.ItemContentManager().CreateFromCoord(MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_03), *free,
                                               *free);
    game.Wait(3);
    EXPECT_FALSE(toolboxLesson()) << "the order is ready, and Hob still asks for the toolbox";
    Obey();
    game.Wait(3);
    EXPECT_FALSE(toolboxLesson()) << "the order is given, and Hob still asks for the toolbox";
}

/// Hob's two lines on the crate, the one with the drag onto it and the one that asks for a tap on it once something is
/// put by, leave it in sight.
TEST_P(Hands, AndHobsBoxLeaveTheCrateInSight) {
    PlayWithOnly(UnlockShopInven);
    game.Until([] { return GuideHandMerge::IsShow(); }, "the drag onto the crate");
    for (const char* line : {"the drag", "the tap"}) {
        game.Wait(1);
        ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG")) << line;
        ExpectHandsClear();
        const Rect crate = Targets::ScreenRect(*FindInjected(InjectId::RectTransformInventoryButton));
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        EXPECT_EQ(Covered(crate, box), 0) << "Hob's box lies on the crate at " << line;
        // Where the crate stands on the grass beside the board, the box that speaks of it stands on that side too,
        // not across the board from it.
        const Rect board = Targets::ScreenRect(*Targets::Find("grid"));
        if (crate.min.x >= board.max.x && (box.max.x <= board.min.x || box.min.x >= board.max.x))
            EXPECT_GE(box.min.x, board.max.x) << "Hob's box stands across the board from the crate at " << line;
        for (const std::string& fault : HintsInSight::DragRingsOnTexts()) ADD_FAILURE() << fault << " at " << line;
        if (const auto drag = GuideHandMerge::Instance; GuideHandMerge::IsShow())
            game.Drag(Canvas::ToWindow(drag->From()), Canvas::ToWindow(drag->To()));
    }
}

/// At level 2 the blue chest waits on the stack, and a full board's message names the item panel's Sell: Hob's line
/// on the chest leaves the stack, the item panel and the board's ways out in sight, and the orders where it can.
TEST_P(Hands, AndHobsBoxLeaveTheItemPanelInSight) {
    PlayWithOnly(StackItemBlueChest01);
    game.Get<ItemStackController>().Push(MergeItemLocalFactory::CreateDefault(ItemType::lansede_xiongbu_01));
    game.Until([] { return GuideHandClick::IsShow(); }, "the hand at the stack");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG"));
    ExpectHandsClear();
    const auto expectInSight = [&](const char* when) {
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        for (const char* kept : {"itemPanel", "stackButton"})
            EXPECT_EQ(Covered(Targets::ScreenRect(*Targets::Find(kept)), box), 0)
                << "Hob's box lies on " << kept << " " << when;
    };
    expectInSight("");
    BubbleupNoticeView::Toast(
        AppUtils::LocFormat("SpaceNotEnough_Tips_02_WhileFull", DataItem::GetNameLoc(ItemType::lansede_xiongbu_01)));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown("ViewGuideDialog/contentBG"));
    expectInSight("beside the full board's message");
}

/// The guide of the empty storage speaks of the crate: it stands just above it, whatever room the window leaves, and
/// not across the storage on the orders.
TEST_P(Hands, AndTheEmptyStoragesGuideStandsByTheCrate) { ExpectTheEmptyStoragesGuideByTheCrate(); }

/// The same in short windows as players left them, where the storage stands over all but the foot of the canvas and
/// the guide, which found no room clear of both, lay on the crate.
struct EmptyStoragesGuideInPlayersWindows : Hands {};

TEST_P(EmptyStoragesGuideInPlayersWindows, StandsByTheCrate) { ExpectTheEmptyStoragesGuideByTheCrate(); }

INSTANTIATE_TEST_SUITE_P(ShortWindows, EmptyStoragesGuideInPlayersWindows,
                         testing::Values(Shape{1366, 749, "English", true}, Shape{683, 720, "Spanish", true},
                                         Shape{1100, 800, "English", true}, Shape{2560, 1440, "Spanish", true},
                                         Shape{1024, 600, "English", false, true},
                                         Shape{1024, 600, "Spanish", false, true}),
                         WindowName{});

void Hands::ExpectTheEmptyStoragesGuideByTheCrate() {
    constexpr float Near = 160;
    game.StartOn(*save);
    game.OpenBoard();
    game.Tap("inventoryButton");
    game.Until("ViewGuideDialogInventoryEmpty/panel");
    game.Wait(0.5f);
    const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialogInventoryEmpty/panel"));
    const Ref<Node> crate = FindInjected(InjectId::RectTransformInventoryButton);
    const Rect bar = Targets::ScreenRect(*crate->Parent());
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/storage-guide-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    EXPECT_EQ(Covered(bar, box), 0) << "the guide lies on the crate";
    // A short wide window sets the crate's bar beside the board, right of the storage: the guide stands level with it,
    // just left of it.
    const bool level = box.min.y < bar.max.y && box.max.y > bar.min.y;
    if (level) EXPECT_LT(bar.min.x - box.max.x, Near) << "the guide stands far from the crate, beside it";
    if (level) EXPECT_GE(bar.min.x, box.max.x) << "the guide lies across the crate's bar";
    else EXPECT_GE(box.min.y, bar.max.y);
    // By the crate, or where the storage's count at its foot stands between them, just above the count.
    const Ref<Node> storage = Targets::Find("ViewInventory/panel");
    ASSERT_TRUE(storage);
    const Ref<Node> count = storage->FindDeep("usageTag");
    ASSERT_TRUE(count);
    const Rect counted = Targets::ScreenRect(*count);
    const bool overTheCount =
        box.min.y >= counted.max.y && box.min.y - counted.max.y < Near / 2 && counted.min.y - bar.max.y < box.Size().y;
    EXPECT_TRUE(level || box.min.y - bar.max.y < Near || overTheCount)
        << "the guide stands far from the crate, " << box.min.y - bar.max.y;
    EXPECT_EQ(Covered(Targets::ScreenRect(*Targets::Find("boardTasks/scrollView")), box), 0)
        << "the guide lies on the orders";
    // Nor on the storage's own words: its title, what it is for, and the count of its slots that it speaks of.
    int texts = 0;
    for (const Ref<Label>& label : storage->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        if (label->Text().empty() || !Targets::IsShown(node) || node.GetComponentInParent<ScrollView>()) continue;
        ++texts;
        EXPECT_EQ(Covered(HintsInSight::TextOf(*label), box), 0) << "the guide lies on \"" << label->Text() << '"';
    }
    EXPECT_GE(texts, 3) << "the storage's title, hint and count";
    // Nor on its slots that show something, on offer for an advert or coins: only the empty ones may lie under it.
    // (Where the list is too short to show all its slots, as in a 683x720 window, it stands over the list's foot.)
    int offered = 0;
    bool allInSight = true;
    for (const Ref<Button>& slot : storage->GetComponentsInChildren<Button>(false)) {
        const Ref<ScrollView> list = slot->GetNode()->GetComponentInParent<ScrollView>();
        if (!list || !Targets::IsShown(*slot->GetNode())) continue;
        const Rect listed = Targets::ScreenRect(*list->GetNode()), rect = Targets::ScreenRect(*slot->GetNode());
        allInSight = allInSight && listed.Contains(rect.min) && listed.Contains(rect.max);
    }
    for (const Ref<Button>& slot : storage->GetComponentsInChildren<Button>(false)) {
        const Node& node = *slot->GetNode();
        const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>();
        if (!allInSight || !Targets::IsShown(node) || !list) continue;
        const Rect listed = Targets::ScreenRect(*list->GetNode());
        for (const Ref<Label>& label : node.GetComponentsInChildren<Label>(false)) {
            if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
            ++offered;
            const Rect shown = Overlap(HintsInSight::TextOf(*label), listed);
            // It may graze the edge of the room under the letters.
            constexpr float Graze = 0.05f;
            if (shown.min.x < shown.max.x && shown.min.y < shown.max.y)
                EXPECT_LE(Covered(shown, box), Graze)
                    << "the guide lies on the slot " << node.Path() << ": \"" << label->Text() << '"';
        }
    }
    EXPECT_TRUE(!allInSight || offered > 0) << "the slots on offer";
}

/// And off the diamonds that the purchase spends.
TEST_P(Hands, StandBesideTheShopsGoods) {
    clearOfTheCounters = true;
    save->Shop->IsFirstBuyFlashSaleItem = false;
    PlayWithOnly(ShopPurchase);
    ObeyUntil(ShopPurchase);
    for (const char* target : {"shopButton", "FlashSale_0/buy"})
        EXPECT_TRUE(Pointed(target)) << target << " was never pointed at";
}

TEST_P(Hands, StandBesideTheCustomerWhoOpensTheAlbumAndItsCards) {
    save->QuestOrder->Completed.Remove(1130);
    PlayWithOnly(UnlockBook);
    Obey();
    game.Wait(2);
    ExpectHandsClear();
    EXPECT_TRUE(std::ranges::any_of(seen, [](const std::string& path) {
        return path.find("order1130/") != std::string::npos && path.find("btnComplete") == std::string::npos;
    })) << "the hand at what the customer asks for";
}

/// The lesson that opens the book, up to its hand at the customer who asks for it, two seconds on; its picture in
/// SHOTS, named `shot`.
struct BookHand : Hands {
    void UpToTheHandAtTheCustomer(const char* shot) {
        save->QuestOrder->Completed.Remove(1130);
        PlayWithOnly(UnlockBook);
        game.Until([] { return GuideHandClick::IsShow(); }, "the hand at the customer");
        game.Wait(2);
        ASSERT_TRUE(GuideHandClick::IsShow());
        const Ref<Node> target = GuideHandClick::Instance->Target();
        ASSERT_TRUE(target && target->Path().find("order1130/") != std::string::npos) << "the hand points elsewhere";
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(
                Format("{0}/{1}-{2}x{3}{4}.png", dir, shot, GetParam().width, GetParam().height, GetParam().language));
    }
};

/// The hand at the customer who opens the book came up from the board and lay on its top row, the row that the
/// player plays next: it points at what they ask for with its whole glove off the board's cells.
struct BookHandOffTheBoard : BookHand {};

TEST_P(BookHandOffTheBoard, PointsAtTheCustomerOffTheCells) {
    UpToTheHandAtTheCustomer("bookhand");
    if (HasFatalFailure()) return;
    ExpectHandsClear();
    const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
    ASSERT_TRUE(glove);
    const MergeBoardContent& board = *MergeBoardController::Instance->Board();
    int cells = 0;
    for (int y = 0; y < board.GetRow(); ++y)
        for (int x = 0; x < Define::BoardCol; ++x) {
            const Ref<Node> cell = Targets::Find(Format("{0},{1}", x, y));
            if (!cell) continue;
            ++cells;
            const Rect rect = Targets::ScreenRect(*cell);
            for (const Rect& box : HintsInSight::GloveBoxes(*glove))
                EXPECT_EQ(HintPlacement::OverlapArea(rect, box), 0) << "the hand lies on the cell " << x << ',' << y;
        }
    EXPECT_GT(cells, 0);
}

ORVALE_IN_WINDOWS(BookHandOffTheBoard, Window{540, 960, "English"}, Window{540, 960, "Spanish"},
                  Window{480, 854, "English"}, Window{480, 854, "Spanish"}, Window{1920, 1080, "English"},
                  Window{1920, 1080, "Spanish"}, Window{1024, 600, "English"}, Window{1024, 600, "Spanish"},
                  Window{320, 568, "English"}, Window{320, 568, "Spanish"});

/// In a narrow window the customers' cards are barely wider than the glove, and every pose of a whole glove lay on the
/// customer, their pay, the board's top row or the top bar: the glove, as it is drawn, leaves the customer who opens
/// the book in sight, with what they and their neighbours ask for and pay, the board's top row and the counters; only
/// its fingertip reaches over the edge of the thing that a tap looks up.
struct BookHandBesideTheCustomer : BookHand {};

TEST_P(BookHandBesideTheCustomer, LeavesTheCustomerAndThePlayInSight) {
    UpToTheHandAtTheCustomer("bookside");
    if (HasFatalFailure()) return;
    const Ref<Node> target = GuideHandClick::Instance->Target();
    const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
    ASSERT_TRUE(glove);
    struct Part {
        std::string name;
        Rect rect;
    };
    std::vector<Part> parts;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const Ref<Node>& child : node.Children()) {
            if (!Targets::IsShown(*child) || child.Get() == target.Get()) continue;
            if (const std::string& name = child->Name();
                name == "goldText" || name == "giftImage" || name == "item" || name == "count")
                parts.push_back({name + " of " + child->Path(), HintsInSight::ShownPart(*child)});
            // The customer as seen, over their tray, which is drawn over their feet.
            if (child->Name() == "actor")
                if (const Ref<Node> items = child->Parent()->FindDeep("items")) {
                    Rect seen = Targets::ScreenRect(*child);
                    seen.min.y = std::max(seen.min.y, Targets::ScreenRect(*items).max.y);
                    parts.push_back({"the customer " + child->Path(), seen});
                }
            self(self, *child);
        }
    };
    for (const Ref<Node>& tray : Targets::FindAll("boardTasks/scrollView/front"))
        if (Targets::IsShown(*tray) && tray->Parent()) gather(gather, *tray->Parent());
    for (int x = 0; x < Define::BoardCol; ++x)
        if (const Ref<Node> cell = Targets::Find(Format("{0},{1}", x, 0)); cell && Targets::IsShown(*cell))
            parts.push_back({Format("the board's cell {0},0", x), Targets::ScreenRect(*cell)});
    for (const Rect& counter : TopHudController::ShownCounters())
        parts.push_back({"a counter of the top bar", counter});
    ASSERT_GT(parts.size(), Define::BoardCol);
    const Rect aim = GuideHandClick::Instance->TargetRect();
    // Through the whole press, as it is drawn.
    constexpr float Glance = 0.1f, Press = 1.25f, Sliver = 0.04f;
    std::set<std::string> faults;
    for (float waited = 0; waited < Press; waited += Glance) {
        const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
        for (const Part& part : parts)
            if (const float on = DrawnOn(drawn, part.rect); on > Sliver * Area(part.rect))
                faults.insert("the glove lies on " + part.name);
        if (HintsInSight::BodyOn(drawn, aim) > HintsInSight::MostBodyOn(aim))
            faults.insert("the glove's body lies on what it points at");
        if (std::ranges::any_of(drawn.points, [](Vec2 point) { return !Rect{{0, 0}, Canvas::Size()}.Contains(point); }))
            faults.insert("the glove is cut by the window's edge");
        game.Wait(Glance);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

ORVALE_IN_WINDOWS(BookHandBesideTheCustomer, Window{540, 960, "English"}, Window{540, 960, "Spanish"},
                  Window{480, 854, "English"}, Window{480, 854, "Spanish"}, Window{320, 568, "English"},
                  Window{320, 568, "Spanish"}, Window{442, 786, "English"}, Window{442, 786, "Spanish"});

/// The hints of the friends and guild tutorials, each on the screen where it first shows: the town's beside the
/// HUD's buttons, the others in their popups.
TEST_P(Hands, AndHintsStandBesideTheirTargets) { VisitTheHints(); }

/// The same in a window that the player resizes, to the sizes that players did, from the one it opened at: the town's
/// hint of the guild ran off its left edge.
/// So does the town's guild hint in Spanish, whose words run longest, in the windows that a laptop's short screen
/// gives (a 1366x768 screen holds a window of about 410x730, or one as wide as it is and 730 high).
struct HintsInPlayersWindows : Hands {};

TEST_P(HintsInPlayersWindows, StandOnTheScreenBesideTheirTargetsAfterAResize) { VisitTheHints(GetParam()); }

ORVALE_IN_WINDOWS(HintsInPlayersWindows, Window{442, 786, "Spanish"}, Window{700, 900, "English"},
                  Window{1920, 1080, "English"}, Window{397, 707, "Spanish"}, Window{410, 730, "Spanish"},
                  Window{410, 730, "English"}, Window{1366, 730, "Spanish"});

/// The glove as it is drawn, its finger and the sides of its palm too, at the shop's free item, where it lay on the
/// free item and on its "1 left" right above the button, and at the town's friends button, where it hung over
/// the album's icon and pointed, as a player saw it, between the shop and the album: it lies on no text beside its
/// target and on no other button's pictures, through its press.
struct GlovesAsDrawn : Hands {
    void ExpectClearThroughThePress(const std::string& at) {
        constexpr float Glance = 0.1f, Press = 1.25f;
        for (float waited = 0; waited < Press; waited += Glance) {
            for (const std::string& fault : HintsInSight::GlovesAsDrawnOnWhatIsBeside()) faults.insert(fault);
            game.Wait(Glance);
        }
        if (const char* dir = std::getenv("SHOTS"); dir && !faults.empty())
            game.Shot(Format("{0}/glove-{1}-{2}x{3}{4}.png", dir, at, GetParam().width, GetParam().height,
                             GetParam().language));
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
    std::set<std::string> faults;
};

TEST_P(GlovesAsDrawn, AtTheShopsFreeItemLieOnNothingBesideIt) {
    save->Shop->IsFirstBuyFlashSaleItem = false;
    PlayWithOnly(ShopPurchase);
    bool pointed = false;
    ObeyGuideUntil(game, ShopPurchase, [&] {
        if (pointed || !GuideHandClick::IsShow() ||
            !GuideHandClick::Instance->Target()->Path().ends_with("FlashSale_0/buy"))
            return;
        pointed = true;
        ExpectClearThroughThePress("shop");
    });
    EXPECT_TRUE(pointed) << "the hand never pointed at the free item";
}

TEST_P(GlovesAsDrawn, AtTheTownsFriendsButtonLieOnNothingBesideIt) {
    const auto start = Saves::After();
    start->ProfileData->NickName = "Wren";
    start->FriendsData->CurrentTutorialIndex = 0;
    game.StartOn(*start);
    game.Wait(3);
    ASSERT_TRUE(std::ranges::any_of(Targets::FindAll("friendsButton/tutorialFriends/handType/glove"),
                                    [](const Ref<Node>& glove) { return Targets::IsShown(*glove); }))
        << "the friends button's hand";
    // The glove stands over its own button, not over the album's beside it, which it would seem to point at: of its
    // body, at most a little lies in the column of another button of the row.
    constexpr float MostOverANeighbour = 0.2f;
    const Ref<Node> button = Targets::Find("friendsButton");
    ASSERT_TRUE(button && button->Parent());
    for (const Ref<Node>& glove : Targets::FindAll("friendsButton/tutorialFriends/handType/glove")) {
        if (!Targets::IsShown(*glove)) continue;
        const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
        const Rect own = Targets::ScreenRect(*button);
        for (const Ref<Node>& other : button->Parent()->Children()) {
            if (other.Get() == button.Get() || !Targets::IsShown(*other) || !other->GetComponent<Button>()) continue;
            const Rect beside = Targets::ScreenRect(*other);
            int body = 0, over = 0;
            for (const Vec2 point : drawn.points) {
                if ((point - drawn.tip).SqrMagnitude() <= HintsInSight::Fingertip * HintsInSight::Fingertip) continue;
                ++body;
                if (point.x > beside.min.x && point.x < beside.max.x && (point.x < own.min.x || point.x > own.max.x))
                    ++over;
            }
            EXPECT_LE(over, MostOverANeighbour * body) << "the glove stands over " << other->Path();
        }
    }
    ExpectClearThroughThePress("friends");
}

ORVALE_IN_WINDOWS(GlovesAsDrawn, Window{540, 960, "English"}, Window{540, 960, "Spanish"},
                  Window{648, 1152, "Spanish", true}, Window{800, 1280, "Spanish", true},
                  Window{1280, 800, "Spanish", true}, Window{1024, 600, "English", false, true},
                  Window{1024, 600, "Spanish", false, true}, Window{1920, 1080, "English", true},
                  Window{320, 568, "Spanish"});

/// The board's panel names the item chosen and says what it does, as the chest's "It's open! Tap to take out what's
/// inside." that its lesson asks the player to read: wherever the pointing hand points on the board, at the lessons'
/// moments and at any item of the rows above the panel, no part of its glove lies on those words.
struct HandsOffTheChosenItemsWords : testing::TestWithParam<Window> {
    /// What the hand lies on of the panel's name and description, as "name: text".
    static std::vector<std::string> Covered() {
        std::vector<std::string> faults;
        for (const Ref<Node>& glove : Targets::FindAll("glove")) {
            if (!Targets::IsShown(*glove) || !glove->GetComponentInParent<GuideHandClick>()) continue;
            for (const char* name : {"itemPanel/selected/itemName", "itemPanel/selected/itemDesc"}) {
                const Ref<Node> node = Targets::Find(name);
                const Ref<Label> label = node ? node->GetComponent<Label>() : nullptr;
                if (!label || label->Text().empty() || !Targets::IsShown(*node) || node->Alpha() <= 0) continue;
                const Rect words = HintsInSight::TextOf(*label);
                for (const Rect& box : HintsInSight::GloveBoxes(*glove))
                    if (HintPlacement::OverlapArea(words, box) > 0) {
                        faults.push_back(std::string(name) + ": " + label->Text());
                        break;
                    }
            }
        }
        return faults;
    }

    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(HandsOffTheChosenItemsWords, WhereverThePointingHandPoints) {
    LanguageChoice::Apply(GetParam().language);
    std::set<std::string> faults;
    const auto look = [&](const std::string& at) {
        for (const std::string& fault : Covered()) faults.insert("the hand at " + at + " lies on " + fault);
    };
    game.Start();
    ObeyGuideUntil(game, OpenChest, [&] {
        if (GuideHandClick::IsShow()) look(GuideHandClick::Instance->Target()->Path());
    });
    game.Wait(2);
    // The chest that the lesson opened, chosen, and the hand at each item of the rows above the panel in turn.
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    const Ref<IItemContent> chest = game.Get<GuideController>().GetItem(ItemType::lansede_xiongbu_01);
    ASSERT_TRUE(chest && chest->View());
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*chest->View()).Center()));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown("itemPanel/selected/itemDesc"));
    int pointed = 0;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents()) {
        if (!item->Coord() || !item->View() || item->Coord()->y < board.GetRow() - 2) continue;
        GuideHandClick::Spawn(item->View());
        // Through its press.
        for (int glance = 0; glance < 8; ++glance) {
            game.Wait(0.15f);
            look(Format("{0},{1}", item->Coord()->x, item->Coord()->y));
        }
        GuideHandClick::Despawn();
        ++pointed;
    }
    EXPECT_GT(pointed, 0);
    if (const char* dir = std::getenv("SHOTS"); dir && !faults.empty())
        game.Shot(Format("{0}/words-{1}x{2}.png", dir, GetParam().width, GetParam().height));
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

ORVALE_IN_WINDOWS(HandsOffTheChosenItemsWords, Window{1440, 900, "English"}, Window{540, 960, "English"},
                  Window{480, 854, "Spanish"}, Window{1024, 600, "English"}, Window{410, 730, "Spanish"},
                  Window{360, 740, "English"});

/// The hand at an item of the board, as the toolbox, points from where no other item that the player can see lies
/// under its glove: the fork that the toolbox had just made, or the webbed glove that a line spoke of, lay under it.
/// Crates that hide what they hold are out of play and may lie under it.
struct HandsBesideTheBoardsItems : Hands {
    /// The glove's edge may graze a neighbour's picture, as round a toolbox in the crowded middle of a small board,
    /// where a smaller glove leaves a sixth of the boot beside it under its thumb; its fingertip, at the edge of what
    /// it points at, may reach past it. Before, whole items lay under it.
    static constexpr float MostOfAnItem = 0.16f;
};

TEST_P(HandsBesideTheBoardsItems, LieOnNoOtherItemInPlay) {
    constexpr float Glance = 0.1f, Press = 1.25f;
    std::map<std::string, float> faults;
    int looked = 0;
    const auto look = [&] {
        if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target() || !game.Shown("grid")) return;
        const Ref<MergeBoardController> boards = MergeBoardController::Instance;
        if (!boards || !boards->Board()) return;
        MergeBoardContent& board = *boards->Board();
        const Ref<Node> target = GuideHandClick::Instance->Target();
        const std::vector<Ref<IItemContent>> items = board.ItemContentManager().ItemContents();
        if (std::ranges::none_of(items, [&](const Ref<IItemContent>& item) { return item->View() == target; })) return;
        ++looked;
        const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
        for (float waited = 0; waited < Press && GuideHandClick::IsShow(); waited += Glance) {
            const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
            for (const Ref<IItemContent>& item : items) {
                if (item->View() == target || !item->View() || !item->Coord() || !Targets::IsShown(*item->View()))
                    continue;
                const auto local = board.BoardItems().Get(*item->Coord());
                if (!local || local->IsHidden()) continue;
                const Rect seen = Targets::ScreenRect(*item->View());
                const float on = HintsInSight::BodyOn(drawn, seen) / std::max(1.f, Area(seen));
                if (on <= MostOfAnItem) continue;
                const std::string what = Format("the hand at {0} lies on the {1} at {2},{3}", target->Name(),
                                                ToText(item->ItemType()), item->Coord()->x + 1, item->Coord()->y + 1);
                if (!faults.contains(what) && std::getenv("SHOTS"))
                    game.Shot(Format("{0}/items-{1}x{2}{3}-{4}.png", std::getenv("SHOTS"), GetParam().width,
                                     GetParam().height, GetParam().language, faults.size() + 1));
                faults[what] = std::max(faults[what], on);
            }
            game.Wait(Glance);
        }
    };
    game.Start();
    ObeyGuideUntil(game, OpenChest, look);
    ObeyGuide(game, look);
    EXPECT_GT(looked, 0) << "no hand pointed at an item of the board";
    for (const auto& [fault, most] : faults) ADD_FAILURE() << fault << ", " << most << " of its picture";
}

// The windows that new players left: phone-sized ones, tall and short, full HD, and half a screen drawn at 200%.
ORVALE_IN_WINDOWS(HandsBesideTheBoardsItems, Window{540, 775, "Spanish", true}, Window{540, 775, "English", true},
                  Window{540, 870, "English", true}, Window{540, 870, "Spanish", true}, Window{540, 960, "English"},
                  Window{540, 960, "Spanish"}, Window{540, 1260, "English"}, Window{540, 1260, "Spanish"},
                  Window{1920, 1080, "English", true}, Window{1920, 1080, "Spanish", true},
                  Window{960, 1070, "English", true}, Window{960, 1070, "Spanish", true}, Window{480, 854, "Spanish"},
                  Window{480, 854, "English"});

/// Ada joins an open guild and its chat shows the hint at "Ask for energy"; once the chat's box takes the place of
/// that row of buttons, the hint and its hand go, and they come back with the row.
TEST_P(Hands, AndHintsGoWhileWhatTheyPointAtIsCovered) {
    const auto hands = [] {
        return std::ranges::count_if(Targets::FindAll("glove"), [](const Ref<Node>& glove) {
            return Targets::IsShown(*glove) && !glove->GetComponentInParent<GuideHandClick>();
        });
    };
    save->ProfileData->NickName = "Ada";
    save->Level = 6;
    save->Exp = 96;
    game.StartOn(*save);
    for (const char* tap :
         {"guildButton", "goPanelJoin/secondTab", "GuildItemView_1", "ViewGuildInfo/buttonFace", "btn_GuildJoin"}) {
        game.Tap(tap);
        game.Wait(1.5);
    }
    game.Wait(2);
    ASSERT_TRUE(game.Shown("btnEnerge")) << "the chat's row of buttons";
    ASSERT_EQ(hands(), 1) << "the hint at \"Ask for energy\"";
    game.Tap("btnChat");
    game.Wait(1);
    EXPECT_EQ(hands(), 0) << "the hand points at the chat's box";
    EXPECT_TRUE(Targets::FindAll("hint").empty()) << "the hint stands over the chat's box";
}

/// Every hand of the first sitting is drawn whole inside the window, the level's at the top bar too, in the windows
/// that players left at their size: maximised on a wide screen the canvas runs to the window's top edge, and the hand
/// that came down onto the level from above it lost its cuff there.
struct HandsInsideTheWindow : Hands {
    /// The window, on the canvas.
    Rect Inside() {
        const Vec2 a = Canvas::FromWindow({0, 0}), b = Canvas::FromWindow(game.App().WindowSize());
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    void Cut(const std::string& what, const std::string& target) {
        if (!cut.insert(what + target).second) return;
        ADD_FAILURE() << "the " << what << " at " << target << " runs past the window's edge";
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/hand-cut-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, cut.size()));
    }

    /// The glove as drawn, and the ring that ripples round what it points at through one press, while it is seen.
    void ExpectWhole() {
        constexpr float Glance = 0.05f, Press = 1.25f, Seen = 0.3f;
        if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target()) return;
        const std::string target = GuideHandClick::Instance->Target()->Path();
        seen.insert(target);
        const Rect inside = Inside();
        for (const Ref<Node>& glove : Targets::FindAll("glove")) {
            if (!Targets::IsShown(*glove) || !glove->GetComponentInParent<GuideHandClick>()) continue;
            const auto points = HintsInSight::Drawn(*glove).points;
            if (std::ranges::any_of(points, [&](Vec2 point) { return !inside.Contains(point); })) Cut("hand", target);
        }
        if (!looked.insert(target).second) return;
        for (float waited = 0; waited < Press && GuideHandClick::IsShow(); waited += Glance) {
            for (const Ref<Node>& ring : Targets::FindAll("ring")) {
                if (!ring->GetComponentInParent<GuideHandClick>() || !Targets::IsShown(*ring) || ring->Alpha() < Seen)
                    continue;
                const Rect drawn = Targets::ScreenRect(*ring);
                if (drawn.min.x < inside.min.x || drawn.min.y < inside.min.y || drawn.max.x > inside.max.x ||
                    drawn.max.y > inside.max.y)
                    Cut("ring", target);
            }
            game.Wait(Glance);
        }
    }
    std::set<std::string> cut, looked;
};

TEST_P(HandsInsideTheWindow, ThroughTheFirstSitting) {
    game.Start();
    ObeyGuideUntil(game, OpenChest, [this] { ExpectWhole(); });
    ObeyGuide(game, [this] { ExpectWhole(); });
    EXPECT_TRUE(Pointed("levelBar") || Pointed("buttonLevelUp")) << "the level was never pointed at";
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, HandsInsideTheWindow,
                         testing::Values(Shape{1600, 881, "English", true}, Shape{800, 870, "English", true},
                                         Shape{540, 870, "English", true}, Shape{1600, 881, "Spanish", true},
                                         Shape{1920, 1080, "English", true}, Shape{1024, 600, "Spanish"},
                                         Shape{320, 568, "English"}, Shape{1000, 700, "Spanish", true},
                                         Shape{1366, 740, "Spanish", true}, Shape{1280, 720, "English", true},
                                         Shape{1024, 600, "English", false, true}, Shape{1600, 900, "Spanish", true}),
                         WindowName{});

/// A hand at each button of the top bar, the shop's, the level's, the counters' and the settings', on the board where
/// the shop's lesson points at it: drawn whole inside the window, and off the figures of the counters beside it. In a
/// short wide window the glove at the shop came down from the right and its cuff left the window's top; in a tall
/// narrow one it lay on the diamonds' "100" and the coins' "0".
struct HandsAtTheTopBar : HandsInsideTheWindow {
    void ExpectOffTheFigures(const Node& bar, Node& target) {
        constexpr float Glance = 0.1f, Press = 1.25f, MostOfAFigure = 0.05f;
        const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
        for (float waited = 0; waited < Press && GuideHandClick::IsShow(); waited += Glance) {
            const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
            for (const Ref<Label>& label : bar.GetComponentsInChildren<Label>(false)) {
                const Node& node = *label->GetNode();
                if (label->Text().empty() || !Targets::IsShown(node) || node.IsChildOf(target) ||
                    node.IsChildOf(*glove->Parent()))
                    continue;
                // A count, which the player reads as the lesson spends or earns, is covered by none of the glove;
                // another text by no more than a sliver.
                const Rect text = HintsInSight::TextOf(*label);
                const bool count = std::ranges::any_of(label->Text(), [](char c) { return c >= '0' && c <= '9'; });
                const float on = DrawnOn(drawn, text) / std::max(1.f, Area(text));
                if ((count ? on > 0 : on > MostOfAFigure) && lying.insert(target.Path() + label->Text()).second) {
                    ADD_FAILURE() << "the hand at " << target.Path() << " lies on \"" << label->Text() << "\" ("
                                  << std::lround(100 * on) << "%)";
                    if (const char* dir = std::getenv("SHOTS"))
                        game.Shot(Format("{0}/topbar-{1}x{2}-{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                         GetParam().language, lying.size()));
                }
            }
            game.Wait(Glance);
        }
    }
    void ExpectTheShopsLessonOffTheFigures();
    std::set<std::string> lying;
};

TEST_P(HandsAtTheTopBar, StandWholeAndOffTheCounters) {
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(2);
    const Ref<Node> bar = FindInjected(InjectId::TopUI);
    ASSERT_TRUE(bar);
    int pointed = 0;
    for (const Ref<Button>& button : bar->GetComponentsInChildren<Button>(false)) {
        Node& target = *button->GetNode();
        const Rect area = Targets::ScreenRect(target);
        if (!Targets::IsShown(target) || !GuideHands::InSight(target, area.Center())) continue;
        GuideHandClick::Spawn(&target);
        game.Wait(0.5f);
        ExpectWhole();
        ExpectOffTheFigures(*bar, target);
        GuideHandClick::Despawn();
        game.Wait(0.2f);
        ++pointed;
    }
    for (const char* target : {"shopButton", "levelBar"})
        EXPECT_TRUE(Pointed(target)) << target << " was never pointed at";
    EXPECT_GE(pointed, 5);
}

/// And the shop's lesson itself, which points at the shop right after Hob says that it has opened.
TEST_P(HandsAtTheTopBar, InTheShopsLesson) { ExpectTheShopsLessonOffTheFigures(); }

/// And so over five orders, whose shrunk cards leave the room under the shop to the hand: in a tall narrow window the
/// glove still came up beside the diamonds, on their "100".
TEST_P(HandsAtTheTopBar, InTheShopsLessonOverFiveOrders) {
    QuestLocal& orders = *save->QuestOrder;
    for (const QuestOrderDesign& row : Design::All<QuestOrderDesign>())
        if (orders.Opened.Count() < 5 && !orders.IsOpenOrComplete(row.Id)) orders.Opened.Add(row.Id);
    ExpectTheShopsLessonOffTheFigures();
}

void HandsAtTheTopBar::ExpectTheShopsLessonOffTheFigures() {
    save->Shop->IsFirstBuyFlashSaleItem = false;
    PlayWithOnly(ShopPurchase);
    const Ref<Node> bar = FindInjected(InjectId::TopUI);
    ASSERT_TRUE(bar);
    ObeyGuideUntil(game, ShopPurchase, [&] {
        if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target()) return;
        Node& target = *GuideHandClick::Instance->Target();
        ExpectWhole();
        if (target.IsChildOf(*bar)) ExpectOffTheFigures(*bar, target);
    });
    EXPECT_TRUE(Pointed("shopButton")) << "the shop was never pointed at";
}

ORVALE_IN_WINDOWS(HandsAtTheTopBar, Window{1000, 700, "Spanish", true}, Window{1366, 740, "Spanish", true},
                  Window{1280, 720, "English", true}, Window{1024, 600, "Spanish", false, true},
                  Window{1600, 900, "Spanish", true}, Window{800, 1280, "Spanish", true},
                  Window{800, 1280, "English", true}, Window{540, 960, "Spanish"}, Window{360, 740, "English"},
                  Window{1920, 1080, "English", true}, Window{1366, 768, "Spanish", true},
                  Window{2400, 720, "English", true});

/// The glove at a button that writes what it does, as an order's "Give", a task's "Do it!" or "Finish", may reach over
/// the button's edge but lies on none of its words, through its whole press: on a screen drawn at twice its pixels the
/// finger came in beside the fingertip, over the word.
struct HandsOffTheirTargetsWords : Hands {
    /// The ring of every hand, the game's and those that screens keep in their templates, ripples round the middle of
    /// what the hand points at, not round the fingertip at its edge: the quest's "Do it!" had it at its right end.
    void ExpectRingsRoundTheirTargets(std::set<std::string>& faults) {
        constexpr float OffCentre = 4, Seen = 0.3f, Glance = 0.1f, Ripple = 1.25f;
        for (float waited = 0; waited < Ripple; waited += Glance) {
            for (const Ref<Node>& ring : Targets::FindAll("ring")) {
                // A hand's own ring, beside its glove; not the marks of a drag or the rings of the board's timers.
                Node* hand = ring->Parent() ? ring->Parent()->Parent() : nullptr;
                if (!hand || !hand->FindDeep("glove") || ring->GetComponentInParent<GuideHandMerge>()) continue;
                if (!Targets::IsShown(*ring) || ring->Alpha() < Seen) continue;
                const Ref<GuideHandClick> guide = ring->GetComponentInParent<GuideHandClick>();
                const Node* target = guide ? guide->Target().Get() : HintsInSight::TargetOfTemplateHand(*ring);
                if (!target || target->InWorld()) continue;
                ++ringsSeen;
                const Rect area = guide ? guide->TargetRect() : Targets::ScreenRect(*target);
                if ((Targets::ScreenRect(*ring).Center() - area.Center()).Magnitude() > OffCentre)
                    faults.insert("the ring " + ring->Path() + " at " + target->Path() + " stands off its middle");
            }
            game.Wait(Glance);
        }
    }
    int ringsSeen = 0;
};

TEST_P(HandsOffTheirTargetsWords, ThroughTheFirstSitting) {
    // The glove's soft edge may graze a word, no more: a short word, as "Give", is unreadable with a letter gone.
    constexpr float Glance = 0.1f, Press = 1.25f, MostOfItsWords = 0.02f;
    std::set<std::string> faults, looked;
    const auto look = [&] {
        ExpectRingsRoundTheirTargets(faults);
        if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target()) return;
        const Ref<Node> target = GuideHandClick::Instance->Target();
        if (target->InWorld() || !looked.insert(target->Path()).second) return;
        const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
        for (float waited = 0; waited < Press && GuideHandClick::IsShow(); waited += Glance) {
            const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
            for (const Ref<Label>& label : target->GetComponentsInChildren<Label>(false)) {
                if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
                const Rect text = HintsInSight::TextOf(*label);
                if (const float on = DrawnOn(drawn, text) / std::max(1.f, Area(text)); on > MostOfItsWords)
                    faults.insert(
                        Format("the hand at {0} lies on {1} of its \"{2}\"", target->Path(), on, label->Text()));
            }
            game.Wait(Glance);
        }
    };
    game.Start();
    ObeyGuideUntil(game, OpenChest, look);
    ObeyGuide(game, look);
    EXPECT_TRUE(std::ranges::any_of(looked, [](const std::string& path) { return path.ends_with("btnComplete"); }))
        << "an order's Give was never pointed at";
    EXPECT_GT(ringsSeen, 0) << "no ring was seen";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

ORVALE_IN_WINDOWS(HandsOffTheirTargetsWords, Window{365, 650, "English"}, Window{540, 960, "Spanish"},
                  Window{1280, 720, "English", true}, Window{540, 960, "English"}, Window{900, 720, "English", true},
                  Window{1280, 1024, "English", true}, Window{540, 870, "Spanish", true},
                  Window{1600, 900, "Spanish", true});

INSTANTIATE_TEST_SUITE_P(
    Shapes, Hands,
    testing::Values(Shape{540, 960, "English"}, Shape{540, 1260, "English"}, Shape{768, 1024, "English"},
                    Shape{1024, 768, "English"}, Shape{529, 942, "English"}, Shape{600, 800, "English"},
                    Shape{720, 1280, "English"}, Shape{1280, 720, "English"}, Shape{360, 740, "English"},
                    Shape{397, 707, "English"}, Shape{1366, 768, "Spanish", true}, Shape{1024, 600, "Spanish"},
                    Shape{2560, 1440, "English", true}, Shape{2400, 720, "English", true}, Shape{320, 568, "Spanish"}),
    WindowName{});

}  // namespace
}  // namespace orvale
