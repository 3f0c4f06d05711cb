#include <QTemporaryDir>

#include "backend/Database.h"
#include "support/Testing.h"

namespace orvale::backend {
namespace {

/// The guilds and players found by a part of their name, here on a table of the test's own.
struct NameIndexTest : testing::Test {
    NameIndexTest() { database.Define("CREATE TABLE towns (id TEXT PRIMARY KEY, name TEXT NOT NULL)"); }

    void Index() { database.DefineNameIndex<"town_names", "towns", "name">(); }
    std::vector<std::string> Found(const std::string& part) {
        std::vector<std::string> ids;
        for (const Json& row : database.Rows("SELECT towns.id FROM town_names JOIN towns ON towns.rowid = "
                                             "town_names.rowid WHERE town_names MATCH ? ORDER BY towns.id",
                                             {NameIndexPhrase(part).value()}))
            ids.push_back(row["id"].AsString());
        return ids;
    }

    QTemporaryDir folder;
    Database database{folder.filePath("server.db").toStdString()};
};

TEST_F(NameIndexTest, FollowsEveryChangeOfTheTable) {
    Index();
    database.Run("INSERT INTO towns VALUES ('a', 'Lantern Hill'), ('b', 'Old Lanterns'), ('c', 'Millbrook')");
    EXPECT_EQ(Found("ntern"), (std::vector<std::string>{"a", "b"}));
    database.Run("UPDATE towns SET name = 'Brookside' WHERE id = 'a'");
    database.Run("DELETE FROM towns WHERE id = 'b'");
    EXPECT_EQ(Found("ntern"), std::vector<std::string>{});
    EXPECT_EQ(Found("rook"), (std::vector<std::string>{"a", "c"}));
}

TEST_F(NameIndexTest, AFileWithRowsFromBeforeTheIndexHasThemIndexedOnceAndNotTwice) {
    database.Run("INSERT INTO towns VALUES ('a', 'Lantern Hill'), ('b', 'Millbrook')");
    Index();
    EXPECT_EQ(Found("ntern"), std::vector<std::string>{"a"});
    // As the server starts again on the same file.
    Index();
    database.Run("INSERT INTO towns VALUES ('c', 'Lanternside')");
    EXPECT_EQ(Found("ntern"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(database.Row("SELECT COUNT(*) AS n FROM town_names_docsize")["n"].AsLong(), 3);
}

// A part is looked for as it stands, its quotes and all, and it is long enough for the index by its characters, not
// its bytes.
TEST_F(NameIndexTest, APartIsFoundAsItStandsOnceItHasThreeCharacters) {
    Index();
    database.Run(R"(INSERT INTO towns VALUES ('a', 'The "Old" Mill'), ('b', 'Île Verte'), ('c', 'Old Mill'))");
    EXPECT_EQ(Found("\"Old\""), std::vector<std::string>{"a"});
    EXPECT_EQ(Found("d\" M"), std::vector<std::string>{"a"});
    EXPECT_EQ(Found("Île"), std::vector<std::string>{"b"});
    EXPECT_EQ(Found("d Mi"), std::vector<std::string>{"c"});
    for (const char* part : {"", "ab", "Îl", "\"\""}) EXPECT_EQ(NameIndexPhrase(part), std::nullopt) << part;
}

}  // namespace
}  // namespace orvale::backend
