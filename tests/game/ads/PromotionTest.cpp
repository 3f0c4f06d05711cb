/*
 * Covers cross-promotion: which addresses may be opened, which config entry an app picks, how
 * config text is parsed and how a click address is built. Most cases go through static functions.
 * The choice of an entry uses a manager whose Init does nothing, and the built-in config is
 * watched over running time.
 */
#include "engine/base/Settings.h"
#include "engine/qt/Application.h"
#include "game/ads/GameAdsTeleport.h"
#include "game/ads/HarboManager.h"
#include "game/ads/PromotionLinks.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct PromotionTest : testing::Test {
    /// Reads a config without fetching its icon.
    struct Manager : BaseHarboManager {
        void Init() override {}
    };

    // The default address is openable, so an entry is turned down only when a test passes a bad
    // one.
    static HarboConfigData Entry(std::string name, std::string url = "https://games.example/x") {
        return {"", std::move(url), std::move(name)};
    }
    // Copies the name out, because the manager and its config end with this call; nullopt means
    // that no entry was accepted.
    static std::optional<std::string> Chosen(const std::map<std::string, HarboConfigData>& map) {
        Manager manager;
        manager.CheckConfig(map);
        return manager.Config() ? std::optional(manager.Config()->name) : std::nullopt;
    }

    Application app;
};

TEST_F(PromotionTest, OnlyWebAndStoreAddressesMayBeOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://games.example/heron", true},
        {"HTTP://games.example", true},
        {"market://details?id=a.b", true},
        {"itms-apps://apps.example/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tel:+100200300", false},
        {"https://", false},
        {"https://a.example/\" onclick", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(PromotionLinks::IsOpenable(url), openable) << url;
}

TEST_F(PromotionTest, TheAppsOwnEntryComesBeforeTheDefaultAndAnUnsafeOneIsNone) {
    const std::string self = BaseHarboManager::AppId();
    EXPECT_EQ(Chosen({{self, Entry("Own")}, {"default", Entry("Default")}}), "Own");
    EXPECT_EQ(Chosen({{"other.app", Entry("Other")}, {"default", Entry("Default")}}), "Default");
    EXPECT_EQ(Chosen({{"other.app", Entry("Other")}}), std::nullopt);
    EXPECT_EQ(Chosen({{self, Entry("Own", "file:///home")}}), std::nullopt);
}

TEST_F(PromotionTest, AConfigIsAMapOfEntriesAndAnythingElseIsRefused) {
    const auto map =
        BaseHarboManager::ParseConfig(R"({"default": {"icon": "i", "url": "https://u.example", "name": "N"}})");
    EXPECT_EQ(map.at("default").name, "N");
    // Valid JSON of the wrong shape must throw just as text that is no JSON at all.
    EXPECT_THROW(BaseHarboManager::ParseConfig("[1, 2]"), std::exception);
    EXPECT_THROW(BaseHarboManager::ParseConfig("<html>"), std::exception);
}

TEST_F(PromotionTest, TheBuiltInConfigGivesANewAddressEveryFiveMinutes) {
    FakeHarboManager manager;
    manager.Init();
    ASSERT_TRUE(manager.Config());
    EXPECT_EQ(manager.Config()->name, "Rodadar");
    // A copy, since the manager replaces its address later and a reference would follow the
    // change.
    const std::string first = manager.Config()->url;
    EXPECT_TRUE(first.starts_with(Settings::GetString("harboMockUrl") + "/?v"));
    RunSeconds(4 * 60);
    EXPECT_EQ(manager.Config()->url, first);
    // 240 + 61 = 301 seconds, just past the five minutes.
    RunSeconds(61);
    EXPECT_NE(manager.Config()->url, first);
}

TEST_F(PromotionTest, TheClickAddressNamesTheAppAndThePlace) {
    // The address already has a query, so the parameters are joined with "&". The app code is put
    // in capitals ("ab" becomes "AB"), while the place keeps the spelling of its enum name.
    EXPECT_EQ(GameAdsTeleport::ClickUrl("https://g.example/p?x=1", "ab", CROSS_PROMOTION_DISPLAY_PLACE::lobby_icon),
              "https://g.example/p?x=1&adgroup=AB&creative=lobby_icon&c=AB&psid=AB&psn=AB&pssid=lobby_icon"
              "&pssn=lobby_icon&kw=lobby_icon");
}

}  // namespace
}  // namespace orvale
