/*
 * Plays the decorating of town slots by hand: a long press opens the popup, a tile previews a
 * variant, and btnSelect keeps it. Each test first prepares the save with Reach, then opens the
 * town at one slot with Visit, which Look, SavedVariant and TheSlot then refer to. From there the
 * tests follow what may end a decoration, such as bloom time, a rare plant's thirty days or a
 * lapsed membership. What the slot shows and what the save holds are checked separately, because a
 * preview changes only the first.
 */
#include "driver/Targets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/world/World.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/ItemDataUtils.h"
#include "game/decorations/DecorationSources.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardData.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/ui/UIViewController.h"
#include "support/DecorationJourney.h"

#include <optional>

namespace orvale {
namespace {

using AppUtils::LocFormat;

constexpr const char* OakBench = "DecoFrontGate_Road_Wood";
constexpr const char* SwingBench = "DecoFrontGate_Road_Swing";
// Serves both as the peony bed's variant index and as the number of flowers it takes: variant3
// shows 1/3 when one peony is held.
constexpr int Peonies = 3;
constexpr ItemType Peony = ItemType::hua_04;

struct Decorating : DecorationJourney {
    void VisitBench() {
        Reach(ChangeableType::DecoFrontGate_Road);
        Visit("FrontGate", 1);
    }
    // Puts the peonies in cells {0,0}, {1,0} and so on before the visit. Peony also has to be in
    // the collection, since the bed of an uncollected flower answers that it must be unlocked,
    // however many are held.
    void VisitPoolBed(int peonies) {
        Reach(ChangeableType::DecoPool_Flowers);
        for (int i = 0; i < peonies; ++i) Put({i, 0}, Peony);
        Visit("Pool", 1);
        ItemCollectionController::Instance->AddCollection(Peony);
    }
    // Read from the design tables, so the tests that wait for withering follow a change of the
    // bloom time.
    static TimeSpan BloomTime() {
        return TimeSpan::FromMinutes(KindOf(ChangeableType::DecoPool_Flowers).MinutesOf(Peonies));
    }
    static int HeldPeonies() { return ItemDataUtils::GetTotalUsableItemCount(Peony); }
};

// Traces one press: at 0.15 s nothing is locked, at 0.8 s the push sign shows and the slot holds
// the camera, and after 1.3 s the release finds the popup open. The camera lock then belongs to
// ChangeObject, and the slot's own must be gone, or two locks would have to be lifted.
TEST_F(Decorating, OnlyAPressHeldToItsEndOpensThePopup) {
    VisitBench();
    Hold(0.5f);
    EXPECT_FALSE(IsPopupShown() || IsCameraLocked(Slot::LockKey));

    const Vec2 slot = LookAt(&TheSlot());
    game.App().MouseDown(slot);
    game.Wait(0.15f);
    EXPECT_FALSE(IsCameraLocked(Slot::LockKey));
    game.Wait(0.65f);
    EXPECT_TRUE(game.Shown("Flower_Change_Push") && IsCameraLocked(Slot::LockKey));
    EXPECT_FALSE(IsPopupShown());
    game.Wait(0.5f);
    game.App().MouseUp(slot);
    EXPECT_TRUE(IsPopupShown() && IsCameraLocked("ChangeObject"));
    EXPECT_FALSE(IsCameraLocked(Slot::LockKey));
}

TEST_F(Decorating, ATapTooShortForAPressSaysBesideTheSlotHowItIsDone) {
    VisitBench();
    game.Get<RewardController>().GetReward({RewardType::LobbyItem, OakBench, 1});
    game.Press(LookAt(&TheSlot()), 0.1f);
    game.Wait(0.6f);
    const std::string answer = LocFormat("ChangeObject_HoldTips");
    ASSERT_EQ(LastToast(), answer);
    EXPECT_FALSE(IsPopupShown());
    const Rect slot = Targets::ScreenRect(*TheSlot().GetNode());
    // The plate is the label's parent, so the check covers the whole toast and not just its text.
    Rect plate;
    for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
        if (label->Text() == answer) plate = label->GetNode()->Parent()->WorldRect();
    EXPECT_FALSE(plate.Overlaps(slot));
    // Takes the largest of the four edge gaps; those on the sides where the boxes do not part are
    // negative. With a slot ending at x 200 and a plate starting at x 230 the gap is 30, which
    // passes.
    EXPECT_LT(std::max({plate.min.y - slot.max.y, slot.min.y - plate.max.y, plate.min.x - slot.max.x,
                        slot.min.x - plate.max.x}),
              60)
        << "the answer stands away from the slot";
    // Nor on the sparkle that marks the empty slot, which stands above its box, through its twinkle.
    const Ref<Node> marker = TheSlot().GetNode()->FindDeep("marker");
    ASSERT_TRUE(marker && Targets::IsShown(*marker)) << "the empty slot's sparkle";
    const Ref<World> city = CameraController::Main();
    // Looks every 0.2 s, for up to 2.4 s, because the sparkle's parts change size or place as it
    // twinkles. It stops early once the toast is gone.
    for (int glance = 0; glance < 12; ++glance) {
        std::optional<Rect> shown;
        for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
            if (label->Text() == answer && Targets::IsShown(*label->GetNode()))
                shown = label->GetNode()->Parent()->WorldRect();
        if (!shown) break;
        for (const auto& part : marker->GetComponentsInChildren<Sprite>(false)) {
            const Rect drawn = part->GetNode()->WorldRect();
            const Vec2 a = city->WorldToScreen(drawn.min), b = city->WorldToScreen(drawn.max);
            // The sprite lies in the city's world and the plate on the screen, so its corners are
            // projected first. They are sorted again because a projection may flip an axis, which
            // would leave min above max.
            const Rect seen{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
            EXPECT_FALSE(shown->Overlaps(seen)) << "the answer lies on the slot's " << part->SpriteName();
        }
        game.Wait(0.2f);
    }

    // Outwaits the toast, so the hold is tried on a slot with no answer left on show.
    game.Wait(BubbleupNoticeView::LongestDuration);
    Hold();
    EXPECT_TRUE(IsPopupShown()) << "the hold still opens it";
}

// A tap gives the hint about holding only where the player has something to place. A full hold on
// the same kind of slot does answer, as ASlotWithNothingOnOfferSaysSo shows.
TEST_F(Decorating, ASlotWithNothingToPutThereSaysNothingToATap) {
    Reach(ChangeableType::Spring_0_Fountain_Teapot);
    Visit("CentralGarden", 1);
    game.Press(LookAt(&TheSlot()), 0.1f);
    game.Wait(0.6f);
    EXPECT_EQ(LastToast(), "");
}

TEST_F(Decorating, ASlotInRuinsTakesNoPress) {
    // The false leaves the slot's last needed quest undone, so the place is not yet mended.
    Reach(ChangeableType::DecoFrontGate_Road, false);
    Visit("FrontGate", 1);
    Hold();
    EXPECT_FALSE(IsPopupShown() || game.Shown("Slot_FrontGate_1/marker"));
}

TEST_F(Decorating, ASlotWithNothingOnOfferSaysSo) {
    Reach(ChangeableType::Spring_0_Fountain_Teapot);
    Visit("CentralGarden", 1);
    Hold();
    EXPECT_EQ(LastToast(), LocFormat("ChangeObject_NoObject"));
    // Owning a single variant is enough for the popup to open, and it lists variant2 without the
    // unowned variant0.
    LobbyObjectController::Instance->AddLobbyObject(TheSlot().Kind()->DecorationOf(2));
    Hold();
    EXPECT_TRUE(game.Shown("variant2") && !game.Shown("variant0"));
}

TEST_F(Decorating, APreviewIsUndoneHoweverThePopupCloses) {
    VisitBench();
    for (const char* bench : {OakBench, SwingBench})
        game.Get<RewardController>().GetReward({RewardType::LobbyItem, bench, 1});
    Choose(0);
    EXPECT_TRUE(LobbyObjectController::Instance->IsCurrentSelected(OakBench));
    EXPECT_FALSE(LobbyObjectController::Instance->IsCurrentSelected(SwingBench));

    // Covers the popup's own button, the back key and a closing of all views from outside. Each
    // has to restore the saved wooden bench, so every round starts from the same state.
    const std::function<void()> waysOut[] = {[&] { game.Tap("btnCancel"); }, [&] { game.Back(); },
                                             [&] { game.Get<UIViewController>().HideAll(); }};
    for (const auto& leave : waysOut) {
        Hold();
        Tap("variant2");
        EXPECT_EQ(Look(), "deco_bench_swing");
        leave();
        game.Wait(1);
        EXPECT_EQ(Look(), "deco_bench_wood");
        // Back must be used up by the popup; if it passed through, the exit prompt would show as
        // well.
        EXPECT_FALSE(IsPopupShown() || IsCameraLocked("ChangeObject") || game.Shown("ViewExitGame"));
    }

    Choose(1);
    EXPECT_TRUE(IsPopupShown()) << "the iron bench is not owned";
    // An empty slot is a choice too: it is saved as -1, and the sparkle that marks a free slot
    // returns.
    Tap("variantNone");
    Tap("btnSelect");
    EXPECT_EQ(SavedVariant(), -1);
    EXPECT_TRUE(Look().empty() && game.Shown("Slot_FrontGate_1/marker"));
}

TEST_F(Decorating, APadlockedDecorationSaysAtOnceWhereItIsEarned) {
    Reach(ChangeableType::DecoFrontGate_Main);
    Visit("FrontGate", 0);
    const auto greyed = [] { return Targets::Find("btnSelect")->Get("greyed").AsBool(); };
    struct Case {
        const char* tile;
        std::string answer;
    };
    // The barrel came with the task that opened the slot, which is done, so nothing tells where another is found;
    // the stone urn comes with a later order.
    const Case cases[] = {{"variant0", LocFormat("Decoration_NotYetOwned")},
                          {"variant1", LocFormat("Decoration_FromOrder")}};
    Hold();
    for (const Case& locked : cases) {
        SCOPED_TRACE(locked.tile);
        Tap(locked.tile);
        EXPECT_EQ(LastToast(), locked.answer) << "the tile answers its tap";
        EXPECT_TRUE(greyed());
        // Lets the tile's toast run out first, so that the same text after btnSelect is a new
        // answer and not the old one.
        game.Wait(BubbleupNoticeView::LongestDuration);
        Tap("btnSelect");
        EXPECT_EQ(LastToast(), locked.answer) << "and so does Choose";
        EXPECT_TRUE(IsPopupShown());
        game.Wait(BubbleupNoticeView::LongestDuration);
    }
    Tap("variantNone");
    EXPECT_EQ(LastToast(), "");
    EXPECT_FALSE(greyed());

    // The next slot's bench comes with the task that opens it.
    EXPECT_EQ(DecorationSources::WhereFrom(OakBench), LocFormat("Decoration_FromTask", LocFormat("QuestName_200005")));
}

// Walks through the refusals in turn: no flower chosen, a flower not yet collected, and too few of
// a collected one. With one peony held of three needed, the last message names 2 as lacking.
TEST_F(Decorating, ABedIsOnlyPlantedWithEnoughFlowers) {
    VisitPoolBed(1);
    const auto greyed = [] { return Targets::Find("btnSelect")->Get("greyed").AsBool(); };
    Hold();
    EXPECT_TRUE(greyed());
    Tap("btnSelect");
    EXPECT_EQ(LastToast(), LocFormat("UIChangeObject_SelectFlower"));
    Tap("variant1");
    EXPECT_TRUE(greyed());
    Tap("btnSelect");
    EXPECT_EQ(LastToast(), LocFormat("UIChangeObject_NeedUnlockFlower"));
    Tap("variant3");
    EXPECT_TRUE(greyed());
    Tap("btnSelect");
    EXPECT_EQ(LastToast(), LocFormat("UIChangeObject_LackFlower", 2));
    EXPECT_EQ(game.Text("variant3/itemCount"), "<color=#bc4545>1</color>/3");

    // Calls the controller directly, past the greyed button: the rule must hold there too, with
    // the one peony kept and nothing saved.
    ChangeObjectController::Instance->Change();
    EXPECT_EQ(HeldPeonies(), 1);
    EXPECT_EQ(SavedVariant(), -1);
}

TEST_F(Decorating, WhileSpringTakesPlantingPointsAFlowerTileSaysWhatPlantingItEarnsAndNoTileShowsABlankBadge) {
    constexpr int SpringStartQuest = 7000;
    constexpr int PeonyBed = 3;
    Reach(ChangeableType::DecoPool_Flowers);
    save->Quest->Completed.Add(SpringStartQuest);
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
    for (int i = 0; i < Peonies; ++i) Put({i, 0}, Peony);
    Visit("Pool", 1);
    ItemCollectionController::Instance->AddCollection(Peony);
    Hold();
    ASSERT_TRUE(IsPopupShown());

    for (const Ref<Label>& figure : Targets::Find("ViewChangeObject")->GetComponentsInChildren<Label>(false))
        if (figure->GetNode()->Name() == "textPoint")
            EXPECT_FALSE(Targets::IsShown(*figure->GetNode()) && figure->Text().empty())
                << figure->GetNode()->Path() << " shows a badge with no figure";
    // Reads the figure off the tile's badge: "+12" gives 12, and a hidden badge or a text without
    // a plus gives 0. As paid is required to be above 0, a missing badge fails the comparison.
    const auto said = [this](int variant) {
        const std::string badge = Format("variant{0}/canEarnEventPointsObjView/spring", variant);
        const std::string text = game.Shown(badge) ? game.Text(badge + "/textPoint") : "";
        return text.starts_with("+") ? std::stoi(text.substr(1)) : 0;
    };
    const auto springPoints = [this] { return User().LobbyEventLocal->GetEventPoint("Spring_0").Value(); };

    // What planting pays, by the sum that planting itself uses: Spring's own flower, the tulip, takes no points of
    // its own from the season, so it earns its usual ones as every other flower does.
    struct Case {
        int variant;
        ItemType flower;
    };
    for (const Case& bed : {Case{0, ItemType::hua_yujinxiang_04}, Case{PeonyBed, Peony}}) {
        SCOPED_TRACE(EnumName(bed.flower));
        const int count = KindOf(ChangeableType::DecoPool_Flowers).NeedItemCounts.at(bed.variant);
        // The call below really awards the points, so what it pays is measured as a difference in
        // the balance.
        const int before = springPoints();
        LobbyEventController::Instance->AddCurrentFlowerEventPoint(DataItem::GetData(bed.flower)->LobbyEventPoint,
                                                                   count, bed.flower, 0, {},
                                                                   EventPointEarnedCategory::FlowerPlanting);
        const int paid = springPoints() - before;
        ASSERT_GT(paid, 0) << "the tables give the flower points";
        EXPECT_EQ(said(bed.variant), paid);
    }

    // The balance is read again here, since the loop above has already raised it twice.
    const int figure = said(PeonyBed), before = springPoints();
    Tap(Format("variant{0}", PeonyBed));
    Tap("btnSelect");
    EXPECT_EQ(springPoints() - before, figure) << "planting the peonies earns what their tile said";
}

TEST_F(Decorating, FlowersBloomWitherAndAreTidiedAway) {
    const auto& tidying =
        Design::Get<CustomQuestDesign>(KindOf(ChangeableType::DecoPool_Flowers).GetAfterCustomQuest(Peonies));
    // Copied now, because tidying refers into the design tables, which a restart loads anew.
    const int questId = tidying.Id;
    // The item the tidying quest asks for goes in the next row, clear of the peonies that
    // VisitPoolBed puts in row 0.
    Put({0, 1}, *EnumFromName<ItemType>(tidying.NeedItem.front()));
    VisitPoolBed(4);
    Choose(Peonies);
    // Killing the game right after the choice shows that planting is saved at once: of four
    // peonies one is left, and the bed still stands.
    game.Kill();
    game.Start();
    Revisit();
    EXPECT_EQ(HeldPeonies(), 1);
    EXPECT_EQ(Look(), "deco_bed_peony");

    // Neither a tap nor a look at other flowers stops the countdown.
    Hold(0);
    Hold();
    Tap("variant0");
    // The time runs out while the tulip is being previewed; withering has to close the popup and
    // win over the preview.
    PassTime(BloomTime());
    EXPECT_FALSE(IsPopupShown());
    // Checks the withered bed first in the running game and then after Revisit. Both times the
    // tidying quest is open and the slot refuses any change until it is done.
    for (int start = 0; start < 2; ++start) {
        if (start > 0) Revisit();
        EXPECT_EQ(Look(), "deco_bed_withered");
        EXPECT_TRUE(CustomQuestController::Instance->IsOpenedQuest(questId, area, number));
        EXPECT_FALSE(ChangeObjectController::Instance->TryChange(&TheSlot()));
    }

    LookAt(&TheSlot());
    Tap("slots/QuestArrow");
    game.Until("buttonComplete");
    game.Wait(0.5f);
    Tap("buttonComplete");
    // Completing the quest opens the popup by itself over the emptied slot, ready for new flowers.
    game.Until("ViewChangeObject");
    game.Wait(2);
    EXPECT_EQ(Look(), "");
    EXPECT_EQ(SavedVariant(), -1);
}

// Six peonies pay for two plantings of three. The second comes 5 minutes before the first would
// wither, so 10 minutes later the old time is 5 minutes past while the new one has run for only
// 10.
TEST_F(Decorating, ReplantingStartsTheTimeAnew) {
    VisitPoolBed(6);
    Choose(Peonies);
    PassTime(BloomTime() - TimeSpan::FromMinutes(5));
    Choose(Peonies);
    PassTime(TimeSpan::FromMinutes(10));
    EXPECT_EQ(Look(), "deco_bed_peony");
}

TEST_F(Decorating, ADecorationWaitsForItsPlaceToBeMended) {
    Reach(ChangeableType::DecoFrontGate_Road, false);
    // The first round mends the place in the same session, the second only after Revisit, so the
    // waiting bench has to be remembered in both cases.
    for (const bool restarts : {false, true}) {
        Visit("FrontGate", 1);
        bool told = false;
        LobbyObjectController::Instance->AddLobbyObject(SwingBench);
        // The callback comes once the hint has been read, not when the bench is placed, as the
        // place is still in ruins.
        LobbyObjectController::Instance->TrySetLobbyObject(Design::Get<LobbyObjectDesign>(SwingBench),
                                                           {.afterFinished = [&] { told = true; }});
        game.Until([] { return FullDialogueView::CheckCurrentDialogue(9999010, 1); }, "the hint");
        ReadUntil([&] { return told; });
        if (restarts) Revisit();
        EXPECT_FALSE(IsPopupShown());

        QuestController::Instance->CompleteQuest_Force(TheSlot().Kind()->NeedCompleteQuest.back());
        // Nobody holds the slot here: mending it opens the popup with the waiting bench already
        // chosen, so btnSelect can be pressed straight away.
        ReadUntil([&] { return IsPopupShown(); });
        game.Wait(1);
        EXPECT_FALSE(Targets::Find("btnSelect")->Get("greyed").AsBool());
        Tap("btnSelect");
        EXPECT_EQ(Look(), "deco_bench_swing");
        EXPECT_EQ(SavedVariant(), 2);
    }
}

TEST_F(Decorating, EachCopyOfARarePlantLastsThirtyDays) {
    const std::string lotus = KindOf(ChangeableType::BotanicalGarden_Plant_1).DecorationOf(0);
    Reach(ChangeableType::BotanicalGarden_Plant_1);
    // The garden's first season has greeted this player already, so its opening dialogue does not come in between.
    save->PeriodicalEventLocal->EventKey = "Botanical_0";
    save->PeriodicalEventLocal->CheckStart = true;
    save->LobbyObjectData->AddObject(lotus);
    // Owning the plant and the number of its copies are recorded separately, and each call here
    // adds one copy, hence the x2 on the tile.
    for (int copy = 0; copy < 2; ++copy) save->LobbyObjectData->AddObjectInfo(lotus);
    Visit("BotanicalGarden", 8);
    const auto copies = [&] { return User().LobbyObjectData->FindObjectInfo(lotus)->Number; };

    Hold();
    EXPECT_EQ(game.Text("variant0/num"), "x2");
    Tap("variant0");
    Tap("btnSelect");
    PassTime(TimeSpan::FromDays(29));
    // Choosing it again neither extends its time nor stops the countdown.
    Choose(0);
    EXPECT_EQ(Look(), "deco_rare_lotus");
    // Day 29 plus 1 makes thirty. Had the second choice renewed the plant, it would have 29 days
    // left and still be standing.
    PassTime(TimeSpan::FromDays(1));
    EXPECT_EQ(Look(), "deco_rare_empty");
    game.Kill();
    game.Start();
    Revisit();
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(SavedVariant(), -1);

    // The second runs out while the game is closed.
    Choose(0);
    game.Relaunch();
    // The clock jumps between closing and starting, so the start itself has to notice the expiry,
    // before the slot is visited.
    Calendar::Jump(TimeSpan::FromDays(31));
    game.Start();
    EXPECT_EQ(Look(), "deco_rare_empty");
    Revisit();
    Choose(0);
    // With no copy left the choice places nothing, and the toast names the pass that the plant
    // comes from.
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(SavedVariant(), -1);
    EXPECT_NE(LastToast().find(LocFormat("LittlePass_Title_Archaeology")), std::string::npos);
}

TEST_F(Decorating, AVipGiftStandsOnlyWhileTheMembershipRuns) {
    Reach(ChangeableType::VIPDress1);
    save->VipPoint = Design::Get<VipLevelDesign>(1).VipPoint;
    save->LobbyObjectData->AddObject("VIPDress1");
    Visit("LemonOrchard_1", 0);
    const auto setStatus = [](SubscribeStatus status) {
        SubscribeVIPController::Instance->SetSubscription(status, DateTime::UtcNow().AddDays(7), "");
    };

    // The gift is owned and the VIP level reached, yet without a subscription the choice is
    // refused and the popup stays open for the next try.
    Choose(0);
    EXPECT_EQ(LastToast(), LocFormat("Vip_Privilege_Gift", 1));
    setStatus(SubscribeStatus::True);
    Tap("btnSelect");
    EXPECT_EQ(SavedVariant(), 0);

    // The end date is again seven days ahead, so it is the status alone that removes the gift, and
    // without a restart.
    setStatus(SubscribeStatus::Expired);
    EXPECT_EQ(SavedVariant(), -1);
    EXPECT_EQ(Look(), "deco_vip_empty");
}

TEST_F(Decorating, TheVipPageShowsAGiftInItsPlace) {
    Reach(ChangeableType::VIPDress1);
    Visit("LemonOrchard_1", 0);
    Tap("vipButton");
    Tap("jump");
    game.Until("ViewChangeObject");
    game.Wait(1);
    EXPECT_EQ(Look(), "deco_vip_throne");
    // The throne is only shown, not owned, so there is nothing to choose and cancelling leaves the
    // slot empty.
    EXPECT_FALSE(game.Shown("btnSelect"));
    Tap("btnCancel");
    EXPECT_EQ(Look(), "");
}

TEST_F(Decorating, HobHelpsToPlantTheFirstBed) {
    Reach(ChangeableType::DecoFountain_Flowers1, false);
    Visit(DialogueController::ChangeableTutorialMapArea, DialogueController::ChangeableTutorialObjIndex);
    // Mending the bed's place is what sets off the lesson; the steps after it wait for each hint
    // before acting, since the lesson moves on by the player's taps.
    QuestController::Instance->CompleteQuest_Force(TheSlot().Kind()->NeedCompleteQuest.back());
    game.Until([&] { return TheSlot().CheckTutorial(); }, "Hob's request");
    game.Wait(3);

    game.Hold(TheSlot().Name(), 1);
    game.Until("ViewChangeObject");
    game.Wait(1);
    Tap("variant0");
    game.Until([&] { return game.Text("guideText") == LocFormat("TUTORIAL_ChangeObject2"); }, "the second hint");
    Tap("btnSelect");
    EXPECT_EQ(Look(), "deco_bed_tulip");
    game.Until([] { return FullDialogueView::CheckCurrentDialogue(3760099, 1); }, "Hob's praise");
    ReadUntil([&] { return !game.Shown("ViewFullDialogue"); });

    // A pack's preview is no part of the lesson.
    ASSERT_TRUE(ChangeObjectController::Instance->StartPreview({SwingBench}));
    game.Wait(1);
    // The preview moves to the bench's slot by itself, but Look reads the fixture's area and
    // number, which still name the fountain bed.
    area = "FrontGate";
    number = 1;
    EXPECT_EQ(Look(), "deco_bench_swing");
    Tap("btnBack");
    EXPECT_EQ(Look(), "");
    // Leaving the preview must neither open the popup nor start the lesson's dialogue again.
    EXPECT_FALSE(IsPopupShown() || DialogueController::IsProgress());
}

TEST_F(Decorating, TheGateStatueBringsItsPlinthAndEachIsHeldOnItsOwn) {
    Reach(ChangeableType::DecoFrontGate_CustomDeco);
    Visit("FrontGate", 3);
    LobbyObjectController::Instance->AddLobbyObject("DecoFrontGate_CustomDeco_Cat");
    // Nobody chose anything for slot 3: adding the cat alone sets the plinth there.
    EXPECT_EQ(Look(), "deco_plinth_stone");
    for (const int slot : {3, 4}) {
        number = slot;
        Hold();
        // The two slots belong together, so it is checked that the popup works on the one that was
        // held and not on its partner.
        EXPECT_TRUE(ChangeObjectController::Instance->IsChanging(TheSlot()));
        Tap("btnCancel");
    }
}

}  // namespace
}  // namespace orvale
