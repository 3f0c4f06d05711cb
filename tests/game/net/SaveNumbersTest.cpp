#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/base/Format.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Strings.h"
#include "game/data/UserData.h"
#include "game/net/NakamaStorageApi.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/Devices.h"

namespace orvale {
namespace {

struct SaveNumbersTest : testing::Test, Devices {
    /// The numbers that a game killed with kill -9 while it numbered saves without pause had been given.
    static std::vector<int64_t> NumbersOfAKilledGame() {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            for (int i = 0; i < 100000; ++i) {
                const int64_t number = SaveNumbers::Next();
                if (write(pipeEnds[1], &number, sizeof number) != sizeof number) break;
            }
            _exit(0);
        }
        close(pipeEnds[1]);
        std::vector<int64_t> numbers;
        int64_t number = 0;
        while (numbers.size() < 20 && read(pipeEnds[0], &number, sizeof number) == sizeof number)
            numbers.push_back(number);
        kill(child, SIGKILL);
        while (read(pipeEnds[0], &number, sizeof number) == sizeof number) numbers.push_back(number);
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        return numbers;
    }
};

TEST_F(SaveNumbersTest, EverySaveIsNumberedPastTheLastAcrossRestartsAndKills) {
    const std::string install = SaveNumbers::InstallId();
    EXPECT_FALSE(install.empty());
    const int64_t first = SaveNumbers::Next();
    EXPECT_GT(SaveNumbers::Next(), first);

    Start("first");
    EXPECT_EQ(SaveNumbers::InstallId(), install);
    const int64_t afterRestart = SaveNumbers::Next();
    EXPECT_GT(afterRestart, first + 1);

    const std::vector<int64_t> killed = NumbersOfAKilledGame();
    ASSERT_GE(killed.size(), 20u);
    EXPECT_GT(killed.front(), afterRestart);
    EXPECT_TRUE(std::ranges::is_sorted(killed) && std::ranges::adjacent_find(killed) == killed.end());
    Start("first");
    EXPECT_GT(SaveNumbers::Next(), killed.back());
    EXPECT_EQ(SaveNumbers::InstallId(), install);

    // Lost preferences: the numbers start over, under an install that the server has not seen.
    Preferences().DeleteAll();
    EXPECT_NE(SaveNumbers::InstallId(), install);
    EXPECT_EQ(SaveNumbers::Next(), 1);
    Start("second");
    EXPECT_NE(SaveNumbers::InstallId(), install);
}

/// The game gave its first save up and sent a second; the server reads the first after it.
TEST_F(SaveNumbersTest, ASaveTheServerReadsLateIsTakenAsSentAndKeepsTheLaterOne) {
    std::vector<std::string> bodies;
    Network::OnRequest().Subscribe(AppScope(), [&](const HttpRequest& request) {
        if (request.url.ends_with("set_user_data")) bodies.push_back(request.body);
    });
    const auto save = [](int gold) {
        return Await(NakamaStorageApi::Instance().SaveUserData(*UserData::Parse(Format(R"({{"Gold":{0}}})", gold))));
    };
    const auto goldOnServer = [] { return Await(NakamaStorageApi::Instance().LoadUserData()).data->Gold.Value(); };
    ASSERT_TRUE(save(5));
    ASSERT_TRUE(save(7));
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_LT(Json::Parse(bodies[0])["save_number"].AsLong(), Json::Parse(bodies[1])["save_number"].AsLong());

    NakamaSessionApi& session = NakamaSessionApi::Instance();
    const Json late = Await(session.Client().RpcTextAsync(session.Session(), "set_user_data", bodies[0]));
    EXPECT_EQ(late["status_code"], Json(1));
    EXPECT_EQ(goldOnServer(), 7);

    // A game whose preferences came back from an older copy: its first save is answered as one the server has a later
    // one of, and the one after it is kept.
    Preferences().SetString("SaveNumber", "0");
    const auto stale = save(9);
    ASSERT_TRUE(stale);
    EXPECT_TRUE(stale->stale);
    EXPECT_EQ(goldOnServer(), 7);
    ASSERT_TRUE(save(9));
    EXPECT_EQ(goldOnServer(), 9);
}

}  // namespace
}  // namespace orvale
