// What a screen lays on or beside its parts leaves them whole: a ribbon stands beside the button it speaks of, the
// title's tips stand over the hedge rather than over Wren and Biscuit, and a pass's card always shows what it holds,
// in windows of every shape and in both languages.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/LanguageChoice.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvale {
namespace {

std::string Describe(const Rect& rect) {
    return Format("({0:0.0}, {1:0.0})-({2:0.0}, {3:0.0})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// How much of two rectangles lies on both, in square units.
float Shared(const Rect& a, const Rect& b) {
    const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

/// The shown labels that say this text.
std::vector<const Label*> LabelsSaying(const std::string& text) {
    std::vector<const Label*> found;
    for (const Ref<Label>& label : Canvas::Root()->GetComponentsInChildren<Label>(false))
        if (label->Text() == text && Targets::IsShown(*label->GetNode())) found.push_back(label.Get());
    return found;
}

/// The shown sprites of this picture.
std::vector<const Node*> SpritesOf(const std::string& picture) {
    std::vector<const Node*> found;
    for (const Ref<Sprite>& sprite : Canvas::Root()->GetComponentsInChildren<Sprite>(false))
        if (sprite->SpriteName() == picture && Targets::IsShown(*sprite->GetNode())) found.push_back(sprite->GetNode());
    return found;
}

/// A season begun a month into the game, the story at its first quest.
std::shared_ptr<UserData> InSeason(const char* season) {
    std::shared_ptr<UserData> save = Saves::After();
    save->FirstAccessDate = DateTime::Now().AddDays(-30);
    for (const int quest : Design::Get<LobbyEventDesign>(season).StartQuest) save->Quest->Completed.Add(quest);
    return save;
}

struct StarterRibbon : testing::TestWithParam<Window> {};

/// The VIP page's starter offer: its ribbon stands above "Activate", on none of the button, however long the
/// language writes either.
TEST_P(StarterRibbon, StandsClearOfTheButtonItNames) {
    LanguageChoice::Apply(GetParam().language);
    Driver game{AsThePlayerLeftIt(GetParam())};
    game.StartOn(*Saves::After());
    game.Settle();
    game.Tap("vipButton");
    game.Until("ViewSubscribe");
    game.Wait(1);
    const std::vector<const Label*> ribbons = LabelsSaying(AppUtils::LocFormat("Vip_SpecialOffer"));
    const Ref<Node> activate = Targets::Find("privilegeTab/activate");
    ASSERT_EQ(ribbons.size(), 1u) << "the starter offer's ribbon";
    ASSERT_TRUE(activate && Targets::IsShown(*activate)) << "the button that takes the pass";
    // The ribbon's pill, which its caption is laid on, and the whole button.
    const Rect ribbon = Targets::ScreenRect(*ribbons[0]->GetNode()->Parent());
    const Rect button = Targets::ScreenRect(*activate);
    EXPECT_EQ(Shared(ribbon, button), 0) << "the ribbon at " << Describe(ribbon) << " lies on the button at "
                                         << Describe(button);
    EXPECT_LT(button.max.y, ribbon.min.y + 1) << "the ribbon stands above the button";
}

ORVALE_IN_WINDOWS(StarterRibbon, Window{540, 960, "English"}, Window{480, 854, "Spanish"},
                  Window{1920, 1080, "Spanish"}, Window{1024, 600, "Spanish"}, Window{1366, 768, "English"},
                  Window{320, 568, "Spanish"});

/// A window that the player left at its size on a screen of that size, a netbook's short one too, whose canvas is
/// drawn shorter.
GameOptions OnItsScreen(const Window& window) {
    GameOptions options = WindowOf(window.width, window.height);
    if (window.onScreen) options.screenWidth = window.width, options.screenHeight = window.height;
    return options;
}

struct TitleTips : testing::TestWithParam<Window> {};

/// The title's tip line, and its loading bar, stand over the hedge at the canvas's foot, clear of Wren and Biscuit,
/// on a short screen's canvas too, which cuts the picture's foot.
TEST_P(TitleTips, StandClearOfWrenAndBiscuit) {
    LanguageChoice::Apply(GetParam().language);
    Driver game{OnItsScreen(GetParam())};
    game.StartOn(*Saves::After());
    game.Relaunch();
    game.Wait(0.5f);
    const Ref<Node> tips = Targets::Find("TitleCanvas/tips");
    const Ref<Node> loading = Targets::Find("TitleCanvas/loading");
    ASSERT_TRUE(tips && Targets::IsShown(*tips)) << "the title's tips";
    ASSERT_TRUE(loading && Targets::IsShown(*loading)) << "the title's loading bar";
    int figures = 0;
    for (const char* picture : {"portrait_wren_2", "portrait_biscuit_1"}) {
        for (const Node* figure : SpritesOf(picture)) {
            ++figures;
            const Rect drawn = Targets::ScreenRect(*figure);
            for (const Ref<Node>& line : {tips, loading})
                EXPECT_EQ(Shared(Targets::ScreenRect(*line), drawn), 0)
                    << line->Name() << " at " << Describe(Targets::ScreenRect(*line)) << " lies over " << picture
                    << " at " << Describe(drawn) << " on a canvas " << Canvas::Size().y << " tall";
            EXPECT_GT(drawn.max.y, Targets::ScreenRect(*tips).max.y) << picture << " stands above the tips";
        }
    }
    EXPECT_EQ(figures, 2) << "Wren and Biscuit on the title";
}

ORVALE_IN_WINDOWS(TitleTips, Window{540, 960, "English"}, Window{1024, 600, "English", true},
                  Window{1024, 600, "Spanish", true}, Window{1280, 720, "Spanish", true},
                  Window{1366, 768, "English", true}, Window{1920, 1080, "Spanish"}, Window{480, 854, "Spanish"});

struct PassStart : testing::TestWithParam<Window> {};

/// The first step of a season's pass pays nothing on its free side and the pass itself on its VIP side: every card
/// that a step draws shows its reward's picture, so that no card stands empty as though its reward failed to show.
TEST_P(PassStart, DrawsNoEmptyCard) {
    LanguageChoice::Apply(GetParam().language);
    for (const auto& [season, button] : {std::pair{"Easter_0", "easterPassButton"}}) {
        Driver game{AsThePlayerLeftIt(GetParam())};
        SCOPED_TRACE(season);
        game.StartOn(*InSeason(season));
        game.Settle();
        game.Tap(button);
        game.Until(Format("ViewEventPass_{0}", season));
        game.Wait(1);
        int cards = 0;
        for (const Ref<Node>& reward : Targets::FindAll("passSteps/freeReward")) {
            if (!Targets::IsShown(*reward)) continue;
            for (const Ref<Node>& part : reward->Children()) {
                const Ref<Sprite> card = part->GetComponent<Sprite>();
                if (!card || !card->SpriteName().starts_with("ui_card_") || !Targets::IsShown(*part)) continue;
                ++cards;
                bool pictured = false;
                for (const Ref<Sprite>& sprite : reward->GetComponentsInChildren<Sprite>(false))
                    pictured |= sprite->GetNode()->Name() == "imageIcon" && !sprite->SpriteName().empty() &&
                                Targets::IsShown(*sprite->GetNode());
                EXPECT_TRUE(pictured) << season << ": the free card at " << Describe(Targets::ScreenRect(*reward))
                                      << " stands empty";
            }
        }
        EXPECT_GT(cards, 0) << season << ": no free card in sight";
    }
}

ORVALE_IN_WINDOWS(PassStart, Window{540, 960, "English"}, Window{480, 854, "Spanish"}, Window{1024, 600, "English"});

}  // namespace
}  // namespace orvale
