#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/data/GameBaseData.h"
#include "game/economy/FundController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/shop/views/ShopPopup.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/Windows.h"

namespace orvale {
namespace {

using AppUtils::LocFormat;

/// The clock starts at noon.
struct ShopJourney : BoardJourney {
    explicit ShopJourney(GameOptions options = {}) : BoardJourney(std::move(options)) {}
    void EnterShop() {
        game.StartOn(*save);
        Press("lobbyShopButton");
    }
    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void Pass(TimeSpan time) {
        Calendar::Jump(time);
        game.Wait(1.5f);
    }
    void ScrollTo(const std::string& tab) {
        ShopPopup::ScrollIfOpen(tab);
        game.Wait(1);
    }
    static Ref<ShopItemView> Card(const std::string& key) {
        return UIViewController::CheckView<ShopPopup>(ViewDB::Shop)->GetItem(key);
    }
    template <class... Args>
    static bool Toasted(const char* term, const Args&... args) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), LocFormat(term, args...)) > 0;
    }
    static std::string Live() { return testing::PrintToString(BubbleupNoticeView::Instance->LiveTexts()); }
    static std::vector<std::string> FlashGoods() {
        std::vector<std::string> goods;
        for (int slot = 0; slot < 6; ++slot)
            goods.push_back(Card(Format("FlashSale_{0}", slot))->GetShopData()->ItemKey.at(0));
        return goods;
    }
    int Stack() { return User().GetBoard(MergeBoardIdent::Main)->Stack.Count(); }
    int Wealth() { return User().Gold.Value() + User().Jewel.Value(); }
    /// Opens the shop with gold and jewels to spare and names the flash-sale cards that still have all three goods.
    /// The last of them is bought from once, as the first purchase takes the marks of new goods off the tab.
    std::vector<std::string> EnterShopForFlashSale() {
        save->Gold = 1000;
        save->Jewel = 200;
        EnterShop();
        std::vector<std::string> cards;
        for (int slot = 0; slot < 6; ++slot)
            if (Card(Format("FlashSale_{0}", slot))->GetShopData()->PurchaseCount == 3)
                cards.push_back(Format("FlashSale_{0}", slot));
        if (cards.size() >= 4) Press(cards.back() + "/buy");
        return cards;
    }
};

TEST_F(ShopJourney, BeforeItsGateTheShopOnlySaysSo) {
    save = Saves::After(1);
    game.StartOn(*save);
    // A bar offers no "+" to buy more while the shop is closed, and no lock over the diamonds, which can be spent; the
    // shop's button has its lock, and a tap on either explains.
    EXPECT_FALSE(game.Shown("diamondBar/plusSign"));
    const auto sprites = Targets::Find("diamondBar")->GetComponentsInChildren<Sprite>(false);
    EXPECT_FALSE(std::ranges::any_of(sprites, [](const Ref<Sprite>& sprite) {
        return sprite->SpriteName() == "ui_lock";
    })) << "a lock on the diamonds' count";
    EXPECT_TRUE(game.Shown("lobbyShopButton/lock"));
    // It says how many orders are left: of the first chapter's chain of five up to the one that opens the shop, the
    // save has three. And it names the next of them, 1040, by what it asks for, a sickle: no other order on the
    // counter asks for one.
    const std::string sickle = LocFormat("ItemName_huayuan_gongju_04");
    for (const char* button : {"lobbyShopButton", "diamondBar"}) {
        Press(button);
        EXPECT_TRUE(Toasted("ShopClosed_NextNotOnCounter", 2, sickle)) << button << Live();
        EXPECT_FALSE(game.Shown("ViewShop"));
        game.Wait(4);
    }
    // An order off the way does not bring it closer, one on the way does; the next is then the one that opens the
    // shop, which the notice tells apart from the other that asks for a sickle and pays as much by its place.
    EXPECT_TRUE(game.Get<QuestOrderController>().CompleteQuestOrder(1050, false, true));
    Press("lobbyShopButton");
    EXPECT_TRUE(Toasted("ShopClosed_NextNotOnCounter", 2, sickle)) << Live();
    game.Wait(4);
    EXPECT_TRUE(game.Get<QuestOrderController>().CompleteQuestOrder(1040, false, true));
    ASSERT_EQ(game.Get<QuestOrderController>().NextOrderUntil(1080), std::optional<int>(1080));
    const auto closedNotice = [&] {
        const std::string lead = LocFormat("Test_Version030Key_02", "\x1f", "", "");
        for (const std::string& text : BubbleupNoticeView::Instance->LiveTexts())
            if (text.starts_with(lead.substr(0, lead.find('\x1f')))) return text;
        return std::string();
    };
    Press("lobbyShopButton");
    const std::string inTown = closedNotice();
    game.Wait(4);
    EXPECT_FALSE(game.Shown("adsStorageButton"));

    // On the board the answer stands clear of the order row under the HUD, whose customers the player reads, and the
    // place that it named in the town is where the order that counts stands.
    game.OpenBoard();
    game.Wait(1);
    std::vector<std::pair<float, int>> places;
    for (const int order : User().QuestOrder->Opened.Items())
        if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
            places.emplace_back(Targets::ScreenRect(*card).min.x, order);
    std::ranges::sort(places);
    const auto at = std::ranges::find(places, 1080, &std::pair<float, int>::second);
    ASSERT_NE(at, places.end());
    const std::string place = LocFormat(Format("Text_PlaceFromLeft_{0}", at - places.begin() + 1));
    std::string opens;
    for (const std::string& item : QuestOrderData::GetData(1080)->NeedItem)
        opens += (opens.empty() ? "" : ", ") + LocFormat("ItemName_" + item);
    EXPECT_EQ(inTown, LocFormat("ShopClosed_NextByPlace", 1, opens, place));
    for (const char* button : {"shopButton", "diamondBar"}) {
        game.Tap(button);
        game.Wait(0.6f);
        EXPECT_TRUE(Toasted("ShopClosed_NextByPlace", 1, opens, place)) << button << Live();
        if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/closed-{1}.png", dir, button));
        Ref<Node> toast;
        for (const Ref<Node>& body : Targets::FindAll("toast"))
            if (Targets::IsShown(*body)) toast = body;
        ASSERT_TRUE(toast) << button;
        // The customers, as high as they stand: the sky over their heads is free where they are drawn smaller.
        EXPECT_EQ(
            HintPlacement::OverlapArea(toast->WorldRect(), BubbleupNoticeView::OrdersDrawn(*Targets::Find("taskRow"))),
            0)
            << "the toast of " << button << " lies on the orders";
        game.Wait(4);
    }
    // No notice names a customer: the counter shows their faces, not their names.
    for (const auto& row : Design::All<OrderActorDesign>())
        EXPECT_EQ(inTown.find(LocFormat(row.NameKey)), std::string::npos) << inTown;
}

// The closed shop's notice answers a tap on the town's Shop: a view opened over the town right after, as Settings or
// the tasks, takes it away with the town, where it lay over the view's title and its close button.
TEST_F(ShopJourney, TheClosedShopsNoticeGoesWhenAViewOpensOverTheTown) {
    save = Saves::After(1);
    struct Over {
        const char* button;
        const char* view;
    };
    for (const Over over : {Over{"settingsButton", "ViewSettings"}, Over{"questButton", "ViewQuest"}}) {
        SCOPED_TRACE(over.view);
        game.StartOn(*save);
        game.Tap("lobbyShopButton");
        game.Wait(0.4f);
        ASSERT_FALSE(BubbleupNoticeView::Instance->LiveTexts().empty()) << "the shop's notice did not show";
        game.Tap(over.button);
        game.Until(over.view);
        game.Wait(BubbleupNoticeView::FadeTime + 0.1f);
        EXPECT_EQ(Live(), "{}") << "a notice of the town lies over " << over.view;
        game.CloseViews();
    }
}

TEST_F(ShopJourney, ClosedNoticesSayNoNameThatTheCounterDoesNotShow) {
    // In Spanish, where the notices' other test reads them in English.
    LanguageChoice::Apply("Spanish");
    save = Saves::After(1);
    save->Settings->SelectedLanguage = "Spanish";
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    auto& orders = game.Get<QuestOrderController>();
    // Through the first chapter's way to the shop, whichever order is given first.
    for (const int order : {1050, 1040, 1060}) {
        game.Tap("shopButton");
        game.Wait(0.6f);
        const std::string words = LocFormat("ShopClosed_NextNotOnCounter", "\x1f", ""),
                          lead = words.substr(0, words.find('\x1f'));
        EXPECT_EQ(std::ranges::count_if(BubbleupNoticeView::Instance->LiveTexts(),
                                        [&](const std::string& text) { return text.starts_with(lead); }),
                  1)
            << Live() << ", before " << order;
        for (const std::string& text : BubbleupNoticeView::Instance->LiveTexts())
            for (const auto& row : Design::All<OrderActorDesign>())
                EXPECT_EQ(text.find(LocFormat(row.NameKey)), std::string::npos) << text << ", before " << order;
        game.Wait(4);
        if (orders.IsQuestOrderOpen(order)) orders.CompleteQuestOrder(order, false, true);
        game.Wait(1);
    }
    LanguageChoice::Apply("English");
}
// The closed notice that names the next order by its place at the counter holds while it shows: when the customers
// change places as the player rests, it names the place that the order goes to, or goes.
struct ClosedNoticeByPlace : ShopJourney, testing::WithParamInterface<Window> {
    ClosedNoticeByPlace() : ShopJourney(AsThePlayerLeftIt(GetParam())) {}
};

TEST_P(ClosedNoticeByPlace, HoldsWhenTheCustomersChangePlaces) {
    LanguageChoice::Apply(GetParam().language);
    save = Saves::After(1);
    save->Settings->SelectedLanguage = GetParam().language;
    game.StartOn(*save);
    auto& orders = game.Get<QuestOrderController>();
    // Two orders at the counter ask for a sickle and pay alike: the notice tells the next, 1080, by its place.
    for (const int order : {1050, 1040}) ASSERT_TRUE(orders.CompleteQuestOrder(order, false, true)) << order;
    game.OpenBoard();
    game.Wait(6);
    constexpr int Next = 1080, Later = 1090;
    const std::string words = LocFormat("ShopClosed_NextByPlace", "\x1f", "\x1e", "\x1e");
    const auto closedNotices = [&] {
        std::vector<std::string> closed;
        for (const std::string& text : BubbleupNoticeView::Instance->LiveTexts())
            if (text.starts_with(words.substr(0, words.find('\x1f')))) closed.push_back(text);
        return closed;
    };
    // An order's place as the counter draws it.
    const auto drawnPlace = [&](int id) {
        const Ref<Node> card = Targets::Find(Format("order{0}", id));
        if (!card || !Targets::IsShown(*card)) return 0;
        int place = 1;
        for (const int other : User().QuestOrder->Opened.Items())
            if (const Ref<Node> node = Targets::Find(Format("order{0}", other));
                other != id && node && Targets::IsShown(*node) &&
                Targets::ScreenRect(*node).min.x < Targets::ScreenRect(*card).min.x)
                ++place;
        return place;
    };
    const int before = drawnPlace(Next);
    ASSERT_LT(before, drawnPlace(Later));
    game.Tap("shopButton");
    game.Wait(0.3f);
    const std::string opens = LocFormat("ItemName_huayuan_gongju_04");
    ASSERT_EQ(closedNotices(), std::vector{LocFormat("ShopClosed_NextByPlace", 1, opens,
                                                     LocFormat(Format("Text_PlaceFromLeft_{0}", before)))})
        << Live();
    // One of the later order's two items comes onto the board: once the player rests, it goes before the next one.
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    std::optional<Coord> free;
    for (int y = 0; y < board.GetRow() && !free; ++y)
        for (int x = 0; x < Define::BoardCol && !free; ++x)
            if (board.AreaLock().IsUnlock(y) && !board.IsDisabledCell({x, y}) &&
                !board.ItemContentManager().Get(Coord{x, y}))
                free = Coord{x, y};
    ASSERT_TRUE(free);
    board.ItemContentManager().CreateFromCoord(ItemType::huayuan_gongju_03, *free, *free);
    double waited = 0.3;
    for (; waited < 6 && drawnPlace(Next) == before; waited += 0.1) game.Wait(0.1f);
    ASSERT_NE(drawnPlace(Next), before) << "the customers kept their places";
    game.Wait(0.5f);
    for (const std::string& text : closedNotices())
        EXPECT_EQ(text, LocFormat("ShopClosed_NextByPlace", 1, opens,
                                  LocFormat(Format("Text_PlaceFromLeft_{0}", drawnPlace(Next)))))
            << "the customers moved " << waited << " s after the tap, and the order stands " << drawnPlace(Next)
            << " from the left";
    LanguageChoice::Apply("English");
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, ClosedNoticeByPlace, testing::ValuesIn(WindowsThePlayersLeft()), WindowName{});

TEST_F(ShopJourney, AClosedNoticeOnShowGoesWhenTheOrderItCountsIsGiven) {
    save = Saves::After(1);
    game.StartOn(*save);
    const std::string words = LocFormat("Test_Version030Key_02", "\x1f", "\x1e", "\x1e"),
                      lead = words.substr(0, words.find('\x1f'));
    const auto closedNotices = [&] {
        return std::ranges::count_if(BubbleupNoticeView::Instance->LiveTexts(),
                                     [&](const std::string& text) { return text.starts_with(lead); });
    };
    // Given while the notice stands, the first order of the way leaves one, the last none: a notice that still
    // counted it would be untrue, and one that still said "closed" the more so.
    for (const auto& [order, left] : std::vector<std::pair<int, int>>{{1040, 1}, {1080, 0}}) {
        Press("lobbyShopButton");
        ASSERT_EQ(closedNotices(), 1) << "before " << order;
        EXPECT_TRUE(game.Get<QuestOrderController>().CompleteQuestOrder(order, false, true)) << order;
        game.Wait(0.5f);
        EXPECT_EQ(closedNotices(), 0) << "after " << order;
        EXPECT_EQ(game.Get<QuestOrderController>().OrdersLeftUntil(1080), left);
    }
    Press("lobbyShopButton");
    EXPECT_TRUE(game.Shown("ViewShop"));
    EXPECT_EQ(closedNotices(), 0);

    game.Kill();
    game.Start();
    EXPECT_FALSE(game.Shown("lobbyShopButton/lock")) << "the save opened the shop";
    Press("lobbyShopButton");
    EXPECT_TRUE(game.Shown("ViewShop"));
    EXPECT_EQ(closedNotices(), 0);
}

TEST_F(ShopJourney, ACardOfThreeSellsThreeEvenAcrossARestart) {
    save->Gold = 1000;
    game.StartOn(*save);
    EXPECT_TRUE(game.Shown("diamondBar/plusSign")) << "the open shop sells diamonds";
    EnterShop();
    const int price = DataShop::Require("DailyDeals_1")->Cost, stack = Stack();
    Press("DailyDeals_1/buy");
    EXPECT_EQ(User().Gold.Value(), 1000 - price);
    EXPECT_EQ(Stack(), stack + 1);

    game.Kill();
    game.Start();
    Press("lobbyShopButton");
    EXPECT_EQ(game.Text("DailyDeals_1/stock"), LocFormat("UIShop_ItemLeft", 2));
    for (int tap = 0; tap < 3; ++tap) Press("DailyDeals_1/buy");
    EXPECT_FALSE(Card("DailyDeals_1")->IsButtonOn());
    EXPECT_EQ(game.Text("DailyDeals_1/buy/buttonLabel"), LocFormat("UIShop_OutOfStock"))
        << "a sold-out card asks no price";
    EXPECT_TRUE(Toasted("StoreTips_Itemsoldout"));
    EXPECT_EQ(User().Gold.Value(), 1000 - 3 * price);
    EXPECT_EQ(Stack(), stack + 3);
}

TEST_F(ShopJourney, TheInfoBadgeOfAGoodTellsWhatItIs) {
    EnterShop();
    for (const char* card : {"DailyDeals_0", "FlashSale_1"}) {
        Press(Format("{0}/information", card));
        EXPECT_TRUE(game.Shown("ViewItemInfo")) << card;
        game.Back();
        game.Wait(1);
    }
}

TEST_F(ShopJourney, ASectionsRowsGetTheirCardsOnlyAsTheListBringsThemIntoView) {
    EnterShop();
    const Ref<RecycleList> list = Targets::Find("ViewShop")->GetComponentInChildren<RecycleList>();
    ASSERT_TRUE(list);
    ASSERT_GT(list->Count(), 2);
    const auto cards = [&](int index) {
        const Ref<Node> cell = list->CellAt(index);
        return cell ? cell->GetComponentsInChildren<ShopItemView>() : std::vector<Ref<ShopItemView>>();
    };
    const float view = list->GetNode()->Height();
    // The third section's title just shows at the bottom of the view: its rows, below that, do not yet.
    list->SetScrollPosition(list->CellPosition(2) - view + 40);
    game.Wait(0.1f);
    ASSERT_TRUE(list->CellAt(2));
    EXPECT_TRUE(cards(2).empty());
    EXPECT_FALSE(cards(1).empty());

    // Brought nearer, its first row shows its entries, each card named for its own.
    list->SetScrollPosition(list->CellPosition(2) - view + 500);
    game.Wait(0.1f);
    ASSERT_FALSE(cards(2).empty());
    for (const Ref<ShopItemView>& card : cards(2)) {
        ASSERT_TRUE(card->GetShopData());
        EXPECT_EQ(card->GetNode()->Name(), card->GetShopData()->Key);
        EXPECT_EQ(Card(card->GetShopData()->Key), card);
    }
}

TEST_F(ShopJourney, WhatThePlayerLacksIsWhatTheShopShows) {
    EnterShop();
    const int stack = Stack();
    game.Tap("DailyDeals_1/buy");
    game.Wait(0.6f);
    EXPECT_TRUE(Toasted("CoinNotEnough_Tips_01"));
    EXPECT_TRUE(Card("Coins_0"));
    EXPECT_FALSE(Card("DailyDeals_1"));
    EXPECT_EQ(Stack(), stack);

    Press("ViewShop/close");
    EXPECT_FALSE(game.Get<FundController>().UseJewel(101, JewelSpent::Etc));
    game.Wait(1);
    EXPECT_TRUE(Card("Diamonds_0"));
    EXPECT_EQ(User().Jewel.Value(), 100);
}

TEST_F(ShopJourney, TheFlashSaleRefreshesForDiamondsAndRenewsOnTheHour) {
    save->Jewel = 55;
    EnterShop();
    for (const auto& [diamonds, count] : {std::pair{45, "4/5"}, {25, "3/5"}, {5, "2/5"}}) {
        const auto before = FlashGoods();
        Press("FlashSale/refresh");
        EXPECT_EQ(User().Jewel.Value(), diamonds);
        EXPECT_EQ(game.Text("FlashSale/refreshCount"), count);
        EXPECT_NE(FlashGoods(), before);
    }
    const auto paidFor = FlashGoods();
    Press("FlashSale/refresh");
    ScrollTo("FlashSale");
    EXPECT_EQ(FlashGoods(), paidFor);
    EXPECT_EQ(User().Jewel.Value(), 5);

    Pass(AppUtils::GetFlooredGameTime_Day().AddHours(18) - AppUtils::GetGameTime() - TimeSpan::FromSeconds(4));
    EXPECT_EQ(FlashGoods(), paidFor);
    game.Wait(4);
    EXPECT_NE(FlashGoods(), paidFor);
    EXPECT_EQ(game.Text("FlashSale/refreshCount"), "5/5");
    EXPECT_EQ(game.Text("FlashSale/timeLeft"), "05h 59m");
}

TEST_F(ShopJourney, ADiamondPackArrivesWithItsVipPointsUnlessItIsCancelled) {
    game.StartOn(*save);
    Press("diamondBar");
    Press("Diamonds_2/buy");
    Press("storeCancel");
    EXPECT_EQ(User().Jewel.Value(), 100);
    EXPECT_EQ(User().VipPoint.Value(), 0);

    Press("Diamonds_2/buy");
    Press("storeApprove");
    game.Wait(2);
    EXPECT_EQ(game.Text("diamondBar/amount"), ToText(100 + DataShop::Require("Diamonds_2")->ItemCount.at(0)));
    EXPECT_EQ(User().VipPoint.Value(), 5 * GameBaseData::GetRegularID("VipPoint_ConversionFactor"));
}

TEST_F(ShopJourney, APackOfTheTopShelfSellsOutAndAHamperLeaves) {
    Settings::Override("storeOutcome", "approve");
    save->Level = 8;
    // The shelf draws its packs by chance, and what it drew moves with the frames that the start took: this slot holds
    // chests, which land on the board's stack.
    ShopItemBoardCollection& shelf = save->Shop->GetInAppFlashSaleData(std::string(DataShop::InAppFlashSale));
    shelf.End = DateTime::Now().AddHours(1);
    save->Shop->AddInAppFlashSaleShopItem(std::string(DataShop::InAppFlashSale), "InAppFlashSale_1", "PremiumPack_1");
    EnterShop();
    ScrollTo("InAppFlashSale");
    ASSERT_EQ(Card("InAppFlashSale_1")->GetShopData()->ItemKey.at(0), "lansede_xiongbu_01");
    const int stack = Stack(), count = Card("InAppFlashSale_1")->GetShopData()->ItemCount.at(0);
    for (int tap = 0; tap < 2; ++tap) Press("InAppFlashSale_1/buy");
    EXPECT_EQ(Stack(), stack + count);
    EXPECT_TRUE(Card("InAppFlashSale_0")->IsButtonOn());

    ScrollTo("LimitedTime");
    Press("LimitedTime_0/buy");
    EXPECT_GT(User().Jewel.Value(), 100);
    EXPECT_FALSE(Card("LimitedTime_0"));
}

TEST_F(ShopJourney, AHamperWhoseTimeRunsOutLeavesTheOpenShop) {
    save->Level = 8;
    EnterShop();
    ScrollTo("LimitedTime");
    ASSERT_TRUE(Card("LimitedTime_0"));
    Pass(TimeSpan::FromMinutes(DataShop::Require("LimitedTime_0")->RepeatInfo_Duration));
    EXPECT_FALSE(Card("LimitedTime_0"));
    EXPECT_TRUE(Card("Boxes_0"));
}

TEST_F(ShopJourney, OutOfEnergyARefillIsOfferedAndGetsDearerUntilMidnight) {
    Put({3, 3}, ItemType::huayuan_gongjuxiang_04);
    save->Energy = 0;
    save->LastEnergyChargeTime = DateTime::Now();
    Play();
    game.Tap("3,3");
    game.Tap("3,3");
    game.Wait(0.3f);
    game.Press(game.Locate("energyOffer/buy"));
    game.Wait(1);
    EXPECT_EQ(User().Jewel.Value(), 100);

    const int price = std::stoi(game.Text("energyOffer/buy"));
    Press("energyOffer/buy");
    EXPECT_FALSE(game.Shown("ViewBuyEnergy"));
    EXPECT_EQ(User().Energy.Value(), 100);
    EXPECT_EQ(User().Jewel.Value(), 100 - price);

    Press("energyBar");
    EXPECT_GT(std::stoi(game.Text("energyOffer/buy")), price);
    Press("ViewBuyEnergy/close");
    Pass(TimeSpan::FromHours(13));
    Press("energyBar");
    EXPECT_EQ(std::stoi(game.Text("energyOffer/buy")), price);
}

TEST_F(ShopJourney, EnergyForAdsComesTwiceAndThenAfterAWait) {
    Settings::Override("adsOutcome", "finish");
    // Two ads' worth below the cap, where the popup offers them.
    const int each = DataShop::Require("AdsEnergy_0")->ItemCount.at(0), start = 100 - 2 * each - 10;
    save->Energy = start;
    save->LastEnergyChargeTime = DateTime::Now();
    game.StartOn(*save);
    game.Wait(1);
    for (const int left : {2, 1}) {
        Press("energyBar");
        EXPECT_EQ(game.Text("adOffer/stock"), LocFormat("UIShop_ItemLeft", left));
        Press("adOffer/buy");
    }
    const int energy = User().Energy.Value();
    EXPECT_EQ(energy, start + 2 * each);

    Press("energyBar");
    Press("adOffer/buy");
    EXPECT_EQ(User().Energy.Value(), energy);
    EXPECT_TRUE(game.Text("adOffer/buy").starts_with("09m "));
    Pass(TimeSpan::FromMinutes(10));
    EXPECT_EQ(game.Text("adOffer/stock"), LocFormat("UIShop_ItemLeft", 2));
}

/// At its cap or above, the energy popup says what is true then: the charging has stopped, while diamonds still buy
/// more; "full" would not be, beside a card that sells energy.
TEST_F(ShopJourney, AtItsCapOrAboveTheEnergyPopupSaysSoAndAsksNobodyToWatchForMore) {
    Settings::Override("adsOutcome", "finish");
    const auto adButton = [] { return Targets::Find("adOffer")->GetComponent<ShopItemView>()->IsButtonOn(); };
    for (const auto& [energy, offered] : std::vector<std::pair<int, bool>>{{60, true}, {100, false}, {315, false}}) {
        save->Energy = energy;
        save->LastEnergyChargeTime = DateTime::Now();
        game.StartOn(*save);
        Press("energyBar");
        // The count above the cap as it stands, beside the cap.
        EXPECT_EQ(game.Text("ViewBuyEnergy/barLabel"), Format("{0} / 100", energy));
        EXPECT_EQ(game.Text("ViewBuyEnergy/timerText") == LocFormat("UIEnergy_NoChargeAtCap", 100), !offered) << energy;
        EXPECT_NE(game.Text("ViewBuyEnergy/timerText"), LocFormat("GuildErrorMessage_MaxEnergy")) << energy;
        EXPECT_EQ(game.Shown("adOffer"), offered) << energy;
        EXPECT_TRUE(game.Shown("energyOffer")) << "diamonds still buy energy beyond the cap, at " << energy;
    }

    // Filled up while the popup is open: the card stays where it was, and its button rests and says why.
    save->Energy = 99;
    save->LastEnergyChargeTime = DateTime::Now();
    game.StartOn(*save);
    Press("energyBar");
    ASSERT_TRUE(game.Shown("adOffer"));
    EXPECT_TRUE(adButton());
    Pass(TimeSpan::FromMinutes(2.1));
    ASSERT_EQ(User().Energy.Value(), 100);
    EXPECT_TRUE(game.Shown("adOffer"));
    EXPECT_FALSE(adButton());
    Press("adOffer/buy");
    EXPECT_TRUE(Toasted("UIEnergy_AdBelowCap", 100)) << "the resting button did not say why";
    EXPECT_EQ(User().Energy.Value(), 100) << "no ad was played";
}

TEST_F(ShopJourney, AHundredEnergyIsFullOnlyWithoutVip) {
    game.StartOn(*save);
    Press("energyBar");
    EXPECT_FALSE(game.Shown("vipMark"));
    EXPECT_EQ(game.Text("ViewBuyEnergy/timerText"), LocFormat("UIEnergy_NoChargeAtCap", 100));

    Settings::Override("storeOutcome", "approve");
    game.Get<ShopController>().TryPurchase(DataShop::Require(DataShop::Subscribe_Week), "test");
    game.Wait(1.5f);
    EXPECT_TRUE(game.Shown("vipMark"));
    EXPECT_TRUE(game.Text("ViewBuyEnergy/timerText").starts_with(LocFormat("UINotification_EnergyAdd")));

    Pass(TimeSpan::FromDays(8));
    EXPECT_FALSE(game.Shown("vipMark"));
}

TEST_F(ShopJourney, TheBoosterIsOfferedOnlyWhileNoneRuns) {
    game.StartOn(*save);
    Press("energyBar");
    Press("boosterBanner/buy");
    Press("ViewBuyEnergyBooster/buy");
    EXPECT_TRUE(User().Shop->CheckEnergyBooster());
    EXPECT_TRUE(game.Shown("ViewBuyEnergy"));
    EXPECT_FALSE(game.Shown("boosterBanner"));
}

TEST_F(ShopJourney, OnANewDayTheEnergyPopupRestocksTheRefillAndTheBoardsPopupTheWholeTab) {
    game.StartOn(*save);
    const auto bought = [&](const std::string& key) { return User().Shop->GetPurchaseCount(key); };
    const auto buy = [&](const std::string& key) {
        game.Get<ShopController>().TryPurchase(DataShop::Require(key), "test");
        game.Wait(0.5f);
        ASSERT_EQ(bought(key), 1) << key;
    };
    const auto show = [&](std::string_view view) {
        game.Get<UIViewController>().HideAll();
        UIViewController::ShowView(view);
        game.Wait(1);
    };
    buy("Energy_0");
    buy(DataShop::EnergyBooster);

    Pass(TimeSpan::FromDays(1));
    show(ViewDB::BuyEnergy);
    EXPECT_EQ(bought("Energy_0"), 0);
    EXPECT_EQ(bought(DataShop::EnergyBooster), 1);

    Pass(TimeSpan::FromDays(1));
    show("BuyEventBoard");
    EXPECT_EQ(bought(DataShop::EnergyBooster), 0);
}

TEST_F(ShopJourney, AFullBoardLeadsToTheExtraRow) {
    Settings::Override("storeOutcome", "approve");
    FillFreeCells(ItemType::hua_01);
    save->GetBoard(MergeBoardIdent::Main)->InsertStack(MergeItemLocalFactory::CreateDefault(ItemType::hua_02));
    Play();
    Press("stackButton");
    // The shop opens at the extra row and says why; the purchase is the player's to choose, with no hand on it.
    EXPECT_TRUE(game.Shown("BoardExpand_0/buy"));
    EXPECT_FALSE(game.Shown("BoardExpand_0/hand"));
    Press("BoardExpand_0/buy");
    EXPECT_TRUE(User().Shop->CheckBoardExpand());
    EXPECT_FALSE(game.Shown("ViewShop"));

    game.Wait(3);
    Press("shopButton");
    ScrollTo("Energy");
    EXPECT_FALSE(Card("BoardExpand_0"));
}

TEST_F(ShopJourney, TheRedDotWaitsForTheNextDaysDeals) {
    EnterShop();
    Press("ViewShop/close");
    EXPECT_TRUE(game.Shown("lobbyShopButton/buttonDot"));
    Press("lobbyShopButton");
    Press("DailyDeals_0/buy");
    Press("ViewShop/close");
    EXPECT_FALSE(game.Shown("lobbyShopButton/buttonDot"));
    Pass(TimeSpan::FromHours(13));
    EXPECT_TRUE(game.Shown("lobbyShopButton/buttonDot"));
}

// A player who buys a good again and again taps as fast as the shop answers, though slower than a double click: the
// button stays where it was and does what it did, and only its count of what is left moves. Each tap buys one, down to
// the last.
TEST_F(ShopJourney, QuickTapsOnACardEachBuyOne) {
    const std::vector<std::string> cards = EnterShopForFlashSale();
    ASSERT_GE(cards.size(), 4u);
    const float gaps[] = {0.45f, 0.6f, 0.8f};
    for (size_t k = 0; k < std::size(gaps); ++k) {
        const float between = gaps[k];
        const std::string& card = cards[k];
        const ShopData entry = Card(card)->GetShopData();
        const int wealth = Wealth();
        const Vec2 buy = game.Locate(card + "/buy");
        for (int tap = 0; tap < 3; ++tap) {
            game.Press(buy);
            game.Wait(between);
        }
        game.Wait(0.5f);
        EXPECT_EQ(wealth - Wealth(), 3 * entry->Cost) << card << ", a tap every " << between << " s";
        EXPECT_FALSE(Card(card)->IsButtonOn()) << card;
        game.Wait(2);
    }
}

// A double click spends once: its second click, however soon it comes, finds the button resting after the buy.
TEST_F(ShopJourney, ADoubleClickOnACardBuysOne) {
    const std::vector<std::string> cards = EnterShopForFlashSale();
    ASSERT_GE(cards.size(), 4u);
    const float gaps[] = {0.1f, 0.2f, 0.3f};
    for (size_t k = 0; k < std::size(gaps); ++k) {
        const std::string& card = cards[k];
        const ShopData entry = Card(card)->GetShopData();
        const int wealth = Wealth();
        const Vec2 buy = game.Locate(card + "/buy");
        game.Press(buy);
        game.Wait(gaps[k]);
        game.Press(buy);
        game.Wait(1);
        EXPECT_EQ(wealth - Wealth(), entry->Cost) << card << ", clicked twice " << gaps[k] << " s apart";
        EXPECT_EQ(game.Text(card + "/stock"), LocFormat("UIShop_ItemLeft", 2)) << card;
        // Once it has rested, the next tap buys again.
        game.Press(buy);
        game.Wait(1);
        EXPECT_EQ(wealth - Wealth(), 2 * entry->Cost) << card;
    }
}

}  // namespace
}  // namespace orvale
