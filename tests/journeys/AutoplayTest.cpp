#include "driver/Autoplayer.h"
#include "engine/base/Strings.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/QuestProgress.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(Autoplay, ANewPlayerRestoresTheFirstChapterWithoutPaying) {
    Driver game;
    game.Start();
    const int diamonds = game.Get<UserData>().Jewel.Value();
    Autoplayer(game).Play(Saves::TutorialQuests);

    game.Kill();
    game.Start();
    EXPECT_TRUE(game.Get<QuestController>().IsAreaCompleted("FrontGate"));
    EXPECT_GE(game.Get<UserData>().Jewel.Value(), diamonds);
}

TEST(Autoplay, AfterTheStoryTheBotStaysUntilTheLastChaptersSeasonsHaveClosed) {
    // Christmas and the anniversary begin with the last two chapters and outlast the story.
    const auto save = Saves::After(std::numeric_limits<int>::max());
    save->FirstAccessDate = DateTime::Now().AddDays(-14);
    Driver game;
    game.StartOn(*save);
    Autoplayer player(game);
    player.Play(Autoplayer::WholeStory);

    const std::string ledger = player.Ledger();
    for (const std::string season : {"Christmas_0", "Anniversary1st"}) {
        EXPECT_TRUE(Strings::Contains(ledger, "finished " + season + " event")) << ledger;
        EXPECT_GT(AppUtils::GetGameTime(), game.Get<LobbyEventController>().TryGetEventEndTime(season)) << season;
    }
}

TEST(Autoplay, OneHoeForTwoOrdersGoesToTheCardThatOffersGiveAndTheStoryGoesOn) {
    // The story's quest asks for a Hoe and coins, and orders 1130 and 1100 for a Hoe each. With one Hoe and no coins,
    // only the card ahead offers Give: the bot gives there, makes the next Hoe, and plays on past both quests.
    constexpr int HoeQuest = 1090, NextQuest = 1100, Ahead = 1100, Behind = 1130;
    const auto save = Saves::Before(HoeQuest);
    save->QuestOrder->Completed.Clear();
    for (const auto& order : Design::All<QuestOrderDesign>()) {
        if (order.Id < Behind && order.Id != Ahead) save->QuestOrder->Completed.Add(order.Id);
    }
    // Listed as the long runs found them, the one behind first.
    save->QuestOrder->Opened.Clear();
    for (const int id : {Behind, Ahead}) save->QuestOrder->Opened.Add(id);
    save->Gold = 0;
    Driver game;
    game.StartOn(*save);
    // Into the live record, in a cell that the player sees.
    MergeBoardLocal& board = *game.Get<UserData>().GetBoard(MergeBoardIdent::Main);
    bool put = false;
    for (int y = 0; y < Define::BoardRow - 1 && !put; ++y) {
        for (int x = 0; x < Define::BoardCol && !put; ++x) {
            ItemLocalPtr& item = board.BoardItems(x, y);
            if (item) continue;
            item = MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_05);
            put = true;
        }
    }
    ASSERT_TRUE(put);
    std::vector<int> offered;
    for (const auto& row : game.Get<QuestOrderController>().GetQuestOrders()) {
        if (row->IsComplete()) offered.push_back(row->Id);
    }
    ASSERT_EQ(offered, std::vector<int>{Ahead});
    ASSERT_TRUE(game.Get<QuestOrderController>().IsQuestOrderComplete(Behind));

    Autoplayer(game).Play(2);
    const auto& quests = game.Get<UserData>().Quest->Completed;
    EXPECT_TRUE(quests.Contains(HoeQuest));
    EXPECT_TRUE(quests.Contains(NextQuest));
    EXPECT_TRUE(game.Get<UserData>().QuestOrder->Completed.Contains(Ahead));
}

}  // namespace
}  // namespace orvale
