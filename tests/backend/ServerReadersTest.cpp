// The calls that only read are answered on threads of their own beside the one that writes: slow reads of several
// players go on side by side, and what a player has been answered is what they read next, on any connection.

#include <sqlite3.h>

#include <barrier>
#include <filesystem>
#include <map>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

struct ServerReadersTest : ServerSockets {
    /// Settings under which the test's own players are never held back by their budgets.
    static Json Unpaced(int readers) {
        return Json::Object({{"backendReaders", readers},
                             {"backendCallBurst", 100000},
                             {"backendCallsPerSecond", 100000},
                             {"backendSignUpsPerMinute", 1000}});
    }

    /// Writes to the server's file beside it, as an operator's tool may.
    static void Fill(const std::string& statement) {
        sqlite3* opened = nullptr;
        ASSERT_EQ(sqlite3_open((Paths::Data("host") + "/server/orvale.db").c_str(), &opened), SQLITE_OK);
        sqlite3_busy_timeout(opened, 10'000);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(opened, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(opened);
    }

    /// A call on a kept connection of the player's, and its answer's body (empty for an answer other than 200).
    static std::string Ask(int fd, const std::string& path, const std::string& token, const std::string& body) {
        WriteAll(fd, "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        const std::string answer = ReadAnswer(fd);
        if (!answer.starts_with("HTTP/1.1 200")) return {};
        return answer.substr(answer.find("\r\n\r\n") + 4);
    }
};

/// A guild search of two letters that no guild's name holds walks every name.
constexpr const char* SlowSearch = R"({"name": "%qz%", "limit": 20})";

TEST_F(ServerReadersTest, SlowReadsOfSeveralPlayersAreAnsweredSideBySide) {
    constexpr int Count = 4;
    if (std::thread::hardware_concurrency() < Count + 2) GTEST_SKIP() << "a machine of few cores";
    // How many times as long as one alone the searches of all of them at once take, with readers and without,
    // measured one beside the other: a loaded machine slows both, and the fastest of a few tries is taken, so that a
    // moment's stall of the machine counts for neither. Side by side, they take far less than one after another.
    std::map<int, double> together;
    for (const int readers : {Count, 0}) {
        SCOPED_TRACE(readers);
        // A fresh file each time.
        server.reset();
        std::filesystem::remove_all(Paths::Data("host"));
        Start(Unpaced(readers));
        std::vector<SessionPtr> players = Players("reader", Count);
        Fill(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) INSERT INTO groups "
            "SELECT 'g' || i, 'Guild ' || i, '', 1, '{}', '2026-01-01T00:00:00Z', 'Guild ' || i FROM n");
        ASSERT_FALSE(HasFailure());
        std::vector<int> kept;
        for (int i = 0; i < Count; ++i) kept.push_back(Connect(port));

        double alone = std::numeric_limits<double>::max(), atOnce = std::numeric_limits<double>::max();
        for (int round = 0; round < 5; ++round) {
            // One alone.
            QElapsedTimer timer;
            timer.start();
            EXPECT_NE(Ask(kept[0], "/game/group/list", players[0]->AuthToken, SlowSearch), "");
            alone = std::min(alone, static_cast<double>(timer.nsecsElapsed()) / 1e6);
            // All of them at once.
            std::barrier start(Count + 1);
            std::vector<std::thread> callers;
            for (int i = 0; i < Count; ++i) {
                callers.emplace_back([&, i] {
                    start.arrive_and_wait();
                    EXPECT_NE(Ask(kept[i], "/game/group/list", players[i]->AuthToken, SlowSearch), "");
                });
            }
            start.arrive_and_wait();
            timer.restart();
            for (std::thread& caller : callers) caller.join();
            atOnce = std::min(atOnce, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        for (const int fd : kept) close(fd);
        together[readers] = atOnce / alone;
        std::printf("%d readers: a slow search took %.1f ms alone, %d of them at once %.1f ms (%.2f times as long)\n",
                    readers, alone, Count, atOnce, together[readers]);
    }
    // One after another without readers: about as long as each alone, added up.
    EXPECT_GT(together[0], 0.6 * Count);
    // Side by side with them: well under that, wherever the machine's load leaves the readers their cores.
    EXPECT_LT(together[Count], 0.7 * together[0]);
}

TEST_F(ServerReadersTest, WhatAPlayerWasAnsweredIsWhatTheyReadNextOnAnotherConnection) {
    Start(Unpaced(4));
    const SessionPtr ada = Player("ada");
    const SessionPtr bob = Player("bob");
    const std::string named = Json::Object({{"ids", Json::Array({bob->UserId})}}).Dump();
    const int writes = Connect(port), reads = Connect(port);
    const std::string& token = ada->AuthToken;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        // A save answered on one connection is the save read back on the other at once.
        const std::string save = "town " + std::to_string(i);
        ASSERT_NE(Ask(writes, "/game/function/set_user_data", token,
                      Json::Object({{"data", Json::Object({{"save_player_data", save}})}, {"level", 8}}).Dump()),
                  "");
        const std::string read = Ask(reads, "/game/function/save_download", token, R"({"keys": ["save_player_data"]})");
        ASSERT_EQ(Json::Parse(read)["payload"]["save_player_data"].StringOr(), save) << read;

        // So is a friend request sent or taken back, in the player's list of friends.
        const bool asks = i % 2 == 0;
        ASSERT_NE(Ask(writes, asks ? "/game/friend/add" : "/game/friend/delete", token, named), "");
        const Json listed = Json::Parse(Ask(reads, "/game/friend/list", token, "{}"));
        ASSERT_EQ(listed["friends"].Items().size(), asks ? 1u : 0u) << listed.Dump();
    }
    close(writes);
    close(reads);
}

TEST_F(ServerReadersTest, ALightPlayersReadWaitsForNoMoreThanTheSlowReadsInHand) {
    constexpr int Readers = 4;
    if (std::thread::hardware_concurrency() < Readers + 2) GTEST_SKIP() << "a machine of few cores";
    Start(Unpaced(Readers));
    const SessionPtr bea = Player("bea");
    const std::vector<SessionPtr> crowd = Players("searcher", 24);
    Fill(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) INSERT INTO groups "
        "SELECT 'g' || i, 'Guild ' || i, '', 1, '{}', '2026-01-01T00:00:00Z', 'Guild ' || i FROM n");
    ASSERT_FALSE(HasFailure());
    const std::string friends = "POST /game/friend/list HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                bea->AuthToken + "\r\nContent-Length: 2\r\n\r\n{}";
    // The time of Bea's friends asked for on a new connection, 20 times over, the median; the fastest of a few tries,
    // so that a moment's stall of the machine counts for neither measure.
    const auto fastestFriends = [&] {
        double fastest = std::numeric_limits<double>::max();
        for (int round = 0; round < 4; ++round) {
            std::vector<double> times;
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer timer;
                timer.start();
                const int fd = Connect(port);
                WriteAll(fd, friends);
                EXPECT_TRUE(ReadAnswer(fd).starts_with("HTTP/1.1 200"));
                close(fd);
                times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            std::ranges::sort(times);
            fastest = std::min(fastest, times[times.size() / 2]);
        }
        return fastest;
    };
    double search = std::numeric_limits<double>::max();
    const int one = Connect(port, 0, "127.0.6.1");
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_NE(Ask(one, "/game/group/list", crowd[0]->AuthToken, SlowSearch), "");
        search = std::min(search, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    close(one);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    const double alone = fastestFriends();
    // The crowd, three to an address, each asking for a slow search as soon as it has its last: the readers always
    // have one of them in hand, and as many more wait for them.
    std::atomic<bool> done = false;
    std::atomic<long> searched = 0;
    std::vector<std::thread> searchers;
    for (size_t i = 0; i < crowd.size(); ++i) {
        searchers.emplace_back([&, i] {
            const int fd = Connect(port, 0, ("127.0.6." + std::to_string(2 + i / 3)).c_str());
            while (!done && Ask(fd, "/game/group/list", crowd[i]->AuthToken, SlowSearch) != "") ++searched;
            close(fd);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const double beside = fastestFriends();
    done = true;
    for (std::thread& searcher : searchers) searcher.join();
    std::printf("a slow search alone %.1f ms; Bea's friends alone %.1f ms, beside %ld searches %.1f ms\n", search,
                alone, searched.load(), beside);
    EXPECT_GT(searched.load(), 100) << "the crowd searched all along";
    // Bea's call goes first in the readers' line: it waits for the first of the searches in hand to end, a part of
    // one search, not for those that waited before it came nor for a reader to be told free.
    EXPECT_LT(beside, alone + search / 2);
}

}  // namespace
}  // namespace orvale::backend
