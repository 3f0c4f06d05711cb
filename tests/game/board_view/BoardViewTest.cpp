#include "driver/Targets.h"
#include "engine/base/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/board/BoardServices.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/board_view/panel/JewelSpendCheck.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "support/BoardJourney.h"
#include "support/Windows.h"

namespace orvale {
namespace {

constexpr ItemType Tool = ItemType::huayuan_gongju_01, Glove = ItemType::huayuan_shoutao_01;

struct BoardViewTest : BoardJourney {
    Ref<Node> ViewAt(Coord cell) {
        return ItemFacade::Of(*MergeBoardController::Instance->Board()->ItemContentManager().Get(cell))->GetNode();
    }
    bool RestsOn(Coord cell) {
        const BoardSlotController& slots = *BoardSlotController::Instance;
        return slots.ItemLayer() == ViewAt(cell)->Parent() &&
               Distance(ViewAt(cell)->Position(), slots.GetPosition(cell)) < 0.5f;
    }
    void DragAndSettle(std::string_view from, std::string_view to) {
        game.Drag(from, to);
        game.Wait(Define::ItemMoveDuration + 0.05f);
    }
    static ItemType FirstAskedAbout() {
        for (const auto& row : Design::All<ItemDesign>()) {
            if (row.SaleConform > 0 && row.SaleGold > 0) return row.ItemType();
        }
        throw std::logic_error("No item asks before its sale");
    }
};

TEST_F(BoardViewTest, EveryDropLeavesBothItemsOnACell) {
    Put({0, 0}, Tool);
    Put({4, 4}, Glove);
    Put({6, 0}, Glove).Lock = true;
    Play();
    const Coord asideOfGlove = Coord{4, 4}.GetNearAll().front(), besideLock = Coord{6, 0}.GetNearAll().front();
    const std::string beside = Format("{0},{1}", besideLock.x, besideLock.y);
    const struct {
        std::string from, to;
        Coord tool, glove;
    } drops[] = {
        {"0,0", "2,2", {2, 2}, {4, 4}},              // onto a free cell
        {"2,2", "4,4", {4, 4}, asideOfGlove},        // the other item makes way
        {"4,4", "itemPanel", {4, 4}, asideOfGlove},  // on nothing: home
        {"4,4", "6,0", besideLock, asideOfGlove},    // beside what cannot move
        {beside, "6,0", besideLock, asideOfGlove},   // no nearer cell: home
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.to);
        DragAndSettle(drop.from, drop.to);
        ASSERT_EQ(At(drop.tool), Tool);
        ASSERT_EQ(At(drop.glove), Glove);
        EXPECT_TRUE(RestsOn(drop.tool) && RestsOn(drop.glove));
    }
}

TEST_F(BoardViewTest, DragThatEndsWhereItBeganReturnsToItsCell) {
    Put({3, 3}, Tool);
    Play();
    const Vec2 home = game.Locate("3,3");
    game.App().MouseDown(home);
    for (const Vec2 pointer : {game.Locate("5,5"), home}) {
        game.App().MouseMove(pointer);
        game.App().Step();
    }
    game.App().MouseUp(home);
    game.Wait(0.5f);
    EXPECT_TRUE(RestsOn({3, 3}));
}

TEST_F(BoardViewTest, MergeForgivesANearMissAndSelectsTheResult) {
    Put({0, 0}, Tool);
    Put({3, 3}, Tool);
    Play();
    game.Drag(game.Locate("0,0"), Lerp(game.Locate("3,3"), game.Locate("4,3"), 0.65f));
    game.Wait(1);
    EXPECT_EQ(At({3, 3}), ItemType::huayuan_gongju_02);
    EXPECT_TRUE(game.Shown("huayuan_gongju_02/selection"));
    EXPECT_FALSE(game.Shown("huayuan_gongju_01"));
}

TEST_F(BoardViewTest, BubbleThatBurstsInTheHandEndsTheDrag) {
    Put({3, 3}, Tool).InsideBubble = true;
    Play();
    game.App().MouseDown(game.Locate("3,3"));
    game.App().MouseMove(game.Locate("5,5"));
    game.Wait(61);
    game.App().MouseMove(game.Locate("6,6"));
    game.App().MouseUp(game.Locate("6,6"));
    game.Wait(1);
    EXPECT_EQ(At({3, 3}), ItemType::Gold_03);
    EXPECT_TRUE(RestsOn({3, 3}));
}

TEST_F(BoardViewTest, IdlePairPulsesUntilOneIsDragged) {
    Put({0, 0}, ItemType::Brick_01);
    Put({3, 3}, ItemType::Brick_01);
    Play();
    const Ref<Node> picture = ViewAt({3, 3})->FindDeep("facade");
    game.Until([&] { return picture->Scale().x > 1.1f; }, "the hint", 5);
    game.App().MouseDown(game.Locate("0,0"));
    game.App().MouseMove(game.Locate("1,1"));
    game.App().Step();
    EXPECT_EQ(picture->Scale().x, 1);
}

TEST_F(BoardViewTest, PanelNamesTopAndLockedItemsAndLockedOnesStay) {
    Put({0, 0}, ItemType::huayuan_shoutao_03);
    Put({1, 0}, Tool).Lock = true;
    Play();
    game.Tap("0,0");
    EXPECT_TRUE(game.Text("itemDesc").starts_with("Lv. Max"));
    game.Tap("1,0");
    // The mark and the name are two words.
    EXPECT_EQ(game.Text("itemName"), "[" + Localization::Get("ItemLocked") + "] " + DataItem::GetNameLoc(Tool));
    EXPECT_FALSE(game.Shown("sellButton"));
    DragAndSettle("1,0", "4,4");
    EXPECT_EQ(At({1, 0}), Tool);
}

TEST_F(BoardViewTest, FirstValuableSaleAsksAndLaterOnesDoNot) {
    const ItemType valuable = FirstAskedAbout();
    Put({0, 0}, valuable);
    Put({1, 0}, valuable);
    Play();
    game.Tap("0,0");
    for (const char* answer : {"buttonClose", "buttonSale"}) {
        EXPECT_EQ(At({0, 0}), valuable);
        game.Tap("sellButton");
        game.Wait(1);
        game.Tap(answer);
        game.Wait(1);
    }
    game.Tap("1,0");
    game.Tap("sellButton");
    EXPECT_EQ(User().Gold.Value(), 2 * DataItem::Require(valuable).SaleGold);
    game.Tap("undoButton");
    EXPECT_EQ(At({1, 0}), valuable);
    EXPECT_EQ(User().Gold.Value(), DataItem::Require(valuable).SaleGold);
}

// The low-level question says that the item is a producer or merges into one, and the tables ask it of no other; only
// what is hard to come by is said to be: chests, boxes and the seventh level on.
TEST_F(BoardViewTest, TheSaleQuestionSaysWhatIsTrueOfTheItem) {
    const auto producer = [](const ItemDesign& item) {
        return item.ReachingProduct || item.SelfReachingProduct || item.DisposableProduct || item.ItemMixer;
    };
    for (const auto& row : Design::All<ItemDesign>()) {
        const ItemDesign* item = &row;
        for (int level = 0; item && !producer(*item) && level < 30; ++level)
            item = DataItem::GetDataByName(item->Merge);
        if (row.SaleConform == 1) EXPECT_TRUE(item && producer(*item)) << row.Name << " is asked of as a producer";
        if (row.SaleConform == 2) EXPECT_TRUE(row.Chest || producer(row) || row.Level >= 7) << row.Name;
    }

    using enum ItemType;
    const struct {
        ItemType item;
        bool rare;
    } cases[] = {{huayuan_gongjuxiang_01, false},
                 {zhongzi_xiaodai_01, false},
                 {dasao_gongjuxiang_02, false},
                 {huoli_hezi_01, true}};
    LanguageChoice::Apply("English");
    for (int x = 0; x < std::ssize(cases); ++x) Put({x, 0}, cases[x].item);
    Play();
    for (int x = 0; x < std::ssize(cases); ++x) {
        const auto& c = cases[x];
        game.Tap(std::to_string(x) + ",0");
        game.Tap("sellButton");
        game.Until("ViewSellCheck");
        const std::string question = game.Text("ViewSellCheck/textDesc");
        EXPECT_NE(question.find(DataItem::GetNameLoc(c.item)), std::string::npos) << question;
        EXPECT_EQ(question.find("hard to come by") != std::string::npos, c.rare) << question;
        game.Tap("buttonClose");
        game.Wait(1);
    }
}

// A question's price reads as a count in words, one diamond alone in the singular, in every language.
TEST_F(BoardViewTest, ADiamondQuestionSaysItsPriceInWords) {
    const struct {
        const char* language;
        const char *one, *five;
    } cases[] = {{"English", "1 diamond", "5 diamonds"}, {"Spanish", "1 diamante", "5 diamantes"}};
    for (const auto& c : cases) {
        LanguageChoice::Apply(c.language);
        EXPECT_EQ(JewelSpendCheck::Diamonds(1), c.one);
        EXPECT_EQ(JewelSpendCheck::Diamonds(5), c.five);
        const std::string question = AppUtils::LocFormat("Quest_JewelCheck", "x", JewelSpendCheck::Diamonds(1));
        EXPECT_NE(question.find(c.one), std::string::npos) << question;
        EXPECT_EQ(question.find(std::string(c.one) + "s"), std::string::npos) << question;
    }
    LanguageChoice::Apply("English");
}

TEST_F(BoardViewTest, ConfirmingTheSaleOfAnItemThatHasGonePaysNothing) {
    Put({0, 0}, FirstAskedAbout());
    Play();
    game.Tap("0,0");
    game.Tap("sellButton");
    game.Wait(1);
    MergeBoardController::Instance->Board()->ItemContentManager().Remove(Coord{0, 0});
    game.Tap("buttonSale");
    EXPECT_EQ(User().Gold.Value(), 0);
}

TEST_F(BoardViewTest, StackItemJumpsToTheCornerAndTheCountFalls) {
    for (const ItemType type : {Glove, Tool})
        save->GetBoard(MergeBoardIdent::Main)->Stack.Add(MergeItemLocalFactory::CreateDefault(type));
    Play();
    EXPECT_EQ(game.Text("stackButton"), "2");
    game.Tap("stackButton");
    game.Wait(1.5f);
    EXPECT_EQ(At({0, 0}), Tool);
    EXPECT_TRUE(RestsOn({0, 0}));
    EXPECT_EQ(game.Text("stackButton"), "1");
}

/// The board's cells keep their size from one start to the next when the main board shows its last row at level 4,
/// so that a player's taps land where they learnt them.
struct CellSize : testing::TestWithParam<Window> {
    static float CellSide() { return Targets::ScreenRect(*Targets::Find("0,0")).Size().x; }
};

TEST_P(CellSize, StaysAsTheBoardGainsItsLastRow) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(WindowOf(GetParam().width, GetParam().height));
    const auto save = Saves::After();
    std::vector<float> sides;
    for (const int level : {3, 4}) {
        save->Level = level;
        game.StartOn(*save);
        game.OpenBoard();
        game.Wait(1);
        sides.push_back(CellSide());
    }
    EXPECT_NEAR(sides[0], sides[1], 0.5f) << "a cell of the board's 8 rows against one of its 9";
}

/// The last row opens at level 4 behind the level's popup. It has stood in its place, closed, from the start: as it
/// opens, neither the cells nor the orders over them move, so that the player's next tap, meant for an item, takes
/// that item; and the next start shows the board as it was.
TEST_P(CellSize, NothingMovesAsTheLastRowOpens) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(WindowOf(GetParam().width, GetParam().height));
    const auto shown = [&] {
        std::vector<Rect> rects;
        for (int y = 0; y < Define::BoardRow; ++y)
            for (int x = 0; x < Define::BoardCol; ++x)
                rects.push_back(Targets::ScreenRect(*Targets::Find(Format("{0},{1}", x, y))));
        for (const int order : game.Get<UserData>().QuestOrder->Opened.Items())
            if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
                rects.push_back(Targets::ScreenRect(*card));
        return rects;
    };
    const auto expectStill = [](const std::vector<Rect>& before, const std::vector<Rect>& after, const char* when) {
        ASSERT_EQ(before.size(), after.size()) << when;
        float most = 0;
        for (size_t at = 0; at < before.size(); ++at)
            most =
                std::max(most, Distance(before[at].min, after[at].min) + Distance(before[at].Size(), after[at].Size()));
        EXPECT_LT(most, 0.5f) << "a cell or an order moved " << when;
    };
    const auto save = Saves::After();
    save->Level = 3;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    ASSERT_FALSE(Targets::Find(Format("0,{0}", Define::BoardRow))) << "the last row before level 4";
    const std::vector<Rect> before = shown();
    ASSERT_GT(before.size(), size_t{Define::BoardRow * Define::BoardCol}) << "the orders over the board";
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    // The lowest usable item of the rows that were open, where the last row comes in under it.
    std::optional<Coord> lowest;
    for (int y = Define::BoardRow - 1; y >= 0 && !lowest; --y)
        for (int x = 0; x < Define::BoardCol && !lowest; ++x)
            if (const auto item = board.ItemContentManager().Get({x, y}); item && item->ItemLocal()->IsUsable())
                lowest = Coord{x, y};
    ASSERT_TRUE(lowest) << "an item to tap";

    UIViewController::ShowView(ViewDB::Settings);
    game.Wait(1);
    LevelController& levels = game.Get<LevelController>();
    levels.AddExp(levels.NextExp().Value() - game.Get<UserData>().Exp.Value());
    ASSERT_TRUE(levels.ReachLevel());
    levels.OnBeingLevelUp.OnNext();
    game.Wait(1);
    expectStill(before, shown(), "behind the popup");

    auto& chosen = game.Get<ItemSelectController>();
    chosen.Clear();
    game.Back();
    game.Wait(0.2f);
    ASSERT_TRUE(Targets::Find(Format("0,{0}", Define::BoardRow))) << "the last row at level 4";
    expectStill(before, shown(), "as the row opened");
    game.Press(Canvas::ToWindow(before[lowest->y * Define::BoardCol + lowest->x].Center()));
    game.Wait(0.3f);
    EXPECT_EQ(chosen.Select().Value(), board.ItemContentManager().Get(*lowest)) << "the tap just after the popup";

    game.Restart();
    game.OpenBoard();
    game.Wait(1);
    expectStill(before, shown(), "at the next start");
}

/// A reward that comes to the board's stack, and the last one taken from it, leave the orders where they stand.
TEST_P(CellSize, TheOrdersStayWhereTheyAreAsARewardComesAndGoes) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(WindowOf(GetParam().width, GetParam().height));
    const auto save = Saves::After(40);
    for (int y = 0; y < Define::BoardRow; ++y)
        for (int x = 0; x < Define::BoardCol; ++x) BoardJourney::CellOf(*save, {x, y}) = nullptr;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(2);
    const auto orders = [&] {
        std::vector<Rect> rects;
        for (const int order : game.Get<UserData>().QuestOrder->Opened.Items())
            if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
                rects.push_back(Targets::ScreenRect(*card));
        return rects;
    };
    const std::vector<Rect> before = orders();
    ASSERT_FALSE(before.empty());
    const auto stayed = [&](const char* when) {
        const std::vector<Rect> now = orders();
        ASSERT_EQ(now.size(), before.size()) << when;
        for (size_t card = 0; card < now.size(); ++card)
            EXPECT_LT(Distance(now[card].min, before[card].min) + Distance(now[card].Size(), before[card].Size()), 0.5f)
                << "card " << card << " moved " << when;
    };
    MergeBoardController::Instance->Board()->Services().Stack->Push(MergeItemLocalFactory::CreateDefault(Tool));
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("stackButton"));
    stayed("as a reward came");
    game.Tap("stackButton");
    game.Wait(1.5f);
    ASSERT_FALSE(game.Shown("stackButton"));
    stayed("as the last reward was taken");
}

/// The offer that lies over the main board's last row from level 4 is drawn with the board, which a short screen draws
/// smaller to fit: its caption still reads at least as large as the captions of the buttons under the board, and its
/// button keeps inside the row.
struct ClosedRowOffer : testing::TestWithParam<Window> {
    static float DrawnPixels(std::string_view target) {
        const Ref<Node> node = Targets::Find(target);
        if (!node || !node->GetComponent<Label>()) return 0;
        return node->GetComponent<Label>()->DrawnSize() * std::abs(node->WorldScale().y) *
               Canvas::DevicePixelsPerUnit();
    }
};

TEST_P(ClosedRowOffer, ReadsAsLargeAsTheCaptionsUnderTheBoard) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(AsThePlayerLeftIt(GetParam()));
    const auto save = Saves::After();
    save->Level = 4;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    const float caption = DrawnPixels("frame/btnBuy/buttonLabel");
    const float under = DrawnPixels("inventoryButton/buttonLabel");
    ASSERT_GT(under, 0) << "the storage button's caption";
    EXPECT_GE(caption, under - 0.01f) << "\"" << Localization::Get("Board_ExpandOffer") << "\"";
    const Rect button = Targets::ScreenRect(*Targets::Find("frame/btnBuy"));
    const Rect first = Targets::ScreenRect(*Targets::Find(Format("0,{0}", Define::BoardRow)));
    const Rect last = Targets::ScreenRect(*Targets::Find(Format("{0},{1}", Define::BoardCol - 1, Define::BoardRow)));
    const Rect row{first.min, last.max};
    EXPECT_TRUE(row.Contains(button.min) && row.Contains(button.max)) << "the button keeps inside its row";
}

/// Before level 4 the main board's last row lies closed under the others: it says with its lock which level opens it,
/// as large as the captions under the board, and once that level comes the offer takes its place.
TEST_P(ClosedRowOffer, BeforeItsLevelTheRowSaysWhichLevelOpensIt) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(AsThePlayerLeftIt(GetParam()));
    const auto save = Saves::After();
    save->Level = 3;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    ASSERT_TRUE(game.Shown("frame/closedRowText"));
    EXPECT_EQ(Targets::Find("frame/closedRowText")->GetComponent<Label>()->Text(),
              AppUtils::LocFormat("Board_ClosedRowLevel", 4));
    EXPECT_GE(DrawnPixels("frame/closedRowText"), DrawnPixels("inventoryButton/buttonLabel") - 0.01f);
    const Rect text = Targets::ScreenRect(*Targets::Find("frame/closedRowText"));
    const Rect above = Targets::ScreenRect(*Targets::Find(Format("0,{0}", Define::BoardRow - 1)));
    EXPECT_LE(text.max.y, above.min.y + 0.5f) << "the text lies in the closed row, under the open ones";
    EXPECT_FALSE(game.Shown("frame/btnBuy"));

    save->Level = 4;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("frame/closedRowText")) << "the row is open, and its offer says what it asks";
    EXPECT_TRUE(game.Shown("frame/btnBuy"));
}

/// The offer over the closed row takes a tap and nothing else: a drag along the row that begins and ends on its button,
/// as a player who drags at the row's items, opens nothing, nor does a drag of an item let go over it.
TEST_P(ClosedRowOffer, OpensOnATapAndNotOnADragLetGoOverIt) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(AsThePlayerLeftIt(GetParam()));
    const auto save = Saves::After();
    save->Level = 4;
    save->Shop->IsFirstOpenExpandBoard = true;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    const Rect button = Targets::ScreenRect(*Targets::Find("frame/btnBuy"));
    const Vec2 left = Lerp(button.min, button.max, 0.15f), right = Lerp(button.min, button.max, 0.85f);
    const auto offered = [] { return UIViewController::Instance->ContainsName(ViewDB::ExpandBoard); };
    game.Drag(Canvas::ToWindow(left), Canvas::ToWindow(right));
    game.Wait(1);
    EXPECT_FALSE(offered()) << "a drag along the offer's button opened it";
    // An item of the row above, dragged down and let go over the button, goes back to a cell.
    const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
    for (int x = 0; x < Define::BoardCol; ++x)
        if (const auto item = board->ItemContentManager().Get({x, Define::BoardRow - 1});
            item && item->ItemLocal()->IsUsable()) {
            game.Drag(Canvas::ToWindow(
                          Targets::ScreenRect(*Targets::Find(Format("{0},{1}", x, Define::BoardRow - 1))).Center()),
                      Canvas::ToWindow(button.Center()));
            game.Wait(1);
            EXPECT_FALSE(offered()) << "an item let go over the offer's button opened it";
            break;
        }
    game.Tap("frame/btnBuy");
    game.Wait(1);
    EXPECT_TRUE(offered()) << "a tap on the offer";
}

/// A player who works the row above the closed one, tapping its toolboxes at their lower edge, dragging its items down
/// on to the closed row and letting go, or pressing the offer's button and dragging away from it, opens nothing: only a
/// tap of the offer's own does.
TEST_P(ClosedRowOffer, OpensForNothingThatIsDoneBesideIt) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(AsThePlayerLeftIt(GetParam()));
    const auto save = Saves::After();
    save->Level = 4;
    save->Shop->IsFirstOpenExpandBoard = true;
    // Two forks side by side in the row above the closed one.
    for (const int x : {2, 3})
        save->GetBoard(MergeBoardIdent::Main)->BoardItems(x, Define::BoardRow - 1) =
            MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_02);
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    const auto offered = [] { return UIViewController::Instance->ContainsName(ViewDB::ExpandBoard); };
    const Rect button = Targets::ScreenRect(*Targets::Find("frame/btnBuy"));
    const auto cell = [](int x, int y) { return Targets::ScreenRect(*Targets::Find(Format("{0},{1}", x, y))); };
    const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
    const auto usableAbove = [&] {
        for (int x = 0; x < Define::BoardCol; ++x)
            if (const auto item = board->ItemContentManager().Get({x, Define::BoardRow - 1});
                item && item->ItemLocal()->IsUsable())
                return x;
        return -1;
    };
    const int column = usableAbove();
    ASSERT_GE(column, 0) << "nothing to drag in the row above the closed one";
    const Rect above = cell(column, Define::BoardRow - 1);
    const Vec2 lowerEdge{above.Center().x, above.min.y + 2};
    struct Gesture {
        const char* what;
        Vec2 from, to;
    };
    const Gesture gestures[] = {
        {"a tap on an item at its lower edge", lowerEdge, lowerEdge},
        {"an item dragged a little down, off its cell's edge", lowerEdge, lowerEdge - Vec2{0, 30}},
        {"an item let go on the closed row's first cell", above.Center(), cell(0, Define::BoardRow).Center()},
        {"an item let go on the offer's button", above.Center(), button.Center()},
        {"an item let go on the button's edge", above.Center(), Vec2{button.min.x + 4, button.max.y - 4}},
        {"a press on the button dragged up into the board", button.Center(), above.Center()},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        if (gesture.from == gesture.to) game.Press(Canvas::ToWindow(gesture.from));
        else game.Drag(Canvas::ToWindow(gesture.from), Canvas::ToWindow(gesture.to));
        game.Wait(1.5f);
        EXPECT_FALSE(offered()) << "it opened";
        game.CloseViews();
        game.Wait(0.5f);
    }
    game.Tap("frame/btnBuy");
    game.Wait(1);
    EXPECT_TRUE(offered()) << "a tap on the offer";
}

ORVALE_IN_WINDOWS(ClosedRowOffer, Window{800, 720, "Spanish", true}, Window{1366, 768, "Spanish", true},
                  Window{540, 960, "Spanish"}, Window{1280, 720, "English", true}, Window{1000, 1400, "English", true},
                  Window{730, 1300, "Spanish", true}, Window{1920, 1080, "English", true});

ORVALE_IN_WINDOWS(CellSize, Window{540, 960, "English"}, Window{1920, 1080, "English"}, Window{480, 854, "Spanish"},
                  Window{1024, 600, "English"}, Window{360, 740, "English"}, Window{410, 730, "English"},
                  Window{783, 960, "Spanish"}, Window{840, 1030, "Spanish"}, Window{1680, 1031, "Spanish"});

/// A window wider than tall, as a laptop's or a desktop's left at the size of its screen, sets the item panel and the
/// buttons beside the board: the board takes the height under the orders, its cells near as large as an upright
/// phone's, and every text on it still reads. An upright window keeps them under the board.
struct BoardRoom : testing::TestWithParam<Window> {};

TEST_P(BoardRoom, TheBoardTakesTheHeightAndEveryTextReads) {
    const Window window = GetParam();
    LanguageChoice::Apply(window.language);
    Driver game(AsThePlayerLeftIt(window));
    game.StartOn(*Saves::After());
    game.OpenBoard();
    game.Wait(1);
    const float pixels = Canvas::DevicePixelsPerUnit();
    const Rect frame = Targets::ScreenRect(*Targets::Find("frame"));
    const Rect cell = Targets::ScreenRect(*Targets::Find("0,0"));
    // An upright phone's window of 540 x 960 draws a cell 63 pixels wide; a window 720 pixels tall has room for 53 once
    // the board's last row has opened, where the buttons under it left 36.
    EXPECT_GE(cell.Size().x * pixels, 50) << "a cell, in the screen's pixels";
    const bool wide = window.width > window.height;
    const Rect canvas{{}, Canvas::Size()};
    for (const char* part : {"itemPanel", "buttonRow"}) {
        const Rect rect = Targets::ScreenRect(*Targets::Find(part));
        EXPECT_TRUE(canvas.Contains(rect.min) && canvas.Contains(rect.max)) << part << " lies in the window";
        if (wide) EXPECT_GE(rect.min.x, frame.max.x) << part << " stands right of the board";
        else EXPECT_LE(rect.max.y, frame.min.y + 1) << part << " stands under the board";
    }
    EXPECT_TRUE(canvas.Contains(frame.min) && canvas.Contains(frame.max)) << "the board lies in the window";
    const Ref<Node> board = Canvas::Root()->FindDeep("boardLayer");
    ASSERT_TRUE(board);
    int texts = 0;
    for (const Ref<Label>& label : board->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        ++texts;
        EXPECT_GE(label->DrawnSize() * std::abs(label->GetNode()->WorldScale().y) * pixels,
                  Canvas::SmallestTextPixels - 0.01f)
            << label->GetNode()->Path() << " \"" << label->Text() << "\"";
    }
    EXPECT_GT(texts, 5);
}

ORVALE_IN_WINDOWS(BoardRoom, Window{2400, 720, "English"}, Window{1900, 760, "Spanish"}, Window{2560, 1080, "English"},
                  Window{3840, 2160, "English"}, Window{1366, 768, "Spanish"}, Window{540, 960, "English"},
                  Window{480, 854, "Spanish"});

}  // namespace
}  // namespace orvale
