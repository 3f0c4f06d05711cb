#include "engine/base/Strings.h"
#include "game/data/DataLoad.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/UidController.h"
#include "platform/Network.h"
#include "resilience/Sabotage.h"

namespace orvale {
namespace {

/// A fault of the connection, or a way to spoil a reply that the server meant well.
struct Fault {
    const char* name;
    BackendFault connection = BackendFault::None;
    void (*spoil)(std::string& body) = nullptr;
};

void Scramble(std::string& body) {
    // In a save's reply this falls inside the packed text, and leaves the JSON around it whole.
    std::reverse(body.begin() + body.size() * 2 / 5, body.begin() + body.size() * 3 / 5);
}

const Fault Faults[] = {
    {"Down", BackendFault::Down},
    {"Slow", BackendFault::Slow},
    {"ServerError", BackendFault::ServerError},
    {"WebPage", BackendFault::Garbage},
    {"Empty", {}, [](std::string& body) { body = ""; }},
    {"CutShort", {}, [](std::string& body) { body.resize(body.size() / 2); }},
    {"Scrambled", {}, &Scramble},
    {"WrongShape", {}, [](std::string& body) { body = "[1,2]"; }},
    {"BareSuccess", {}, [](std::string& body) { body = R"({"status_code":1})"; }},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class BadBackend : public Sabotage, public testing::WithParamInterface<Fault> {
protected:
    /// The paths that a start asks for, so that a new step is covered without being listed.
    std::set<std::string> StepsOfStartUp() {
        std::set<std::string> paths;
        Lifetime listening;
        LaunchWithoutCachedTables();
        Network::OnRequest().Subscribe(
            listening, [&](const HttpRequest& request) { paths.insert(Url::Parse(request.url)->Path()); });
        game.Start();
        Upload();
        return paths;
    }

    /// An empty step is every step at once.
    void StartWithFaultAt(const std::string& step, bool serverIsAhead) {
        SCOPED_TRACE("at \"" + step + "\", with the better save " + (serverIsAhead ? "on the server" : "here"));
        const std::string player = UidController::Instance().Id();
        const int worse = Progress(), better = worse + 1;
        ASSERT_EQ(ProgressOnServer(), worse);
        if (serverIsAhead) PutOnServer(*CopyWith(better));
        else User().Exp = better;

        LaunchWithoutCachedTables();
        Break(step);
        AwaitGame();
        EXPECT_GE(Progress(), serverIsAhead ? worse : better);
        EXPECT_EQ(UidController::Instance().Id(), player);
        Upload();

        // The backend recovers under the running game.
        Network::SimulateFault(BackendFault::None);
        Network::TamperWithReplies({});
        if (GetParam().connection == BackendFault::Slow) game.App().Advance(LongestWait, 1);
        Upload();
        EXPECT_GE(ProgressOnServer(), serverIsAhead ? better : worse);

        game.Restart();
        Upload();
        EXPECT_EQ(Progress(), better);
    }

private:
    /// Every request of a start timing out, with all its retries.
    static constexpr float LongestWait = 150;

    void LaunchWithoutCachedTables() {
        DataLoad::DeleteAllTable();
        game.Relaunch();
    }

    void Break(const std::string& step) {
        Network::SimulateFault(GetParam().connection, step);
        Network::TamperWithReplies([step, spoil = GetParam().spoil](const HttpRequest& request, HttpResponse& reply) {
            if (spoil && Strings::Contains(request.url, step)) spoil(reply.body);
        });
    }

    void AwaitGame() {
        for (float waited = 0; waited < LongestWait && Scenes::CurrentName() != SceneName::GameScene; ++waited)
            game.Pass(1);
        ASSERT_EQ(Scenes::CurrentName(), SceneName::GameScene);
    }
};

TEST_P(BadBackend, TheGameStartsAndTheBetterSaveSurvives) {
    AllowErrors();
    if (!std::getenv("ORVALE_LONG")) {
        Upload();
        StartWithFaultAt("", false);
        StartWithFaultAt("save_download", true);
        return;
    }
    std::set<std::string> steps = StepsOfStartUp();
    ASSERT_TRUE(steps.contains("/session/device"));
    steps.insert("");
    for (const std::string& step : steps) {
        for (const bool serverIsAhead : {false, true}) ASSERT_NO_FATAL_FAILURE(StartWithFaultAt(step, serverIsAhead));
    }
    std::printf("%s: %zu steps\n", GetParam().name, steps.size());
}

INSTANTIATE_TEST_SUITE_P(, BadBackend, testing::ValuesIn(Faults), testing::PrintToStringParamName());

}  // namespace
}  // namespace orvale
