#include "driver/Autoplayer.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "game/app/LanguageChoice.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardQuestItems.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSaleController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/season/SeasonPassDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/Testing.h"

#include <algorithm>

namespace orvale {
namespace {

using enum ItemType;

/// The main board's twelve open cells full of single items at the third quest, with the shop and the storage still
/// shut: the two loose Pot Shards were merged into a Cracked Pot, so the cobwebbed Pot Shards cannot be freed.
Json DeadEndSave() {
    return Json::Parse(Files::Read(Paths::Content("../tests/journeys/saves/full_board_third_quest.json")).value());
}

constexpr Coord Toolbox{2, 5}, OpenedChest{2, 2}, HandFork{3, 5};

std::string Name(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }

/// The first tap on an item selects it, the next one uses it.
void Use(Driver& game, Coord cell) {
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap(Name(cell));
        game.Wait(0.3f);
    }
}

bool Shows(const std::string& text) { return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), text) > 0; }

bool Toasted(std::string_view term) { return Shows(AppUtils::LocFormat(term)); }

/// A full board's term that sends the player to the panel, as it reads while the panel parts with something only
/// because the board is full: before the shop opens.
std::string PanelTerm(std::string_view term) {
    const bool shopSells = GuideController::Instance && GuideController::Instance->PossibleShopSale();
    return std::string(term) + (shopSells ? "" : "_WhileFull");
}

MergeBoardContent& Board() { return *MergeBoardController::Instance->Board(); }

/// The item on the board that the full board's notice of this term on show names for the player to select.
Ref<IItemContent> Named(std::string_view term) {
    for (const auto& item : Board().ItemContentManager().ItemContents())
        if (item->Coord() && Shows(AppUtils::LocFormat(term, DataItem::GetNameLoc(item->ItemType())))) return item;
    return nullptr;
}

/// Every item of that name on the board, once selected, offers what the notice said.
void ExpectOffered(Driver& game, ItemType named, const char* button) {
    for (const auto& item : Board().ItemContentManager().ItemContents()) {
        if (!item->Coord() || item->ItemType() != named) continue;
        game.Tap(Name(*item->Coord()));
        game.Wait(0.6f);
        EXPECT_TRUE(game.Shown(button)) << Name(*item->Coord());
    }
}

/// Any usable item that can be merged onto another one in the board's open rows, as "from > onto".
std::string AnyMerge() {
    auto items = Board().ItemContentManager().ItemContents();
    // The last row is the expansion, and shut.
    std::erase_if(items, [](const auto& item) { return !item->Coord() || Board().IsDisabledCell(*item->Coord()); });
    for (const auto& from : items) {
        for (const auto& onto : items) {
            if (from != onto && from->Coord() && onto->Coord() && from->ItemLocal()->IsUsable() &&
                from->ItemType() == onto->ItemType() && Board().MergeController().PossibleMerge(*from, *onto))
                return Name(*from->Coord()) + " > " + Name(*onto->Coord());
        }
    }
    return {};
}

struct FullBoard : testing::Test {
    Driver game{GameOptions{.width = 529, .height = 942}};
    UserData& User() { return game.Get<UserData>(); }

    void LoadDeadEnd() {
        game.Load(DeadEndSave());
        game.OpenBoard();
        // Nothing else leads on from here: no free cell, no pair, no shop and no storage.
        ASSERT_EQ(Board().SlotManager().GetEmptyCount(), 0);
        ASSERT_EQ(AnyMerge(), "");
        ASSERT_FALSE(game.Get<GuideController>().PossibleShopSale());
        ASSERT_FALSE(User().Quest->Completed.Contains(200004)) << "the storage opens with it";
        ASSERT_EQ(Board().ItemContentManager().Get(Toolbox)->ItemType(), huayuan_gongjuxiang_04);
    }

    /// Puts `type` in the hand fork's cell beside the toolbox, the toolbox far past its cap so that it does not
    /// charge, and gives the toolbox's record.
    ReachingItemProductLocal& PutBesideTheToolbox(ItemType type) {
        auto& items = Board().ItemContentManager();
        items.Remove(HandFork);
        items.CreateReplace(type, HandFork);
        ReachingItemProductLocal& toolbox = *items.Get(Toolbox)->ItemLocal()->ReachingItemProduct;
        toolbox.ProductAmount = 999;
        game.Wait(0.5f);
        return toolbox;
    }

    /// Taps `type` beside the toolbox while nothing waits for time: it stays, says so (`told`), and `idle` checks it;
    /// then the toolbox starts charging, and it is tapped again.
    template <class Idle>
    void TapIdleThenCharging(ItemType type, std::string_view told, Idle idle) {
        auto& items = Board().ItemContentManager();
        ReachingItemProductLocal& toolbox = PutBesideTheToolbox(type);
        Use(game, HandFork);
        ASSERT_TRUE(items.Get(HandFork)) << "nothing waits for time";
        idle(*items.Get(HandFork));
        EXPECT_TRUE(Shows(AppUtils::LocFormat(told, DataItem::GetNameLoc(type))));
        game.Wait(4);
        toolbox.ProductAmount = 0;
        Use(game, HandFork);
        game.Wait(0.5f);
    }
};

TEST_F(FullBoard, ASavedDeadEndSaysWhyAndSellsAnItemByTouch) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    for (const Coord giver : {Toolbox, OpenedChest}) {
        Use(game, giver);
        // No pair is left, so the notice names only selling, and which item sells: the toolbox beside the items
        // never sells, and a player sent to "an item" tried it first.
        const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
        ASSERT_TRUE(named) << Name(giver) << ": " << BubbleupNoticeView::Instance->LiveTexts().front();
        EXPECT_FALSE(Named(PanelTerm("SpaceNotEnough_Tips_02"))) << Name(giver);
        ExpectOffered(game, named->ItemType(), "sellButton");
        game.Wait(4);
    }

    const int coins = User().Gold.Value();
    game.Tap(Name(HandFork));
    game.Wait(0.6f);
    ASSERT_TRUE(game.Shown("sellButton"));
    game.Tap("sellButton");
    game.Wait(0.6f);
    EXPECT_FALSE(Board().ItemContentManager().Get(HandFork));
    EXPECT_GT(User().Gold.Value(), coins);

    // With a cell free the toolbox gives again, and until the shop opens selling waits for the next full board.
    const int energy = User().Energy.Value();
    Use(game, Toolbox);
    game.Wait(1);
    EXPECT_EQ(User().Energy.Value(), energy - 1);
    EXPECT_EQ(Board().SlotManager().GetEmptyCount(), 0);
    game.Tap(Name({4, 4}));
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shown("sellButton")) << "full again";
    game.Tap("sellButton");
    game.Wait(0.6f);
    game.Tap(Name({4, 3}));
    game.Wait(0.6f);
    EXPECT_FALSE(game.Shown("sellButton")) << "a cell is free";
}

/// Before the shop opens, in either language, the notice that names an item to sell speaks true: that item's panel
/// offers its sale, in the same language, and the sale makes room.
struct FullBoardSpoken : FullBoard, testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, FullBoardSpoken, testing::Values("English", "Spanish"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(FullBoardSpoken, BeforeTheShopTheNoticeSendsToASaleThatThePanelOffers) {
    Json save = DeadEndSave();
    Json settings = save["Settings"];
    settings.Set("SelectedLanguage", GetParam());
    save.Set("Settings", settings);
    LanguageChoice::Apply(GetParam());
    game.Load(save);
    game.OpenBoard();
    ASSERT_FALSE(game.Get<GuideController>().PossibleShopSale()) << "the shop is open";
    Use(game, Toolbox);
    const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
    ASSERT_TRUE(named) << BubbleupNoticeView::Instance->LiveTexts().front();
    EXPECT_NE(BubbleupNoticeView::Instance->LiveTexts().front().find(DataItem::GetNameLoc(named->ItemType())),
              std::string::npos);
    game.Tap(Name(*named->Coord()));
    game.Wait(0.6f);
    ASSERT_TRUE(game.Shown("sellButton")) << "the panel of the item named lacks its sale";
    EXPECT_TRUE(game.Text("sellButton").starts_with(AppUtils::LocFormat("StatusBar_Sell"))) << game.Text("sellButton");
    game.Tap("sellButton");
    game.Wait(0.6f);
    EXPECT_EQ(Board().SlotManager().GetEmptyCount(), 1) << "the sale made no room";
    LanguageChoice::Apply("English");
}

/// A fast player sells something else while the notice still stands: the cell that the sale frees shuts selling
/// again, so the notice, which would send them to an item that no longer offers "Sell", goes with it.
TEST_F(FullBoard, TheNoticeGoesOnceWhatItNamesIsNoLongerOffered) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    Use(game, Toolbox);
    const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
    ASSERT_TRUE(named);
    Ref<IItemContent> other;
    for (const auto& item : Board().ItemContentManager().ItemContents())
        if (item->Coord() && item->ItemType() != named->ItemType() && ItemSaleController::PossibleSale(*item))
            other = item;
    ASSERT_TRUE(other) << "another item to sell";
    game.Tap(Name(*other->Coord()));
    game.Wait(0.2f);
    ASSERT_TRUE(game.Shown("sellButton"));
    game.Tap("sellButton");
    game.Wait(0.2f);
    ASSERT_EQ(Board().SlotManager().GetEmptyCount(), 1);
    EXPECT_FALSE(Named(PanelTerm("SpaceNotEnough_Tips_Sell"))) << "the notice still names an item to sell";
    game.Tap(Name(*named->Coord()));
    game.Wait(0.2f);
    EXPECT_FALSE(game.Shown("sellButton")) << "with a cell free, nothing sells before the shop opens";
}

/// A notice that named an item to sell stands while a new order opens that wants that item: it would now send the
/// player to sell what the order asks for, and goes.
TEST_F(FullBoard, TheNoticeGoesWhenANewOrderWantsWhatItNames) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& opened = User().QuestOrder->Opened;
    opened.Clear();
    game.Wait(0.5f);
    Use(game, Toolbox);
    const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
    ASSERT_TRUE(named) << BubbleupNoticeView::Instance->LiveTexts().front();
    const std::string notice =
        AppUtils::LocFormat(PanelTerm("SpaceNotEnough_Tips_Sell"), DataItem::GetNameLoc(named->ItemType()));
    // An order that asks for the named item or for what it merges into.
    std::vector<ItemType> chain{named->ItemType()};
    while (const ItemDesign* next = DataItem::GetDataMergeItem(chain.back())) {
        if (next->ItemType() == chain.back() || chain.size() > 20) break;
        chain.push_back(next->ItemType());
    }
    int order = 0;
    for (const QuestOrderDesign& row : Design::All<QuestOrderDesign>())
        if (!order && std::ranges::any_of(
                          chain, [&](ItemType type) { return QuestOrderData::GetNeedItem(row.Id).Contains(type); }))
            order = row.Id;
    ASSERT_NE(order, 0) << "no order asks for " << EnumName(named->ItemType());
    ASSERT_FALSE(BoardQuestItems::IsWanted(MergeBoardIdent::Main, named->ItemType())) << "wanted before the order";
    game.Get<QuestOrderController>().OpenQuestOrder(order);
    ASSERT_TRUE(BoardQuestItems::IsWanted(MergeBoardIdent::Main, named->ItemType()))
        << EnumName(named->ItemType()) << " is not wanted by the new order";
    game.Wait(0.2f);
    EXPECT_FALSE(Shows(notice)) << "the notice still sends the player to sell what the new order wants";
}

TEST_F(FullBoard, TheNoticeNamesAMergeOnlyWhileOneIsLeft) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    const ItemType neighbour = items.Get({4, 4})->ItemType();
    items.Remove(HandFork);
    items.CreateReplace(neighbour, HandFork);
    game.Wait(0.5f);
    ASSERT_NE(AnyMerge(), "");
    Use(game, Toolbox);
    const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_02"));
    ASSERT_TRUE(named);
    ExpectOffered(game, named->ItemType(), "sellButton");
}

TEST_F(FullBoard, AGeneratorSaysWhenSelectedThatItIsNeverSold) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    game.Tap(Name(Toolbox));
    game.Wait(0.6f);
    EXPECT_FALSE(game.Shown("sellButton") || game.Shown("dumpButton"));
    const std::string neverSold = AppUtils::LocFormat("StatusBar_NeverSoldDesc", "");
    EXPECT_TRUE(game.Text("itemDesc").ends_with(neverSold.substr(1))) << game.Text("itemDesc");

    game.Tap(Name(HandFork));
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shown("sellButton"));
    EXPECT_FALSE(game.Text("itemDesc").ends_with(neverSold.substr(1))) << game.Text("itemDesc");
}

TEST_F(FullBoard, AnHourglassWithNothingToSpeedUpStaysAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    ASSERT_NO_FATAL_FAILURE(TapIdleThenCharging(shijian_tiaoguo_03, "Board_TimeSkipNothingWaits_Tips",
                                                [](auto& item) { EXPECT_EQ(item.ItemType(), shijian_tiaoguo_03); }));
    EXPECT_FALSE(items.Get(HandFork));
    EXPECT_GT(items.Get(Toolbox)->ItemLocal()->ReachingItemProduct->ProductAmount.Value(), 0)
        << "the time went to the toolbox";
    const int minutes = DataItem::Require(shijian_tiaoguo_03).ItemTap->TimeSkip;
    EXPECT_TRUE(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(),
                                   AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes)) > 0);
}

/// A closed chest shows a clock, but waits for nothing until its Open is pressed: an hourglass, or a clock beside it,
/// tapped then says so, naming itself as its panel does, and runs once the chest has begun to open.
TEST_F(FullBoard, AHourglassOrAClockBesideAChestNotYetOpeningSaysToStartItFirst) {
    constexpr ItemType ClosedChest = lansede_xiongbu_01;
    for (const auto& [timer, term] : {std::pair{shijian_tiaoguo_03, "Board_TimeSkipChestNotBegun_Tips"},
                                      std::pair{mofa_dingshiqi_04, "Board_BoosterChestNotBegun_Tips"}}) {
        SCOPED_TRACE(DataItem::GetName(timer));
        ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
        auto& items = Board().ItemContentManager();
        // The chest beside the hand fork's cell, where the timer goes.
        const Coord chest{HandFork.x + 1, HandFork.y};
        items.Remove(chest);
        items.CreateReplace(ClosedChest, chest);
        PutBesideTheToolbox(timer);
        Use(game, HandFork);
        ASSERT_TRUE(items.Get(HandFork));
        EXPECT_EQ(items.Get(HandFork)->ItemType(), timer);
        EXPECT_TRUE(Shows(AppUtils::LocFormat(term, DataItem::GetNameLoc(timer))))
            << BubbleupNoticeView::Instance->LiveTexts().front();
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/timer-{1}.png", dir, DataItem::GetName(timer)));
        game.Wait(4);
        // As the notice says: the chest selected, and its Open.
        game.Tap(Name(chest));
        game.Wait(0.6f);
        game.Tap("openChestButton");
        game.Wait(1);
        ASSERT_EQ(items.Get(chest)->TryResolve<IItemChest>()->ChestState().Value(), ChestState::Opening);
        Use(game, HandFork);
        game.Wait(0.5f);
        EXPECT_FALSE(Shows(AppUtils::LocFormat(term, DataItem::GetNameLoc(timer))))
            << "it stayed once the chest opened";
    }
}

TEST_F(FullBoard, AClockWithNothingBesideItToSpeedUpStaysAndSaysSoAndThenRuns) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    // Once the toolbox beside it starts charging, the clock has something to bring on.
    ASSERT_NO_FATAL_FAILURE(TapIdleThenCharging(
        mofa_dingshiqi_04, "Board_BoosterNothingBesideWaits_Tips",
        [](auto& item) { EXPECT_FALSE(item.ItemLocal()->Booster) << "nothing beside it waits for time"; }));
    ASSERT_TRUE(items.Get(HandFork));
    EXPECT_TRUE(items.Get(HandFork)->ItemLocal()->Booster);
    game.Wait(4);

    Use(game, HandFork);
    EXPECT_TRUE(Toasted("Board_BoosterRunning_Tips"));
}

/// An item of the panel and the button that parts with it. The saved board holds nothing worthless, so such an item
/// is put in place of the one in its cell.
struct Parting {
    Coord cell;
    const char* button;
    ItemType put = None;
};

struct FullBoardPanel : FullBoard, testing::WithParamInterface<Parting> {};

INSTANTIATE_TEST_SUITE_P(Buttons, FullBoardPanel,
                         testing::Values(Parting{HandFork, "sellButton"}, Parting{{4, 3}, "dumpButton", XP_01}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_P(FullBoardPanel, TheButtonFollowsTheFreeCellsWhileTheItemStaysSelected) {
    const Parting& parting = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    MergeItemContentController& items = Board().ItemContentManager();
    // One cell free, as a merge or a sale elsewhere leaves it.
    constexpr Coord Elsewhere{4, 4};
    items.Remove(Elsewhere);
    Ref<IItemContent> item = items.Get(parting.cell);
    if (parting.put == None) {
        game.Tap(Name(parting.cell));
    } else {
        // A tap would collect it: it is picked as a merge that makes it picks it.
        items.Remove(parting.cell);
        item = items.CreateFromCoord(MergeItemLocalFactory::CreateDefault(parting.put), parting.cell, parting.cell);
        game.Get<ItemSelectController>().SetSelect(item);
    }
    game.Wait(0.6f);
    const auto selected = [&] { return game.Get<ItemSelectController>().Select().Value() == item; };
    ASSERT_TRUE(selected());
    EXPECT_FALSE(game.Shown(parting.button)) << "a cell is free";

    const auto fill = [&] {
        Board().Data()->InsertStack(MergeItemLocalFactory::CreateDefault(huapen_01));
        game.Tap("stackButton");
        game.Wait(0.6f);
        ASSERT_EQ(Board().SlotManager().GetEmptyCount(), 0);
        ASSERT_TRUE(selected());
    };
    const auto free = [&] {
        items.Remove(Elsewhere);
        game.Wait(0.3f);
        ASSERT_TRUE(selected());
    };
    ASSERT_NO_FATAL_FAILURE(fill());
    EXPECT_TRUE(game.Shown(parting.button)) << "the stack took the last cell";
    ASSERT_NO_FATAL_FAILURE(free());
    EXPECT_FALSE(game.Shown(parting.button)) << "a cell is free again";

    // Once the shop is open, free cells no longer matter.
    User().QuestOrder->Completed.Add(GameBaseData::GetRegularID("QuestIdShopOpen"));
    game.Wait(0.3f);
    EXPECT_TRUE(game.Shown(parting.button)) << "the shop has opened";
    ASSERT_NO_FATAL_FAILURE(fill());
    ASSERT_NO_FATAL_FAILURE(free());
    EXPECT_TRUE(game.Shown(parting.button)) << "the shop is open";
}

/// A board, with the local event or the season that it needs running, or none.
struct Boarded {
    MergeBoardIdent board;
    const char* event = nullptr;
    int opener = 0;
    bool season = false;
};

struct FullBoardOf : FullBoard, testing::WithParamInterface<Boarded> {};

INSTANTIATE_TEST_SUITE_P(Boards, FullBoardOf,
                         testing::Values(Boarded{MergeBoardIdent::Main}, Boarded{MergeBoardIdent::FlowerGarden},
                                         Boarded{MergeBoardIdent::Farm},
                                         Boarded{MergeBoardIdent::LemonTree, "Lemon", 100000},
                                         Boarded{MergeBoardIdent::CityMan, "CityMan", 23999},
                                         Boarded{MergeBoardIdent::Fortress, "Fortress", 100200},
                                         Boarded{MergeBoardIdent::Season, nullptr, 0, true}),
                         [](const auto& info) { return EnumName(info.param.board); });

TEST_P(FullBoardOf, AGeneratorAChestOrTheStackSaysWhyItGivesNothing) {
    const Boarded& boarded = GetParam();
    // The main board before the shop opens, when a full board's stack cannot offer the expansion yet.
    const auto save = Saves::After(boarded.event || boarded.season ? 100 : 2);
    if (boarded.event) {
        Saves::HoldEvent(*save, boarded.event, boarded.opener, TimeSpan::FromHours(1), TimeSpan::FromHours(60));
        Saves::Complete(*save, boarded.opener);
    }
    if (boarded.season) {
        constexpr int FirstSeasonDialogue = 20211220;
        SeasonPassLocal& season = *save->SeasonPass;
        season.Name = Design::All<SeasonPassDesign>().back().Name;
        season.StartTime = DateTime::Now();
        season.EndTime = DateTime::Now().AddDays(28);
        save->DialogueData->AddCompletedOneTime(FirstSeasonDialogue);
    }
    game.StartOn(*save);
    game.OpenBoard();
    game.Get<MergeBoardController>().Init(boarded.board);
    game.Wait(1);
    ASSERT_EQ(Board().BoardIdent(), boarded.board);
    std::vector<Coord> free;
    for (int y = 0; y < Board().GetRow(); ++y) {
        for (int x = 0; x < Define::BoardCol; ++x) {
            if (!Board().IsDisabledCell({x, y}) && !Board().ItemContentManager().Get(Coord{x, y}))
                free.push_back({x, y});
        }
    }
    ASSERT_GE(free.size(), 2u);
    const Coord generator = free[0], chest = free[1];
    const auto toolbox = MergeItemLocalFactory::CreateDefault(huayuan_gongjuxiang_04);
    toolbox->ReachingItemProduct.emplace().ProductAmount = 10;
    const auto opened = MergeItemLocalFactory::CreateDefault(lansede_xiongbu_01);
    opened->Chest.emplace().ProductAmount = 3;
    opened->Chest->State = ChestState::Opened;
    MergeItemContentController& items = Board().ItemContentManager();
    items.CreateFromCoord(toolbox, generator, generator);
    items.CreateFromCoord(opened, chest, chest);
    // Pots of a level whose sale the panel does not question.
    ASSERT_EQ(DataItem::Require(huapen_06).SaleConform, 0);
    for (size_t cell = 2; cell < free.size(); ++cell) items.CreateFromCoord(huapen_06, free[cell], free[cell]);
    Board().Data()->InsertStack(MergeItemLocalFactory::CreateDefault(huapen_01));
    game.Wait(1);
    ASSERT_EQ(Board().SlotManager().GetEmptyCount(), 0);

    // Any of the pots that fill the board sells; whether two of them merge depends on the board's own chains.
    const std::string notice =
        AnyMerge().empty() ? PanelTerm("SpaceNotEnough_Tips_Sell") : PanelTerm("SpaceNotEnough_Tips_02");
    for (const Coord giver : {generator, chest}) {
        Use(game, giver);
        EXPECT_TRUE(Named(notice)) << Name(giver);
        game.Wait(4);
    }
    game.Tap("stackButton");
    game.Wait(0.3f);
    EXPECT_EQ(Board().Data()->Stack.Count(), 1);
    // Once the shop is open, a full lemon grove's stack offers its expansion instead.
    if (boarded.board == MergeBoardIdent::LemonTree) {
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shown("EventBoardExpand_0/buy")) << "the shop opens at the grove's extra row";
    } else {
        EXPECT_TRUE(Named(notice)) << "the stack";
    }
}

TEST_F(FullBoard, TheBotGetsOutOfASavedDeadEndAndOpensTheStorage) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    Autoplayer(game).Play(2);
    EXPECT_TRUE(User().Quest->Completed.Contains(200003));
    EXPECT_TRUE(User().Quest->Completed.Contains(200004));
}

/// The notice never sends the player to a sale that the game then argues against: not a producer or a part that merges
/// into one, whose Sell asks "Sell it anyway?", and not what the guild's bingo card asks for.
TEST_F(FullBoard, TheNoticeNamesNoSaleThatThePanelQuestionsNorWhatTheBingoWants) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    const auto wanted = [](ItemType type) { return BoardQuestItems::IsWanted(MergeBoardIdent::Main, type); };
    // The cheapest part of a producer that nothing wants, and a dearer item that sells without a question.
    const ItemDesign* part = nullptr;
    for (const ItemDesign& row : Design::All<ItemDesign>())
        if (row.SaleConform != 0 && row.SaleGold > 0 && !wanted(row.ItemType()) &&
            (!part || row.SaleGold < part->SaleGold))
            part = &row;
    ASSERT_TRUE(part);
    // Not a timer nor a chest, which are kept for their use.
    const auto forUse = [](const ItemDesign& row) {
        const ItemTapDesign* tap = row.ItemTap.Find();
        return row.Chest.Find() || (tap && (tap->TimeSkip > 0 || tap->TimeBooster > 0));
    };
    const ItemDesign* plain = nullptr;
    for (const ItemDesign& row : Design::All<ItemDesign>())
        if (row.SaleConform == 0 && row.SaleGold > part->SaleGold && !wanted(row.ItemType()) && !forUse(row) &&
            (!plain || row.SaleGold < plain->SaleGold))
            plain = &row;
    ASSERT_TRUE(plain);
    // Every other item that sells is one that the orders want: only those two may be named.
    bool partPut = false, plainPut = false;
    for (const auto& item : items.ItemContents()) {
        if (!item->Coord() || Board().IsDisabledCell(*item->Coord()) || !ItemSaleController::PossibleSale(*item))
            continue;
        const Coord cell = *item->Coord();
        items.Remove(cell);
        items.CreateReplace(!partPut ? part->ItemType() : !plainPut ? plain->ItemType() : huayuan_shoutao_01, cell);
        (!partPut ? partPut : plainPut) = true;
    }
    game.Wait(0.5f);
    ASSERT_TRUE(plainPut);
    for (const auto& item : items.ItemContents())
        if (item->ItemType() == plain->ItemType() || item->ItemType() == part->ItemType())
            ASSERT_TRUE(ItemSaleController::PossibleSale(*item)) << EnumName(item->ItemType());
    Use(game, Toolbox);
    const std::string text = BubbleupNoticeView::Instance->LiveTexts().front();
    EXPECT_EQ(text.find(DataItem::GetNameLoc(part->ItemType())), std::string::npos) << text;
    EXPECT_NE(text.find(DataItem::GetNameLoc(plain->ItemType())), std::string::npos) << text;
    game.Wait(4);

    // The bingo card of the player's guild asks for that one too: nothing else sells, so nothing is named.
    const std::string guild = GuildIdController::Instance().Id;
    const auto card = GuildBingoPopup::BingoData;
    const DateTime end = GuildBingoPopup::BingoEndTime;
    GuildIdController::Instance().Id = "guild";
    auto bingo = std::make_shared<GuildBingoData>();
    bingo->missionInfo.emplace().push_back({.mid = 0, .goal_id = EnumName(plain->ItemType()), .goal_cnt = 1});
    GuildBingoPopup::BingoData = bingo;
    GuildBingoPopup::BingoEndTime = AppUtils::GetGameTime().AddDays(1);
    ASSERT_TRUE(GuildBingoPopup::IsQuestItem(plain->ItemType()));
    Use(game, Toolbox);
    const std::string withBingo = BubbleupNoticeView::Instance->LiveTexts().front();
    GuildIdController::Instance().Id = guild;
    GuildBingoPopup::BingoData = card;
    GuildBingoPopup::BingoEndTime = end;
    EXPECT_EQ(withBingo.find(DataItem::GetNameLoc(plain->ItemType())), std::string::npos) << withBingo;
    EXPECT_EQ(withBingo.find(DataItem::GetNameLoc(part->ItemType())), std::string::npos) << withBingo;
}

/// Nor does it send the player to sell what they keep for its use, however few coins it fetches: the timer that a
/// level gives as its reward, to be started on the board, or a chest that still gives what is in it, even once one of
/// its kind was sold and its Sell asks no more.
TEST_F(FullBoard, TheNoticeNamesNoTimerNorAChestStillGiving) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    constexpr ItemType Timer = mofa_dingshiqi_02, Chest = yuanyi_he_01;
    ASSERT_FALSE(BoardQuestItems::IsWanted(MergeBoardIdent::Main, Timer));
    ASSERT_FALSE(BoardQuestItems::IsWanted(MergeBoardIdent::Main, Chest));
    User().ItemSold.push_back(Chest);
    // Every item that sells becomes the timer, the chest or what the orders want.
    const auto fill = [&](std::vector<ItemType> kinds) {
        for (const auto& item : items.ItemContents()) {
            if (!item->Coord() || Board().IsDisabledCell(*item->Coord()) || !ItemSaleController::PossibleSale(*item))
                continue;
            const Coord cell = *item->Coord();
            items.Remove(cell);
            items.CreateReplace(kinds.empty() ? huayuan_shoutao_01 : kinds.back(), cell);
            if (!kinds.empty()) kinds.pop_back();
        }
        game.Wait(0.5f);
    };
    for (const std::vector<ItemType>& kinds : {std::vector{Chest, Timer}, std::vector{Chest}}) {
        fill(kinds);
        for (const ItemType kind : kinds) {
            ASSERT_TRUE(std::ranges::any_of(items.ItemContents(),
                                            [&](const auto& item) {
                                                return item->ItemType() == kind && item->Coord() &&
                                                       ItemSaleController::PossibleSale(*item);
                                            }))
                << EnumName(kind) << " is on the board and sells";
        }
        Use(game, Toolbox);
        ASSERT_FALSE(BubbleupNoticeView::Instance->LiveTexts().empty());
        const std::string text = BubbleupNoticeView::Instance->LiveTexts().front();
        for (const ItemType kind : {Timer, Chest})
            EXPECT_EQ(text.find(DataItem::GetNameLoc(kind)), std::string::npos) << text;
        game.Wait(4);
    }
}

TEST_F(FullBoard, TheNoticeNamesNothingThatAnOrderOrTheTaskWantsNorAStepOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    // The saved orders ask for a Sickle and for Garden Gloves of the third level, the task for a trowel of the third:
    // the lower levels of the chains merge on the way to them, and the garden's gloves of the second level, the
    // cheapest of what sells, was once the one named.
    struct Case {
        std::vector<int> orders;
        std::vector<ItemType> wanted;
    };
    const std::vector<Case> cases{
        {{1040, 1050}, {huayuan_gongju_01, huayuan_gongju_02, huayuan_shoutao_01, huayuan_shoutao_02}},
        {{1050}, {huayuan_gongju_01, huayuan_gongju_02, huayuan_shoutao_01, huayuan_shoutao_02}},
        {{}, {huayuan_gongju_01, huayuan_gongju_02}},
    };
    auto& opened = User().QuestOrder->Opened;
    for (const Case& c : cases) {
        opened.Clear();
        for (const int id : c.orders) opened.Add(id);
        Use(game, Toolbox);
        const Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
        ASSERT_TRUE(named) << BubbleupNoticeView::Instance->LiveTexts().front();
        EXPECT_FALSE(std::ranges::count(c.wanted, named->ItemType()) > 0)
            << EnumName(named->ItemType()) << " is named with " << c.orders.size() << " orders open";
        game.Wait(4);
    }

    // Once all that sells is wanted, by the cleaning order as well, nothing is named, and the notice says why.
    for (const int id : {1040, 1050, 1200}) opened.Add(id);
    std::vector<ItemType> spare{dasao_gongju_01, dasao_gongju_02, dasao_gongju_03,  qingjieji_01,
                                qingjieji_02,    qingjieji_03,    huayuan_gongju_03};
    auto& items = Board().ItemContentManager();
    for (const auto& item : items.ItemContents()) {
        if (!item->Coord() || Board().IsDisabledCell(*item->Coord()) || !ItemSaleController::PossibleSale(*item) ||
            std::ranges::count(cases.front().wanted, item->ItemType()) > 0)
            continue;
        ASSERT_FALSE(spare.empty());
        const Coord cell = *item->Coord();
        items.Remove(cell);
        items.CreateReplace(spare.back(), cell);
        spare.pop_back();
    }
    game.Wait(0.5f);
    ASSERT_EQ(AnyMerge(), "");
    Use(game, Toolbox);
    EXPECT_TRUE(Toasted(PanelTerm("SpaceNotEnough_Tips_WantedSell")))
        << BubbleupNoticeView::Instance->LiveTexts().front();
}

/// What the notice may say of each kind of item that fills the last cell beside the toolbox.
enum class Said { Collect, NotNamed, SoldByThePanel };

struct Filler {
    ItemType put;
    Said said;
    const char* why;
};

struct FullBoardKinds : FullBoard, testing::WithParamInterface<Filler> {};

INSTANTIATE_TEST_SUITE_P(Kinds, FullBoardKinds,
                         testing::Values(Filler{Gold_03, Said::Collect,
                                                "a tap collects the coins, a toss would throw them away"},
                                         Filler{XP_01, Said::Collect, "a tap collects it"},
                                         Filler{shijian_tiaoguo_04, Said::SoldByThePanel, "an hourglass sells"},
                                         Filler{bolirongqi_03, Said::NotNamed, "its sale asks first"},
                                         Filler{huayuan_shoutao_02, Said::NotNamed, "a task two steps on asks for it"},
                                         Filler{huayuan_gongjuxiang_03, Said::NotNamed, "a generator never sells"}),
                         [](const auto& info) { return EnumName(info.param.put); });

TEST_P(FullBoardKinds, TheNoticeNamesOnlyWhatThePanelOrATapTakesAway) {
    const Filler& filler = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    auto& items = Board().ItemContentManager();
    items.Remove(HandFork);
    items.CreateReplace(filler.put, HandFork);
    game.Wait(0.5f);
    ASSERT_EQ(Board().SlotManager().GetEmptyCount(), 0);
    Use(game, Toolbox);
    ASSERT_FALSE(BubbleupNoticeView::Instance->LiveTexts().empty());
    const std::string text = BubbleupNoticeView::Instance->LiveTexts().front();
    const std::string name = DataItem::GetNameLoc(filler.put);
    const bool names = text.find(name) != std::string::npos;
    switch (filler.said) {
        case Said::Collect: {
            ASSERT_TRUE(text == AppUtils::LocFormat("SpaceNotEnough_Tips_Collect", name) ||
                        text == AppUtils::LocFormat("SpaceNotEnough_Tips_MergeCollect", name))
                << filler.why << ": " << text;
            const int coins = User().Gold.Value(), xp = User().Exp.Value();
            // The first tap selects it, the second collects it.
            Use(game, HandFork);
            game.Wait(1);
            EXPECT_FALSE(items.Get(HandFork)) << "the taps did not collect it";
            EXPECT_TRUE(User().Gold.Value() > coins || User().Exp.Value() > xp) << "it gave nothing";
            return;
        }
        case Said::NotNamed: EXPECT_FALSE(names) << filler.why << ": " << text; break;
        case Said::SoldByThePanel:
            if (names)
                EXPECT_TRUE(text == AppUtils::LocFormat(PanelTerm("SpaceNotEnough_Tips_Sell"), name) ||
                            text == AppUtils::LocFormat(PanelTerm("SpaceNotEnough_Tips_02"), name))
                    << filler.why << ": " << text;
            break;
    }
    // Whatever it names instead, its panel offers the sale.
    Ref<IItemContent> named = Named(PanelTerm("SpaceNotEnough_Tips_Sell"));
    if (!named) named = Named(PanelTerm("SpaceNotEnough_Tips_02"));
    ASSERT_TRUE(named || Toasted(PanelTerm("SpaceNotEnough_Tips_WantedSell")) || Toasted("SpaceNotEnough_Tips_Merge"))
        << text;
    if (named) ExpectOffered(game, named->ItemType(), "sellButton");
}

/// Once the shop is open, the reward box of a full board opens the shop at its bigger board: the shop says why it
/// came, and leaves the offer to the player, with no hand on its price.
TEST_F(FullBoard, TheRewardBoxOfAFullBoardOpensTheShopSayingWhyAndPointsAtNoPrice) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    User().QuestOrder->Completed.Add(GameBaseData::GetRegularID("QuestIdShopOpen"));
    ASSERT_FALSE(User().Shop->CheckBoardExpand());
    Board().Data()->InsertStack(MergeItemLocalFactory::CreateDefault(huapen_01));
    game.Wait(0.5f);
    bool pointedAtThePrice = false;
    Lifetime watching;
    MessageBus::Receive<GuideHand>().Subscribe(watching, [&](const GuideHand& hand) {
        if (hand.TargetType == GuideHandType::Shop_ExpandBoard && hand.ShowValue) pointedAtThePrice = true;
    });
    game.Tap("stackButton");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewShop"));
    EXPECT_TRUE(Toasted("SpaceNotEnough_Tips_Expand")) << "the shop came with no word of why";
    EXPECT_FALSE(pointedAtThePrice) << "a hand points at a purchase";
    EXPECT_EQ(Board().Data()->Stack.Count(), 1) << "the item stays in the box";
}

/// The shop that the reward box of a full board opens in place of an item answers that one tap: the tap that follows
/// at once, the second of a double tap or another on the box, lands in a shop that the player has not yet seen, and
/// nothing in it takes a press until it has stood there a moment.
TEST_F(FullBoard, TheShopThatTheRewardBoxOpensTakesNoTapBeforeItStandsThere) {
    ASSERT_NO_FATAL_FAILURE(LoadDeadEnd());
    User().QuestOrder->Completed.Add(GameBaseData::GetRegularID("QuestIdShopOpen"));
    Board().Data()->InsertStack(MergeItemLocalFactory::CreateDefault(huapen_01));
    game.Wait(0.5f);
    game.Tap("stackButton");
    game.Until("ViewShop");
    const double came = Clock::RealTime();
    // Pressed where it is, as a player who has not waited for it: a tap by name waits for the button to take it.
    const auto close = [] { return Canvas::ToWindow(Targets::ScreenRect(*Targets::Find("ViewShop/close")).Center()); };
    // It grows in for a quarter of a second, and stands a moment more.
    for (double after = 0; after < 0.7; after = Clock::RealTime() - came) {
        game.Press(close());
        game.Wait(0.1f);
        ASSERT_TRUE(game.Shown("ViewShop")) << "a press " << after << " s after it came closed it unseen";
    }
    game.Wait(1);
    game.Tap("ViewShop/close");
    game.UntilGone("ViewShop");
}

}  // namespace
}  // namespace orvale
