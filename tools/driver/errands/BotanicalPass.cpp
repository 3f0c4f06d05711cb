// The botanical garden's weekly pass: the garden's orders and plants earn its experience, and a player who never
// buys its tickets opens it from the town now and then to claim each free reward reached. Last week's rewards are
// settled by the popup that opens by itself at start-up.
#include <algorithm>
#include <set>

#include "driver/Autoplayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/GlobalVars.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalEventController.h"

namespace orvale {
namespace {

constexpr std::string_view Pass = "Weekly pass", Event = "Botanical event";
constexpr int MostTouchesAVisit = 24;

class BotanicalPass final : public Errand {
public:
    bool Attend(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        // The popup that settles a past week waits for its guide's button, whoever opened it.
        PeriodicalEventController& event = player.Game().Get<PeriodicalEventController>();
        const std::string view = "View" + event.GetViewDBName();
        const std::string receiveAll = view + "/guide/receiveAll";
        // Only while it is in front: a tap lands on whatever covers it.
        if (OnTop(view) && player.Game().Shown(receiveAll)) {
            player.Tap(receiveAll, 2);
            player.Met(std::string(Pass));
            player.Progressed();
            return true;
        }
        if (!_open) return false;
        if (++_touches > MostTouchesAVisit) return Close(player);
        if (!OnTop(view)) {
            if (UIView::VisibleViews().empty() && ++_absent > 3) _open = false;
            return false;
        }
        _absent = 0;
        const auto step = Claimable(event);
        if (!step) return Close(player);
        // The rows begin with step 1: step 0 pays nothing.
        if (!player.Tap(Format("{0}/row{1}/free/accept", view, *step - 1), 1)) return Close(player);
        if (event.IsAlreadyAcceptReward(event.GetSeasonPassDataKeyFromUserData(), *step, false)) {
            ++_claimed;
            _weeks.insert(event.GetPassIndex());
            player.Progressed();
        }
        return true;
    }

    bool Step(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        PeriodicalEventController& event = player.Game().Get<PeriodicalEventController>();
        if (!event.IsEventEnabled().Value()) return false;
        ReportPlant(player, event);
        if (!event.IsPassEnabled().Value()) return false;
        ReportPass(player, event);
        // A pass that showed nothing to claim is looked at again once its experience has changed.
        const std::pair looked{event.GetPassIndex(), event.GetPassEXP().Value()};
        if (player.IsOnBoard() || looked == _looked || !Claimable(event) || !player.Tap("periodicalPassButton"))
            return false;
        _looked = looked;
        _open = true;
        _touches = 0;
        _absent = 0;
        return true;
    }

private:
    /// The season's event is finished when its plant is grown: the last of its chain found. Until then, how far the
    /// plant has come.
    static void ReportPlant(Autoplayer& player, PeriodicalEventController& event) {
        const std::string plant = event.GetEventData() ? event.GetEventData()->LastItemType : std::string();
        if (event.IsEventComplete()) return player.Finished(std::string(Event), plant + " grown");
        const ItemDesign* last = DataItem::FindByName(plant);
        const auto collection = ItemCollectionController::Instance;
        if (!last || !collection) return player.Met(std::string(Event));
        int found = 0;
        for (const ItemType type : DataItem::GetItemTypes(last->Type)) {
            if (collection->HasCollection(type)) found = std::max(found, DataItem::GetLevel(type));
        }
        player.Progress(std::string(Event), Format("{0}: level {1} of {2} found", plant, found, last->Level));
    }

    /// The weekly pass is finished when every free reward that this week's experience reached is claimed, and one
    /// at least was; the weeks before are settled by the popup at start-up.
    void ReportPass(Autoplayer& player, PeriodicalEventController& event) const {
        const std::string key = event.GetSeasonPassDataKeyFromUserData();
        const std::string detail =
            Format("{0} weeks, {1} free rewards claimed, this week step {2}/{3}", _weeks.size(), _claimed,
                   event.GetPassStep(key), LobbyEventPassStepData::GetMaxData(key).Step);
        if (_claimed > 0 && !Claimable(event)) player.Finished(std::string(Pass), detail);
        else player.Progress(std::string(Pass), detail);
    }

    /// The lowest reached step whose free reward waits.
    static std::optional<int> Claimable(PeriodicalEventController& event) {
        const std::string key = event.GetSeasonPassDataKeyFromUserData();
        const int reached = event.GetPassStep(key);
        for (int step = 0; step <= reached; ++step) {
            if (!LobbyEventPassStepData::GetReward(key, step, false)) continue;
            if (event.CanGetReward(key, step, false)) return step;
        }
        return std::nullopt;
    }

    bool Close(Autoplayer& player) {
        _open = false;
        player.Game().Back();
        player.Game().Pass(0.5f);
        return true;
    }

    static bool OnTop(const std::string& view) {
        const auto views = UIView::VisibleViews();
        const auto top = std::ranges::find_if(views.rbegin(), views.rend(),
                                              [](const auto& shown) { return shown && !shown->IsHiding(); });
        return top != views.rend() && "View" + (*top)->ViewName() == view;
    }

    std::pair<int, int> _looked{-1, -1};
    bool _open = false;
    int _touches = 0;
    int _absent = 0;
    int _claimed = 0;
    std::set<int> _weeks;
};

const bool enrolled = Errand::Enrol(31, [] { return std::make_unique<BotanicalPass>(); });

}  // namespace
}  // namespace orvale
