#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "journeys/tour/HintsInSight.h"
#include "support/BoardJourney.h"

#include <string_view>

namespace orvale {
namespace {

struct Storage : BoardJourney {
    explicit Storage(GameOptions options = {}) : BoardJourney(std::move(options)) { save->IsInventoryFirst = true; }

    static ItemType ToolOfLevel(int level) { return DataItem::TypeOf(ItemCategory::huayuan_gongju, level); }
    void PutInInventory(int count) {
        for (int level = 1; level <= count; ++level) {
            save->Inventory.Add(MergeItemLocalFactory::CreateDefault(ToolOfLevel(level)));
            save->Inventory[level - 1]->Stored = true;
        }
    }
    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(1.3f);
    }
    void Drop(std::string_view from, std::string_view to) {
        game.Drag(from, to);
        game.Wait(1);
    }
};

TEST_F(Storage, FiveItemsFitAndTheSixthLeadsToAnAdSlotThatLocksIt) {
    Settings::Override("adsOutcome", "finish");
    for (int x = 0; x < 6; ++x) {
        Put({x, 0}, ToolOfLevel(x + 1));
    }
    Play();
    for (int x = 0; x < 6; ++x) {
        Drop(Format("{0},0", x), "inventoryButton");
    }
    EXPECT_EQ(At({5, 0}), ToolOfLevel(6));
    ASSERT_TRUE(game.Shown("ForAd/glove"));
    Press("ForAd/slot");

    game.Restart();
    game.OpenBoard();
    EXPECT_EQ(User().Inventory.Count(), 5);
    Drop("5,0", "inventoryButton");
    const int jewels = User().Jewel.Value();
    Press("inventoryButton");
    Press("ViewInventory/huayuan_gongju_06/slot");
    EXPECT_EQ(User().Inventory.Count(), 6);
    Press("unlockJewel");
    Press("ViewInventory/huayuan_gongju_06/slot");
    EXPECT_EQ(At({0, 0}), ToolOfLevel(6));
    EXPECT_EQ(User().Jewel.Value(), jewels - 5);
}

/// The storage that opens by itself when a drop finds it full is no answer to the player's next tap: one that follows
/// the drop at once, aimed at the board, starts no advert from the slot that has come under it. A tap once it has
/// been seen does.
TEST_F(Storage, TheStorageThatAFullDropOpensStartsNoAdvertOnTheTapThatFollowsTheDrop) {
    for (const float after : {0.05f, 0.3f}) {
        SCOPED_TRACE(Format("a tap {0} s after the drop", after));
        save = Saves::After();
        save->IsInventoryFirst = true;
        PutInInventory(5);
        save->HasFirstInventoryAdGuide = false;
        Put({3, 3}, ToolOfLevel(6));
        Play();
        const Vec2 slot = StorageAdSlot(game);
        const int slots = User().InventoryAmount.Value();
        game.Drag("3,3", "inventoryButton");
        ASSERT_TRUE(game.Get<UIViewController>().ContainsName(ViewDB::Inventory)) << "the full drop opened nothing";
        game.Wait(after);
        game.Press(slot);
        bool advert = false;
        for (float waited = 0; waited < 1; waited += 0.05f) {
            game.Wait(0.05f);
            advert |= AdsController::Instance().IsShowing();
        }
        EXPECT_FALSE(advert || User().InventoryAmount.Value() != slots) << "the tap after the drop started the advert";
        game.Press(slot);
        game.Until([&] { return AdsController::Instance().IsShowing() || User().InventoryAmount.Value() > slots; },
                   "the advert for the slot", 5);
    }
}

/// A mouse that goes on from the drop to the board, and rests where the storage's coin slot has come, buys nothing with
/// its next click, however long after: the click was meant for the board. Once the pointer has been off the slot and
/// back, a click buys it.
TEST_F(Storage, TheCoinSlotThatAFullDropBringsUnderTheRestingMouseIsNotBoughtByItsNextClick) {
    PutInInventory(5);
    save->HasFirstInventoryAdGuide = false;
    save->Gold = 1000;
    Put({3, 3}, ToolOfLevel(6));
    Play();
    game.Get<UIViewController>().ShowView(ViewDB::Inventory);
    game.Until("ViewInventory/ForSale/slot");
    game.Wait(1);
    const Vec2 slot = game.Locate("ViewInventory/ForSale/slot");
    game.CloseViews();
    game.Wait(2);
    const int slots = User().InventoryAmount.Value(), gold = User().Gold.Value();
    for (const float rest : {1.5f, 4.0f}) {
        SCOPED_TRACE(Format("a click {0} s after the drop", rest));
        game.Drag("3,3", "inventoryButton");
        ASSERT_TRUE(game.Get<UIViewController>().ContainsName(ViewDB::Inventory)) << "the full drop opened nothing";
        game.App().MouseMove(slot);
        game.Wait(rest);
        game.Press(slot);
        game.Wait(1);
        EXPECT_EQ(User().InventoryAmount.Value(), slots) << "the click meant for the board bought a slot";
        EXPECT_EQ(User().Gold.Value(), gold);
        game.CloseViews();
        game.Wait(2);
        User().HasFirstInventoryAdGuide = false;
    }
    game.Get<UIViewController>().ShowView(ViewDB::Inventory);
    game.Until("ViewInventory/ForSale/slot");
    game.Wait(1);
    game.App().MouseMove(slot + Vec2{0, 200});
    game.Wait(0.2f);
    game.App().MouseMove(slot);
    game.Press(slot);
    game.Wait(1);
    EXPECT_EQ(User().InventoryAmount.Value(), slots + 1) << "a click on the slot, come to on purpose, bought nothing";
}

TEST_F(Storage, AdUnlockOfAStoredItemFollowsWhetherAnAdIsReady) {
    Settings::Override("adsFill", false);
    PutInInventory(1);
    save->Inventory[0]->StoredState = -1;
    save->InventoryAdNum = 1;
    save->InventoryAmount = save->InventoryAmount.Value() + 1;
    save->HasFirstInventoryAdGuide = true;
    Play();
    Press("inventoryStrip/huayuan_gongju_01");
    const auto adButton = Targets::Find("unlockAd")->GetComponent<Button>();
    EXPECT_FALSE(adButton->Interactable());

    Settings::Override("adsFill", true);
    game.Until([&] { return adButton->Interactable(); }, "an ad to load while the panel is open", 90);
    EXPECT_TRUE(game.Shown("unlockAd"));
}

/// An item dropped on the crate while only an ad slot is free is locked there: the drop says so, and that it must be
/// unlocked to come out, in a notice that stands in the window.
TEST_F(Storage, AnItemLockedInAnAdSlotIsToldSo) {
    PutInInventory(5);
    save->InventoryAdNum = 1;
    save->InventoryAmount = save->InventoryAmount.Value() + 1;
    save->HasFirstInventoryAdGuide = true;
    Put({3, 3}, ToolOfLevel(6));
    Play();
    game.Drag("3,3", "inventoryButton");
    game.Wait(0.5f);
    ASSERT_EQ(User().Inventory.Count(), 6);
    EXPECT_LT(User().Inventory[5]->StoredState, 0) << "not in the ad slot";
    EXPECT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{AppUtils::LocFormat("AdRepository_Tips2")});
    if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/ad-slot-drop.png", dir));
}

/// An item paid out of its ad slot and dragged onto an item on the board, while the other slots are full, takes that
/// cell and the board's item makes way on the board: it is not locked in the slot that the other left, without a
/// word, to be paid for to come out.
TEST_F(Storage, AnItemFromAnAdSlotTradesNoBoardItemIntoIt) {
    PutInInventory(6);
    save->Inventory[5]->StoredState = 1;
    save->InventoryAdNum = 1;
    save->InventoryAmount = save->InventoryAmount.Value() + 1;
    save->HasFirstInventoryAdGuide = true;
    Put({3, 3}, ItemType::Brick_06);
    Play();
    game.Drag("inventoryStrip/huayuan_gongju_06", "3,3");
    game.Wait(1);
    for (const ItemLocalPtr& stored : User().Inventory)
        EXPECT_GE(stored->StoredState, 0) << DataItem::GetNameLoc(stored->ItemType) << " is locked in an ad slot";
    for (const ItemLocalPtr& stored : User().Inventory)
        EXPECT_NE(stored->ItemType, ItemType::Brick_06) << "the board's item went into the storage";
    int bricks = 0;
    for (int y = 0; y < Define::BoardRow; ++y)
        for (int x = 0; x < Define::BoardCol; ++x) bricks += At({x, y}) == ItemType::Brick_06 ? 1 : 0;
    EXPECT_EQ(bricks, 1) << "the board's item is not on the board";
    EXPECT_EQ(At({3, 3}), ToolOfLevel(6));
}

/// The offer to free an item from its ad slot, which opens over the strip, lies on none of the words of the item panel
/// above the strip, which speak of the item selected on the board.
TEST_F(Storage, TheUnlockOfferInTheStripLeavesTheItemPanelsWordsInSight) {
    PutInInventory(1);
    save->Inventory[0]->StoredState = -1;
    save->InventoryAdNum = 1;
    save->InventoryAmount = save->InventoryAmount.Value() + 1;
    save->HasFirstInventoryAdGuide = true;
    Put({3, 3}, ToolOfLevel(3));
    Play();
    Press("3,3");
    Press("inventoryStrip/huayuan_gongju_01");
    ASSERT_TRUE(game.Shown("unlockJewel"));
    const Rect offer = Targets::ScreenRect(*Targets::Find("unlockJewel")->Parent()->Parent());
    if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/unlock-offer.png", dir));
    int words = 0;
    for (const Ref<Label>& label : Targets::Find("itemPanel")->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        ++words;
        EXPECT_EQ(HintPlacement::OverlapArea(HintsInSight::TextOf(*label), offer), 0)
            << "the offer lies on \"" << label->Text() << '"';
    }
    EXPECT_GT(words, 0) << "the panel says nothing of the item";
}

TEST_F(Storage, ItemsLeaveTheStripByTapOrDragButNeverForAFullBoard) {
    PutInInventory(3);
    Put({3, 3}, ToolOfLevel(2));
    Put({4, 4}, ItemType::Brick_06).Lock = true;
    FillFreeCells(ItemType::Brick_06);
    CellOf(*save, {0, 0}) = nullptr;
    Play();
    Press("inventoryStrip/huayuan_gongju_01");
    EXPECT_EQ(At({0, 0}), ToolOfLevel(1));
    EXPECT_TRUE(game.Shown("huayuan_gongju_01/selection"));

    Press("inventoryStrip/huayuan_gongju_03");
    Drop("inventoryStrip/huayuan_gongju_03", "4,4");
    EXPECT_EQ(User().Inventory.Count(), 2);

    Drop("inventoryStrip/huayuan_gongju_03", "1,5");
    EXPECT_EQ(At({1, 5}), ToolOfLevel(3));
    EXPECT_TRUE(game.Shown("inventoryStrip/Brick_06"));
    Drop("inventoryStrip/huayuan_gongju_02", "3,3");
    EXPECT_EQ(At({3, 3}), ToolOfLevel(3));
    EXPECT_EQ(User().Inventory.Count(), 1);
}

/// In a wide window the strip stands beside the board, to its right: an item dragged out of it goes left, along the
/// strip, onto the board, and lands where it is dropped.
struct WideStorage : Storage, testing::WithParamInterface<std::pair<int, int>> {
    WideStorage() : Storage({.width = GetParam().first, .height = GetParam().second}) {}
};

TEST_P(WideStorage, AnItemDraggedSidewaysOutOfTheStripLandsOnTheBoard) {
    PutInInventory(3);
    Play();
    const Vec2 strip = game.Locate("inventoryStrip/huayuan_gongju_01"), board = game.Locate("3,3");
    ASSERT_GT(strip.x - board.x, std::abs(strip.y - board.y)) << "the way to the board is not sideways";
    Drop("inventoryStrip/huayuan_gongju_01", "3,3");
    EXPECT_EQ(At({3, 3}), ToolOfLevel(1));
    EXPECT_EQ(User().Inventory.Count(), 2);
    Drop("inventoryStrip/huayuan_gongju_02", "2,6");
    EXPECT_EQ(At({2, 6}), ToolOfLevel(2));
    EXPECT_EQ(User().Inventory.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, WideStorage,
                         testing::Values(std::pair(1280, 800), std::pair(1920, 1080), std::pair(1024, 600)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

/// Quick taps along the strip take out the items that stood under the finger as each tap was pressed: the others
/// keep their places, and a gap stays where each was, until the player pauses; then the strip closes up. (It closed
/// up after every item, and the second and third taps took the items that had slid under them.)
TEST_F(Storage, QuickTapsTakeWhatStoodUnderTheFingerAndTheGapsCloseOnceThePlayerPauses) {
    for (const float between : {0.15f, 0.4f, 0.7f}) {
        SCOPED_TRACE(Format("{0} s between taps", between));
        save = Saves::After();
        save->IsInventoryFirst = true;
        for (int y = 0; y < Define::BoardRow; ++y)
            for (int x = 0; x < Define::BoardCol; ++x) CellOf(*save, {x, y}) = nullptr;
        PutInInventory(4);
        Play();
        game.Wait(1);
        // Where each stands in the window, the strip unscrolled: the fourth lies past its end.
        const auto at = [](int level) {
            const Ref<Node> view = Targets::Find(Format("inventoryStrip/{0}", DataItem::GetName(ToolOfLevel(level))));
            return view ? Canvas::ToWindow(Targets::ScreenRect(*view).Center()) : Vec2{-1, -1};
        };
        std::vector<Vec2> places;
        for (int level = 1; level <= 3; ++level) places.push_back(at(level));
        for (int tap = 0; tap < 3; ++tap) {
            game.App().TouchDown(0, places[tap]);
            game.App().Step();
            game.App().TouchUp(0, places[tap]);
            game.App().Step();
            game.Wait(between);
        }
        game.Wait(0.5f);
        ASSERT_EQ(User().Inventory.Count(), 1);
        EXPECT_EQ(User().Inventory[0]->ItemType, ToolOfLevel(4)) << "a tap took what slid under it";
        // The last stands where it stood while the player taps on, and takes the first place once she pauses.
        game.Wait(1.5f);
        EXPECT_NEAR(at(4).x, places[0].x, 1) << "the gaps did not close";
    }
}

/// The arrow at the strip's end shows the items past it; it takes none out, as a tap on the item under it would.
TEST_F(Storage, TheStripsArrowScrollsOnAndTakesNothingOut) {
    save->InventoryAmount = 8;
    PutInInventory(6);
    Play();
    const Ref<ScrollView> strip = Targets::Find("inventoryStrip/scroller")->GetComponent<ScrollView>();
    ASSERT_GT(strip->ScrollSize(), 0) << "six items are more than the strip shows";
    for (int tap = 1; tap <= 5 && game.Shown("inventoryStrip/more"); ++tap) {
        const float before = strip->ScrollPosition();
        Press("inventoryStrip/more");
        EXPECT_EQ(User().Inventory.Count(), 6) << "tap " << tap;
        EXPECT_GT(strip->ScrollPosition(), before) << "tap " << tap;
    }
    EXPECT_EQ(strip->ScrollPosition(), strip->ScrollSize()) << "at the end";
    EXPECT_FALSE(game.Shown("inventoryStrip/more")) << "nothing lies past the end";
    // The items themselves still come out by their own tap.
    Press("inventoryStrip/huayuan_gongju_01");
    EXPECT_EQ(User().Inventory.Count(), 5);
}

TEST_F(Storage, AnItemThatTheTablesNoLongerKnowHidesNoOtherInTheStrip) {
    constexpr auto Withdrawn = static_cast<ItemType>(99901);
    save->Inventory.Add(MergeItemLocalFactory::CreateDefault(Withdrawn));
    save->Inventory[0]->Stored = true;
    PutInInventory(1);
    save->Inventory[1]->Stored = true;
    ExpectError("ItemDesign has no row");
    Play();
    Press("inventoryStrip/huayuan_gongju_01");
    EXPECT_EQ(At({0, 0}), ToolOfLevel(1));
    EXPECT_EQ(User().Inventory.Count(), 1);
    EXPECT_EQ(User().Inventory[0]->ItemType, Withdrawn);
}

/// An item dropped on a full storage that has no ad slot brings the notice that it is full, and the storage with its
/// guide; the notice goes as soon as it is no longer true, however room is made.
TEST_F(Storage, TheFullStoragesNoticeGoesOnceThereIsRoom) {
    struct Case {
        const char* what;
        const char* press;
    };
    const Case cases[] = {
        {"an item taken out", "ViewInventory/huayuan_gongju_01/slot"},
        {"a slot bought", "ForSale/slot"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        save = Saves::After();
        for (int y = 0; y < Define::BoardRow; ++y) {
            for (int x = 0; x < Define::BoardCol; ++x) CellOf(*save, {x, y}) = nullptr;
        }
        save->IsInventoryFirst = true;
        save->Gold = 100000;
        PutInInventory(5);
        Put({0, 0}, ToolOfLevel(6));
        Play();
        const std::string notice = AppUtils::LocFormat("AdRepository_Tips3");
        const auto showing = [&] {
            const std::vector<std::string> live = BubbleupNoticeView::Instance->LiveTexts();
            return std::ranges::find(live, notice) != live.end();
        };
        game.Drag("0,0", "inventoryButton");
        game.Wait(0.5f);
        ASSERT_TRUE(showing()) << "no notice of the full storage";
        game.Until("ViewInventory");
        game.Wait(0.5f);
        game.Tap(each.press);
        game.Wait(0.3f);
        EXPECT_FALSE(showing()) << "the notice that the storage is full stayed";
    }
}

TEST_F(Storage, FiveSlotsCostCoinsAndTheNextDiamonds) {
    save->Gold = 100000;
    Play();
    const int jewels = User().Jewel.Value();
    Press("inventoryButton");
    for (int slot = 6; slot <= 10; ++slot) {
        Press("ForSale/slot");
    }
    EXPECT_EQ(User().Jewel.Value(), jewels);
    const int gold = User().Gold.Value();
    Press("ForSale/slot");
    EXPECT_EQ(User().InventoryAmount.Value(), 11);
    EXPECT_EQ(User().Gold.Value(), gold);
    EXPECT_LT(User().Jewel.Value(), jewels);
}

TEST_F(Storage, SoldItemIsBoughtBackAsTheNextOnTheStack) {
    Put({0, 0}, ToolOfLevel(1));
    save->Jewel = 19;
    save->GetBoard(MergeBoardIdent::Main)->InsertStack(MergeItemLocalFactory::CreateDefault(ItemType::Brick_01));
    Play();
    Press("0,0");
    Press("sellButton");
    Press("recycleButton");
    const Ref<Label> price = Targets::Find("priceButton")->GetComponentInChildren<Label>();
    EXPECT_LT(price->GetColor().g, 0.5f) << "red";
    Press("buy");
    Press("ViewShop/close");
    User().Jewel = 20;
    EXPECT_GT(price->GetColor().g, 0.5f);
    // The diamonds go on the answer to a question that says what they buy: "Not now" and the back key keep them.
    for (const bool back : {false, true}) {
        Press("buy");
        ASSERT_TRUE(game.Shown("ViewJewelCheck")) << "no question before the buy-back spends diamonds";
        EXPECT_TRUE(Strings::Contains(game.Text("ViewJewelCheck/textDesc"), DataItem::GetNameLoc(ToolOfLevel(1))));
        EXPECT_EQ(game.Text("ViewJewelCheck/buttonSpend"), "20");
        back ? game.Back() : Press("ViewJewelCheck/buttonKeep");
        game.Wait(1);
        EXPECT_EQ(User().Jewel.Value(), 20);
        EXPECT_EQ(User().RecycleItem.size(), 1u);
    }
    Press("buy");
    Press("ViewJewelCheck/buttonSpend");
    EXPECT_TRUE(User().RecycleItem.empty());
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("undoButton"));
    EXPECT_EQ(User().Jewel.Value(), 0);
    Press("stackButton");
    EXPECT_EQ(At({0, 0}), ToolOfLevel(1));
}

TEST_F(Storage, HandbookPaysEachRewardOnceAndTheAlbumsDotClears) {
    const int chainReward = DataItem::GetCategoryData(ItemCategory::huayuan_shoutao)->CollectionJewel;
    save->CollectionItems.Clear();
    int coins = 0;
    for (const ItemType glove : DataItem::GetItemTypes(ItemCategory::huayuan_shoutao)) {
        save->CollectionItems[glove] = 0;
        coins += DataItem::Require(glove).InfoUnlockCoin;
    }
    game.StartOn(*save);
    const int gold = User().Gold.Value(), jewels = User().Jewel.Value();
    ASSERT_TRUE(game.Shown("bookButton/buttonDot"));
    Press("bookButton");
    Press("findReward");
    Press("claimChain");
    for (const int level : {1, 1, 2, 3}) {
        Press(Format("huayuan_shoutao_0{0}/tile", level));
    }
    EXPECT_EQ(User().Gold.Value(), gold + coins);
    EXPECT_EQ(User().Jewel.Value(), jewels + chainReward);
    EXPECT_FALSE(game.Shown("claimChain") || game.Shown("findReward"));
    for (int popup = 0; popup < 2; ++popup) {
        game.Back();
        game.Wait(1);
    }
    EXPECT_TRUE(game.Shown("bookButton"));
    EXPECT_FALSE(game.Shown("bookButton/buttonDot"));
}

/// The album's hand points at the card whose reward the lesson is about: its ring lies on that card, where it sat in
/// the gap between it and its neighbours.
TEST_F(Storage, TheAlbumsHandRingsTheCardItPointsAt) {
    save->CollectionItems.Clear();
    for (const ItemType glove : DataItem::GetItemTypes(ItemCategory::huayuan_shoutao)) save->CollectionItems[glove] = 0;
    const int gloves = Handbook::TabOf(DataItem::TypeOf(ItemCategory::huayuan_shoutao, 1));
    game.StartOn(*save);
    Press("bookButton");
    const std::string card = Format("tab{0}", gloves);
    ASSERT_TRUE(game.Shown(card + "/hand")) << "no hand on the card";
    // Found whether or not it is drawn at this moment of its ripple.
    const Ref<Node> ring = Targets::Find(card + "/hand")->Parent()->FindDeep("ring");
    ASSERT_TRUE(ring);
    const Rect on = Targets::Find(card)->WorldRect(), drawn = ring->WorldRect();
    EXPECT_TRUE(on.Contains(drawn.min) && on.Contains(drawn.max))
        << "the ring from " << drawn.min.x << "," << drawn.min.y << " to " << drawn.max.x << "," << drawn.max.y
        << " outside the card from " << on.min.x << "," << on.min.y << " to " << on.max.x << "," << on.max.y;
}

TEST_F(Storage, ATabsRewardButtonCountsAndLeadsOnlyToThatTabsRewards) {
    save->CollectionItems.Clear();
    for (const ItemType glove : DataItem::GetItemTypes(ItemCategory::huayuan_shoutao)) save->CollectionItems[glove] = 0;
    const int gloves = Handbook::TabOf(DataItem::TypeOf(ItemCategory::huayuan_shoutao, 1));
    const int holidays = Handbook::TabCount() > 10 ? 10 : (gloves == 1 ? 2 : 1);
    ASSERT_NE(gloves, holidays);
    game.StartOn(*save);
    Press("bookButton");
    EXPECT_TRUE(game.Shown("ViewBook/findReward"));

    ItemInfoPopup::ShowTab(holidays);
    game.Wait(1.3f);
    EXPECT_EQ(game.Text("ViewItemInfo/ribbonLabel"), AppUtils::LocFormat(Handbook::TitleKey(holidays)));
    EXPECT_FALSE(game.Shown("ViewItemInfo/findReward"));

    ItemInfoPopup::ShowTab(gloves);
    game.Wait(1.3f);
    ASSERT_TRUE(game.Shown("ViewItemInfo/findReward"));
    Press("ViewItemInfo/findReward");
    EXPECT_EQ(game.Text("ViewItemInfo/ribbonLabel"), AppUtils::LocFormat(Handbook::TitleKey(gloves)));
}

/// A tab that opens at a chain whose reward waits says "Here it is!" by the chain's diamond button, on none of the
/// popup's texts, such as the tab's count: off the chain's items, or over a row of them, and their numbers, pointing
/// at the button.
TEST_F(Storage, HandbookAnnouncesAChainWithARewardByItsButtonAndOnNoneOfItsTexts) {
    for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
        save->CollectionItems[type] = 1;
    game.StartOn(*save);
    Press("bookButton");
    game.Tap("tab1");
    game.Wait(0.4f);
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    Ref<Node> toast;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::TextOf(*body) == announcement) toast = body;
    ASSERT_TRUE(toast) << "no \"" << announcement << "\"";
    const Rect place = Targets::ScreenRect(*toast);
    const Ref<Node> tail = toast->FindDeep("tail");
    const bool pointing = tail && Targets::IsShown(*tail);
    const Rect button = Targets::ScreenRect(*Targets::Find("huayuan_gongjuxiang/claimChain"));
    std::vector<Rect> cards;
    if (pointing) {
        const float middle = Targets::ScreenRect(*tail).Center().x;
        EXPECT_TRUE(middle > button.min.x && middle < button.max.x) << "it points past the chain's diamonds";
        for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
            if (const Ref<Node> item = Targets::Find(Format("huayuan_gongjuxiang/{0}", EnumName(type)));
                item && Targets::IsShown(*item))
                cards.push_back(Targets::ScreenRect(*item));
    } else {
        for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
            if (const Ref<Node> item = Targets::Find(Format("huayuan_gongjuxiang/{0}", EnumName(type)));
                item && Targets::IsShown(*item))
                EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*item), place), 0) << "on " << EnumName(type);
    }
    EXPECT_EQ(HintPlacement::OverlapArea(button, place), 0) << "on the chain's diamonds";
    for (const Ref<Label>& label : Targets::Find("ViewItemInfo")->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        const Rect text = HintsInSight::TextOf(*label);
        if (std::ranges::any_of(cards, [&](const Rect& card) { return card.Contains(text.Center()); })) continue;
        EXPECT_LE(HintPlacement::OverlapArea(text, place), HintsInSight::MostOfALabel * text.Size().x * text.Size().y)
            << "\"" << announcement << "\" lies on \"" << label->Text() << '"';
    }
}

/// The rewards button glides the list to the next chain whose reward waits and says "Here it is!" once the list
/// stands there, also when it had to move to get there.
TEST_F(Storage, TheRewardsButtonAnnouncesTheChainItBringsOnceTheListStandsThere) {
    for (int level = 1; level <= 3; ++level) save->CollectionItems[ToolOfLevel(level)] = 1;
    for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
        save->CollectionItems[type] = 1;
    game.StartOn(*save);
    ItemInfoPopup::CheckAndShow(ToolOfLevel(4));
    game.Wait(1.3f);
    ASSERT_TRUE(game.Shown("ViewItemInfo/findReward"));
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    for (int press = 0; press < 3; ++press) {
        game.Tap("ViewItemInfo/findReward");
        Ref<Node> toast;
        for (int tick = 0; tick < 20 && !toast; ++tick) {
            game.Wait(0.1f);
            for (const Ref<Node>& body : Targets::FindAll("toast"))
                if (Targets::TextOf(*body) == announcement) toast = body;
        }
        ASSERT_TRUE(toast) << "no \"" << announcement << "\" after press " << press;
        game.Wait(2);
    }
}

/// The album has cards only for the rows in sight. It opens at the first tab whose reward waits, and the cards that a
/// scroll brings into sight later open their own tabs.
TEST_F(Storage, TheAlbumOpensAtTheFirstTabWithARewardAndMakesCardsAsTheyScrollIntoSight) {
    const int lastTab = Handbook::TabCount();
    const ItemCategoryDesign& chain = *Handbook::ChainsOfTab(lastTab).front();
    const std::string waiting = chain.Key, first = Handbook::ChainsOfTab(1).front()->Key;
    save->CollectionItems.Clear();
    for (const ItemType type : DataItem::GetItemTypes(Handbook::CategoryOf(chain))) save->CollectionItems[type] = 0;
    game.StartOn(*save);
    Press("bookButton");
    ASSERT_TRUE(game.Shown(Format("tab{0}", lastTab)));
    EXPECT_FALSE(game.Shown("tab1"));
    Press(Format("tab{0}", lastTab));
    EXPECT_TRUE(game.Shown(waiting + "/chainTitle"));
    game.Back();
    game.Wait(1);

    for (int tab = lastTab - 2; tab > 1 && !game.Shown("tab1"); tab -= 2) {
        std::string shown;
        for (int other = 1; other <= lastTab; ++other)
            if (game.Shown(Format("tab{0}", other))) shown += Format(" {0}", other);
        ASSERT_TRUE(game.Shown(Format("tab{0}", tab))) << "tab " << tab << " is missing among those shown:" << shown;
        game.Drag(Format("tab{0}", tab), Format("tab{0}", tab + 2));
        game.Wait(1);
    }
    Press("tab1");
    EXPECT_TRUE(game.Shown(first + "/chainTitle"));
}

TEST_F(Storage, EveryChainOfTheHandbookShows) {
    for (const ItemDesign& item : Design::All<ItemDesign>()) {
        save->CollectionItems[item.ItemType()] = 1;
    }
    game.StartOn(*save);
    for (const ItemCategoryDesign* chain : Handbook::AllChains()) {
        ItemInfoPopup::CheckAndShow(Handbook::ItemsOf(*chain).front());
        game.Wait(1.1f);
        ASSERT_TRUE(game.Shown(chain->Key + "/details")) << chain->Key;
    }
}

/// The player who takes a chain's diamonds goes on to take its items' coins: the list stands still under the finger,
/// so that each tap lands where it was aimed, and no look-up of a source that slid under it takes the list away.
TEST_F(Storage, TakingAChainsDiamondsMovesNothingUnderTheFinger) {
    save->CollectionItems.Clear();
    const auto gloves = DataItem::GetItemTypes(ItemCategory::huayuan_shoutao);
    for (const ItemType glove : gloves) save->CollectionItems[glove] = 0;
    for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_gongjuxiang))
        save->CollectionItems[type] = 0;
    game.StartOn(*save);
    ItemInfoPopup::CheckAndShow(gloves.at(1));
    game.Wait(1.5f);
    std::vector<std::string> targets;
    for (size_t level = 1; level <= gloves.size(); ++level)
        targets.push_back(Format("huayuan_shoutao_0{0}/tile", level));
    targets.push_back("huayuan_shoutao/chainTitle");
    std::vector<Vec2> before;
    for (const std::string& target : targets) before.push_back(game.Locate(target));
    const int jewels = User().Jewel.Value(), gold = User().Gold.Value();
    game.Tap("huayuan_shoutao/claimChain");
    game.Wait(0.6f);
    ASSERT_GT(User().Jewel.Value(), jewels) << "the chain's diamonds were not paid";
    for (size_t k = 0; k < targets.size(); ++k)
        EXPECT_LT(Distance(game.Locate(targets[k]), before[k]), 1) << targets[k] << " moved under the finger";
    EXPECT_FALSE(game.Shown("huayuan_shoutao/claimChain")) << "the diamonds are offered again";
    // The taps where the items' coins were, at once.
    for (size_t level = 0; level < gloves.size(); ++level) {
        game.Press(before[level]);
        game.Wait(0.6f);
    }
    EXPECT_GT(User().Gold.Value(), gold) << "no item's coins were taken";
    for (const ItemType glove : gloves) EXPECT_NE(User().CollectionItems[glove], 0) << EnumName(glove) << " unpaid";
    EXPECT_TRUE(game.Shown("huayuan_shoutao/chainTitle")) << "the list left the gloves";
}

}  // namespace

}  // namespace orvale
