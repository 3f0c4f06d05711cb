// The hands of the friends' and the guilds' lessons point at the button to tap, and the player taps where the hand
// is: a tap on the glove, along its length, does what the button does.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/GuideUI.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/views/GuildViews.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "journeys/tour/DrawnGlove.h"
#include "journeys/tour/HintsInSight.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <functional>
#include <set>
#include <tuple>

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
    {"Request",
     GuildAt(GuideGuild::TutorialType::RecommendGuild),
     // The second of the guilds offered is open to all: a join there is at once.
     {"guildButton", "uiGuildList/GuildItemView_1", "ViewGuildInfo/btn_GuildJoin", "ViewGuildJoinCheck/btn_GuildJoin"},
     "ask the guild for energy",
     [](Driver& game) { return !game.Shown("tutorialRequestEnergy"); }},
};

/// Brings the hint of a step into sight, in the game that `game` plays.
struct HintReacher {
    /// The hint of the step, once it shows.
    Ref<Node> HintOf(const std::string& type) {
        for (const GuideUI* hint : GuideUI::Shown())
            if (hint->GetNode()->Get("tutorialType").AsString() == type) return Ref<Node>(hint->GetNode());
        return nullptr;
    }

    void Reach(const Hint& hint, const std::string& language = "English") {
        auto save = Saves::After(80);
        hint.arrange(*save);
        LanguageChoice::Apply(language);
        save->Settings->SelectedLanguage = language;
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

    Driver& game;
};

struct HintHands : testing::TestWithParam<Hint>, HintReacher {
    HintHands() : HintReacher{own} {}
    Driver own;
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

/// The glove of each hint, as it is drawn, through its whole press, lies on none of the words of the button that it
/// points at ("Join", the "50" of Found, "Request energy"), nor on more than a sliver of the button's face: the
/// guilds' gloves lay over the end of their buttons, and the finger of the energy request's on "energía".
struct HintHandsBesideTheirButtons : testing::TestWithParam<std::tuple<Hint, Window>>, HintReacher {
    HintHandsBesideTheirButtons() : HintReacher{own} {}
    Driver own{AsThePlayerLeftIt(std::get<1>(GetParam()))};
};

TEST_P(HintHandsBesideTheirButtons, LeaveTheButtonsWordsInSight) {
    constexpr float Glance = 0.1f, Press = 1.25f, MostOfItsWords = 0.02f;
    const auto& [hint, window] = GetParam();
    Reach(hint, window.language);
    const Ref<Node> guide = HintOf(hint.type);
    const Ref<Node> glove = guide->FindDeep("glove");
    ASSERT_TRUE(glove && Targets::IsShown(*glove));
    Node& target = *guide->Parent();
    const Rect face = Targets::ScreenRect(target);
    std::set<std::string> faults;
    float most = 0;
    for (float waited = 0; waited < Press; waited += Glance) {
        const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
        for (const Ref<Label>& label : target.GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node) || node.IsChildOf(*guide)) continue;
            const Rect text = HintsInSight::TextOf(*label);
            if (const float on = HintsInSight::DrawnOn(drawn, text) / std::max(1.f, text.Size().x * text.Size().y);
                on > MostOfItsWords)
                faults.insert(Format("lies on {0} of \"{1}\"", on, label->Text()));
        }
        most = std::max(most, HintsInSight::BodyOn(drawn, face));
        game.Wait(Glance);
    }
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/hint-{1}-{2}x{3}{4}.png", dir, hint.type, window.width, window.height, window.language));
    for (const std::string& fault : faults) ADD_FAILURE() << "the hand at " << target.Path() << ' ' << fault;
    EXPECT_LE(most, HintsInSight::MostBodyOn(face))
        << "the hand lies over " << most << " of " << target.Path() << "'s " << face.Size().x * face.Size().y;
}

/// The guilds' hints whose hands point at a button that writes what it does, in the windows where players met them.
const Hint HintsAtWords[] = {Hints[6], Hints[8], Hints[9]};

INSTANTIATE_TEST_SUITE_P(
    PlayersWindows, HintHandsBesideTheirButtons,
    testing::Combine(testing::ValuesIn(HintsAtWords),
                     testing::Values(Window{1280, 1024, "English", true}, Window{1600, 900, "Spanish", true},
                                     Window{540, 960, "English"}, Window{900, 720, "Spanish", true},
                                     Window{540, 870, "Spanish", true}, Window{540, 960, "Spanish"})),
    [](const auto& info) {
        const Window& window = std::get<1>(info.param);
        return std::get<0>(info.param).type + Format("{0}x{1}{2}", window.width, window.height, window.language);
    });

}  // namespace
}  // namespace orvale
