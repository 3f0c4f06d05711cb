#include "game/tutorial/steps/CitySteps.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/app/GameSoundController.h"
#include "game/city/CityMessages.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueMessages.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/foundation/InjectId.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr double LevelHintSeconds = 1.2;
constexpr double NudgeAfterSeconds = 5;
constexpr double NudgeSeconds = 2;

/// The HUDs are away while the city changes and while its people talk.
bool IsStoryPlaying() {
    return DialogueController::IsProgress() || (SceneGame::Exist() && SceneGame::Instance->DoingQuest());
}

Stream<> StoryPauses() {
    return AnyOf(DialogueController::Instance->isProgress.WhereFalse(), MessageBus::Receive<SceneGameQuestFinished>());
}

// It presses on the button itself: a hand that slid off towards the town pointed at its flowers and trees, and the
// player looked there for something to tap.
void BeckonTo(Ref<Node> button, std::string id = {}) { GuideHandClick::Spawn(button, {.Id = std::move(id)}); }

}  // namespace

void GuideStepLevelUp::Register() {
    const LevelController& levels = _game.Levels;
    AnyOf(_game.Activity(), levels.PossibleLevelUp(), StoryPauses(), MessageBus::Receive<TutorialStepFinish>())
        .Debounce(LevelHintSeconds)
        .Where([this] { return Possible(); })
        .Subscribe(_unfinished, &ShowClickPoint);
    levels.Level().Where([](int level) { return level > 1; }).Subscribe(_unfinished, [this] { Finish(); });
}

bool GuideStepLevelUp::Possible() const {
    return _game.Levels.PossibleLevelUp().Value() && _game.Views.IsEmpty() &&
           (!IsStoryPlaying() || FullDialogueView::WaitsForLevelUp());
}

void GuideStepLevelUp::ShowClickPoint() {
    if (!GuideHandClick::IsShow())
        GuideHandClick::Spawn(FindInjected(InjectId::RectTransformLevel), {.Id = ClickPointId});
}

void GuideStepLevelUp::Finish() {
    GuideStep::Finish();
    GuideHandClick::Despawn(ClickPointId);
}

void GuideStepMoveToMerge::Initialize() {
    AnyOf(GuideHands::SceneChanges(_game.Screens), _game.Quests.ObservableQuestClear(_questId), StoryPauses(),
          _running.WhereFalse())
        .Debounce(NudgeAfterSeconds)
        .Where([this] { return Possible(); })
        .Subscribe(this, [this] { Run(); });
    _running.Debounce(NudgeSeconds).WhereTrue().Subscribe(this, [this] { HideIfNeed(); });
}

bool GuideStepMoveToMerge::Possible() const {
    // On the board, where a start after a kill may put the player, only the way to the task that comes first.
    const bool inView = _game.IsInView(ScreenState::Lobby) || (_game.IsBoardInView() && QuestFirst());
    return inView && !_game.Quests.IsQuestClear(_questId) && !IsStoryPlaying() && !GuideHandClick::IsShow();
}

/// The board's next lesson waits for the quest that the last order has paid for, so that one comes first.
bool GuideStepMoveToMerge::QuestFirst() const {
    return !_game.Guide.IsFinish(TutorialStep::QuestClear200002) && _game.Quests.CompleteCount().Value() > 0;
}

void GuideStepMoveToMerge::Run() {
    // What the player should do next now: take the level that waits, turn in the task that is ready, or else play.
    const bool taskReady = QuestFirst() || _game.Quests.CompleteCount().Value() > 0;
    const char* target = _game.Levels.PossibleLevelUp().Value() && !_game.IsBoardInView() ? InjectId::RectTransformLevel
                         : !taskReady            ? InjectId::RectTransformMainBoardButton
                         : _game.IsBoardInView() ? InjectId::RectTransTaskButton
                                                 : InjectId::RectTransformQuestButton;
    BeckonTo(FindInjected(target), HandId);
    _running = true;
}

void GuideStepMoveToMerge::HideIfNeed() {
    _running = false;
    GuideHandClick::Despawn(HandId);
}

void GuideStepDialogueAfterOpenBoard::Initialize() {
    MessageBus::Receive<DialogueFinish>()
        .First([this](const DialogueFinish& finish) { return finish.Group == _dialogueGroup; })
        .Subscribe(this, [this] { Run(); });
    // A game started again after the story does not hear its dialogue end, yet still owes the hand: until the
    // first merge the way on is the board.
    if (_then == Then::PointAtBoard && _openingQuest && _game.User.Quest->Opened.Contains(_openingQuest) &&
        !FirstMergeDone()) {
        _game.QuietMoments()
            .First([this] { return FirstMergeDone() || (_game.IsInView(ScreenState::Lobby) && !IsStoryPlaying()); })
            .Where([this] { return !FirstMergeDone(); })
            .Subscribe(this, [this] { Run(); });
    }
}

bool GuideStepDialogueAfterOpenBoard::FirstMergeDone() const {
    return _game.Guide.IsFinish(TutorialStep::Merge_1_GardenToolBox01);
}

Task<> GuideStepDialogueAfterOpenBoard::Run() {
    if (_then == Then::OpenQuestList) {
        // The list shows where the story goes on once the scene has ended. It opens by itself, so it waits, as
        // everything that does, for the player to leave the game alone: a click meant for the scene's last line, or
        // for the town behind it, is never taken by a list that came under it.
        co_await UIViewController::ShowAtRest(
            this,
            [] {
                if (UIViewController::CheckView(ViewDB::Quest)) return;
                GameSoundController::PlayClick();
                UIViewController::ShowView(ViewDB::Quest);
            },
            UIViewController::InTown);
        co_return;
    }
    const Ref<Node> button = FindInjected(InjectId::RectTransformMainBoardButton);
    // The dialogue's own view closes first.
    co_await NextFrame();
    co_await WaitUntil([button] { return button->ActiveInHierarchy(); });
    BeckonTo(button);
}

}  // namespace orvale
