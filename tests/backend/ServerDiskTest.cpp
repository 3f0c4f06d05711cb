#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "backend/ServerSockets.h"
#include "platform/Network.h"

namespace orvale::backend {
namespace {

/// The server's data folder under it as it runs: its files made unwritable, as an operator or a failing disk may.
struct ServerDiskTest : ServerSockets {
    ~ServerDiskTest() override {
        Unwritable(false);
        if (!mounted) return;
        server.reset();
        umount2(Folder().c_str(), MNT_DETACH);
    }

    static std::string Folder() { return Paths::Data("host") + "/server"; }

    /// A disk of that many MB of the server's own, for its folder, for as long as the test lasts; false where this
    /// system lets the test mount none.
    bool SmallDisk(int mb) {
        Files::CreateFolder(Folder());
        mounted = mount("tmpfs", Folder().c_str(), "tmpfs", 0, ("size=" + std::to_string(mb) + "m").c_str()) == 0;
        return mounted;
    }
    /// A disk of that many MB, of blocks smaller than a page of memory, for the server's folder; false where this
    /// system lets the test make none.
    bool SmallBlocksDisk(int mb) {
        Files::CreateFolder(Folder());
        const std::string image = Paths::Data("host") + "/small-blocks.img";
        mounted =
            std::system(("truncate -s " + std::to_string(mb) + "M '" + image + "' && mkfs.ext4 -q -F -b 1024 '" +
                         image + "' >/dev/null 2>&1 && mount -o loop '" + image + "' '" + Folder() + "' 2>/dev/null")
                            .c_str()) == 0;
        return mounted;
    }
    /// Fills what is left of the server's disk with a file of another program's, or takes it away again.
    static void Fill(bool on = true) {
        const std::string path = Folder() + "/filler";
        if (!on) {
            std::filesystem::remove(path);
            return;
        }
        std::ofstream filler(path, std::ios::binary);
        const std::string block(1 << 16, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

    static std::string Database() { return Paths::Data("host") + "/server/orvale.db"; }

    /// Makes the database's files (and the receipt key beside them) immutable, or writable again; false where this
    /// system lets the test do neither. Without `index`, the shared index stays writable.
    static bool Unwritable(bool on, bool index = true) {
        bool done = true;
        std::vector<std::string> files = {Database(), Database() + "-wal", Paths::Data("host") + "/server/receipt-key"};
        if (index || !on) files.push_back(Database() + "-shm");
        for (const std::string& file : files) {
            const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            int flags = 0;
            if (fd < 0 || ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
                if (fd >= 0) close(fd);
                done = false;
                continue;
            }
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done &= ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            close(fd);
        }
        return done;
    }

    /// Whether the process runs still: one that a signal ended stays a zombie until the test ends.
    static bool Running(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        return !text.empty() && text[text.rfind(')') + 2] != 'Z';
    }

    /// A save of the player's over plain HTTP: the status and the answer's JSON.
    std::pair<int, Json> Save(const SessionPtr& player, const std::string& town) {
        const HttpResponse answer = Await(Network::Send(
            {.method = "POST",
             .url = Settings::GetString("serverUrl") + "/game/function/set_user_data",
             .headers = {{"Authorization", "Bearer " + player->AuthToken}},
             .body = Json::Object({{"data", Json::Object({{"save_player_data", town}})}, {"level", 4}}).Dump()}));
        return {answer.status, Json::TryParse(answer.body).value_or(Json())};
    }

    /// Starts the server without pace limits, and signs Ada and Bob in to it.
    std::pair<SessionPtr, SessionPtr> StartWithAdaAndBob() {
        Start(WithoutPaceLimits());
        return {Player("ada"), Player("bob")};
    }
    /// A save of the player's as its raw request, for a connection of the test's own.
    static std::string SaveRequest(const SessionPtr& player, const std::string& town) {
        const std::string body =
            Json::Object({{"data", Json::Object({{"save_player_data", town}})}, {"level", 4}}).Dump();
        return "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
               player->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    /// Four games of the player's that save the town back to back, each on a connection of its own, while `saving`
    /// holds. Each answer is told to `answered`, on the game's thread; one that it returns false for ends the game.
    std::vector<std::thread> SaveWithoutPause(const SessionPtr& player, const std::string& town,
                                              const std::atomic<bool>& saving,
                                              const std::function<bool(const std::string&)>& answered) const {
        std::vector<std::thread> games;
        for (int i = 0; i < 4; ++i) {
            games.emplace_back([&saving, answered, request = SaveRequest(player, town), port = port] {
                const int fd = Connect(port);
                while (saving) {
                    WriteAll(fd, request);
                    if (!answered(ReadAnswer(fd))) break;
                }
                close(fd);
            });
        }
        return games;
    }

    /// The status of a call of the player's that only reads.
    static int Read(const SessionPtr& player, const std::string& path, const Json& body = Json::Object()) {
        return Await(Network::Send({.method = "POST",
                                    .url = Settings::GetString("serverUrl") + "/game/" + path,
                                    .headers = {{"Authorization", "Bearer " + player->AuthToken}},
                                    .body = body.Dump()}))
            .status;
    }
    /// What the player's save reads back as, or the refusal.
    static std::string Download(const SessionPtr& player) {
        const HttpResponse town =
            Await(Network::Send({.method = "POST",
                                 .url = Settings::GetString("serverUrl") + "/game/function/save_download",
                                 .headers = {{"Authorization", "Bearer " + player->AuthToken}},
                                 .body = Json::Object({{"keys", Json::Array({Json("save_player_data")})}}).Dump()}));
        return std::to_string(town.status) + " " + town.body;
    }
    /// The calls of a game's that only read, each answered: those answered on the readers' threads and the rest.
    void ExpectReadsAnswered(const SessionPtr& player) {
        for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
                 {"function/get_metadata", Json::Object()},
                 {"account", Json::Object()},
                 {"friend/list", Json::Object()},
                 {"group/list", Json::Object({{"limit", 5}})},
                 {"function/find_random_suggestions", Json::Object({{"search", "bob"}})},
                 {"function/save_download", Json::Object({{"keys", Json::Array({Json("save_player_data")})}})}})
            EXPECT_EQ(Read(player, path, body), 200) << path;
    }

    bool mounted = false;
};

TEST_F(ServerDiskTest, AFolderThatTurnsReadOnlyRefusesWritesAndRecovers) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Save(ada, std::string(600 << 10, 'a' + i)).first, 200);
    // Everything that the log holds is copied into the database, by another process as an operator's tool may: the
    // next write starts the log again from its beginning, which writes to the shared index first.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    sync();
    if (!Unwritable(true)) GTEST_SKIP() << "this system does not let the test make files immutable";

    const auto [status, refusal] = Save(ada, "a town on a read-only disk");
    EXPECT_EQ(status, 503);
    EXPECT_EQ(refusal["code"], Json(14)) << refusal.Dump();
    EXPECT_EQ(refusal["message"], Json("The server's disk is read-only")) << refusal.Dump();
    EXPECT_TRUE(Running(server->Pid()));

    ASSERT_TRUE(Unwritable(false));
    const auto [again, saved] = Save(ada, "a town once the disk is writable again");
    EXPECT_EQ(again, 200);
    EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
}

TEST_F(ServerDiskTest, ADatabaseThatTurnsReadOnlyBesideAWritableIndexIsRefusedAsReadOnly) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Save(ada, "a town").first, 200);
    // The database and its log can no longer be written, and the index can: SQLite finds out as it writes the log.
    if (!Unwritable(true, false)) GTEST_SKIP() << "this system does not let the test make files immutable";

    for (int i = 0; i < 3; ++i) {
        const auto [status, refusal] = Save(ada, "a town on a read-only disk " + std::to_string(i));
        EXPECT_EQ(status, 503);
        EXPECT_EQ(refusal["code"], Json(14)) << refusal.Dump();
        EXPECT_EQ(refusal["message"], Json("The server's disk is read-only")) << refusal.Dump();
    }
    ASSERT_TRUE(Unwritable(false));
    const auto [again, saved] = Save(ada, "a town once the disk is writable again");
    EXPECT_EQ(again, 200);
    EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
}

TEST_F(ServerDiskTest, TheLogIsNotFoldedBackIntoFilesThatTurnedReadOnly) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Save(ada, std::string(600 << 10, 'a' + i)).first, 200);
    // The files turn read-only before the server folds its log back, which it does once the saves stand still.
    if (!Unwritable(true)) GTEST_SKIP() << "this system does not let the test make files immutable";
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_TRUE(Running(server->Pid()));

    ASSERT_TRUE(Unwritable(false));
    const auto [again, saved] = Save(ada, "a town once the disk is writable again");
    EXPECT_EQ(again, 200);
    EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
}

/// A player's call that comes once the files turned read-only is read whole and refused at once, and the connection
/// answers the player's next call: before, it was refused from its head alone, and closed.
TEST_F(ServerDiskTest, ASaveRefusedOnAReadOnlyDiskKeepsItsConnection) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Save(ada, "a town").first, 200);
    if (!Unwritable(true)) GTEST_SKIP() << "this system does not let the test make files immutable";

    const int fd = Connect(port);
    const std::string request = SaveRequest(ada, std::string(64 << 10, 't'));
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        WriteAll(fd, request);
        const std::string answer = ReadAnswer(fd);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 503")) << i << ": " << answer.substr(0, 200);
        EXPECT_NE(answer.find("The server's disk is read-only"), std::string::npos) << i << ": " << answer;
        EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << i << ": " << answer.substr(0, 200);
        EXPECT_LT(timer.elapsed(), 2000) << i;
    }
    close(fd);
    EXPECT_TRUE(Running(server->Pid()));

    ASSERT_TRUE(Unwritable(false));
    EXPECT_EQ(Save(ada, "a town once the disk is writable again").first, 200);
}

/// Every call refused while the disk cannot be written is a line of the log's no more: the first says what happened,
/// and then a line at most every ten seconds counts the rest. Before, each refused call wrote a line of its own (7,699
/// in ten seconds under a few players' saves).
TEST_F(ServerDiskTest, CallsRefusedOnAReadOnlyDiskLeaveAFewLinesThatCountThem) {
    const std::string log = Paths::Data("host") + "/refusals.log";
    Start(WithoutPaceLimits(), "2>'" + log + "'");
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Save(ada, "a town").first, 200);
    if (!Unwritable(true)) GTEST_SKIP() << "this system does not let the test make files immutable";
    const size_t before = Files::Read(log).value_or("").size();
    const auto lines = [&] {
        std::vector<std::string> said;
        for (const std::string& line : Strings::Split(Files::Read(log).value_or("").substr(before), '\n'))
            if (!line.empty()) said.push_back(line);
        return said;
    };

    const int fd = Connect(port);
    const std::string request = SaveRequest(ada, "t");
    constexpr int Refused = 400;
    for (int i = 0; i < Refused; ++i) {
        WriteAll(fd, request);
        ASSERT_TRUE(ReadAnswer(fd).starts_with("HTTP/1.1 503")) << i;
    }
    close(fd);
    const std::vector<std::string> flood = lines();
    ASSERT_EQ(flood.size(), 1u) << Strings::Join(flood, "\n").substr(0, 2000);
    EXPECT_NE(flood[0].find("/game/function/set_user_data answered 503 (The server's disk is read-only)"),
              std::string::npos)
        << flood[0];

    // The rest are counted once the ten seconds are up.
    QElapsedTimer waited;
    waited.start();
    while (lines().size() < 2 && waited.elapsed() < 15'000) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> counted = lines();
    ASSERT_EQ(counted.size(), 2u) << Strings::Join(counted, "\n");
    EXPECT_NE(counted[1].find("Calls answered 503 (The server's disk is read-only): 399 more in the last 10 s"),
              std::string::npos)
        << counted[1];
    EXPECT_TRUE(Running(server->Pid()));
}

/// A disk that turns read-only under players saving without pause still answers what only reads, from what was last
/// saved, and lives: a read writes nothing to the shared index that the disk no longer takes. Before, every read was
/// refused, since a read let through could mark the index and end the server (SIGBUS).
TEST_F(ServerDiskTest, AReadOnlyDiskUnderSavesAnswersReadsFromWhatWasLastSaved) {
    const auto [ada, bob] = StartWithAdaAndBob();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Save(bob, "bob's town as it was last saved").first, 200);
    ExpectReadsAnswered(bob);

    // Ada's games save 200 kB back to back, on connections of their own, before and after the disk turns.
    std::atomic<bool> saving = true;
    std::atomic<int> saved = 0, refused = 0;
    std::vector<std::thread> savers =
        SaveWithoutPause(ada, std::string(200 << 10, 's'), saving, [&](const std::string& answer) {
            if (answer.starts_with("HTTP/1.1 200")) ++saved;
            else if (answer.starts_with("HTTP/1.1 503")) ++refused;
            else return false;
            return true;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const bool turned = Unwritable(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (turned) {
        for (int round = 0; round < 5; ++round) ExpectReadsAnswered(bob);
        EXPECT_NE(Download(bob).find("bob's town as it was last saved"), std::string::npos);
        EXPECT_EQ(Save(bob, "a town on a read-only disk").first, 503);
    }
    saving = false;
    for (std::thread& saver : savers) saver.join();
    if (!turned) GTEST_SKIP() << "this system does not let the test make files immutable";
    EXPECT_TRUE(Running(server->Pid()));
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);

    // A disk that turns read-only right after a save, before anything has read since: the save is read back.
    ASSERT_TRUE(Unwritable(false));
    EXPECT_EQ(Save(bob, "a town once the disk is writable again").first, 200);
    ASSERT_TRUE(Unwritable(true));
    ExpectReadsAnswered(bob);
    EXPECT_NE(Download(bob).find("a town once the disk is writable again"), std::string::npos);
    EXPECT_TRUE(Running(server->Pid()));
}

TEST_F(ServerDiskTest, ABusyServerOutlivesOtherProcessesThatOpenItsFile) {
    const auto [ada, bob] = StartWithAdaAndBob();
    ASSERT_FALSE(HasFailure());

    // Ada's games save back to back while others come and go at the file: a reader that only reads, and the
    // operator's ban and unban of Bob. Each of them finds the server's locks on the file's index and joins it: one
    // that took itself for the first would build the index again under the server, which would die of it.
    std::atomic<bool> saving = true;
    std::atomic<int> saved = 0, failed = 0;
    std::vector<std::thread> savers =
        SaveWithoutPause(ada, std::string(4 << 10, 's'), saving, [&](const std::string& answer) {
            const bool ok = answer.starts_with("HTTP/1.1 200");
            ++(ok ? saved : failed);
            return ok;
        });
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
    const std::string beside = "'" + program + "' --data '" + Paths::Data("host") + "' ";
    int rounds = 0, read = 0, banned = 0;
    for (; rounds < 20 && Running(server->Pid()); ++rounds) {
        sqlite3* reader = nullptr;
        if (sqlite3_open_v2(("file:" + Database() + "?mode=ro").c_str(), &reader,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_exec(reader, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK)
            ++read;
        sqlite3_close(reader);
        banned += std::system((beside + "--ban " + bob->UserId + " >/dev/null 2>&1").c_str()) == 0 &&
                  std::system((beside + "--unban " + bob->UserId + " >/dev/null 2>&1").c_str()) == 0;
    }
    saving = false;
    for (std::thread& saver : savers) saver.join();
    EXPECT_TRUE(Running(server->Pid())) << "the server died after " << rounds << " rounds";
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(read, rounds);
    EXPECT_EQ(banned, rounds);
    EXPECT_EQ(failed, 0);
    EXPECT_GT(saved, 0);
    EXPECT_EQ(Save(bob, "bob's town after all of it").first, 200);
}

TEST_F(ServerDiskTest, AFolderIsServedByOneServerAtATime) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
    const auto secondStart = [&] {
        FILE* run =
            popen(("timeout 10 '" + program + "' --port 0 --data '" + Paths::Data("host") + "' 2>&1").c_str(), "r");
        std::string said;
        for (char line[512]; fgets(line, sizeof line, run);) said += line;
        return std::pair(pclose(run), said);
    };
    const auto [status, said] = secondStart();
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(
        said.find(Folder() + " is already served by another server (process " + std::to_string(server->Pid()) + ")"),
        std::string::npos)
        << said;
    // The first goes on, and the operator's commands beside it still run.
    EXPECT_EQ(Save(ada, "a town saved beside a refused start").first, 200);
    EXPECT_EQ(std::system(
                  ("'" + program + "' --data '" + Paths::Data("host") + "' --unban " + ada->UserId + " >/dev/null 2>&1")
                      .c_str()),
              0);

    // Once it is gone, however it went, the folder is served again.
    server->Kill();
    Start(WithoutPaceLimits());
    EXPECT_NE(Download(ada).find("a town saved beside a refused start"), std::string::npos);
    server.reset();
    Start(WithoutPaceLimits());
    EXPECT_EQ(Save(ada, "a town after a clean stop").first, 200);
}

TEST_F(ServerDiskTest, AFullDiskRefusesWritesAndAnswersReadsBeforeAndAfterAStart) {
    if (!SmallDisk(24)) GTEST_SKIP() << "this system does not let the test mount a disk";
    const auto [ada, bob] = StartWithAdaAndBob();
    ASSERT_FALSE(HasFailure());
    Fill();
    // The log has room in it until its writes reach its end: saves go through until then.
    std::pair<int, Json> refused;
    for (int i = 0; i < 30 && refused.first != 503; ++i) refused = Save(ada, std::string(600 << 10, 'a' + i % 26));
    EXPECT_EQ(refused.first, 503);
    EXPECT_EQ(refused.second["message"], Json("The server's disk is full")) << refused.second.Dump();
    ExpectReadsAnswered(bob);

    // Started again on the full disk, it answers what it can.
    server.reset();
    Start(WithoutPaceLimits());
    ASSERT_TRUE(Running(server->Pid()));
    ExpectReadsAnswered(ada);
    ExpectReadsAnswered(bob);
    EXPECT_EQ(Save(bob, std::string(600 << 10, 'b')).first, 503);
    ExpectReadsAnswered(bob);

    Fill(false);
    const auto [again, saved] = Save(ada, "a town once the disk has room again");
    EXPECT_EQ(again, 200);
    EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
}

TEST_F(ServerDiskTest, AStartAfterAKillOnAFullDiskOfSmallBlocksIsRefusedAsFull) {
    if (!SmallBlocksDisk(64)) GTEST_SKIP() << "this system does not let the test mount a disk";
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // Enough of the log for its index to take many blocks of the disk, and the server ends at once: the next start
    // builds the index again from the log, on a disk that has no room left. The index grows by a byte at the end of
    // each page of memory, and the rest of each page is allocated only as it is written.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(Save(ada, std::string(300 << 10, 'a' + i)).first, 200);
    server->Kill();
    Fill();
    // The disk's last blocks, which the writes of the filler's large pieces leave.
    for (const std::string topUp : {"/filler-1", "/filler-2"}) {
        std::ofstream last(Folder() + topUp, std::ios::binary);
        while (last.write("x", 1).flush()) {
        }
    }
    std::system(("sync -f '" + Folder() + "'").c_str());
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
    FILE* run = popen(("timeout 10 '" + program + "' --port 0 --data '" + Paths::Data("host") + "' 2>&1").c_str(), "r");
    std::string said;
    for (char line[512]; fgets(line, sizeof line, run);) said += line;
    const int status = pclose(run);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("The server's disk is full: the server cannot start in " + Folder()), std::string::npos)
        << said;

    Fill(false);
    Start(WithoutPaceLimits());
    EXPECT_NE(Download(ada).find(std::string(300 << 10, 'a' + 11)), std::string::npos);
}

TEST_F(ServerDiskTest, AStartOnADiskWithoutRoomForTheLogsIndexSaysWhereAndHowMuch) {
    if (!SmallDisk(24)) GTEST_SKIP() << "this system does not let the test mount a disk";
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The server ends at once, and the log's index goes with it, as a copy of the files without it leaves them: the
    // next start makes it again, on a disk that has no room left.
    server->Kill();
    std::filesystem::remove(Database() + "-shm");
    Fill();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
    FILE* run = popen(("timeout 10 '" + program + "' --port 0 --data '" + Paths::Data("host") + "' 2>&1").c_str(), "r");
    std::string said;
    for (char line[512]; fgets(line, sizeof line, run);) said += line;
    const int status = pclose(run);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("The server's disk is full"), std::string::npos) << said;
    EXPECT_NE(said.find(Folder() + ", which has 0 kB free, and needs "), std::string::npos) << said;

    Fill(false);
    Start(WithoutPaceLimits());
    EXPECT_EQ(Save(ada, "a town once the disk has room again").first, 200);
}

}  // namespace
}  // namespace orvale::backend
