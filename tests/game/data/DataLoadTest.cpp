/*
 * Publishes table texts on the served content, starts the engine anew and checks whether the
 * downloaded, cached or built-in tables end up in use. Publish gives the version of a text, and
 * StartWith loads by that version and names the edition it finds. An empty version stands for a
 * start that was told none. Downloads are counted across starts until a test sets the counter
 * back.
 */
#include "game/data/DataLoad.h"

#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"
#include "support/Await.h"
#include "support/ServedContent.h"

namespace orvale {
namespace {

struct EditionDesign {
    std::string Key;
    ORVALE_FIELDS(Key)
};

struct DataLoadTest : testing::Test {
    /// Puts a table text on the content server and gives its version.
    static std::string Publish(const std::string& text) {
        ServedContent::PublishTables(text);
        return std::to_string(Await(NetWorkController::AsyncPost<VersionResponse>(VersionRequest(""))).specVersion);
    }

    // In the raw string the \n stays two characters, which JSON then reads as a line break:
    // "spring" gives a table with the header Key and one row, spring.
    static std::string Edition(const std::string& name) { return R"({"EditionDesign":"Key\n)" + name + "\"}"; }

    /// Starts the application anew, and tells which tables it got.
    std::string StartWith(const std::string& version) {
        ResetEngine();
        Network::OnRequest().Subscribe(AppScope(),
                                       [this](const HttpRequest& request) { downloads += request.method == "GET"; });
        Await(DataLoad::InitFromWeb(version));
        const auto& rows = Design::All<EditionDesign>();
        return rows.empty() ? "built-in" : rows.front().Key;
    }

    static int CacheFiles() {
        return static_cast<int>(std::ranges::count_if(
            Files::List(Paths::Data()), [](const std::string& name) { return name.starts_with("orvale_table_"); }));
    }

    int downloads = 0;
};

TEST_F(DataLoadTest, CacheFileIsNamedByTheHashOfTheVersion) {
    EXPECT_EQ(DataLoad::ConvertCacheFilename("100"), "orvale_table_063af2ed.bin");
}

TEST_F(DataLoadTest, EachVersionIsDownloadedOnceAndServesOfflineStarts) {
    EXPECT_EQ(StartWith(""), "built-in");
    ResetEngine();
    for (const char* edition : {"spring", "summer"}) {
        const std::string version = Publish(Edition(edition));
        // Of the three starts only the first downloads; the second finds the version in the cache,
        // and the third is served from it without naming one. The single cache file after "summer"
        // shows that it took the place of "spring".
        for (const std::string& name : {version, version, std::string()}) EXPECT_EQ(StartWith(name), edition);
        EXPECT_EQ(std::exchange(downloads, 0), 1);
        EXPECT_EQ(CacheFiles(), 1);
    }
}

TEST_F(DataLoadTest, DamagedCacheIsDownloadedAgain) {
    const std::string version = Publish(Edition("spring"));
    StartWith(version);
    for (const char* damage : {"", "AAAA", "{\"cut"}) {
        Files::Write(Paths::Data(DataLoad::CacheFile()), damage);
        // The start without a version comes first, because the named one downloads again and mends
        // the cache for the next round.
        EXPECT_EQ(StartWith(""), "built-in");
        EXPECT_EQ(StartWith(version), "spring");
    }
}

TEST_F(DataLoadTest, BadDownloadNeitherBlocksTheStartNorSpoilsTheCache) {
    StartWith(Publish(Edition("spring")));
    EXPECT_EQ(StartWith("404"), "built-in");
    ExpectError("cannot download game table");
    for (const char* body : {"{\"cut", "{}", "<html>"}) EXPECT_EQ(StartWith(Publish(body)), "built-in") << body;
    // Still "spring": none of the failed downloads replaced the good cache file.
    EXPECT_EQ(StartWith(""), "spring");
}

}  // namespace
}  // namespace orvale
