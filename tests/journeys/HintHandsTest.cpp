// The hands of the friends' and the guilds' lessons point at the button to tap, and the player taps where the hand
// is: a tap on the glove, along its length, does what the button does.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/scene/Canvas.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/GuideUI.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/views/GuildViews.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "journeys/tour/HintsInSight.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"

#include <functional>

namespace orvale {
namespace {

struct Hint {
    /// The hint's step, as its template names it.
    std::string type;
    std::function<void(UserData&)> arrange;
    /// From the town, to the screen where the hint shows.
    std::vector<std::string> route;
    /// What the button that the hand points at does.
    std::string does;
    std::function<bool(Driver&)> done;
};

void PrintTo(const Hint& hint, std::ostream* out) { *out << hint.type; }

FriendsDataLocal& Friends(Driver& game) { return *game.Get<UserData>().FriendsData; }

/// At the friends' lesson's step, named, and past the guilds' first hint, which waits for the friends'.
std::function<void(UserData&)> FriendsAt(int step) {
    return [step](UserData& save) {
        save.ProfileData->NickName = step == 0 ? "" : "Wren";
        save.FriendsData->CurrentTutorialIndex = step;
    };
}

/// At the guilds' lesson's step, past the friends'.
std::function<void(UserData&)> GuildAt(GuideGuild::TutorialType step) {
    return [step](UserData& save) {
        save.Level = 6;
        save.ProfileData->NickName = "Ada";
        save.Jewel = 100;
        save.FriendsData->CurrentTutorialIndex = 6;
        save.Guild->CurrentTutorialIndex = static_cast<int>(step);
    };
}

const std::vector<std::string> ToTheRequests = {"friendsButton", "btnFriendsManaging", "tabRequest"};
const std::vector<std::string> ToTheFirstPresent = {"friendsButton", "btnFriendsManaging", "tabRequest",
                                                    "uiRequestList/FakeFriendsItemView_1/btnAccept", "back"};

const Hint Hints[] = {
    {"FriendsBtn", FriendsAt(0), {}, "ask for a name", [](Driver& game) { return game.Shown("ViewSetProfile"); }},
    {"FriendsControllerBtn",
     FriendsAt(1),
     {"friendsButton"},
     "open the friends' page",
     [](Driver& game) { return game.Shown("ViewFriendsManaging"); }},
    {"FriendsRequestBtn",
     FriendsAt(1),
     {"friendsButton", "btnFriendsManaging"},
     "show the requests",
     [](Driver& game) { return Friends(game).CurrentTutorialIndex.Value() == 3; }},
    {"AcceptFriendBtn", FriendsAt(1), ToTheRequests, "befriend the neighbour",
     [](Driver& game) { return Friends(game).CurrentTutorialIndex.Value() == 4; }},
    {"ReceivePresentBtn", FriendsAt(1), ToTheFirstPresent, "open the present",
     [](Driver& game) { return Friends(game).CurrentPresentCount.Value() == 1; }},
    {"SendPresentBtn", FriendsAt(1),
     [] {
         auto route = ToTheFirstPresent;
         route.push_back("FakeFriendsItemView_0/btnGet");
         return route;
     }(),
     "give a present", [](Driver& game) { return Friends(game).CurrentTutorialIndex.Value() == 6; }},
    {"GuildDescription",
     GuildAt(GuideGuild::TutorialType::GuildDescription),
     {"guildButton", "type Pier Crew"},
     "found the guild",
     [](Driver& game) { return game.Shown("goPanelGuild"); }},
    {"RecommendGuild",
     GuildAt(GuideGuild::TutorialType::RecommendGuild),
     {"guildButton"},
     "open the guild's card",
     [](Driver& game) { return game.Shown("ViewGuildInfo"); }},
    {"JoinGuild",
     GuildAt(GuideGuild::TutorialType::RecommendGuild),
     {"guildButton", "uiGuildList/GuildItemView_0"},
     "ask to join it",
     [](Driver& game) { return game.Shown("ViewGuildJoinCheck"); }},
};

struct HintHands : testing::TestWithParam<Hint> {
    /// The hint of the step, once it shows.
    Ref<Node> HintOf(const std::string& type) {
        for (const GuideUI* hint : GuideUI::Shown())
            if (hint->GetNode()->Get("tutorialType").AsString() == type) return Ref<Node>(hint->GetNode());
        return nullptr;
    }

    void Reach(const Hint& hint) {
        auto save = Saves::After(80);
        hint.arrange(*save);
        game.StartOn(*save);
        for (const std::string& step : hint.route) {
            if (step == "back") game.Back();
            else if (step.starts_with("type ")) {
                game.Tap("inputField_GuildName");
                game.Type(step.substr(5));
                game.Type("\n");
            } else {
                game.Until(step);
                game.Tap(step);
            }
            game.Wait(1);
        }
        game.Until([&] { return static_cast<bool>(HintOf(hint.type)); }, hint.type, 10);
        // Its hand has come to rest beside its target.
        game.Wait(1.5f);
    }

    Driver game;
};

TEST_P(HintHands, ATapOnTheGloveDoesWhatTheButtonItPointsAtDoes) {
    const Hint& hint = GetParam();
    Reach(hint);
    const Ref<Node> glove = HintOf(hint.type)->FindDeep("glove");
    ASSERT_TRUE(glove && Targets::IsShown(*glove));
    // Halfway along the glove, where the hand shows most.
    const Vec2 tap = HintsInSight::GloveBoxes(*glove)[1].Center();
    ASSERT_FALSE(hint.done(game));
    game.Press(Canvas::ToWindow(tap));
    game.Wait(1.5f);
    EXPECT_TRUE(hint.done(game)) << "a tap on the hand at " << tap.x << "," << tap.y << " did not " << hint.does;
}

INSTANTIATE_TEST_SUITE_P(, HintHands, testing::ValuesIn(Hints), [](const auto& info) { return info.param.type; });

}  // namespace
}  // namespace orvale
