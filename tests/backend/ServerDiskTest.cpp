#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>

#include "backend/ServerSockets.h"
#include "platform/Network.h"

namespace orvale::backend {
namespace {

/// The server's data folder under it as it runs: its files made unwritable, as an operator or a failing disk may.
struct ServerDiskTest : ServerSockets {
    ~ServerDiskTest() override { Unwritable(false); }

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

}  // namespace
}  // namespace orvale::backend
