// The winter season's pass, as a player who never buys its golden ticket follows it: while the season runs it
// visits the season's board now and then to make what the season quests and the next step ask for, hands in the
// quests that are ready, unlocks a step whose items are there, and claims every free reward reached.
#include <algorithm>
#include <array>

#include "driver/Autoplayer.h"
#include "driver/Targets.h"
#include "driver/errands/BoardHand.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/PassTypes.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/SeasonPassStepDesign.h"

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
        Report(player);
        if (BoardHand::IsOn(player, MergeBoardIdent::Season)) return OnBoard(player);
        _visiting = false;
        if (player.IsOnBoard()) return false;
        return Look(player, "seasonQuestButton", "seasonPassButton") || Visit(player);
    }

private:
    /// Opens the quests or the steps where something waits: the town's buttons or the board's. What was looked at
    /// and left as it was is looked at again once something has changed.
    bool Look(Autoplayer& player, std::string_view questButton, std::string_view stepButton) {
        const SeasonPassLocal& season = *player.User().SeasonPass;
        const auto quests = SeasonPassQuestController::Instance;
        const auto steps = SeasonPassStepController::Instance;
        const std::array now{season.Exp.Value(), season.UnlockStep.Value(), season.GetRewardStep.Count(),
                             quests ? quests->CompleteCount().Value() : 0, CanUnlock() ? 1 : 0};
        if (now == _looked) return false;
        _looked = now;
        if (quests && quests->CompleteCount().Value() > 0 && player.Tap(questButton)) return Begin(Quests);
        if (!steps) return false;
        const bool claim = steps->HaveUnreceivedRewardsWithoutVip().has_value();
        if ((claim || CanUnlock()) && player.Tap(stepButton)) return Begin(Steps);
        return false;
    }

    /// While the season runs, its board is visited every few hours when there is energy to spare for it.
    bool Visit(Autoplayer& player) {
        const SeasonPassLocal& season = *player.User().SeasonPass;
        const DateTime now = AppUtils::GetGameTime();
        if (!TimeUtil::IsInside(now, season.StartTime.Value(), season.EndTime.Value())) return false;
        if (now < _nextVisit || player.User().Energy.Value() <= BoardHand::StoryEnergy) return false;
        if (!player.Tap("seasonBoardButton", 2)) return false;
        _visiting = BoardHand::IsOn(player, MergeBoardIdent::Season);
        _moves = 0;
        _looked = {-1};
        if (!_visiting) _nextVisit = now.AddHours(1);
        return true;
    }

    bool OnBoard(Autoplayer& player) {
        if (!_visiting) return false;
        if (Look(player, "seasonQuestButton", "seasonStepsButton")) return true;
        // Longer and sooner again while a step that the experience reached waits for its items.
        const bool behind = IsBehind(player);
        const int movesAVisit = behind ? 80 : 40;
        const bool mayProduce = player.User().Energy.Value() > BoardHand::StoryEnergy;
        if (_moves < movesAVisit && BoardHand::Move(player, Tasks(player), mayProduce)) {
            ++_moves;
            return true;
        }
        _visiting = false;
        _nextVisit = AppUtils::GetGameTime().AddHours(behind ? 2 : 6);
        player.Tap("exitButton", 2);
        return true;
    }

    static bool IsBehind(Autoplayer& player) {
        const auto steps = SeasonPassStepController::Instance;
        return steps && steps->RewardStep().Value() > player.User().SeasonPass->UnlockStep.Value();
    }

    /// The open season quests and what unlocks the next step: that first once the experience has reached it, as
    /// its reward waits for it.
    static std::vector<QuestNeeds> Tasks(Autoplayer& player) {
        const SeasonPassLocal& season = *player.User().SeasonPass;
        std::vector<QuestNeeds> tasks;
        for (const int id : season.QuestOpened) {
            if (const SeasonPassQuestDesign* quest = SeasonPassSQuestData::GetData(id))
                tasks.emplace_back(*quest, QuestNeeds::Source::OwnBoard);
        }
        const int next = season.UnlockStep.Value() + 1;
        if (!SeasonPassStepData::GetData(next)) return tasks;
        const auto steps = SeasonPassStepController::Instance;
        const bool reached = steps && steps->RewardStep().Value() >= next;
        tasks.insert(reached ? tasks.begin() : tasks.end(),
                     BoardHand::Needs(next, SeasonPassStepData::GetNeedItem(next)));
        return tasks;
    }

    static bool CanUnlock() {
        const auto steps = SeasonPassStepController::Instance;
        return steps &&
               steps->GetStepState(steps->UnlockStep().Value() + 1) == SeasonPassStepState::CurrentPossibleUnlock;
    }

    /// Finished once nothing is left that a player without the golden ticket could take from the pass so far: every
    /// step that its experience reached, one at least, is unlocked and claimed, and no quest is ready to hand in.
    /// Otherwise how far it has come.
    void Report(Autoplayer& player) {
        const SeasonPassLocal& season = *player.User().SeasonPass;
        const auto steps = SeasonPassStepController::Instance;
        const auto quests = SeasonPassQuestController::Instance;
        if (!steps || !quests) return player.Met(std::string(Name));
        const int top = steps->MaxStep();
        const int reached = steps->RewardStep().Value();
        const int claimed = season.GetRewardStep.Count();
        const bool over = season.EndTime.Value().IsSet() && AppUtils::GetGameTime() > season.EndTime.Value();
        const std::string left =
            over ? std::string("season over")
                 : Format("{0} days left",
                          (season.EndTime.Value() - AppUtils::GetGameTime()).Ticks() / TimeSpan::TicksPerDay);
        const std::string detail = Format(
            "{0}: {1} quests handed in, {2} experience, steps {3}/{4} unlocked ({5} reached), {6}/{7} free rewards "
            "claimed, {8}",
            season.Name, season.QuestCompleted.Count(), season.Exp.Value(), season.UnlockStep.Value(), top, reached,
            claimed, top + 1, left);
        const bool waiting = steps->HaveUnreceivedRewardsWithoutVip().has_value() || CanUnlock() ||
                             (!over && quests->CompleteCount().Value() > 0);
        const bool keptUp = season.UnlockStep.Value() >= 1 && season.UnlockStep.Value() >= reached && !waiting;
        if (keptUp) player.Finished(std::string(Name), detail);
        else player.Progress(std::string(Name), detail);
    }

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

    std::array<int, 5> _looked{-1};
    std::string_view _open;
    int _touches = 0;
    int _absent = 0;
    int _scrolls = 0;
    bool _visiting = false;
    int _moves = 0;
    DateTime _nextVisit;
};

const bool enrolled = Errand::Enrol(30, [] { return std::make_unique<SeasonPass>(); });

}  // namespace
}  // namespace orvale
