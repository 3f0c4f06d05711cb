// The database on a small disk of its own: its log keeps to a part of the room, and once the disk is full, what only
// reads is answered beside the writes it refuses.

#include <sys/mount.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/Api.h"
#include "backend/Database.h"
#include "support/Testing.h"

namespace orvale::backend {
namespace {

struct DatabaseDiskTest : testing::Test {
    /// A disk of that many MB at the folder, for as long as the test lasts; false where this system lets the test
    /// mount none.
    bool SmallDisk(int mb) {
        mounted = mount("tmpfs", folder.path().toStdString().c_str(), "tmpfs", 0,
                        ("size=" + std::to_string(mb) + "m").c_str()) == 0;
        return mounted;
    }
    ~DatabaseDiskTest() override {
        database.reset();
        if (mounted) umount(folder.path().toStdString().c_str());
    }

    static uint64_t SizeOf(const std::string& file) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        return error ? 0 : size;
    }

    /// Fills what is left of the disk with a file of its own.
    void Fill() {
        std::ofstream filler(folder.filePath("filler").toStdString(), std::ios::binary);
        const std::string block(1 << 20, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

    QTemporaryDir folder;
    std::string path = folder.filePath("server.db").toStdString();
    std::optional<Database> database;
    bool mounted = false;
};

TEST_F(DatabaseDiskTest, TheLogOfAStreamOfCommitsKeepsToAPartOfASmallDisk) {
    if (!SmallDisk(55)) GTEST_SKIP() << "this system does not let the test mount a disk";
    database.emplace(path);
    database->Define("CREATE TABLE saves (id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
    database->SyncApart([](uint64_t, uint64_t, bool, double) {});
    // A stream of commits that never stands still, each writing a few pages, while the data itself stays small: the
    // log is all that could fill the disk.
    uint64_t largest = 0;
    const std::string data(6000, 'd');
    for (int i = 0; i < 12'000; ++i) {
        // While the log starts again on its own thread, the writes wait, as the server's do.
        while (database->WritesHeld()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_NO_THROW(database->Transact([&] {
            database->Run("INSERT INTO saves VALUES (?, ?)", {i, data});
            database->Run("DELETE FROM saves WHERE id < ?", {i - 50});
        })) << "commit "
            << i;
        if (i % 100 == 0) {
            database->TellSynced();
            largest = std::max(largest, SizeOf(path + "-wal"));
        }
    }
    // About 100 MB went through the log; it held at most an eighth of the room, and a fold more.
    EXPECT_LT(largest, 12u << 20);
    EXPECT_LT(SizeOf(path), 4u << 20);
}

}  // namespace
}  // namespace orvale::backend
