// Transactions made together commit once: each is kept or undone on its own, and what waits for their commits waits
// for the group's.

#include <QTemporaryDir>

#include "backend/Database.h"
#include "support/Testing.h"

namespace orvale::backend {
namespace {

struct DatabaseGroupTest : testing::Test {
    DatabaseGroupTest() { database.Define("CREATE TABLE saves (id TEXT PRIMARY KEY, data TEXT NOT NULL)"); }

    std::vector<std::string> Kept() {
        std::vector<std::string> ids;
        for (const Json& row : database.Rows("SELECT id FROM saves ORDER BY id")) ids.push_back(row["id"].AsString());
        return ids;
    }
    /// What another connection to the file sees: only what is committed.
    int Committed() {
        Database other(path);
        return other.Row("SELECT count(*) AS n FROM saves")["n"].AsInt();
    }

    QTemporaryDir folder;
    std::string path = folder.filePath("server.db").toStdString();
    Database database{path};
};

TEST_F(DatabaseGroupTest, EachTransactionIsKeptOrUndoneAloneAndAllCommitAtTheEnd) {
    std::vector<std::string> done;
    int seenMeanwhile = -1;
    database.Group([&] {
        database.Transact([&] {
            database.Run("INSERT INTO saves VALUES ('a', 'x')");
            database.AfterCommit([&] { done.push_back("a"); });
        });
        // A transaction that fails takes back its own writes and what was to follow its commit, and nothing else.
        EXPECT_THROW(database.Transact([&] {
            database.Run("INSERT INTO saves VALUES ('b', 'x')");
            database.AfterCommit([&] { done.push_back("b"); });
            database.Run("INSERT INTO saves VALUES ('a', 'again')");
        }),
                     Database::KeyInUse);
        database.Transact([&] {
            database.Run("INSERT INTO saves VALUES ('c', 'x')");
            database.AfterCommit([&] { done.push_back("c"); });
        });
        EXPECT_TRUE(database.InTransaction());
        // Nothing is committed, nor done, before the group ends.
        seenMeanwhile = Committed();
        EXPECT_TRUE(done.empty());
    });
    EXPECT_EQ(seenMeanwhile, 0);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Committed(), 2);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "c"}));
}

TEST_F(DatabaseGroupTest, AGroupThatFailsKeepsNoneOfItsTransactions) {
    bool followed = false;
    EXPECT_THROW(database.Group([&] {
        database.Transact([&] {
            database.Run("INSERT INTO saves VALUES ('a', 'x')");
            database.AfterCommit([&] { followed = true; });
        });
        throw std::runtime_error("the server stops");
    }),
                 std::runtime_error);
    EXPECT_TRUE(Kept().empty());
    EXPECT_FALSE(followed);
    EXPECT_FALSE(database.InTransaction());
    // The connection is itself again: a transaction alone commits at once.
    database.Transact([&] { database.Run("INSERT INTO saves VALUES ('b', 'x')"); });
    EXPECT_EQ(Committed(), 1);
}

}  // namespace
}  // namespace orvale::backend
