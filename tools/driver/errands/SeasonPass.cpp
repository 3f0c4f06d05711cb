// The winter season's pass, as a player who never buys its golden ticket follows it: the season quests that are
// ready are handed in, a step whose items are there is unlocked, and every free reward reached is claimed.
#include <algorithm>
#include <array>

#include "driver/Autoplayer.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/season/PassTypes.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"

namespace orvale {
namespace {

constexpr std::string_view Name = "Season pass";
constexpr std::string_view Steps = "ViewSeasonStep", Quests = "ViewSeasonQuest";
constexpr int MostTouchesAVisit = 24;
constexpr int MostScrolls = 4;

class SeasonPass final : public Errand {
public:
    bool Attend(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        if (_open.empty()) return false;
        if (!OnTop(_open)) {
            if (UIView::VisibleViews().empty() && ++_absent > 3) _open = {};
            return false;
        }
        _absent = 0;
        if (++_touches > MostTouchesAVisit) return Close(player);
        SeasonPassLocal& season = *player.User().SeasonPass;
        if (_open == Quests) {
            const int handedIn = season.QuestCompleted.Count();
            if (!player.Tap(Format("{0}/handIn", Quests), 1)) return Close(player);
            if (season.QuestCompleted.Count() > handedIn) player.Progressed();
            return true;
        }
        const int unlocked = season.UnlockStep.Value(), claimed = season.GetRewardStep.Count();
        if (player.Tap(Format("{0}/unlockStep", Steps), 1) || player.Tap(Format("{0}/freeReward/claim", Steps), 1)) {
            if (season.UnlockStep.Value() > unlocked || season.GetRewardStep.Count() > claimed) player.Progressed();
            return true;
        }
        // The list holds only the rows around the current step: the earlier ones come into it as it scrolls.
        const auto steps = SeasonPassStepController::Instance;
        if (steps && steps->HaveUnreceivedRewardsWithoutVip() && ++_scrolls <= MostScrolls) {
            if (const Ref<Node> list = Targets::Find(Format("{0}/seasonSteps", Steps))) {
                const Rect area = Targets::ScreenRect(*list);
                const float x = area.Center().x;
                player.Game().Drag(Canvas::ToWindow({x, area.min.y + area.Size().y * 0.75f}),
                                   Canvas::ToWindow({x, area.min.y + area.Size().y * 0.25f}));
                player.Game().Pass(0.8f);
                return true;
            }
        }
        return Close(player);
    }

    bool Step(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        const SeasonPassLocal& season = *player.User().SeasonPass;
        if (season.Name.empty()) return false;
        player.Met(std::string(Name));
        ReportEnd(player);
        if (player.IsOnBoard()) return false;
        // What was looked at and left as it was is looked at again once something has changed.
        const auto quests = SeasonPassQuestController::Instance;
        const std::array now{season.Exp.Value(), season.UnlockStep.Value(), season.GetRewardStep.Count(),
                             quests ? quests->CompleteCount().Value() : 0};
        if (now == _looked) return false;
        _looked = now;
        if (quests && quests->CompleteCount().Value() > 0 && player.Tap("seasonQuestButton")) return Begin(Quests);
        const auto steps = SeasonPassStepController::Instance;
        if (!steps) return false;
        const bool claim = steps->HaveUnreceivedRewardsWithoutVip().has_value();
        const bool unlock =
            steps->GetStepState(steps->UnlockStep().Value() + 1) == SeasonPassStepState::CurrentPossibleUnlock;
        if ((claim || unlock) && player.Tap("seasonPassButton")) return Begin(Steps);
        return false;
    }

private:
    bool Begin(std::string_view view) {
        _open = view;
        _touches = 0;
        _absent = 0;
        _scrolls = 0;
        return true;
    }

    bool Close(Autoplayer& player) {
        _open = {};
        player.Game().Back();
        player.Game().Pass(0.5f);
        return true;
    }

    static bool OnTop(std::string_view view) {
        const auto views = UIView::VisibleViews();
        const auto top = std::ranges::find_if(views.rbegin(), views.rend(),
                                              [](const auto& shown) { return shown && !shown->IsHiding(); });
        return top != views.rend() && "View" + (*top)->ViewName() == view;
    }

    void ReportEnd(Autoplayer& player) {
        const SeasonPassLocal& season = *player.User().SeasonPass;
        if (!season.EndTime.Value().IsSet() || AppUtils::GetGameTime() <= season.EndTime.Value()) return;
        const auto steps = SeasonPassStepController::Instance;
        player.Finished(std::string(Name),
                        Format("{0}: {1} quests handed in, step {2} unlocked, {3}/{4} free rewards claimed",
                               season.Name, season.QuestCompleted.Count(), season.UnlockStep.Value(),
                               season.GetRewardStep.Count(), steps ? steps->MaxStep() + 1 : 0));
    }

    std::array<int, 4> _looked{-1};
    std::string_view _open;
    int _touches = 0;
    int _absent = 0;
    int _scrolls = 0;
};

const bool enrolled = Errand::Enrol(30, [] { return std::make_unique<SeasonPass>(); });

}  // namespace
}  // namespace orvale
