#include <signal.h>

#include <chrono>
#include <iostream>
#include <set>
#include <thread>

#include "driver/Targets.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/net/NetWorkController.h"
#include "game/net/views/ServerWait.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"
#include "support/FoundGuild.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/WallPace.h"

namespace orvale {
namespace {

using WallClock = std::chrono::steady_clock;

bool Toasted(const char* term) {
    return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
}

/// A player without a guild looks at the guilds of a shared server whose machine then sleeps: the server is there,
/// keeps its connections and answers nothing, until it wakes.
struct SilentGuildServer : testing::Test {
    SilentGuildServer() {
        SearchGuildsAsANewcomer(game, searched);
        // Every frame from now on: the guild's card is never on screen without its guild.
        Clock::EveryUpdate().Subscribe(watching, [this] {
            if (UIViewController::CheckView(ViewDB::GuildInfo) && game.Text("ViewGuildInfo/txt_Name").empty())
                emptyCard = true;
        });
        Network::OnRequest().Subscribe(watching, [this](const HttpRequest& request) {
            if (!request.url.ends_with("/group/join")) return;
            ++joins;
            joinSent = WallClock::now();
        });
    }

    void Sleep() { server.Sleep(); }
    void Wake() { server.Wake(); }
    /// Plays on for this long at the wall's pace, as on a device, so that the game's waits on the server last as
    /// long as they would there.
    void Doze(double seconds) { DozeAtTheWallsPace(game, seconds); }
    /// Dozes until `done`, for half a minute at most, longer than any of the game's waits on the server.
    bool DozeUntil(const std::function<bool()>& done) {
        for (int step = 0; step < 300 && !done(); ++step) Doze(0.1);
        return done();
    }

    static constexpr const char* Found = "uiViewGuildSearchList/GuildItemView_0";
    /// What the player searches for, before the fixture is made.
    static inline std::string searched = "Lanterns";
    ServerProcess server;
    Driver game;
    Lifetime watching;
    bool emptyCard = false;
    int joins = 0;
    WallClock::time_point joinSent;
};

// The card of a guild asked while the server sleeps waits on its row, and says that the server could not be reached
// once the game stops waiting; the row takes the next tap, and the card opens whole once the server is back.
TEST_F(SilentGuildServer, AGuildsCardAskedWhileItSleepsIsNeverEmptyAndSaysTheServerIsAway) {
    ASSERT_EQ(game.Text(std::string(Found) + "/text_Name"), "Lakeside Lanterns");
    Sleep();
    game.Tap(Found);
    EXPECT_TRUE(DozeUntil([] { return Toasted("UIGuild_NetworkError"); })) << "the player was not told";
    EXPECT_FALSE(Toasted("GuildJoinErrorLost")) << "a guild that did not answer was told as gone";
    EXPECT_FALSE(UIViewController::CheckView(ViewDB::GuildInfo));
    EXPECT_FALSE(emptyCard) << "the card showed without its guild";
    EXPECT_FALSE(ServerWait::Waits(Targets::Find(std::string(Found) + "/btn_ShowInfo"))) << "the row takes no new tap";

    Wake();
    Doze(NetWorkController::ProbeSeconds + 2);
    game.Tap(Found);
    EXPECT_TRUE(DozeUntil([] { return UIViewController::CheckView(ViewDB::GuildInfo); }));
    EXPECT_EQ(game.Text("ViewGuildInfo/txt_Name"), "Lakeside Lanterns");
    EXPECT_FALSE(emptyCard);
}

// A join sent as the server falls asleep waits on its button; the server that wakes within the game's wait takes the
// player in, once, and the guild opens on them with no second tap.
TEST_F(SilentGuildServer, AJoinWhoseServerWakesWithinTheWaitGoesThroughOnce) {
    game.Tap(Found);
    ASSERT_TRUE(DozeUntil([] { return UIViewController::CheckView(ViewDB::GuildInfo); }));
    game.Tap("ViewGuildInfo/btn_GuildJoin");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuildJoinCheck/btn_GuildJoin"));
    // The machine wakes a moment after the tap, within the game's wait, which holds this frame here.
    Sleep();
    WallClock::time_point woke;
    std::thread waking([this, &woke] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        woke = WallClock::now();
        Wake();
    });
    game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    waking.join();
    ASSERT_EQ(joins, 1);
    ASSERT_LT(joinSent, woke) << "the join went to a server awake already";
    // A second tap, should the button still be there, sends nothing more.
    if (game.Shown("ViewGuildJoinCheck/btn_GuildJoin")) game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    EXPECT_TRUE(DozeUntil([] { return !GuildIdController::Instance().Id.empty(); })) << "the join was not taken";
    EXPECT_TRUE(DozeUntil([&] { return game.Shown("chatPage/btnEnerge"); })) << "the guild did not open";
    EXPECT_EQ(joins, 1);
    for (const char* term : {"error", "UIGuild_NetworkError", "UIGuild_Unanswered"})
        EXPECT_FALSE(Toasted(term)) << term;
    EXPECT_FALSE(emptyCard);
}

// A join that the sleeping server leaves unanswered is told so, and the player is back on the list; the server that
// wakes with it grants it, and the open guild page shows the player in the guild with no tap.
TEST_F(SilentGuildServer, AJoinLeftUnansweredShowsOnTheOpenPageOnceTheServerWakes) {
    game.Tap(Found);
    ASSERT_TRUE(DozeUntil([] { return UIViewController::CheckView(ViewDB::GuildInfo); }));
    game.Tap("ViewGuildInfo/btn_GuildJoin");
    game.Wait(1);
    Sleep();
    game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    ASSERT_TRUE(DozeUntil([] { return Toasted("UIGuild_Unanswered"); }));
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    Doze(8);
    ASSERT_TRUE(UIViewController::CheckView(ViewDB::Guild)) << "the guild page closed";

    Wake();
    const auto woke = WallClock::now();
    EXPECT_TRUE(DozeUntil([&] { return game.Shown("chatPage/btnEnerge"); })) << "the page did not follow the join";
    const double after = std::chrono::duration<double>(WallClock::now() - woke).count();
    std::cout << "The page showed the join " << after << " s after the server woke\n";
    EXPECT_LT(after, NetWorkController::ProbeSeconds + 6);
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
    EXPECT_EQ(joins, 1);
}

/// The same, where the search finds several guilds.
struct SearchedForMany {
    SearchedForMany() { SilentGuildServer::searched = "e"; }
    ~SearchedForMany() { SilentGuildServer::searched = "Lanterns"; }
};
struct SilentGuildServerOfMany : SearchedForMany, SilentGuildServer {};

// Two rows tapped while the server sleeps both wait; once it wakes, the card that opens is the last row's, with its
// details, whichever answer comes first. Before, the first row's answer filled the card while the second row's guild
// stood behind its button.
TEST_F(SilentGuildServerOfMany, TheCardOfTwoRowsTappedWhileBothWaitIsTheLastOnes) {
    const std::string first = std::string(Found), second = "uiViewGuildSearchList/GuildItemView_1";
    const std::string firstName = game.Text(first + "/text_Name"), secondName = game.Text(second + "/text_Name");
    ASSERT_FALSE(firstName.empty());
    ASSERT_FALSE(secondName.empty());
    ASSERT_NE(firstName, secondName);
    std::set<std::string> shown;
    Clock::EveryUpdate().Subscribe(watching, [&] {
        if (UIViewController::CheckView(ViewDB::GuildInfo)) shown.insert(game.Text("ViewGuildInfo/txt_Name"));
    });
    Sleep();
    game.Tap(first);
    game.Wait(0.3f);
    game.Tap(second);
    game.Wait(0.3f);
    Wake();
    EXPECT_TRUE(DozeUntil([] { return UIViewController::CheckView(ViewDB::GuildInfo); }));
    Doze(2);
    EXPECT_EQ(game.Text("ViewGuildInfo/txt_Name"), secondName);
    EXPECT_EQ(shown, std::set<std::string>{secondName});
    for (const char* term : {"GuildJoinErrorLost", "UIGuild_NetworkError"}) EXPECT_FALSE(Toasted(term)) << term;
}

/// A newcomer's guild lists on a shared server that is switched off: what could not be read is told as the town server
/// out of reach, never as a town without guilds or a name that no guild has, and the last list read stays in sight.
struct GuildListsOutOfReach : testing::TestWithParam<const char*> {
    GuildListsOutOfReach() {
        game.StartPastTutorial();
        save = PastTheGuildGate("Ada", 8);
        save->Settings->SelectedLanguage = GetParam();
        LanguageChoice::Apply(GetParam());
    }
    void OpenTheJoinTab() { OpenGuildsToJoin(game, 2); }
    void Search(const std::string& name) { SearchGuilds(game, name, 2); }

    ServerProcess server;
    Driver game;
    std::shared_ptr<UserData> save;
};

TEST_P(GuildListsOutOfReach, AreToldAsTheServerNotReachedAndKeepTheLastListRead) {
    const std::string unreached = AppUtils::LocFormat("UIGuild_NetworkError");
    game.StartOn(*save);
    OpenTheJoinTab();
    ASSERT_TRUE(game.Shown("uiGuildList/GuildItemView_0"));
    const std::string first = game.Text("uiGuildList/GuildItemView_0/text_Name");

    // Switched off while the tab is open: the list read a moment ago stays, and a toast tells why it is not new.
    server.Kill();
    game.CloseViews();
    game.Wait(1);
    OpenTheJoinTab();
    EXPECT_TRUE(game.Shown("uiGuildList/GuildItemView_0"));
    EXPECT_EQ(game.Text("uiGuildList/GuildItemView_0/text_Name"), first);
    EXPECT_FALSE(game.Shown("goListNone"));
    EXPECT_TRUE(Toasted("UIGuild_NetworkError"));
    Search("Lanterns");
    EXPECT_TRUE(game.Shown("goSearchNone"));
    EXPECT_EQ(game.Text("goSearchNone/emptyLabel"), unreached);
    EXPECT_FALSE(game.Shown("uiViewGuildSearchList/GuildItemView_0")) << "the join list was shown as found";

    // A start with no list read at all.
    game.CloseViews();
    game.Restart();
    OpenTheJoinTab();
    game.Until("goListNone");
    EXPECT_EQ(game.Text("goListNone/emptyLabel"), unreached);

    // Back again, the same search finds the guild, and what finds nothing says so.
    server.Restart();
    game.CloseViews();
    game.Wait(NetWorkController::ProbeSeconds + 2);
    OpenTheJoinTab();
    Search("Lanterns");
    EXPECT_TRUE(game.Shown("uiViewGuildSearchList/GuildItemView_0"));
    game.CloseViews();
    OpenTheJoinTab();
    Search("Nobody Has This Name");
    EXPECT_EQ(game.Text("goSearchNone/emptyLabel"), AppUtils::LocFormat("UIGuild_SearchNone"));
}

INSTANTIATE_TEST_SUITE_P(Languages, GuildListsOutOfReach, testing::Values("English", "Spanish"));

}  // namespace
}  // namespace orvale
