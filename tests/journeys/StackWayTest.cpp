#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "game/app/LanguageChoice.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/views/QuestInfoPopups.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <algorithm>

namespace orvale {
namespace {

using enum ItemType;

/// "Patch the roof" asks for a dustpan, which comes out of the cleaning bucket.
constexpr int RoofTask = 1020;
constexpr ItemType Bucket = dasao_gongjuxiang_04;

int OnBoard(ItemCategory chain) {
    const auto& items = MergeBoardController::Instance->Board()->ItemContentManager().ItemContents();
    return static_cast<int>(std::ranges::count_if(items, [chain](const auto& item) {
        return item->Coord() && DataItem::GetCategory(item->ItemType()) == chain;
    }));
}

/// The first task's bucket waits in the main board's stack under a garden toolbox, and neither it nor a dustpan lies
/// on the board: the moment a new player stalled at, the only open task asking for a dustpan.
std::shared_ptr<UserData> BucketInTheStack() {
    auto save = Saves::Before(RoofTask);
    MergeBoardLocal& board = *save->GetBoard(MergeBoardIdent::Main);
    for (ItemLocalPtr& cell : board.BoardItems) {
        const ItemCategory chain = cell ? DataItem::GetCategory(cell->ItemType) : ItemCategory{};
        if (cell && (chain == ItemCategory::dasao_gongjuxiang || chain == ItemCategory::dasao_gongju)) cell = nullptr;
    }
    // The coins are there: only the dustpan is lacking.
    save->Gold = 100;
    board.InsertStack(MergeItemLocalFactory::CreateDefault(Bucket));
    board.InsertStackLast(MergeItemLocalFactory::CreateDefault(huayuan_gongjuxiang_04));
    return save;
}

/// From the town: the task list's Show, the task's pin, and its "Make the items".
void FindTheRoofTask(Driver& game) {
    for (const std::string& target : {std::string("questButton"), Format("quest{0}/buttonFind", RoofTask)}) {
        game.Until(target);
        game.Wait(0.8f);
        game.Tap(target);
    }
    game.Wait(2);
    if (!game.Shown("ViewQuestInfoItem")) game.Tap("QuestArrow");
    game.Until("ViewQuestInfoItem/buttonNotComplete");
    game.Wait(0.8f);
    game.Tap("ViewQuestInfoItem/buttonNotComplete");
    game.Until("stackButton");
    game.Wait(1);
}

struct StackWay : testing::TestWithParam<Window> {};

TEST_P(StackWay, TheTasksFindPointsAtTheStackUntilTheBucketIsOut) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(WindowOf(GetParam().width, GetParam().height));
    game.StartOn(*BucketInTheStack());
    game.Settle();
    ASSERT_TRUE(game.Get<UserData>().Quest->Opened.Contains(RoofTask));

    FindTheRoofTask(game);
    EXPECT_TRUE(game.Shown("stackButton/hand")) << "the board holds no way to a dustpan but the stack";
    game.Shot(Format("{0}/stack_way_{1}.png", testing::TempDir(), GetParam().language));

    // The toolbox on top comes out first; the hand stays until the bucket is out.
    game.Tap("stackButton");
    game.Wait(0.8f);
    EXPECT_EQ(OnBoard(ItemCategory::dasao_gongjuxiang), 0);
    EXPECT_TRUE(game.Shown("stackButton/hand"));
    game.Tap("stackButton");
    game.Wait(0.8f);
    EXPECT_EQ(OnBoard(ItemCategory::dasao_gongjuxiang), 1);
    EXPECT_FALSE(game.Shown("stackButton/hand"));
}

/// The book at the dustpans, which come from the bucket: the bucket waits in the stack, and its tile among the chain's
/// sources says so, with a line that names it, on the chain's card and on its page's "Where to find it"; a bucket that
/// does not wait there is not said to.
TEST_P(StackWay, TheBooksSourceTileSaysTheBucketWaitsInTheStack) {
    LanguageChoice::Apply(GetParam().language);
    Driver game(WindowOf(GetParam().width, GetParam().height));
    for (const bool inTheStack : {true, false}) {
        SCOPED_TRACE(inTheStack ? "the bucket in the stack" : "no bucket in the stack");
        auto save = BucketInTheStack();
        if (!inTheStack) save->GetBoard(MergeBoardIdent::Main)->Stack.Clear();
        game.StartOn(*save);
        game.Settle();
        game.OpenBoard();
        const std::string bucket = DataItem::GetNameLoc(Bucket);
        const auto says = [&](const std::string& line) {
            EXPECT_EQ(game.Shown(line), inTheStack) << line;
            if (inTheStack && game.Shown(line))
                EXPECT_NE(game.Text(line).find(bucket), std::string::npos) << game.Text(line);
        };

        ItemInfoPopup::CheckAndShow(dasao_gongju_01);
        game.Until("dasao_gongju/details");
        game.Wait(1);
        says("dasao_gongju/waitingLine");
        if (inTheStack)
            game.Shot(Format("{0}/book_card_{1}x{2}.png", testing::TempDir(), GetParam().width, GetParam().height));

        game.Tap("dasao_gongju/details");
        game.Until("showSources");
        game.Wait(0.8f);
        game.Tap("showSources");
        game.Wait(0.5f);
        says("sourcesPanel/waitingLine");
        if (inTheStack)
            game.Shot(Format("{0}/book_sources_{1}x{2}.png", testing::TempDir(), GetParam().width, GetParam().height));
        game.CloseViews();
    }
}

TEST(StackWayFind, PointsNowhereWhileTheBoardHoldsTheWay) {
    Driver game;
    auto save = BucketInTheStack();
    MergeBoardLocal& board = *save->GetBoard(MergeBoardIdent::Main);
    const auto free = std::ranges::find(board.BoardItems, nullptr);
    ASSERT_NE(free, board.BoardItems.end());
    *free = MergeItemLocalFactory::CreateDefault(dasao_gongjuxiang_02);
    game.StartOn(*save);
    game.Settle();

    FindTheRoofTask(game);
    EXPECT_FALSE(game.Shown("stackButton/hand")) << "a bucket lies on the board";
}

TEST(StackWayFind, CountsTheNeedsOwnChainAndTheChainsItComesFrom) {
    const Driver game;
    const struct {
        const char* what;
        std::vector<ItemType> stack, board;
        bool waits;
    } cases[] = {
        {"a bucket waits", {huayuan_gongjuxiang_04, Bucket}, {}, true},
        {"the dustpan itself waits", {dasao_gongju_04}, {}, true},
        {"a lesser dustpan waits", {dasao_gongju_01}, {huayuan_gongjuxiang_04}, true},
        {"only an unrelated toolbox waits", {huayuan_gongjuxiang_04}, {}, false},
        {"a bucket also lies on the board", {Bucket}, {dasao_gongjuxiang_01}, false},
        {"a dustpan lies on the board", {Bucket}, {dasao_gongju_02}, false},
        {"nothing waits", {}, {dasao_gongjuxiang_01}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        MergeBoardLocal board;
        for (const ItemType type : test.stack) board.InsertStack(MergeItemLocalFactory::CreateDefault(type));
        int column = 0;
        for (const ItemType type : test.board)
            board.BoardItems(column++, 0) = MergeItemLocalFactory::CreateDefault(type);
        EXPECT_EQ(WayWaitsInStack(board, dasao_gongju_04), test.waits);
    }
}

ORVALE_IN_WINDOWS(StackWay, Window{540, 960, "English"}, Window{480, 854, "Spanish"}, Window{320, 568, "Spanish"});

}  // namespace
}  // namespace orvale
