// A lesson points only at what the player can and should tap now, and a popup that the player opens and closes in
// the middle of it leaves it where it stood.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestOrderController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <set>

namespace orvale {
namespace {

using enum TutorialStep;

struct Lessons : testing::Test {
    bool Asked() {
        return GuideHandClick::IsShow() || GuideHandMerge::IsShow() || game.Shown("handIcon") ||
               game.Shown("ViewFullDialogue");
    }

    std::string Pointed() const {
        return GuideHandClick::IsShow() && GuideHandClick::Instance->Target()
                   ? GuideHandClick::Instance->Target()->Path()
                   : std::string();
    }

    std::string Box() {
        if (!game.Shown("ViewGuideDialog/contentBG")) return {};
        return Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
    }

    Ref<IItemContent> PointedToolbox() { return orvale::PointedToolbox(game); }
    /// Whether Hob asks for the second order's toolbox.
    static bool AsksForTheToolbox() { return GuideDialog::Get().Shows("TUTORIAL_ItemRecharge"); }
    /// Plays the lesson up to Hob's line on the second order's toolbox, and taps the toolbox as he asks: `made` is
    /// how many products the lessons had made before the tap.
    void TapTheToolboxAsHobAsks(int& made) {
        for (int action = 0; action < 80 && !(PointedToolbox() && AsksForTheToolbox()); ++action) ObeyGuide(game);
        ASSERT_TRUE(PointedToolbox() && AsksForTheToolbox()) << "the second order's toolbox lesson";
        game.Wait(2);
        made = game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value();
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*PointedToolbox()->View()).Center()));
        game.Wait(1);
        ASSERT_EQ(game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value(), made + 1) << "the tap made nothing";
    }

    Driver game{WindowOf(360, 740)};
};

/// Looked at ten times a second through the first sitting: the hand is never at a toolbox that rests or that the
/// lesson keeps for later, nor at the speed-up once its chest is open.
TEST_F(Lessons, PointOnlyAtWhatTakesATapNow) {
    constexpr float Glance = 0.1f, Patience = 15;
    std::set<std::string> faults;
    game.Start();
    for (int action = 0; action < 200 && !game.Get<GuideController>().IsFinish(OpenChest); ++action) {
        for (float waited = 0; waited < Patience && !(Asked() && waited >= 0.5f); waited += Glance) {
            game.Wait(Glance);
            if (const Ref<IItemContent> toolbox = PointedToolbox()) {
                const auto* tap = toolbox->TryResolve<IItemTap>();
                if (!tap || !tap->PossibleTap().Value()) faults.insert("the hand points at a toolbox that rests");
            }
            if (Pointed().ends_with("speedChestButton")) {
                const Ref<IItemChest> chest = game.Get<ItemChestController>().OpeningChest().Value();
                const auto* wait = dynamic_cast<const IItemSpeedUpChest*>(chest.Get());
                if (!wait || wait->LeftTime().TotalSeconds() <= 0)
                    faults.insert("the hand points at the speed-up of a chest that is open");
            }
        }
        // A keen player taps the toolbox on and on, past what its lesson asks.
        if (const Ref<IItemContent> toolbox = PointedToolbox()) {
            const Vec2 at = Canvas::ToWindow(GuideHandClick::Instance->Aim());
            for (int tap = 0; tap < 4; ++tap) {
                game.Press(at);
                for (int glance = 0; glance < 3; ++glance) {
                    game.Wait(Glance / 2);
                    if (const Ref<IItemContent> pointed = PointedToolbox()) {
                        const auto* tap = pointed->TryResolve<IItemTap>();
                        if (!tap || !tap->PossibleTap().Value())
                            faults.insert("the hand points at a toolbox that rests");
                    }
                }
            }
            continue;
        }
        ObeyGuide(game);
    }
    ASSERT_TRUE(game.Get<GuideController>().IsFinish(OpenChest));
    for (int glance = 0; glance < 60; ++glance) {
        game.Wait(Glance);
        if (Pointed().ends_with("speedChestButton") && !game.Get<ItemChestController>().OpeningChest().Value())
            faults.insert("the hand points at the speed-up of a chest that is open");
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

/// The toolbox that the hand points at runs out of charges and rests: the hand and Hob's line that asks for a tap on
/// it leave at once, and do not come back while it rests.
TEST_F(Lessons, LeaveAToolboxThatRests) {
    game.Start();
    for (int action = 0; action < 80 && !PointedToolbox(); ++action) ObeyGuide(game);
    const Ref<IItemContent> toolbox = PointedToolbox();
    ASSERT_TRUE(toolbox) << "the toolbox lesson";
    game.Wait(1);
    const auto asksForATap = [] {
        return GuideDialog::Get().Shows("TUTORIAL_ProductItem1") || GuideDialog::Get().Shows("TUTORIAL_ItemRecharge");
    };
    ASSERT_TRUE(asksForATap()) << "Hob's line on the toolbox";
    toolbox->ItemLocal()->ReachingItemProduct->ProductAmount = 0;
    game.Wait(0.1f);
    EXPECT_FALSE(PointedToolbox()) << "just as it rests";
    EXPECT_FALSE(asksForATap()) << "Hob asks for a tap on a toolbox that rests";
    game.Wait(3);
    EXPECT_FALSE(PointedToolbox()) << "while it rests";
    EXPECT_FALSE(asksForATap()) << "Hob asks for a tap on a toolbox that rests";
}

/// Esc's popup over the town's hand, another popup over the board's lesson: as each closes, the hand and Hob's box
/// stand where they stood. Off to the town and back, the lesson says its line again.
TEST_F(Lessons, ComeBackWhereTheyStoodAfterAPopup) {
    game.Start();
    for (int action = 0; action < 40; ++action) {
        game.Until([&] { return Asked(); }, "a hand", 15);
        if (Pointed().ends_with("mainBoardButton")) break;
        ObeyGuide(game);
    }
    ASSERT_TRUE(Pointed().ends_with("mainBoardButton")) << "the hand at the board's button";
    game.Wait(0.5f);
    game.Back();
    game.Wait(1);
    ASSERT_FALSE(UIViewController::Instance->IsEmpty()) << "Esc opens a popup in the town";
    game.Back();
    game.Wait(0.5f);
    EXPECT_TRUE(Pointed().ends_with("mainBoardButton")) << "the town's hand";

    for (int action = 0; action < 60 && !(PointedToolbox() && !Box().empty()); ++action) ObeyGuide(game);
    ASSERT_TRUE(PointedToolbox() && !Box().empty()) << "the toolbox lesson";
    game.Wait(2);
    const std::string target = Pointed(), line = Box();
    UIViewController::ShowView(ViewDB::Settings);
    game.Wait(1);
    EXPECT_TRUE(Box().empty()) << "the box stands over the popup";
    game.Back();
    game.Wait(0.5f);
    EXPECT_EQ(Pointed(), target) << "after the popup";
    EXPECT_EQ(Box(), line) << "after the popup";

    // The first Esc answers Hob's box, as its tick does, and the board stays under it; the second goes to the town.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(Box().empty()) << "Esc over Hob's box";
    game.Back();
    game.Wait(2);
    game.OpenBoard();
    game.Wait(3);
    EXPECT_EQ(Pointed(), target) << "back from the town";
    EXPECT_EQ(Box(), line) << "back from the town";
}

/// The line that asks for the gloves' merge keeps its hand while it is up: a drag of another item, or of one glove
/// elsewhere, sends it away only while the item is held.
TEST_F(Lessons, KeepTheHandWhileTheLineAsksForAMove) {
    constexpr float Glance = 0.1f, Back = 0.3f;
    const auto asks = [] { return GuideDialog::Get().Shows("TUTORIAL_MergeGardenGloves01"); };
    game.Start();
    for (int action = 0; action < 60; ++action) {
        game.Until([&] { return Asked(); }, "a hand", 15);
        game.Wait(0.6f);
        if (GuideHandMerge::IsShow() && asks()) break;
        ObeyGuide(game);
    }
    ASSERT_TRUE(GuideHandMerge::IsShow() && asks()) << "the gloves' lesson";
    for (int drag = 0; drag < 3; ++drag) {
        // A short drag of the glove, which puts it back where it was.
        const Vec2 from = Canvas::ToWindow(GuideHandMerge::Instance->From());
        game.Drag(from, from + Vec2{30, 0});
        float gone = 0;
        for (float waited = 0; waited < 2 && asks(); waited += Glance) {
            game.Wait(Glance);
            gone = GuideHandMerge::IsShow() ? 0 : gone + Glance;
            EXPECT_LE(gone, Back) << "no hand while Hob asks for the merge, after drag " << drag;
            if (gone > Back) break;
        }
    }
}

/// A line goes once what it asks is done: the item dragged onto the crate, Hob no longer asks for it.
TEST_F(Lessons, GoOnceWhatTheyAskIsDone) {
    const std::shared_ptr<UserData> save = Saves::After();
    *save->Tutorial->TutorialStep[UnlockShopInven] = false;
    game.StartOn(*save);
    game.OpenBoard();
    game.Until([] { return GuideHandMerge::IsShow(); }, "the drag onto the crate");
    game.Wait(1);
    const std::string asking = AppUtils::LocFormat("TUTORIAL_Inventory");
    ASSERT_EQ(Box(), asking);
    const int stored = game.Get<UserData>().Inventory.Count();
    game.Drag(Canvas::ToWindow(GuideHandMerge::Instance->From()), Canvas::ToWindow(GuideHandMerge::Instance->To()));
    game.Wait(1);
    ASSERT_EQ(game.Get<UserData>().Inventory.Count(), stored + 1) << "the item is put by";
    EXPECT_NE(Box(), asking) << "Hob still asks for the drag";
    EXPECT_FALSE(GuideHandMerge::IsShow()) << "the drag's hand";
}

/// A fast player, never still for a second, taps the second order's toolbox and merges what it makes: the moment the
/// order can be given, Hob no longer asks for the toolbox, though the taps and merges go on.
TEST_F(Lessons, TheToolboxLineGoesOnceTheOrderIsReadyWhileThePlayerHurries) {
    constexpr int SecondOrder = 1020;
    constexpr float Hurry = 0.3f;
    const auto asks = [] { return GuideDialog::Get().Shows("TUTORIAL_ItemRecharge"); };
    game.Start();
    for (int action = 0; action < 80 && !(PointedToolbox() && asks()); ++action) ObeyGuide(game);
    ASSERT_TRUE(PointedToolbox() && asks()) << "the second order's toolbox lesson";
    const Ref<IItemContent> toolbox = PointedToolbox();
    const Coord at = *toolbox->Coord();
    const QuestOrderController& orders = game.Get<QuestOrderController>();
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    // Two alike of the tools' chain in the open cells, as "x,y" names: the one dragged free, the one onto it
    // perhaps under a cobweb.
    const auto pair = [&]() -> std::pair<std::string, std::string> {
        auto items = board.ItemContentManager().ItemContents();
        std::erase_if(items, [&](const auto& item) {
            return !item->Coord() || board.IsDisabledCell(*item->Coord()) ||
                   (item->ItemType() != ItemType::huayuan_gongju_01 && item->ItemType() != ItemType::huayuan_gongju_02);
        });
        for (const auto& from : items)
            for (const auto& onto : items)
                if (from != onto && from->ItemType() == onto->ItemType() && from->ItemLocal()->IsUsable() &&
                    board.MergeController().PossibleMerge(*from, *onto))
                    return {Format("{0},{1}", from->Coord()->x, from->Coord()->y),
                            Format("{0},{1}", onto->Coord()->x, onto->Coord()->y)};
        return {};
    };
    for (int move = 0; move < 30 && !orders.IsQuestOrderComplete(SecondOrder); ++move) {
        if (const auto [from, onto] = pair(); !from.empty()) game.Drag(from, onto);
        else game.Tap(Format("{0},{1}", at.x, at.y));
        game.Wait(Hurry);
    }
    ASSERT_TRUE(orders.IsQuestOrderComplete(SecondOrder)) << "the order filled by taps and merges";
    EXPECT_FALSE(asks()) << "Hob still asks for the toolbox while the order shows Give";
    for (int tap = 0; tap < 4; ++tap) {
        game.Tap(Format("{0},{1}", at.x, at.y));
        game.Wait(Hurry);
        EXPECT_FALSE(asks()) << "after tap " << tap;
    }
}

/// Hob asks for the second order's toolbox, and the player taps it: the line has been done, and goes. Through the
/// rest of the order it does not come again, neither after a walk to the town and back nor after the toolbox has
/// rested, while the hand goes on pointing at the toolbox.
TEST_F(Lessons, ALineThatWasDoneDoesNotComeAgainInItsOrder) {
    const auto asks = &Lessons::AsksForTheToolbox;
    game.Start();
    int made = 0;
    TapTheToolboxAsHobAsks(made);
    if (HasFatalFailure()) return;
    // Nor does it stay up over the rows where the player merges what the toolbox made.
    EXPECT_FALSE(asks()) << "Hob still asks for the toolbox once it was tapped";
    EXPECT_TRUE(PointedToolbox()) << "the hand left the toolbox as the line went";

    const auto expectNotAgain = [&](const char* after) {
        for (int look = 0; look < 40; ++look) {
            game.Wait(0.1f);
            ASSERT_FALSE(asks()) << "Hob asks again for the toolbox " << after;
        }
        EXPECT_TRUE(PointedToolbox()) << "the hand left the toolbox " << after;
    };
    // To the town and back.
    game.Tap("exitButton");
    game.Wait(2);
    ASSERT_FALSE(game.Shown("frame")) << "still on the board";
    game.Settle();
    game.OpenBoard();
    game.Wait(1);
    expectNotAgain("after the town");
    // The toolbox runs out of charges and rests, then has them back and takes taps again.
    const Ref<IItemContent> resting = PointedToolbox();
    ASSERT_TRUE(resting) << "the hand at the toolbox";
    auto& charges = resting->ItemLocal()->ReachingItemProduct->ProductAmount;
    const int had = charges.Value();
    charges = 0;
    game.Wait(2);
    EXPECT_FALSE(PointedToolbox()) << "the hand stays at a toolbox that rests";
    charges = had;
    // The player taps it again, as its charges are back: a first tap may only choose it.
    for (int tap = 0; tap < 3 && game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value() == made + 1; ++tap) {
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*resting->View()).Center()));
        game.Wait(0.6f);
    }
    ASSERT_EQ(game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value(), made + 2) << "the second tap made nothing";
    expectNotAgain("after the rest");
    EXPECT_FALSE(game.Get<GuideController>().IsFinish(ProductItem2)) << "the order's lesson ended meanwhile";
}

/// Hob asks for the toolbox at the second order and the player taps it: that line is done for good. A restart does not
/// bring it back, nor does the third order, whose lesson says the same, while the hand still leads to the toolbox, in
/// both languages.
struct LessonsInLanguages : Lessons, testing::WithParamInterface<std::string> {};

TEST_P(LessonsInLanguages, TheToolboxLineOnceDoneComesNeitherAfterARestartNorAtTheNextOrder) {
    LanguageChoice::Apply(GetParam());
    const auto asks = &Lessons::AsksForTheToolbox;
    game.Start();
    int made = 0;
    TapTheToolboxAsHobAsks(made);
    if (HasFatalFailure()) return;
    game.Restart();
    game.OpenBoard();
    int pointed = 0;
    ObeyGuideUntil(game, ProductItem3, [&] {
        ASSERT_FALSE(asks()) << "Hob asks again for the toolbox after "
                             << game.Get<UserData>().Tutorial->CreateFixedProductCnt.Value() << " products";
        if (game.Get<GuideController>().IsFinish(ProductItem2) && PointedToolbox()) ++pointed;
    });
    EXPECT_GT(pointed, 0) << "the hand never led to the third order's toolbox";
}

INSTANTIATE_TEST_SUITE_P(Languages, LessonsInLanguages, testing::Values("English", "Spanish"));

}  // namespace
}  // namespace orvale
