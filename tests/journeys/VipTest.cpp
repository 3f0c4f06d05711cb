#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/views/SubscribePopup.h"
#include "game/offers/views/VIPBubbleupNoticeView.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <cstdlib>
#include <optional>

namespace orvale {
namespace {

struct VipJourney : BoardJourney {
    static const VipLevelDesign& Level(int level) { return Design::Get<VipLevelDesign>(level); }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }

    void OpenPageAt(int level) {
        save->VipPoint = Level(level).VipPoint;
        game.StartOn(*save);
        Tap("vipButton");
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void Subscribe(const std::string& pass) {
        Tap(pass + "/buy");
        Tap("storeApprove");
        Tap("ViewSubscribeActiva/done");
    }
    void PassDays(double days) {
        Calendar::Jump(TimeSpan::FromDays(days));
        game.Wait(2);
    }
    SubscribeVIPController& Vip() { return game.Get<SubscribeVIPController>(); }
    int Stack() { return User().GetBoard(MergeBoardIdent::Main)->Stack.Count(); }
};

// The notice rolls the bar to the new total, against the next level's start; level 9, held below level 10 by its
// spending, shows level 10 against 4000, and the top level its own start (and no next level).
TEST_F(VipJourney, ThePointsNoticeRollsToTheNewTotalByItsCases) {
    struct Case {
        int total, earned, spentUsd;
        const char* text;
        int right;
    };
    for (const Case& c : {Case{70, 20, 0, "70/100", 3}, Case{4100, 200, 0, "4100/4000", 10},
                          Case{5000, 300, 150, "5000/4000", 10}, Case{30, 28, 0, "30/100", 3}}) {
        SCOPED_TRACE(c.text);
        save->VipPoint = c.total;
        save->PurchaseData->TotalUSD = c.spentUsd;
        game.StartOn(*save);
        VIPBubbleupNoticeView::Instance->SetShowInfo(c.earned);
        game.Wait(0.2f);
        EXPECT_TRUE(game.Shown("vipNotice"));
        game.Wait(1.5f);
        EXPECT_EQ(game.Text("vipNotice/points"), c.text);
        if (c.right < VipLevelData::GetLevelCount())
            EXPECT_EQ(game.Text("vipNotice/nextLevel"), std::to_string(c.right));
        game.Wait(3);
        EXPECT_FALSE(game.Shown("vipNotice")) << "it goes by itself";
    }
}

// Both tabs of the page show the player's own standing: the level they have, the next one and their points against
// its start, whichever level the privileges tab shows the privileges of.
TEST_F(VipJourney, BothTabsOfThePageShowThePlayersOwnLevelAndPoints) {
    const int top = VipLevelData::GetLevelCount();
    struct Case {
        int points, spentUsd;
        int level, next;
        int target;
    };
    // Level 9 with the points of level 10 waits for its spending.
    for (const Case& c : {Case{0, 0, 0, 1, Level(1).VipPoint}, Case{Level(2).VipPoint, 0, 2, 3, Level(3).VipPoint},
                          Case{Level(10).VipPoint + 100, 0, 9, 10, Level(10).VipPoint}}) {
        SCOPED_TRACE(Format("{0} points, ${1} spent", c.points, c.spentUsd));
        save->VipPoint = c.points;
        save->PurchaseData->TotalUSD = c.spentUsd;
        game.StartOn(*save);
        Tap("vipButton");
        const auto standing = [&](const std::string& tab) {
            return std::vector{game.Text(tab + "/progress/from/number"), game.Text(tab + "/progress/nextLevel"),
                               game.Text(tab + "/progress/points")};
        };
        const std::vector<std::string> truth{std::to_string(c.level), std::to_string(c.next),
                                             Format("{0}/{1}", c.points, c.target)};
        EXPECT_EQ(standing("privilegeTab"), truth) << "the privileges tab, at its first level";
        Tap(Format("level{0}", std::min(c.level + 2, top)));
        EXPECT_EQ(standing("privilegeTab"), truth) << "the privileges tab, at another level";
        Tap("toPasses");
        EXPECT_EQ(standing("passTab"), truth) << "the passes tab";
        game.CloseViews();
    }
}

// The points notice says what its bar counts, in the player's language.
TEST_F(VipJourney, ThePointsNoticeSaysWhatItCounts) {
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        LanguageChoice::Apply(language);
        save->Settings->SelectedLanguage = language;
        save->VipPoint = 20;
        game.StartOn(*save);
        game.Settle();
        VIPBubbleupNoticeView::Instance->SetShowInfo(10);
        game.Wait(1);
        ASSERT_TRUE(game.Shown("vipNotice"));
        ASSERT_TRUE(game.Shown("vipNotice/caption")) << "the bar goes without a word of what it counts";
        EXPECT_EQ(game.Text("vipNotice/caption"), AppUtils::LocFormat("Vip_Tips_Title"));
        game.Wait(4);
    }
    LanguageChoice::Apply("English");
}

// Over the board the points notice keeps off the orders, which the player touches next, at every shape of window:
// before, it stood under the top bar and hid every card of the order row.
TEST_F(VipJourney, ThePointsNoticeKeepsOffTheOrdersOverTheBoard) {
    save->VipPoint = 20;
    game.StartOn(*save);
    game.OpenBoard();
    for (const auto& [width, height] :
         {std::pair{1400, 720}, std::pair{1600, 900}, std::pair{540, 960}, std::pair{432, 696}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game.App().Resize(width, height);
        game.Wait(1);
        VIPBubbleupNoticeView::Instance->SetShowInfo(10);
        game.Wait(0.6f);
        ASSERT_TRUE(game.Shown("vipNotice"));
        const Rect notice = Targets::Find("vipNotice")->WorldRect();
        EXPECT_EQ(HintPlacement::OverlapArea(notice, BubbleupNoticeView::OrdersDrawn(*Targets::Find("taskRow"))), 0);
        game.Wait(4);
    }
}

TEST_F(VipJourney, APassBringsItsPrivilegesUntilItEndsAndNoItemIsLost) {
    const int slots = save->InventoryAmount.Value();
    for (int i = 0; i < slots; ++i)
        save->Inventory.Add(MergeItemLocalFactory::CreateDefault(ItemType::jinzi_xiongbu_01));
    Put({0, 0}, ItemType::lansede_xiongbu_01);
    OpenPageAt(3);
    Tap("activate");
    Subscribe("Subscribe_Week_0");
    EXPECT_EQ(User().MaxEnergy, 100 + Level(3).ExtraEnergyLimit);
    EXPECT_TRUE(game.Shown("Subscribe_Week_0/purchased"));
    Tap("ViewSubscribe/close");

    game.OpenBoard();
    game.Drag("0,0", "inventoryButton");
    game.Wait(1);
    ASSERT_EQ(User().Inventory.Count(), slots + 1);
    const int stack = Stack();

    game.Restart();
    PassDays(6.9);
    EXPECT_EQ(Vip().ActivePrivileges(), &Level(3));
    PassDays(0.2);
    EXPECT_EQ(Vip().VipStatus().Value(), SubscribeStatus::Expired);
    EXPECT_EQ(User().MaxEnergy, 100);
    EXPECT_EQ(User().Inventory.Count(), slots);
    EXPECT_EQ(Stack(), stack + 1);
}

TEST_F(VipJourney, ThePriceShownIsThePriceAskedAndPassesAddUp) {
    OpenPageAt(0);
    Tap("toPasses");
    const std::string introductory = game.Text("Subscribe_Week_0/buy");
    Tap("Subscribe_Week_0/buy");
    EXPECT_EQ(game.Text("storePrice"), introductory);
    Tap("storeCancel");
    EXPECT_FALSE(Vip().IsActive() || User().SubscribeVIP->FirstPurchase);

    Tap("Subscribe_Week_0/buy");
    Tap("storeApprove");
    EXPECT_EQ(game.Text("ViewSubscribeActiva/badge"), "1") << "level 0 is welcomed as the page shows it";
    Tap("ViewSubscribeActiva/done");
    EXPECT_NE(game.Text("Subscribe_Week_0/buy"), introductory);
    Subscribe("Subscribe_Month_0");
    EXPECT_NEAR(Vip().RemainSeconds(), TimeSpan::FromDays(37).TotalSeconds(), 60);
    EXPECT_EQ(User().VipPoint.Value(), 0);

    game.Relaunch();
    Calendar::Jump(TimeSpan::FromDays(38));
    game.Start();
    game.Wait(1);
    EXPECT_EQ(User().SubscribeVIP->CacheVipStatus.Value(), SubscribeStatus::Expired);
}

TEST_F(VipJourney, EachDailyGiftIsClaimedOnceADay) {
    OpenPageAt(2);
    Tap("toPasses");
    const int points = User().VipPoint.Value(), diamonds = User().Jewel.Value();
    const auto claimThenExpect = [&](int pointsSoFar, int vipGiftsSoFar) {
        Tap("dailyClaim");
        EXPECT_EQ(User().VipPoint.Value() - points, pointsSoFar);
        EXPECT_EQ(User().Jewel.Value() - diamonds, vipGiftsSoFar * Level(2).DailyDiamonds);
    };
    claimThenExpect(1, 0);
    claimThenExpect(1, 0);
    EXPECT_TRUE(Toasted("Vip_Purchase_Tips4"));

    Subscribe("Subscribe_Week_0");
    claimThenExpect(2, 1);
    claimThenExpect(2, 1);
    EXPECT_EQ(game.Text("dailyClaim"), AppUtils::LocFormat("Button_Claimed"));

    PassDays(0.5);
    EXPECT_TRUE(game.Shown("toPasses/dot"));
    claimThenExpect(4, 2);
}

TEST_F(VipJourney, ALevelsGiftAndPackNeedAPassAndThatLevel) {
    OpenPageAt(2);
    Tap("lvGift");
    EXPECT_TRUE(Toasted("Vip_Purchase_Tips4"));
    Tap("activate");
    Tap("Subscribe_Week_0/buy");
    Tap("storeApprove");
    Tap("receive");

    const int stack = Stack();
    Tap("level3");
    Tap("lvGift");
    EXPECT_TRUE(Toasted("Vip_LevelNotEnough_Tips"));
    Tap("level1");
    Tap("lvGift");
    Tap("ViewGetReward/claim");
    EXPECT_EQ(Stack(), stack + 1);
    EXPECT_TRUE(game.Shown("lvReceived"));
    EXPECT_EQ(User().SubscribeVIP->LevelGiftPackage.Items(), std::vector{1});
    EXPECT_EQ(Vip().AvailableLevelRewardCount().Value(), 1);

    // The page moves on to another level while the store is still open.
    Tap("buyPack");
    SubscribePopup::Instance->SetPrivilege(2);
    Tap("storeApprove");
    EXPECT_EQ(User().SubscribeVIP->SpecialGiftPackage, std::vector{1});
    EXPECT_TRUE(game.Shown("buyPack"));
    game.Wait(1);
    EXPECT_EQ(game.Text("vipNotice/points"), Format("{0}/{1}", Level(2).VipPoint + 10, Level(3).VipPoint));
    game.UntilGone("vipNotice");
}

TEST_F(VipJourney, ALevelsDecorationCanBeSeenBeforeItCanBePlaced) {
    constexpr int QuestsPastTheOrchard = 85;
    save = Saves::After(QuestsPastTheOrchard);
    OpenPageAt(1);
    Tap("currentItemList/jump");
    game.Until("ViewChangeObject");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("btnSelect"));
    Tap("btnCancel");
    Tap("vipButton");

    Tap("activate");
    Tap("Subscribe_Week_0/buy");
    Tap("storeApprove");
    Tap("receive");
    Tap("lvGift");
    Tap("ViewGetReward/claim");
    Tap("currentItemList/jump");
    game.Until("btnSelect");
    game.Wait(2);
    Tap("btnSelect");
    EXPECT_TRUE(LobbyObjectController::Instance->IsCurrentSelected("VIPDress1"));
}

TEST_F(VipJourney, ASubscriberSkipsAnOrderForDiamonds) {
    OpenPageAt(1);
    Tap("activate");
    Subscribe("Subscribe_Week_0");
    Tap("ViewSubscribe/close");
    game.OpenBoard();
    game.Wait(1);
    const int diamonds = User().Jewel.Value();
    const int delivered = User().QuestOrder->Completed.Count();
    EXPECT_FALSE(game.Shown("vipJumpOrderButton/skipLock"));
    Tap("vipJumpOrderButton");
    EXPECT_EQ(User().QuestOrder->Completed.Count(), delivered + 1);
    EXPECT_LT(User().Jewel.Value(), diamonds);
}

TEST_F(VipJourney, ARechargingProducerLeadsToThePage) {
    Put({0, 0}, ItemType::huayuan_gongjuxiang_04);
    Play();
    for (int taps = 0; taps < 60 && !game.Shown("boardVipButton"); ++taps) {
        game.Tap("0,0");
        game.Wait(0.2f);
    }
    Tap("boardVipButton");
    EXPECT_TRUE(game.Shown("ViewSubscribe"));
}

TEST_F(VipJourney, APricesPointsLeadFromTheShopToThePasses) {
    game.StartOn(*save);
    UIViewController::ShowView(ViewDB::Shop, {DataShop::Diamonds});
    game.Wait(2);
    Tap("vipPointsBadge");
    EXPECT_EQ(game.Text("ViewSubscribe/title"), AppUtils::LocFormat("Vip_Title"));
}

/// What the scroll views round a node leave in sight of a rect that it draws; empty where they hide all of it.
std::optional<Rect> InSight(const Node& node, Rect rect) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->GetComponent<ScrollView>()) {
            const Rect window = at->WorldRect();
            rect = {{std::max(rect.min.x, window.min.x), std::max(rect.min.y, window.min.y)},
                    {std::min(rect.max.x, window.max.x), std::min(rect.max.y, window.max.y)}};
            if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return std::nullopt;
        }
    return rect;
}

/// The page's words in sight lie off `plate`, but for the popup's title, over which a refusal stands where the page
/// leaves no room: the player read it as the page opened.
void ExpectOffThePagesWords(const Node& page, const Rect& plate, const std::string& when) {
    const Ref<Node> title = Targets::Find("ViewSubscribe/title");
    for (const Ref<Label>& label : page.GetComponentsInChildren<Label>(false))
        if (const std::optional<Rect> seen = InSight(*label->GetNode(), HintPlacement::TextOf(*label));
            seen && Targets::IsShown(*label->GetNode()) && !label->Text().empty() &&
            !(title && label->GetNode()->IsChildOf(title.Get())))
            EXPECT_EQ(HintPlacement::OverlapArea(*seen, plate), 0) << "on \"" << label->Text() << '"' << when;
}

/// A level out of reach is refused over the page, where the bar of the player's points, which the refusal speaks of,
/// stays readable: it stood on the bar, which is neither a text nor a button of the page. So do the page's words:
/// in a short window, whose scrolled page leaves no room, it stood on the heading that names the level refused.
struct VipRefusal : BoardJourney, testing::WithParamInterface<Window> {
    VipRefusal() : BoardJourney(AsThePlayerLeftIt(GetParam())) {}
};

TEST_P(VipRefusal, StandsOffThePointsBarAndThePagesWords) {
    save->Settings->SelectedLanguage = GetParam().language;
    save->VipPoint = Design::Get<VipLevelDesign>(2).VipPoint;
    game.StartOn(*save);
    for (const char* step : {"vipButton", "activate", "Subscribe_Week_0/buy", "storeApprove", "receive", "level3"}) {
        game.Tap(step);
        game.Wait(1);
    }
    game.Tap("lvGift");
    game.Wait(0.6f);
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/vip-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    const std::string refusal = AppUtils::LocFormat("Vip_LevelNotEnough_Tips");
    std::optional<Rect> plate;
    for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
        if (label->Text() == refusal && Targets::IsShown(*label->GetNode()))
            plate = label->GetNode()->Parent()->WorldRect();
    ASSERT_TRUE(plate) << "no refusal";
    const Ref<Node> page = Targets::Find("ViewSubscribe");
    ASSERT_TRUE(page);
    int bars = 0;
    // Of the page's bar and words, what it shows: one scrolled under its tabs is not in sight.
    for (const Ref<Slider>& bar : page->GetComponentsInChildren<Slider>(false)) {
        if (!Targets::IsShown(*bar->GetNode())) continue;
        ++bars;
        if (const std::optional<Rect> seen = InSight(*bar->GetNode(), bar->GetNode()->WorldRect()))
            EXPECT_EQ(HintPlacement::OverlapArea(*seen, *plate), 0) << "on the points bar";
    }
    EXPECT_GT(bars, 0) << "no points bar on the page";
    ExpectOffThePagesWords(*page, *plate, "");
    const Rect window{{}, Canvas::Size()};
    EXPECT_TRUE(window.Contains(plate->min) && window.Contains(plate->max)) << "off the window";
}

ORVALE_IN_WINDOWS(VipRefusal, Window{540, 743, "Spanish"}, Window{540, 743, "English"}, Window{560, 771, "Spanish"},
                  Window{1366, 749, "Spanish"}, Window{1366, 749, "English"}, Window{683, 749, "Spanish"},
                  Window{540, 960, "Spanish"}, Window{480, 854, "Spanish"}, Window{1920, 1080, "Spanish"},
                  Window{1920, 1080, "English"});

/// A player without a pass who taps the level gift's Claim or the special pack's price is told that it takes a pass,
/// over the page: the gift's and the pack's items, which the refusal speaks of, stay in sight, as do the page's words
/// and the points bar. At the page's foot it lay over the pack's items and their counts.
struct VipPassRefusal : BoardJourney, testing::WithParamInterface<Window> {
    VipPassRefusal() : BoardJourney(AsThePlayerLeftIt(GetParam())) {}
};

TEST_P(VipPassRefusal, LeavesTheItemsItSpeaksOfInSight) {
    save->Settings->SelectedLanguage = GetParam().language;
    game.StartOn(*save);
    game.Tap("vipButton");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewSubscribe/privilegeTab"));
    const std::string refusal = AppUtils::LocFormat("Vip_Purchase_Tips4");
    for (const char* tap : {"lvGift", "buyPack"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        game.Tap(tap);
        game.Wait(0.6f);
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/vippass-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, tap));
        std::optional<Rect> plate;
        for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
            if (label->Text() == refusal && Targets::IsShown(*label->GetNode()))
                plate = label->GetNode()->Parent()->WorldRect();
        ASSERT_TRUE(plate) << "no refusal after " << tap;
        const Ref<Node> page = Targets::Find("ViewSubscribe");
        ASSERT_TRUE(page);
        int items = 0;
        for (const char* list : {"currentItemList", "preferenceItemList"})
            for (const Ref<Node>& item : Targets::FindAll(Format("ViewSubscribe/{0}/slotIcon", list)))
                if (const std::optional<Rect> seen = InSight(*item, item->WorldRect());
                    seen && Targets::IsShown(*item)) {
                    ++items;
                    EXPECT_EQ(HintPlacement::OverlapArea(*seen, *plate), 0)
                        << "on an item of " << list << " (" << tap << ")";
                }
        EXPECT_GT(items, 0) << "no items on the page";
        ExpectOffThePagesWords(*page, *plate, Format(" ({0})", tap));
        for (const Ref<Slider>& bar : page->GetComponentsInChildren<Slider>(false))
            if (const std::optional<Rect> seen = InSight(*bar->GetNode(), bar->GetNode()->WorldRect());
                seen && Targets::IsShown(*bar->GetNode()))
                EXPECT_EQ(HintPlacement::OverlapArea(*seen, *plate), 0) << "on the points bar (" << tap << ")";
        const Rect window{{}, Canvas::Size()};
        EXPECT_TRUE(window.Contains(plate->min) && window.Contains(plate->max)) << "off the window (" << tap << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, VipPassRefusal, testing::ValuesIn(WindowsThePlayersLeft()), WindowName{});

}  // namespace
}  // namespace orvale
