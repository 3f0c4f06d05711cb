/*
 * Takes the asset system from catalogue to loaded content, with a catalogue and one bundle that
 * the fixture publishes as served content. Keys are turned into locations, and the locations are
 * downloaded and then loaded. DownloadSize is the probe between the steps: it tells what is still
 * to fetch, and falls to zero once the content is held. Switching the offline setting shows which
 * steps manage without the server.
 */
#include "platform/AssetSystem.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "support/Await.h"
#include "support/ServedContent.h"

namespace orvale {
namespace {

using Keys = AssetSystem::Keys;

struct AssetSystemTest : testing::Test {
    AssetSystemTest() {
        PublishCatalog(digest);
        Files::Write(servedBundle, bundle);
    }

    void PublishCatalog(const std::string& sha256) const {
        ServedContent::Publish("remote/catalog.json", Format(R"({{"entries":[{{"key":"Gate","keys":["Gate","hd"]}},
                                {{"key":"Maze","keys":["Maze","hd"],"size":{0},"sha256":"{1}"}}]}})",
                                                             bundle.size(), sha256));
    }

    static AssetSystem& Assets() { return AssetSystem::Instance(); }

    // A failed download is done too, so success is read only after the wait.
    static bool Download(const Keys& keys) {
        const auto download = Assets().StartDownload(Assets().Locations(keys));
        Await(WaitUntil([&] { return download->done; }));
        return download->succeeded;
    }

    // Declared before digest and servedBundle, which are computed from it in that order; the
    // constructor's body then finds all three ready.
    const std::string bundle = Gzip::Compress(R"({"maze.txt":"aGVkZ2U="})");
    const std::string digest = Crypto::ToHex(Crypto::Sha256(bundle));
    const std::string servedBundle = ServedContent::Path("remote/" + digest + ".bundle");
};

TEST_F(AssetSystemTest, DownloadedContentIsThereOnAnOfflineStart) {
    EXPECT_TRUE(Await(Assets().UpdateCatalog()));
    // Both entries carry "hd", and a key that matches nothing is passed over; with no merge mode
    // given, the matches are united.
    EXPECT_EQ(Assets().Locations({"hd", "Unknown"}), (Keys{"Gate", "Maze"}));
    EXPECT_EQ(Assets().Locations({"hd", "Maze"}, AssetSystem::Merge::Intersection), Keys{"Maze"});
    // Gate has no size in the catalogue, so the sum is Maze's alone.
    EXPECT_EQ(Assets().DownloadSize({"Gate", "Maze"}), std::ssize(bundle));
    EXPECT_FALSE(Assets().Load("Maze"));
    EXPECT_TRUE(Download({"hd"}));

    ResetEngine();
    Settings::Override("offline", true);
    EXPECT_EQ(Assets().DownloadSize({"Maze"}), 0);
    EXPECT_EQ(Assets().Load("Maze").value().GetOr("maze.txt"), "hedge");
}

TEST_F(AssetSystemTest, TheGamesOwnCopyServesWithoutTheServer) {
    Settings::Override("offline", true);
    const Keys cat = Assets().Locations({"Brown"});
    ASSERT_EQ(cat, Keys{"Brown"});
    EXPECT_GT(Assets().DownloadSize(cat), 0);
    EXPECT_TRUE(Assets().TakeFromGame(cat));
    EXPECT_EQ(Assets().DownloadSize(cat), 0);
    EXPECT_NE(Assets().Load("Brown").value().GetOr("sprites/Brown_head.png"), "");

    // A catalogue fetched later names a bundle that the game does not carry.
    Settings::Override("offline", false);
    ASSERT_TRUE(Await(Assets().UpdateCatalog()));
    Settings::Override("offline", true);
    EXPECT_FALSE(Assets().TakeFromGame({"Maze"}));
    EXPECT_GT(Assets().DownloadSize({"Maze"}), 0);
}

TEST_F(AssetSystemTest, TamperedBundleIsNotKept) {
    Await(Assets().UpdateCatalog());
    // As long as the real bundle, so the size still agrees and only the digest can give it away.
    Files::Write(servedBundle, std::string(bundle.size(), 'x'));
    EXPECT_FALSE(Download({"Maze"}));
    EXPECT_GT(Assets().DownloadSize({"Maze"}), 0);
}

TEST_F(AssetSystemTest, CatalogThatNamesAPathIsRefused) {
    PublishCatalog("../../escape");
    EXPECT_FALSE(Await(Assets().UpdateCatalog()));
}

}  // namespace
}  // namespace orvale
