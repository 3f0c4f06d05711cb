#include "game/app/ResumeController.h"

#include "engine/base/KeyValueStore.h"
#include "game/board/MergeBoardController.h"
#include "game/city/SceneGame.h"
#include "game/city/pingmu_guodu.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestStage.h"
#include "game/season/SeasonPassLocal.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

constexpr const char* BoardKey = "resumeBoard";

}  // namespace

ResumeController::ResumeController(UserData& userData, ScreenController& screens, Lazy<IMergeBoardController> boards,
                                   QuestController& quests)
    : _userData(userData), _screens(screens), _boards(boards), _quests(quests) {
    Instance = this;
}

void ResumeController::Initialize() { ReturnAsync(); }

void ResumeController::Forget() { Preferences().DeleteKey(BoardKey); }

Task<> ResumeController::ReturnAsync() {
    const auto board = static_cast<MergeBoardIdent>(Preferences().GetInt(BoardKey));
    co_await QuestStage::WaitForMap();
    co_await NextOf(_quests.InitializeComplete().WhereTrue());
    // Only once the town stands still: a scene that plays again, or a change of the map, has the town for itself.
    const bool busy = (SceneGame::Instance && SceneGame::Instance->DoingQuest()) || DialogueController::IsProgress();
    if (!busy && _screens.ScreenState().Value() == ScreenState::Lobby && MayReturnTo(board)) {
        _screens.Transition(ScreenState::MissionGame, [this, board] { _boards->Init(board); });
        co_await _screens.WaitUntilScreen(ScreenState::MissionGame);
        co_await WaitWhile(&pingmu_guodu::IsCovering);
    }
    _settled = true;
    // From here on the place follows the player.
    const auto note = [this] {
        const bool onBoard = _screens.ScreenState().Value() == ScreenState::MissionGame;
        // A board that closes as the game quits leaves the player where they were.
        if (onBoard && _boards->BoardIdent().Value() == MergeBoardIdent::None) return;
        const int place = onBoard ? static_cast<int>(_boards->BoardIdent().Value()) : 0;
        if (Preferences().GetInt(BoardKey, -1) != place) Preferences().SetInt(BoardKey, place);
    };
    note();
    AnyOf(_screens.ScreenState(), _boards->BoardIdent()).Subscribe(this, note);
}

bool ResumeController::MayReturnTo(MergeBoardIdent board) const {
    // The first sitting's lessons look at where the player is and go on from there, on the board as in the town.
    if (!_userData.FindBoard(board)) return false;
    switch (board) {
        case MergeBoardIdent::Main:
        case MergeBoardIdent::Farm:
        case MergeBoardIdent::FlowerGarden: return true;
        case MergeBoardIdent::LemonTree:
        case MergeBoardIdent::CityMan:
        case MergeBoardIdent::Fortress: {
            // An event's board only while its event runs.
            const LocalEventDesign* running = LocalEventController::IsEventProgress();
            return running && LocalEventController::GetBoardIdent(running->Key) == board;
        }
        case MergeBoardIdent::Season: {
            // The season's board while the season lasts, as long as the town's button to it shows.
            const SeasonPassLocal& season = *_userData.SeasonPass;
            return TimeUtil::IsInside(AppUtils::GetGameTime(), season.StartTime.Value(), season.EndTime.Value());
        }
        default: return false;
    }
}

}  // namespace orvale
