// Work that costs the server more than a plain call is charged by what it costs, or made cheap: the game's tables, a
// search by part of a name among thousands, and what one player keeps.

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "backend/Bystander.h"
#include "backend/CloudSaves.h"
#include "backend/ContentServer.h"
#include "backend/Database.h"
#include "backend/Social.h"

namespace orvale::backend {
namespace {

/// Ten thousand players named "Pl0" and a number, and as many guilds "Guild" and a number when `guildsToo`, written
/// beside the running server as another process would.
void WriteCrowd(bool guildsToo) {
    Database crowd(Paths::Data("host") + "/server/orvale.db");
    crowd.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) INSERT INTO users (id, "
        "username, search_name, metadata, level, create_time, update_time) SELECT 'crowd-' || i, 'Pl0' || i, "
        "'pl0' || i, "
        "'{\"Level\": 5, \"level\": 5}', 5, '2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z' FROM n");
    if (guildsToo)
        crowd.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) INSERT INTO groups "
            "SELECT 'crowd-guild-' || i, 'Guild ' || i, '', 1, '{}', '2026-01-01T00:00:00Z', 'Guild ' || i FROM n");
}

/// Four hundred thousand players who saved a town, named "Pq0" and a number, written beside the running server.
void WriteManyPlayers() {
    Database(Paths::Data("host") + "/server/orvale.db")
        .Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) INSERT INTO users (id, "
            "username, search_name, metadata, level, create_time, update_time) SELECT 'crowd-' || i, 'Pq0' || i, "
            "'pq0' || i, '{\"Level\": 5, \"level\": 5}', 5, '2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z' FROM n");
}

struct Exchange {
    std::string status, head, body;
    std::string Header(const std::string& name) const {
        const size_t at = Strings::ToLower(head).find("\r\n" + Strings::ToLower(name) + ": ");
        if (at == std::string::npos) return "";
        const size_t from = at + name.size() + 4;
        return head.substr(from, head.find("\r\n", from) - from);
    }
};

/// Sends the request on the connection and reads its answer whole, or what came before the server closed it.
Exchange Ask(int fd, const std::string& request) {
    WriteAll(fd, request);
    std::string answer;
    char buffer[65536];
    size_t end = std::string::npos, length = 0;
    for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<size_t>(got));
        if (end == std::string::npos && (end = answer.find("\r\n\r\n")) != std::string::npos) {
            const size_t at = Strings::ToLower(answer.substr(0, end)).find("content-length: ");
            length = at == std::string::npos ? 0 : std::stoul(answer.substr(at + 16));
        }
        if (end != std::string::npos && answer.size() >= end + 4 + length) break;
    }
    if (end == std::string::npos) return {"", answer, ""};
    return {answer.substr(0, answer.find("\r\n")), answer.substr(0, end + 2), answer.substr(end + 4, length)};
}

std::string Post(const std::string& path, const std::string& token, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// One call on a connection of its own.
Exchange Once(int port, const std::string& request, const char* from = nullptr) {
    const int fd = Connect(port, 0, from);
    Exchange answer = Ask(fd, request);
    close(fd);
    return answer;
}

/// One call on a connection of its own, its time from connecting to the answer's end noted among `times`.
Exchange TimedOnce(int port, const std::string& request, Latencies& times) {
    QElapsedTimer timer;
    timer.start();
    Exchange answer = Once(port, request);
    times.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return answer;
}

using ServerCostsTest = ServerSockets;

TEST_F(ServerCostsTest, TheTablesAreAskedForByTheirTagCompressedAndChargedToTheAddress) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    const std::string tables = Files::Read(Config::FromSettings().contentFolder + "/gde_data.json").value_or("");
    ASSERT_GT(tables.size(), 100'000u);
    const std::string path =
        "/content/android/config/" +
        std::to_string(std::stoi(Crypto::ToHex(Crypto::Sha256(tables)).substr(0, 7), nullptr, 16)) + ".txt";
    const auto get = [&](const std::string& headers) {
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
    };

    // The same file, compressed for a caller that takes gzip, and as it is for one that does not.
    const Exchange packed = Once(port, get("Accept-Encoding: gzip, deflate\r\n"));
    ASSERT_EQ(packed.status, "HTTP/1.1 200 OK") << packed.head;
    EXPECT_EQ(packed.Header("Content-Encoding"), "gzip");
    EXPECT_LT(packed.body.size(), tables.size() / 3);
    EXPECT_EQ(Gzip::Decompress(packed.body), tables);
    const std::string etag = packed.Header("ETag");
    ASSERT_FALSE(etag.empty()) << packed.head;
    const Exchange plain = Once(port, get(""));
    EXPECT_EQ(plain.body, tables);
    EXPECT_EQ(plain.Header("ETag"), etag);
    // A caller that has it already is told so, without the file.
    const Exchange unchanged = Once(port, get("If-None-Match: " + etag + "\r\n"));
    EXPECT_EQ(unchanged.status, "HTTP/1.1 304 Not Modified") << unchanged.head;
    EXPECT_TRUE(unchanged.body.empty());
    EXPECT_EQ(Once(port, get("If-None-Match: \"other\"\r\n")).body, tables);

    // Downloads without pause from eight addresses: each address gets what its budget of bytes lets through, and
    // another player's calls go on being answered.
    Attack attack;
    std::atomic<long> served = 0, refused = 0, servedBytes = 0;
    QElapsedTimer flood;
    flood.start();
    for (int a = 0; a < 8; ++a) {
        attack.Repeat([&, from = "127.0.2." + std::to_string(a + 1)] {
            const Exchange answer = Once(port, get(""), from.c_str());
            if (answer.status == "HTTP/1.1 200 OK") ++served, servedBytes += static_cast<long>(answer.body.size());
            else if (answer.status.starts_with("HTTP/1.1 429")) ++refused;
        });
    }
    // Three tries beside the downloads, each call of every one answered; how fast, the fastest try of each kind tells,
    // as beside the other crowds: a moment of the machine's own load slows one try whatever the server does, where
    // downloads that held the other player up would slow them all.
    std::vector<std::unique_ptr<Bystander>> tries;
    for (int i = 0; i < 3; ++i) {
        tries.push_back(std::make_unique<Bystander>(port, ada->AuthToken, guild));
        tries.back()->Run(1500);
    }
    attack.Stop();
    const double seconds = static_cast<double>(flood.elapsed()) / 1000;
    std::printf("8 addresses downloading the tables for %.1f s: %ld served (%ld kB), %ld refused\n", seconds,
                served.load(), servedBytes.load() / 1024, refused.load());
    for (const auto& bystander : tries) bystander->Print("the tables downloaded without pause from 8 addresses");
    std::printf("server memory after: %ld kB\n", ResidentKb(server->Pid()));
    EXPECT_GT(refused.load(), 0);
    const double allowed = 8 * (ContentServer::DownloadLimit.burst + ContentServer::DownloadLimit.perSecond * seconds);
    EXPECT_LE(static_cast<double>(servedBytes.load()), allowed);
    for (auto kind : {&Bystander::fresh, &Bystander::kept, &Bystander::chat}) {
        double fastest = 1e9;
        for (auto& bystander : tries) {
            Bystander::Kind& calls = (*bystander).*kind;
            if (calls.asked == 0) continue;
            EXPECT_GE(calls.Answered(), 0.98) << calls.Statuses();
            fastest = std::min(fastest, calls.times.Percentile(0.95));
        }
        EXPECT_LT(fastest, 100) << "95% of the other player's calls of a kind, in the fastest of three tries";
    }
}

TEST_F(ServerCostsTest, WhatOnePlayerStoresIsBoundedAndTheRefusalSaysSo) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // Keys of 600 kB each, within the budget (which this server lifts) and the body's limit.
    const std::string value(600 << 10, 'x');
    int kept = 0;
    Exchange refusal;
    for (int i = 0; i < 16; ++i) {
        const Json body = Json::Object({{"data", Json::Object({{"k" + std::to_string(i), value}})}});
        const Exchange answer = Once(port, Post("/game/function/save_upload", ada->AuthToken, body.Dump()));
        if (answer.status != "HTTP/1.1 200 OK") {
            refusal = answer;
            break;
        }
        ++kept;
    }
    EXPECT_EQ(kept, static_cast<int>(CloudSaves::StoredBytesPerPlayer / value.size()));
    EXPECT_EQ(Json::Parse(refusal.body)["code"], Json(8)) << refusal.head << refusal.body;
    EXPECT_EQ(Json::Parse(refusal.body)["message"], Json("The player's storage is full: at most 2 MB may be kept"));
    // What was kept stays, and a save that replaces what it has fits.
    const Json keys = Json::Object({{"keys", Json::Array({"k0", "save_player_data"})}});
    const Exchange read = Once(port, Post("/game/function/save_download", ada->AuthToken, keys.Dump()));
    EXPECT_EQ(Json::Parse(read.body)["payload"]["k0"], Json(value));
    const Json save = Json::Object({{"data", Json::Object({{"save_player_data", "town two"}})}, {"level", 9}});
    EXPECT_EQ(
        Json::Parse(Once(port, Post("/game/function/set_user_data", ada->AuthToken, save.Dump())).body)["status_code"],
        Json(1));
}

TEST_F(ServerCostsTest, ThreeLetterSearchesAmongTenThousandPlayersAndGuildsAreCheap) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    const std::vector<SessionPtr> searchers = Players("seeker", 5);
    ASSERT_FALSE(HasFailure());
    WriteCrowd(true);
    const std::string guilds =
        Post("/game/group/list", "", Json::Object({{"name", "%uil%"}, {"limit", 20}, {"members", 29}}).Dump());
    const std::string players =
        Post("/game/function/find_random_suggestions", "", Json::Object({{"search", "Pl0"}}).Dump());
    const auto asked = [](const std::string& request, const std::string& token) {
        std::string filled = request;
        filled.replace(filled.find("Bearer ") + 7, 0, token);
        return filled;
    };
    // One search at a time: each finds a full page.
    Latencies guildTimes, playerTimes;
    for (int i = 0; i < 10; ++i) {
        for (auto [request, times, list] :
             {std::tuple{&guilds, &guildTimes, "groups"}, std::tuple{&players, &playerTimes, "payload"}}) {
            const Exchange answer = TimedOnce(port, asked(*request, ada->AuthToken), *times);
            const Json reply = Json::Parse(answer.body);
            const Json& found = std::string(list) == "groups" ? reply["groups"] : reply["payload"]["users"];
            EXPECT_EQ(found.Items().size(), std::string(list) == "groups" ? 20u : 10u) << answer.body.substr(0, 300);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Five players searching for "uil" as fast as their budgets let them, while another player calls.
    Attack attack;
    std::atomic<long> searches = 0;
    for (const SessionPtr& searcher : searchers) {
        attack.Repeat([&, request = asked(guilds, searcher->AuthToken)] {
            if (Once(port, request).status == "HTTP/1.1 200 OK") ++searches;
        });
    }
    Bystander bystander(port, ada->AuthToken, guild);
    attack.Beside(bystander, 5000);
    std::printf(
        "searches among 10,000: \"uil\" of the guilds median %.1f ms, \"Pl0\" of the players median %.1f ms; 5 "
        "players searching got %ld answers\n",
        guildTimes.Median(), playerTimes.Median(), searches.load());
    bystander.Print("5 players searching for \"uil\"");
    std::printf("server memory after: %ld kB\n", ResidentKb(server->Pid()));
    EXPECT_LT(guildTimes.Median(), 8);
    EXPECT_LT(playerTimes.Median(), 8);
    bystander.Expect();
}

TEST_F(ServerCostsTest, APageOfGuildsThatNoGuildFillsCostsNoMoreThanAFullOneAmongFiftyThousand) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {}, "Heron Club");
    ASSERT_FALSE(HasFailure());
    {
        Database crowd(Paths::Data("host") + "/server/orvale.db");
        crowd.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) INSERT INTO groups "
            "SELECT 'crowd-guild-' || i, 'Guild ' || i, '', 1, '{}', '2026-01-01T00:00:00Z', 'guild ' || i FROM n");
        crowd.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) INSERT INTO group_users "
            "SELECT 'crowd-guild-' || i, 'crowd-' || i, 0, 0 FROM n");
    }
    // Guilds of a member each. Pages that some guild fills, and pages that none can: at most -1 members, with a search
    // too short for the index and without one.
    const struct {
        Json body;
        size_t found;
    } pages[] = {
        {Json::Object({{"limit", 30}, {"members", 29}}), 30},
        {Json::Object({{"name", "%ui%"}, {"limit", 30}}), 30},
        {Json::Object({{"members", -1}}), 0},
        {Json::Object({{"members", -1}, {"limit", 100}}), 0},
        {Json::Object({{"name", "%ui%"}, {"members", -1}}), 0},
    };
    for (const auto& page : pages) {
        Latencies times;
        for (int i = 0; i < 10; ++i) {
            const Exchange answer = TimedOnce(port, Post("/game/group/list", ada->AuthToken, page.body.Dump()), times);
            EXPECT_EQ(Json::Parse(answer.body)["groups"].Items().size(), page.found) << answer.body.substr(0, 300);
        }
        std::printf("among 50,000 guilds, the page %s: median %.1f ms\n", page.body.Dump().c_str(), times.Median());
        EXPECT_LT(times.Median(), 8) << page.body.Dump();
    }
    // The newest guild still comes first, and one that the page's bound lets in is found.
    const Json newest = Json::Parse(
        Once(port, Post("/game/group/list", ada->AuthToken, Json::Object({{"members", 1}, {"limit", 1}}).Dump())).body);
    ASSERT_EQ(newest["groups"].Items().size(), 1u);
    EXPECT_EQ(newest["groups"].Items().front()["id"], Json(guild));
}

TEST_F(ServerCostsTest, EveryCallStaysCheapBesideFourHundredThousandFriendshipsPresentsOrNotices) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    Database beside(Paths::Data("host") + "/server/orvale.db");
    // A friend of hers among the townsfolk since long ago, so that each call of hers asks whether it gave her its
    // present of the day.
    const std::string resident =
        beside.Row("SELECT id FROM users WHERE id LIKE 'resident-%' ORDER BY id LIMIT 1")["id"].StringOr();
    ASSERT_FALSE(resident.empty());
    beside.Run("INSERT OR REPLACE INTO relations VALUES (?, ?, ?, 0)", {resident, ada->UserId, Social::Friends});
    beside.Run("INSERT OR REPLACE INTO relations VALUES (?, ?, ?, 0)", {ada->UserId, resident, Social::Friends});
    // What the other players made of the server over time, one table at a time: friendships, the presents they sent
    // each other, and the notices of those presents.
    const struct {
        const char* kind;
        Database::Sql written, taken;
    } crowds[] = {
        {"friendships",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) INSERT INTO relations "
         "SELECT 'crowd-' || (i / 100), 'crowd-' || i, 0, 0 FROM n",
         "DELETE FROM relations WHERE user_id LIKE 'crowd-%'"},
        {"presents",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) INSERT INTO gifts "
         "SELECT 'crowd-' || (i / 100), 'crowd-' || i, 0 FROM n",
         "DELETE FROM gifts WHERE sender_id LIKE 'crowd-%'"},
        {"notices",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) INSERT INTO notifications "
         "(id, user_id, code, sender_id, subject, content, create_time) SELECT 'crowd-' || i, 'crowd-' || (i % 5000), "
         "10, 'crowd-' || (i % 7000), 'gift', '{}', '2026-01-01T00:00:00Z' FROM n",
         "DELETE FROM notifications WHERE id LIKE 'crowd-%'"},
    };
    const std::string call = Post("/game/function/get_metadata", ada->AuthToken, "{}");
    for (const auto& crowd : crowds) {
        beside.Run(crowd.written);
        Latencies times;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(TimedOnce(port, call, times).status, "HTTP/1.1 200 OK");
        }
        std::printf("beside 400,000 %s, a player's call: median %.1f ms\n", crowd.kind, times.Median());
        EXPECT_LT(times.Median(), 8) << crowd.kind;
        beside.Run(crowd.taken);
    }
}

TEST_F(ServerCostsTest, FriendsByNameTheirListsAndAGuildsEditStayCheapAmongFourHundredThousandPlayers) {
    Start();
    const SessionPtr ada = Player("ada");
    const SessionPtr bob = Player("bob");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    WriteManyPlayers();
    // A request may name a player by name a hundred times over; each name was looked for through every player. Once
    // ada has asked, bob's friend list and notices hold a request, whose sender was looked for among every player
    // who never saved a town. And each of a guild's edits looks for its banned members.
    Json names = Json::Array();
    for (int i = 0; i < 100; ++i) names.Push("bob");
    const struct {
        const SessionPtr& caller;
        std::string path;
        Json body;
        double most;
    } calls[] = {
        {ada, "/game/friend/add", Json::Object({{"usernames", names}}), 50},
        {bob, "/game/friend/list", Json::Object(), 8},
        {bob, "/game/notification/list", Json::Object(), 8},
        {ada, "/game/function/update_group", Json::Object({{"id", guild}, {"desc", "By the lake"}}), 8},
    };
    for (const auto& asked : calls) {
        Latencies times;
        for (int i = 0; i < 5; ++i) {
            const Exchange answer =
                TimedOnce(port, Post(asked.path, asked.caller->AuthToken, asked.body.Dump()), times);
            EXPECT_EQ(answer.status, "HTTP/1.1 200 OK") << answer.body;
            if (asked.path == "/game/friend/list") {
                const Json friends = Json::Parse(answer.body)["friends"];
                ASSERT_EQ(friends.Items().size(), 1u) << answer.body;
                EXPECT_EQ(friends.Items().front()["user"]["id"], Json(ada->UserId));
            }
        }
        std::printf("among 400,000 players, %s: median %.1f ms\n", asked.path.c_str(), times.Median());
        EXPECT_LT(times.Median(), asked.most) << asked.path;
    }
}

TEST_F(ServerCostsTest, PlayersPagingFarThroughFourHundredThousandPlayersLeaveAnotherPlayerAnswered) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    const std::vector<SessionPtr> pagers = Players("pager", 12);
    ASSERT_FALSE(HasFailure());
    WriteManyPlayers();
    // A page far beyond the last player walks all of them before it finds none: each player asks for such pages as
    // fast as their budget lets them, which is work for the readers, not for the thread that answers everyone.
    Attack attack;
    std::atomic<long> pages = 0;
    for (const SessionPtr& pager : pagers) {
        attack.Repeat([&, request = Post("/game/function/filter_users", pager->AuthToken,
                                         R"({"limit": 100, "offset": 1000000000})")] {
            if (Once(port, request).status == "HTTP/1.1 200 OK") ++pages;
        });
    }
    Bystander bystander(port, ada->AuthToken, guild);
    attack.Beside(bystander, 5000);
    std::printf("12 players paging past 400,000 players got %ld pages\n", pages.load());
    bystander.Print("12 players paging past 400,000 players");
    bystander.Expect();
    for (auto [name, kind] : {std::pair{"new connections", &bystander.fresh}, {"a kept one", &bystander.kept}})
        EXPECT_LT(kind->times.Median(), 10) << name;
}

TEST_F(ServerCostsTest, SuggestionsAndShortSearchesAmongTenThousandPlayersAreCheap) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    const std::vector<SessionPtr> searchers = Players("seeker", 5);
    ASSERT_FALSE(HasFailure());
    WriteCrowd(false);
    const auto search = [](const std::string& text, const std::string& token) {
        return Post("/game/function/find_random_suggestions", token, Json::Object({{"search", text}}).Dump());
    };
    // The game's own suggestions (no text), and texts of one and two letters that every name holds.
    for (const std::string text : {"", "P", "l0"}) {
        Latencies times;
        for (int i = 0; i < 10; ++i) {
            const Exchange answer = TimedOnce(port, search(text, ada->AuthToken), times);
            EXPECT_EQ(Json::Parse(answer.body)["payload"]["users"].Items().size(), 10u) << answer.body.substr(0, 300);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::printf("among 10,000 players, a search for \"%s\": median %.1f ms\n", text.c_str(), times.Median());
        EXPECT_LT(times.Median(), 8) << '"' << text << '"';
    }
    // Five players asking for suggestions as fast as their budgets let them, while another player calls.
    Attack attack;
    std::atomic<long> searches = 0;
    for (size_t i = 0; i < searchers.size(); ++i) {
        attack.Repeat([&, request = search(i % 2 ? "" : "P", searchers[i]->AuthToken)] {
            if (Once(port, request).status == "HTTP/1.1 200 OK") ++searches;
        });
    }
    Bystander bystander(port, ada->AuthToken, guild);
    attack.Beside(bystander, 5000);
    std::printf("5 players asking for suggestions got %ld answers\n", searches.load());
    bystander.Print("5 players asking for suggestions");
    std::printf("server memory after: %ld kB\n", ResidentKb(server->Pid()));
    bystander.Expect();
}

TEST_F(ServerCostsTest, AMailBoxIsReadByItsOwnMailsAndEveryonesAmongFourHundredThousandOthers) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // A mail for each of 400,000 other players, one for ada among them and two for everyone, written beside the
    // server as the operator's tool does.
    Database beside(Paths::Data("host") + "/server/orvale.db");
    beside.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) INSERT INTO mails SELECT "
        "i + 10, 'crowd-' || i, 50, 0, '1001', '[]', '{}', '{}' FROM n");
    beside.Run(
        "INSERT OR REPLACE INTO mails VALUES (5, '', 50, 0, '1001', '[]', '{}', '{}'), (200000, ?, 50, 0, "
        "'1001', '[]', '{}', '{}'), (400020, '', 50, 0, '1001', '[]', '{}', '{}')",
        {ada->UserId});
    const std::string key = Settings::GetString("networkKey");
    const struct {
        const char* who;
        std::string device;
        std::vector<int> mails;
    } askers[] = {
        {"ada", "device-of-ada", {5, 200000, 400020}},
        // The command's device need name nobody: a stranger reads everyone's mails.
        {"a stranger", "no-such-device", {5, 400020}},
    };
    for (const auto& asker : askers) {
        const std::string body =
            Base64::Encode(Crypto::EncryptAes128(Json::Object({{"device_id", asker.device}}).Dump(), key, key));
        const std::string request =
            "POST /api/redeem/mail HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body;
        Latencies times;
        for (int i = 0; i < 10; ++i) {
            const Exchange answer = TimedOnce(port, request, times);
            ASSERT_EQ(answer.status, "HTTP/1.1 200 OK") << answer.body;
            const Json box = Json::Parse(Crypto::DecryptAes128(Base64::Decode(answer.body), key, key));
            std::vector<int> ids;
            for (const Json& mail : box["Mails"].Items()) ids.push_back(mail["ID"].IntOr());
            EXPECT_EQ(ids, asker.mails) << asker.who;
        }
        std::printf("among 400,000 players' mails, %s's mail box: median %.1f ms\n", asker.who, times.Median());
        EXPECT_LT(times.Median(), 8) << asker.who;
    }
}

TEST_F(ServerCostsTest, AnEnergyRequestAskedAgainCostsNoMoreAmongAQuarterMillionOpenOnes) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    ASSERT_FALSE(HasFailure());
    // A quarter of a million players who each asked their guilds for energy an hour ago, written beside the server.
    Database beside(Paths::Data("host") + "/server/orvale.db");
    const int64_t anHourAgo = UnixNow() - 3600;
    beside.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250000) INSERT INTO "
        "energy_requests SELECT 'crowd-asks-' || i, 'crowd-guild-' || (i / 5), 'crowd-' || i, ?, 0 FROM n",
        {anHourAgo});
    beside.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250000) INSERT INTO "
        "energy_request_times SELECT 'crowd-' || i, ? FROM n",
        {anHourAgo});
    const auto line = OnChannel(ada, guild);
    const auto ask = [&](int i) {
        const Json payload =
            Json::Object({{"sender_uid", ada->UserId}, {"requestMessageKey", "ada-" + std::to_string(i)}});
        const Json content = Json::Object({{"MessageType", "REQ_ENERGY"}, {"MessageContent", payload.Dump()}});
        QElapsedTimer timer;
        timer.start();
        const Json answer = line->Ask(
            Json::Object({{"cid", std::to_string(i)},
                          {"channel_message_send", Json::Object({{"group_id", guild}, {"content", content.Dump()}})}}));
        return std::pair{answer, static_cast<double>(timer.nsecsElapsed()) / 1e6};
    };
    // Her request of the day is taken; each ask after it is refused, as a player may ask as often as her budget of
    // calls lets her.
    const auto [first, firstMs] = ask(0);
    EXPECT_TRUE(first.Find("channel_message_ack")) << first.Dump();
    Latencies again;
    for (int i = 1; i <= 10; ++i) {
        const auto [answer, ms] = ask(i);
        EXPECT_EQ(answer["error"]["message"], Json("An energy request is still open")) << answer.Dump();
        again.Add(ms);
    }
    std::printf("among 250,000 open energy requests, a player's own: %.1f ms, asked again: median %.1f ms\n", firstMs,
                again.Median());
    EXPECT_LT(firstMs, 8);
    EXPECT_LT(again.Median(), 4);
}

TEST_F(ServerCostsTest, ARenewalCostsNoMoreAmongAMillionSpentRefreshTokens) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The spent refresh tokens of a month of other players' daily renewals, none run out yet, written beside the
    // server: each renewal forgets those that have run out.
    Database(Paths::Data("host") + "/server/orvale.db")
        .Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) INSERT INTO "
            "spent_refresh_tokens SELECT 'crowd-spent-' || i, 'crowd-' || (i % 40000), ? + i % 86400 FROM n",
            {UnixNow() + 20 * 86400});
    std::string refresh = ada->RefreshToken;
    Latencies times;
    for (int i = 0; i < 10; ++i) {
        const std::string body = Json::Object({{"refresh_token", refresh}, {"device_id", "device-of-ada"}}).Dump();
        const Exchange answer = TimedOnce(port,
                                          "POST /session/refresh HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
                                              Settings::GetString("serverKey") +
                                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                                          times);
        ASSERT_EQ(answer.status, "HTTP/1.1 200 OK") << answer.body;
        refresh = Json::Parse(answer.body)["refresh_token"].AsString();
    }
    std::printf("among 1,000,000 spent refresh tokens, a renewal: median %.1f ms\n", times.Median());
    EXPECT_LT(times.Median(), 8);
}

TEST_F(ServerCostsTest, AGuildDeletedCostsNoMoreAmongHalfAMillionOpenGuildPacks) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The packs that other guilds' members bought for them and that are still to be shared, written beside the server.
    Database(Paths::Data("host") + "/server/orvale.db")
        .Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000) INSERT INTO "
            "guild_packages SELECT 'crowd-pack-' || i, 'crowd-guild-' || (i / 10), 'crowd-' || i, 'Guild_Offer_1' "
            "FROM n");
    // A player may found a guild and delete it as often as her budget of calls lets her.
    Latencies times;
    for (int i = 0; i < 5; ++i) {
        const std::string guild = Guild(ada, {});
        ASSERT_FALSE(guild.empty());
        const Exchange answer = TimedOnce(
            port, Post("/game/group/delete", ada->AuthToken, Json::Object({{"group_id", guild}}).Dump()), times);
        ASSERT_EQ(answer.status, "HTTP/1.1 200 OK") << answer.body;
    }
    std::printf("among 500,000 open guild packs, a guild deleted: median %.1f ms\n", times.Median());
    EXPECT_LT(times.Median(), 8);
}

TEST_F(ServerCostsTest, AJoinRequestCostsNoMoreBesideHalfAMillionOthersOfTheLastMinutes) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::vector<SessionPtr> leaders = Players("leader", 5);
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> guilds;
    for (size_t i = 0; i < leaders.size(); ++i) {
        guilds.push_back(Await(client->RpcAsync(
            leaders[i], "create_group",
            Json::Object({{"name", "Closed Door " + std::to_string(i)}, {"open", false}})))["payload"]["guild_id"]
                             .AsString());
    }
    // The requests to join of the last few minutes, each kept so that its guild's leaders hear of it once: those
    // of many askers, written beside the server.
    Database(Paths::Data("host") + "/server/orvale.db")
        .Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000) INSERT INTO "
            "join_notices SELECT 'crowd-guild-' || (i % 20000), 'crowd-' || (i / 20000), ? FROM n",
            {UnixNow() - 60});
    // A player may ask one closed guild after another as often as her budget of calls lets her.
    Latencies times;
    for (const std::string& guild : guilds) {
        const Exchange answer = TimedOnce(
            port, Post("/game/group/join", ada->AuthToken, Json::Object({{"group_id", guild}}).Dump()), times);
        ASSERT_EQ(answer.status, "HTTP/1.1 200 OK") << answer.body;
    }
    std::printf("beside 500,000 join requests of the last minutes, one more: median %.1f ms\n", times.Median());
    EXPECT_LT(times.Median(), 5);
}

TEST_F(ServerCostsTest, AProofOfASignInCostsNoMoreAmongThreeHundredThousandOthersOfTheLastHour) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The proofs of the last hour, one for each session and provider that proved a test account: as many as
    // sign-ins came in it, written beside the server.
    Database(Paths::Data("host") + "/server/orvale.db")
        .Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) INSERT INTO proofs "
            "SELECT 'crowd-session-' || i, 'google', 'crowd-' || i, ? FROM n",
            {UnixNow() + 1800});
    const std::string signIn = R"({"provider": "google", "name": "ada"})";
    const Json account = Json::Parse(Once(port, "POST /sign-in HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                                    std::to_string(signIn.size()) + "\r\n\r\n" + signIn)
                                         .body);
    ASSERT_FALSE(account["token"].StringOr().empty()) << account.Dump();
    const std::string request = Post("/game/function/sync_data_with_auth", ada->AuthToken,
                                     Json::Object({{"provider", "googlesign"},
                                                   {"token", account["token"]},
                                                   {"userId", account["id"]},
                                                   {"keys", Json::Array()}})
                                         .Dump());
    Latencies times;
    for (int i = 0; i < 10; ++i) {
        const Exchange answer = TimedOnce(port, request, times);
        EXPECT_EQ(Json::Parse(answer.body)["status_code"], Json(1)) << answer.body;
    }
    std::printf("among 300,000 proofs of the last hour, a sign-in proved: median %.1f ms\n", times.Median());
    EXPECT_LT(times.Median(), 5);
}

}  // namespace
}  // namespace orvale::backend
