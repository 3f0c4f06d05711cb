// The guild bingo reads its numbers as numbers: a field of the wrong type is refused with code 3 and its name, as
// everywhere else, before anything is delivered or paid.

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

using BingoFieldTypesTest = LiveServer;

TEST_F(BingoFieldTypesTest, FieldsOfTheWrongTypeAreRefusedByName) {
    // A Monday noon: the card is in play.
    Start(Json::Object(), "--now 2026-03-02T12:00:00");
    const Player ada = SignUp("ada");
    const std::string guild = Guild(ada, {});
    const auto bingo = [&](const std::string& command, Json body) {
        return Command(ada, "guildBingo/" + command, body.Set("groupId", guild));
    };
    const Json cell = bingo("info", Json::Object())["data"]["missionInfo"].Items()[0];
    Json items = Json::Array();
    for (int i = 0; i < cell["goal_cnt"].AsInt(); ++i) items.Push(cell["goal_id"]);

    const struct {
        const char* command;
        Json body;
        const char* field;
    } refused[] = {
        {"submit", Json::Object({{"mid", "0"}, {"items", items}}), "mid"},
        {"submit", Json::Object({{"mid", 0.5}, {"items", items}}), "mid"},
        {"submit", Json::Object({{"mid", true}, {"items", items}}), "mid"},
        {"submit", Json::Object({{"mid", 0}, {"items", cell["goal_id"]}}), "items"},
        {"rewardBingo", Json::Object({{"step", "0"}}), "step"},
        {"rewardBingo", Json::Object({{"step", 0}, {"bid", "1"}}), "bid"},
        {"rewardRank", Json::Object({{"step", Json::Array({"0"})}}), "step"},
        {"rewardRank", Json::Object({{"step", 0}}), "step"},
    };
    for (const auto& call : refused) {
        const Json reply = bingo(call.command, call.body);
        EXPECT_EQ(reply["status"], Json("error")) << call.command << " " << call.body.Dump() << ": " << reply.Dump();
        EXPECT_EQ(reply["code"], Json(3)) << call.body.Dump();
        EXPECT_NE(reply["message"].StringOr().find(call.field), std::string::npos) << reply.Dump();
    }
    // None of them delivered anything; the same delivery with a number goes through.
    EXPECT_EQ(bingo("info", Json::Object())["data"]["my_point"], Json(0));
    const Json delivered = bingo("submit", Json::Object({{"mid", 0}, {"items", items}}));
    EXPECT_EQ(delivered["code"], Json(200)) << delivered.Dump();
    EXPECT_EQ(delivered["data"]["my_point"], Json(10));
}

}  // namespace
}  // namespace orvale::backend
