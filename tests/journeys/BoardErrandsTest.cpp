#include "driver/Autoplayer.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/Define.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "support/Testing.h"

#include <string>

namespace orvale {
namespace {

/// Puts items of the type into the free cells of a board that the player can see.
void Put(MergeBoardLocal& board, ItemType type, int count) {
    for (int y = 0; y < Define::BoardRow - 1 && count > 0; ++y) {
        for (int x = 0; x < Define::BoardCol && count > 0; ++x) {
            ItemLocalPtr& item = board.BoardItems(x, y);
            if (item) continue;
            item = MergeItemLocalFactory::CreateDefault(type);
            --count;
        }
    }
}

/// Makes the open story quests ready, so that the bot's turn of the story ends with one of them: the errands that
/// are due come first.
void ReadyTheStory(UserData& save) {
    for (const int id : save.Quest->Opened) {
        const QuestDesign* quest = QuestData::GetData(id);
        if (!quest || quest->Type != "Main") continue;
        for (const QuestItemData& need : QuestNeeds(*quest)) {
            if (need.IsItem()) Put(*save.GetBoard(MergeBoardIdent::Main), need.item, need.count);
            else if (need.currency == Currencies::Coin) save.Gold = need.count;
        }
    }
}

/// Plays the story's next quest, and what is due beside it. The ledger of what the errands met and finished.
std::string PlayOneQuest(Driver& game, const std::shared_ptr<UserData>& save) {
    game.StartOn(*save);
    // Into the live record: the board is laid out when the game first opens it.
    ReadyTheStory(game.Get<UserData>());
    Autoplayer player(game);
    player.Play(1);
    return player.Ledger();
}

/// What tells the farm's errand from the garden's.
struct Side {
    const char* name;
    MergeBoardIdent board;
    const QuestBoardKind* kind;
    ItemType first, second;
    /// What the order board's slots are made to ask for, and the row that does.
    ItemType ordered;
    int order;
};

const Side Farm{"Farm",
                MergeBoardIdent::Farm,
                &QuestBoardKind::Farm,
                ItemType::zuowu_shui_03,
                ItemType::zuowu_fangchong_02,
                ItemType::zuowu_tudou_01,
                1001};
const Side Garden{"Garden",
                  MergeBoardIdent::FlowerGarden,
                  &QuestBoardKind::Flower,
                  ItemType::hua_shui_03,
                  ItemType::hua_turang_02,
                  ItemType::hua_baihe_01,
                  2001};

struct SideBoardErrand : testing::TestWithParam<Side> {
    FarmFactoryLocal& Workshop(UserData& user) const {
        return *(GetParam().board == MergeBoardIdent::Farm ? user.FarmLocal->Factories
                                                           : user.FlowerGardenLocal->Factories)
                    .at(0);
    }
    int Delivered(UserData& user) const {
        const auto& slots = GetParam().kind->Record(user).Opened;
        return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsComplete; }));
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(150);
};

INSTANTIATE_TEST_SUITE_P(Sides, SideBoardErrand, testing::Values(Farm, Garden),
                         [](const auto& info) { return std::string(info.param.name); });

// The first workshop has two products waiting, and then asks for its first pair, which the board holds; every order
// asks for what the board holds eight of.
TEST_P(SideBoardErrand, TheBotCollectsHandsInAndDeliversOnTheSideBoardAndGoesOnWithTheStory) {
    const Side& side = GetParam();
    MergeBoardLocal& board = *save->GetBoard(side.board);
    for (ItemLocalPtr& cell : board.BoardItems) cell = nullptr;
    Put(board, side.first, 1);
    Put(board, side.second, 1);
    Put(board, side.ordered, 8);
    Workshop(*save).ProductAmount = 2;
    for (int index = 0; index < 9; ++index) side.kind->Record(*save).SetOpenedQuest(index, side.order);
    const int story = static_cast<int>(save->Quest->Completed.Count());

    const std::string ledger = PlayOneQuest(game, save);
    UserData& user = game.Get<UserData>();
    EXPECT_GT(static_cast<int>(user.Quest->Completed.Count()), story) << "the story went on";
    EXPECT_GE(Delivered(user), 1);
    EXPECT_NE(Workshop(user).Start.Value(), DateTime::MinValue()) << "the first pair was handed in";
    EXPECT_NE(ledger.find(std::string("finished ") + side.name), std::string::npos) << ledger;
}

// A board whose order board was never opened has drawn no orders yet: the bot opens it to draw them, or it would
// never have anything to deliver.
TEST_P(SideBoardErrand, TheBotOpensTheOrderBoardToDrawItsFirstOrders) {
    const Side& side = GetParam();
    ASSERT_EQ(side.kind->Record(*save).Opened.Count(), 0);
    PlayOneQuest(game, save);
    EXPECT_EQ(side.kind->Record(game.Get<UserData>()).Opened.Count(), 9);
}

/// A player in the season, whose season's board holds what the first season quest and the first step ask for.
struct SeasonBoardErrand : testing::Test {
    SeasonPassLocal& Season() { return *game.Get<UserData>().SeasonPass; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(SeasonBoardErrand, TheBotHandsInTheSeasonsQuestsUnlocksAStepAndClaimsItOnTheSeasonsBoard) {
    game.StartOn(*save);
    UserData& user = game.Get<UserData>();
    ASSERT_FALSE(Season().Name.empty()) << "the season began";
    ASSERT_TRUE(Season().QuestOpened.Contains(200000));
    MergeBoardLocal& board = *user.GetBoard(MergeBoardIdent::Season);
    for (ItemLocalPtr& cell : board.BoardItems) cell = nullptr;
    // Quests 200000 and 200008 pay 15 experience, past step 1, which then takes a third wreath.
    Put(board, DataItem::FindByName("huaquan_02")->ItemType(), 2);
    Put(board, DataItem::FindByName("huaquan_03")->ItemType(), 3);
    user.Energy = 100;
    ReadyTheStory(user);
    Autoplayer player(game);
    player.Play(1);

    EXPECT_TRUE(Season().QuestCompleted.Contains(200000));
    EXPECT_TRUE(Season().QuestCompleted.Contains(200008));
    EXPECT_GE(Season().UnlockStep.Value(), 1);
    EXPECT_TRUE(Season().GetRewardStep.Contains(1)) << "its free reward claimed";
    EXPECT_EQ(Season().GetRewardStepVip.Count(), 0) << "nothing golden";
    const std::string ledger = player.Ledger();
    EXPECT_NE(ledger.find("finished Season pass"), std::string::npos) << ledger;
}

// The botanical garden's weekly pass, on Monday 2 March 2026, one of its play days: every free reward that the
// week's experience reached is claimed from the town's pass button, and nothing golden.
TEST(WeeklyPassErrand, TheBotClaimsEveryFreeRewardThatTheWeeksExperienceReached) {
    Calendar::UseVirtual(DateTime(2026, 3, 2, 12, 0, 0));
    Driver game;
    const auto save = Saves::After(150);
    game.StartOn(*save);
    PeriodicalEventController& event = game.Get<PeriodicalEventController>();
    ASSERT_TRUE(event.IsPassEnabled().Value());
    const std::string key = event.GetSeasonPassDataKeyFromUserData();
    constexpr int Reached = 3;
    event.SetLocalPassDataExp(LobbyEventPassStepData::GetData(key, Reached)->NeedXP);
    ReadyTheStory(game.Get<UserData>());
    Autoplayer player(game);
    player.Play(1);

    for (int step = 1; step <= Reached; ++step)
        EXPECT_TRUE(event.IsAlreadyAcceptReward(key, step, false)) << "step " << step;
    EXPECT_FALSE(event.IsAlreadyAcceptReward(key, Reached, true));
    const std::string ledger = player.Ledger();
    EXPECT_NE(ledger.find("finished Weekly pass"), std::string::npos) << ledger;
}

/// A player well into the town who holds a local event.
struct EventErrand : testing::Test {
    EventDataLocal& Hold(const char* key, int opener, int hoursLeft) {
        Saves::Complete(*save, opener);
        return Saves::HoldEvent(*save, key, opener, TimeSpan::FromHours(10), TimeSpan::FromHours(hoursLeft));
    }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(EventErrand, TheBotServesTheGrovesCustomerFromItsOwnBoard) {
    Hold("Lemon", 100000, 40);
    save->EventDataLocal->Quest->Opened.Add(100000);
    Put(*save->GetBoard(MergeBoardIdent::LemonTree), DataItem::FindByName("ningmengrou_02")->ItemType(), 2);
    PlayOneQuest(game, save);
    EXPECT_TRUE(Event().Quest->Completed.Contains(100000)) << "the first customer was served";
    EXPECT_GT(Event().Exp.Value(), 0);
}

// The grove's slices are made on its own starting board: from its lemon, and from what its tree gives, which uncovers
// the slices beside it.
TEST_F(EventErrand, TheBotMakesTheFirstCustomersOrderOnTheGrovesStartingBoard) {
    Hold("Lemon", 100000, 70);
    save->EventDataLocal->Quest->Opened.Add(100000);
    save->Energy = 200;
    PlayOneQuest(game, save);
    EXPECT_TRUE(Event().Quest->Completed.Contains(100000)) << "the first customer was served";
}

TEST_F(EventErrand, TheBotCollectsTheGroveAtTheEndOfItsTimeAndReportsIt) {
    Hold("Lemon", 100000, -1).Exp = 60;
    const int diamonds = save->Jewel.Value();
    const std::string ledger = PlayOneQuest(game, save);
    EXPECT_FALSE(Event().CheckEventKey("Lemon")) << "the grove's run is over (another event may have opened since)";
    // Other errands (the mailbox's letter among them) may pay diamonds too; that the grove pays once is the
    // local events' own journeys' business.
    EXPECT_GE(game.Get<UserData>().Jewel.Value(), diamonds + 3) << "levels 1 to 3";
    EXPECT_NE(ledger.find("finished Lemon event"), std::string::npos) << ledger;
}

TEST_F(EventErrand, TheBotHandsTheCityMansFirstRequestOverAndReadsOnToTheNext) {
    Hold("CityMan", 23999, 40).DialogueQuestID = 80;
    Put(*save->GetBoard(MergeBoardIdent::CityMan), ItemType::chengshi_nanxie_02, 1);
    Put(*save->GetBoard(MergeBoardIdent::CityMan), ItemType::chengshi_xin_02, 1);
    PlayOneQuest(game, save);
    EXPECT_GT(Event().DialogueQuestID.Value(), 100) << "past the request and the lines after it";
}

// The request at the place reached is made on the story's own starting board, where its items lie covered.
TEST_F(EventErrand, TheBotMakesTheCityMansFirstRequestOnItsStartingBoard) {
    Hold("CityMan", 23999, 40).DialogueQuestID = 80;
    save->Energy = 200;
    PlayOneQuest(game, save);
    EXPECT_GT(Event().DialogueQuestID.Value(), 80) << "the first request was handed over";
}

TEST_F(EventErrand, TheBotAnswersTheCityMansChoice) {
    Hold("CityMan", 23999, 40).DialogueQuestID = 100;
    PlayOneQuest(game, save);
    EXPECT_FALSE(Event().DialogueSelectionPassed.empty()) << "a choice was made";
    EXPECT_GE(Event().DialogueQuestID.Value(), 120);
}

// No generator makes the puzzle's pieces: they come out of the evidence as it is merged, and out of its box. The
// last request asks for the three highest pieces, and the board has its match already: the evidence is made, not
// what the first generator on the board gives.
TEST_F(EventErrand, TheBotMakesEvidenceForTheFortresssPieces) {
    Hold("Fortress", 67999, 40).DialogueQuestID = 330;
    save->Energy = 200;
    MergeBoardLocal& board = *save->GetBoard(MergeBoardIdent::Fortress);
    for (ItemLocalPtr& cell : board.BoardItems) cell = nullptr;
    Put(board, ItemType::baolei_zhentan_bao_01, 1);
    Put(board, ItemType::baolei_zhentan_chengtaogongju_01, 1);
    Put(board, ItemType::baolei_huochai_04, 1);
    PlayOneQuest(game, save);
    const MergeBoardLocal& played = *game.Get<UserData>().FindBoard(MergeBoardIdent::Fortress);
    const auto evidence = std::ranges::count_if(played.BoardItems, [](const ItemLocalPtr& item) {
        return item && DataItem::Require(item->ItemType).Type == DataItem::Require(ItemType::baolei_zhengju_01).Type;
    });
    EXPECT_GT(evidence, 0);
}

// The rest of the story is lines, up to its end and its prize.
TEST_F(EventErrand, TheBotLaysTheFortresssLastPieceAndReadsTheStoryToItsPrize) {
    EventDataLocal& event = Hold("Fortress", 67999, 40);
    event.DialogueQuestID = 340;
    for (int number = 1; number <= 12; ++number)
        event.CustomKeyList.Set(Format("baolei_zhenxiang_{0:D2}", number), number <= 3 ? 1 : 0);
    const std::string ledger = PlayOneQuest(game, save);
    EXPECT_FALSE(Event().CheckEventKey("Fortress"));
    EXPECT_EQ(Event().GetReachMaxLevel("Fortress"), 5);
    EXPECT_NE(ledger.find("finished Fortress event"), std::string::npos) << ledger;
}

TEST_F(EventErrand, TheBotTakesAStorysPrizeAndReportsTheEventFinished) {
    EventDataLocal& event = Hold("CityMan", 23999, 20);
    event.Exp = 1000;
    event.Level = 5;
    const int diamonds = save->Jewel.Value();
    const std::string ledger = PlayOneQuest(game, save);
    EXPECT_FALSE(Event().CheckEventKey("CityMan"));
    EXPECT_EQ(Event().GetReachMaxLevel("CityMan"), 5);
    EXPECT_GE(game.Get<UserData>().Jewel.Value(), diamonds + 30) << "the prize, beside what other errands pay";
    EXPECT_NE(ledger.find("finished CityMan event"), std::string::npos) << ledger;
}

}  // namespace
}  // namespace orvale
