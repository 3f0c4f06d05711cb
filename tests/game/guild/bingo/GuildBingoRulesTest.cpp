/*
 * Pins down the rules of the guild's bingo card: which lines count, what a delivery is worth and
 * takes from the board, when the badge shows, and how replies change the card. The card, the rank
 * data and the end time are static members of GuildBingoPopup, so the fixture resets the engine
 * and sets the save, guild and player before each test. A test normally loads a card through
 * SetGuildBingoData, changes it in place and asks the static functions again. The second fixture
 * puts made-up replies on the network, so that the posting functions run up to the point where
 * they update that same card.
 */
#include "engine/base/JsonMapping.h"
#include "engine/base/Settings.h"
#include "engine/core/Lifetime.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/CryptoUtil.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoOverPopup.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/UidController.h"
#include "game/ui/Indicator.h"
#include "platform/AnalyticsService.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/NoIndicator.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Bingo = GuildBingoPopup;

/// A card in memory for a player in the guild "g1", with a main board the test fills.
struct GuildBingoRulesTest : testing::Test {
    GuildBingoRulesTest() {
        ResetEngine();
        // The save and the board are made by their member initialisers, which run before this
        // body. Instance is a plain pointer to the fixture's save, so the destructor has to clear
        // it.
        UserData::Instance = save.get();
        save->DictBoardLocals.Set(MergeBoardIdent::Main, board);
        GuildIdController::Instance().Id = "g1";
        GuildIdController::Instance().IsGuildJoined = true;
        UidController::Instance().SetId("me");
    }
    ~GuildBingoRulesTest() override {
        UserData::Instance = nullptr;
        GuildIdController::Instance().Id.clear();
        GuildIdController::Instance().IsGuildJoined = false;
    }

    /// 16 cells asking for seedlings, two at a time, five deliveries each; none delivered.
    static std::shared_ptr<GuildBingoData> Card(int bid = 7) {
        auto data = std::make_shared<GuildBingoData>();
        data->bid = bid;
        data->remain_sec = 3600;
        data->need_point = 50;
        data->rank_need_point = 50;
        data->missionInfo.emplace();
        // The goals have no item name, so nothing on the board matches a cell until a test gives
        // it one.
        for (int mid = 0; mid < 16; ++mid) {
            data->missionInfo->push_back(
                {.mid = mid, .goal_id = "", .goal_cnt = 2, .goal_progress = 5, .point = 10, .repeat_point = 3});
        }
        // Nine rewards, one for each line: four rows, four columns and the whole card.
        for (int step = 0; step < 9; ++step) data->rewardInfo.push_back({step, {{"Coin", 300}}});
        return data;
    }
    static void Clear(const std::vector<int>& cells) {
        // 5 equals goal_progress, which makes the cell cleared. The change goes to the card
        // currently held, so a card must have been set before.
        for (int mid : cells) (*Bingo::BingoData->missionInfo)[mid].progress = 5;
    }
    static std::vector<int> ClearedSteps() {
        std::vector<int> steps;
        // Runs one step past either end, so a step outside 0 to 8 that counted as cleared would
        // show up in the result.
        for (int step = -1; step <= 9; ++step)
            if (Bingo::IsBingoCleared(step)) steps.push_back(step);
        return steps;
    }
    void Put(int x, int y, ItemType type, bool bubble = false) {
        auto item = std::make_shared<MergeItemLocal>();
        item->ItemType = type;
        item->InsideBubble = bubble;
        board->BoardItems(x, y) = item;
    }

    std::shared_ptr<UserData> save = UserData::Parse();
    std::shared_ptr<MergeBoardLocal> board = std::make_shared<MergeBoardLocal>();
};

TEST_F(GuildBingoRulesTest, LinesAreRowsColumnsAndTheWholeCardWithoutDiagonals) {
    EXPECT_TRUE(Bingo::IsRewardEarned(0)) << "without a card every reward counts as taken";
    EXPECT_TRUE(ClearedSteps().empty());
    Bingo::SetGuildBingoData(Card());

    // Cells are numbered row by row, four to a row, so 4 to 7 are the second row, which is step 1.
    Clear({4, 5, 6, 7});
    EXPECT_EQ(ClearedSteps(), (std::vector<int>{1}));
    Clear({0, 5, 10, 15});
    EXPECT_EQ(ClearedSteps(), (std::vector<int>{1})) << "a diagonal is no line";
    // Together with the second row from above this clears all 16 cells, and with them all nine
    // steps.
    Clear({0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(ClearedSteps(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(Bingo::IsRewardEarned(3));
}

TEST_F(GuildBingoRulesTest, LeavingTheGameSceneForgetsTheEvent) {
    Bingo::SetGuildBingoData(Card());
    Bingo::SetGuildBingoRankData(std::make_shared<GuildBingoRankData>());
    {
        // The inner block ends the controller's life before the checks. The indicator is declared
        // first so that it outlives the controller built on it.
        NoIndicator indicator;
        GuildController guild(*save, indicator);
    }
    EXPECT_FALSE(Bingo::BingoData);
    EXPECT_FALSE(Bingo::RankData);
    EXPECT_EQ(Bingo::BingoEndTime, DateTime());
    EXPECT_FALSE(Bingo::IsEventPlayableTime());
}

TEST_F(GuildBingoRulesTest, TheRankTierNeedsMoreThanItsStartAndKeepsTheTierPassed) {
    auto card = Card();
    card->rankRewardInfos = {{0, 99, {}}, {100, 199, {}}, {200, 299, {}}, {300, 399, {}}};
    Bingo::SetGuildBingoData(card);
    // A total equal to a tier's start stays in the tier before: 100 gives 0 and 200 gives 1, while
    // 150 and 250 give 1 and 2. Above the last range the last tier holds, so 5000 gives 3.
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {50, 0},  {100, 0}, {150, 1}, {199, 1},
                                                    {200, 1}, {250, 2}, {350, 3}, {5000, 3}};
    for (const auto& [total, tier] : cases) {
        // Written through the test's own pointer. This reaches the rules because SetGuildBingoData
        // keeps the card it is given and does not copy it.
        card->total_point = total;
        EXPECT_EQ(Bingo::BingoRewardInfo(), tier) << total;
        EXPECT_EQ(GuildBingoOverPopup::GetCurrentRank(), tier) << total;
    }
}

TEST_F(GuildBingoRulesTest, AMalformedCardIsIgnored) {
    Bingo::SetGuildBingoData(Card(7));
    // Each of the three cards breaks one rule: 15 cells in place of 16, no rewards at all, and one
    // line whose reward is empty. The ids differ from 7, so an accepted card would show.
    auto shortCard = Card(8);
    shortCard->missionInfo->pop_back();
    auto noLines = Card(9);
    noLines->rewardInfo.clear();
    auto emptyLine = Card(10);
    emptyLine->rewardInfo[4].rewardInfo.clear();
    for (const auto& card : {shortCard, noLines, emptyLine}) {
        Bingo::SetGuildBingoData(card);
        EXPECT_EQ(Bingo::BingoData->bid, 7) << card->bid;
    }
}

TEST_F(GuildBingoRulesTest, ANewEventStartsTheSavedProgressAfreshButKeepsTheGuide) {
    // Taken by reference, so the checks below read what SetGuildBingoData has written to the save
    // since.
    auto& saved = save->Guild->BingoData;
    Bingo::SetGuildBingoData(Card(7));
    saved.clearedMissions = {1, 2};
    saved.clearedBingos = {0};
    saved.isEventParticipated = saved.isEndPopupShowed = true;
    saved.tutorialStep = 2;

    auto withoutMissions = Card(8);
    withoutMissions->missionInfo.reset();
    Bingo::SetGuildBingoData(withoutMissions);
    EXPECT_EQ(Bingo::BingoData->bid, 7) << "a card without missions is ignored";
    Bingo::SetGuildBingoData(Card(7));
    EXPECT_EQ(saved.clearedMissions.size(), 2u) << "the same event keeps what was shown";

    // The changed event id is what triggers the fresh start. All the fields filled above are
    // cleared except the guide's step, which belongs to the player and not to one event.
    Bingo::SetGuildBingoData(Card(8));
    EXPECT_EQ(saved.bid, 8);
    EXPECT_TRUE(saved.clearedMissions.empty());
    EXPECT_TRUE(saved.clearedBingos.empty());
    EXPECT_FALSE(saved.isEventParticipated);
    EXPECT_FALSE(saved.isEndPopupShowed);
    EXPECT_EQ(saved.tutorialStep, 2);
}

TEST_F(GuildBingoRulesTest, BoardMarksAnnounceTheFirstDeliveryAndOnlyWhileTheEventRuns) {
    auto card = Card();
    auto& cell = (*card->missionInfo)[3];
    cell.goal_id = "huapen_02";
    Bingo::SetGuildBingoData(card);
    const auto type = *EnumFromName<ItemType>("huapen_02");
    EXPECT_TRUE(Bingo::IsQuestItem(type));
    EXPECT_EQ(Bingo::GetQuestPoint(type), 10);

    (*Bingo::BingoData->missionInfo)[3].progress = 5;
    EXPECT_EQ(Bingo::GetQuestPoint(type), 10) << "cleared but never delivered to by the player";
    (*Bingo::BingoData->missionInfo)[3].submit_count = 1;
    // The repeat value of 3 needs both conditions: the cell is cleared and the player has
    // delivered to it. With the first alone the value was still 10.
    EXPECT_EQ(Bingo::GetQuestPoint(type), 3);

    GuildIdController::Instance().Id.clear();
    EXPECT_FALSE(Bingo::IsQuestItem(type)) << "no guild, no marks";
    GuildIdController::Instance().Id = "g1";
    // The end time is set directly, one second into the past, so the card itself stays loaded and
    // time alone switches the marks off.
    Bingo::BingoEndTime = AppUtils::GetGameTime().AddSeconds(-1);
    EXPECT_FALSE(Bingo::IsQuestItem(type)) << "the event is over";
    EXPECT_FALSE(Bingo::IsBingoEnabled());
}

TEST_F(GuildBingoRulesTest, ADeliveryTakesTheFirstNormalItemsRowByRow) {
    const auto type = *EnumFromName<ItemType>("huapen_02");
    Put(5, 0, type);
    Put(1, 1, type, true);  // in a bubble: neither counted nor taken
    Put(0, 2, type);
    Put(3, 2, type);
    Put(2, 3, type);
    Put(6, 4, type);
    // Six items were placed, and the one in the bubble does not count.
    EXPECT_EQ(Bingo::GetMainBoardItemCount(type), 5);
    EXPECT_EQ(Bingo::GetMainBoardItemList().size(), 5u);

    // The search goes along each row before moving down. It takes (5,0), passes the bubble at
    // (1,1), then takes (0,2) and (3,2), which leaves (2,3) and (6,4).
    EXPECT_TRUE(Bingo::RemoveMainBoardItem("huapen_02", 3));
    EXPECT_EQ(Bingo::GetMainBoardItemCount(type), 2);
    EXPECT_FALSE(board->BoardItems(5, 0));
    EXPECT_FALSE(board->BoardItems(0, 2));
    EXPECT_FALSE(board->BoardItems(3, 2));
    EXPECT_TRUE(board->BoardItems(2, 3));
    EXPECT_TRUE(board->BoardItems(1, 1));

    EXPECT_FALSE(Bingo::RemoveMainBoardItem("no such item", 1));
    // The board is taken out of the save, while the fixture still holds it; the lookups go through
    // the save and must cope with finding none.
    save->DictBoardLocals.Remove(MergeBoardIdent::Main);
    EXPECT_FALSE(Bingo::RemoveMainBoardItem("huapen_02", 1)) << "no main board";
    EXPECT_TRUE(Bingo::GetMainBoardItemList().empty());
}

TEST_F(GuildBingoRulesTest, TheBadgeCountsReadyDeliveriesAndClaimableLines) {
    auto card = Card();
    (*card->missionInfo)[0].goal_id = "huapen_02";
    (*card->missionInfo)[1].goal_id = "huapen_02";
    Bingo::SetGuildBingoData(card);
    const auto type = *EnumFromName<ItemType>("huapen_02");
    Put(0, 0, type);
    // One item is less than the two a delivery asks for, so neither cell is ready.
    EXPECT_EQ(Bingo::RedCount(), 0);
    Put(1, 0, type);
    // The same two items make both cells ready. Each cell is judged by itself, and nothing is set
    // aside for the first.
    EXPECT_EQ(Bingo::RedCount(), 2);

    Clear({0, 1, 2, 3});
    EXPECT_EQ(Bingo::RedCount(), 2) << "a line is not claimable below the player's own 50 points";
    Bingo::BingoData->my_point = 50;
    // The two deliveries still count on cleared cells, since those take repeats, and the first row
    // adds one now that the player has 50 points.
    EXPECT_EQ(Bingo::RedCount(), 3);
    Bingo::BingoData->rewardedInfo = {0};
    // Once step 0 is listed as rewarded, its line no longer counts and the two deliveries remain.
    EXPECT_EQ(Bingo::RedCount(), 2);
}

TEST_F(GuildBingoRulesTest, TheEventIdUsesTheUtcDaysOfItsDates) {
    GuildBingoData data;
    data.bid = 12;
    // 09:00 at +09:00 is midnight UTC on the same day, the earliest time that still belongs to the
    // 4th. One hour less, as set further down, is 23:00 UTC on the 3rd.
    data.start_date = "2024-03-04T09:00:00+09:00";
    data.end_date = "2024-03-11T09:00:00+09:00";
    EXPECT_EQ(data.EventId(), "Bingo_V12_240304_240311");
    data.start_date = "2024-03-04T08:00:00+09:00";
    EXPECT_EQ(data.EventId(), "Bingo_V12_240303_240311") << "the local day is the 4th, the UTC day the 3rd";
}

TEST_F(GuildBingoRulesTest, RankRewardsReadOldNamesAndSkipEmptySlots) {
    EXPECT_EQ(GuildBingoOverPopup::Normalised({"Gold", 100})->id, "Coin");
    // The odd spelling is the input being tested, so correcting it here would leave that name
    // unchecked.
    EXPECT_EQ(GuildBingoOverPopup::Normalised({"Engergy", 5})->id, "Energy");
    EXPECT_EQ(GuildBingoOverPopup::Normalised({"huapen_02", 1})->id, "huapen_02");
    // A slot with the id "0" and no amount gives no reward at all, so callers must test the result
    // before using it.
    EXPECT_FALSE(GuildBingoOverPopup::Normalised({"0", 0}));
}

TEST_F(GuildBingoRulesTest, RewardAmountsFollowTheirKind) {
    // A single coin shows no amount. Energy is written with a plus sign, and the count of
    // "huoli_wuqiong" is read as minutes and not as a number of items.
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"Coin", 1, ""},
        {"Coin", 1500, "x1500"},
        {"Energy", 20, "+20"},
        {"huapen_02", 3, "x3"},
        {"huoli_wuqiong", 30, AppUtils::LocFormat("DurationInfo_Minutes", 30)},
    };
    for (const auto& [id, count, text] : cases) EXPECT_EQ(Bingo::RewardItemCountText(id, count), text) << id;
}

TEST_F(GuildBingoRulesTest, TheBingoStartIsToldOncePerCard) {
    DataGuild guild;
    guild.UniqueID = "g1";
    guild.Name = "Lakeside";
    auto card = Card(3);
    card->start_date = "2026-03-02T00:00:00Z";
    card->end_date = "2026-03-08T00:00:00Z";
    AnalyticsController::LogEvent_BINGO_START(*card, &guild);
    // The repeat is deliberate: the same card must not be reported again.
    AnalyticsController::LogEvent_BINGO_START(*card, &guild);
    ASSERT_EQ(AnalyticsService::Tracked("bingo_start").size(), 1u);
    EXPECT_EQ(AnalyticsService::Tracked("bingo_start")[0]["event_id"].AsString(), "Bingo_V3_260302_260308");
    EXPECT_EQ(AnalyticsService::Tracked("bingo_start")[0]["club_name"].AsString(), "Lakeside");

    // The event id is built from this number and the dates, so a new number makes it another
    // event, and its start is told once more.
    card->bid = 4;
    AnalyticsController::LogEvent_BINGO_START(*card, &guild);
    EXPECT_EQ(AnalyticsService::Tracked("bingo_start").size(), 2u);
}

/// The card calls against the in-process server, whose replies to the card calls a test may replace.
struct GuildBingoCallsTest : GuildBingoRulesTest {
    /// Every "guildBingo/..." reply becomes this code and card.
    static void Answer(int code, std::shared_ptr<GuildBingoData> card) {
        GuildBingoInfoResponse reply;
        reply.code = code;
        reply.data = std::move(card);
        // Written out once and captured by value, because the callback runs long after this
        // function has returned.
        const std::string body = ToJsonText(reply);
        Network::TamperWithReplies([body](const HttpRequest& request, HttpResponse& response) {
            // Replies to other calls pass through unchanged, so the rest of the server keeps
            // working during the test.
            if (request.url.find("guildBingo/") == std::string::npos) return;
            // The HTTP status is success in every case, so the code inside the body alone decides
            // the result.
            response.status = 200;
            // The body is encrypted with the network key, the form in which the game expects these
            // replies.
            response.body = CryptoUtil::EncryptAes128ToBase64(body, CryptoUtil::NetworkKey()).value();
        });
    }
    Lifetime scope;
    // Runs when the fixture is destroyed, even after a failed ASSERT, so no later test receives
    // these replies.
    Finally untampered{[] { Network::TamperWithReplies({}); }};
};

TEST_F(GuildBingoCallsTest, EveryReplyWithACardUpdatesItWhateverItsCode) {
    using Result = Bingo::PostResult;
    Bingo::SetGuildBingoData(Card(1));
    // Every reply carries a card with a new id, which shows that the card is taken over even when
    // the code means failure or the event's end.
    const std::vector<std::tuple<int, int, Result>> cases = {
        {8000, 2, Result::EventEnd}, {500, 3, Result::Fail}, {200, 4, Result::Success}};
    for (const auto& [code, bid, result] : cases) {
        Answer(code, Card(bid));
        EXPECT_EQ(Await(Bingo::PostGuildBingoInfo(scope)), result) << code;
        EXPECT_EQ(Bingo::BingoData->bid, bid) << code;
    }
    Answer(200, nullptr);
    EXPECT_EQ(Await(Bingo::PostGuildBingoSubmit(scope, 0, {})), Result::Success);
    EXPECT_EQ(Bingo::BingoData->bid, 4) << "a success without a card keeps the old one";

    // The code says success, but the card has 15 cells. The call must then report a failure and
    // leave the card with id 4 in place.
    auto malformed = Card(5);
    malformed->missionInfo->resize(15);
    Answer(200, malformed);
    EXPECT_EQ(Await(Bingo::PostGuildBingoSubmit(scope, 0, {})), Result::Fail);
    EXPECT_EQ(Bingo::BingoData->bid, 4);
}

TEST_F(GuildBingoCallsTest, OfflineNothingIsSent) {
    using Result = Bingo::PostResult;
    int sent = 0;
    Network::OnRequest().Subscribe(scope, [&](const HttpRequest&) { ++sent; });
    Settings::Override("offline", true);
    // Puts the network back on every way out of the test.
    const Finally online([] { Settings::Override("offline", false); });
    EXPECT_EQ(Await(Bingo::PostGuildBingoInfo(scope)), Result::Disconnected);
    EXPECT_EQ(Await(Bingo::PostGuildBingoSubmit(scope, 1, {"huapen_02"})), Result::Disconnected);
    EXPECT_EQ(Await(Bingo::PostGuildBingoReward(scope, 0)), Result::Disconnected);
    // The refusal has to come before anything reaches the network, so the count covers all three
    // calls.
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(Bingo::BingoData);
}

}  // namespace
}  // namespace orvale
