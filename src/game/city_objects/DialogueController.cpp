#include "game/city_objects/DialogueController.h"

#include <set>

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Input.h"
#include "game/analytics/AnalyticsController.h"
#include "game/city/CityMessages.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

constexpr int OpeningGroup = 200000;
/// The two ways in which the opening ends.
constexpr int OpeningEndGroup = 2000001;
constexpr int OpeningOtherEndGroup = 2000002;

constexpr char CameraLockKey[] = "Dialogue";
constexpr char CameraOnly[] = "Camera";
/// In the staging lists: nobody, or the same area again.
constexpr char Blank[] = "0";

constexpr float LetterBoxDuration = 1;
/// The pause before the popup appears, in which the HUD or the last dialogue leaves.
constexpr double PopupDelay = 0.4;

bool IsStaged(const DialogueDesign& line) {
    return !line.MoveCharacters.empty() && line.MoveCharacters.front() != Blank && !line.AreaName.empty();
}

bool MaySkipOver(const DialogueRow& row) {
    return row.size() == 1 && row.front()->CanSkip &&
           !DialogueController::IsTutorial(row.front()->Group, row.front()->Index);
}

void OpenQuests(const std::vector<int>& ids) {
    for (const int id : ids) QuestController::Instance->OpenQuest(id, false);
}

}  // namespace

ORVALE_COMPONENT(DialogueController)

void DialogueController::Bind(Refs& refs) {
    Instance = this;
    refs("textSpeed", TextSpeed);
}

void DialogueController::Awake() {
    // One may have begun while the cover to the board was already closing.
    MessageBus::Receive<EnterScreen>().Subscribe(this, [this](const EnterScreen& entered) {
        if (entered.Screen == ScreenState::MissionGame) FinishDialogue();
    });
    MessageBus::Receive<ResidentPlaced>().Subscribe(this, [this] { NoteCast(); });
}

DialogueRow DialogueController::GetDiaglogueData(int group, int index) {
    const std::string key = Format("Talk_{0}_{1}", group, index);
    if (const auto* line = Design::Find<DialogueDesign>(key)) return {line};

    DialogueRow answers;
    for (int k = 0; k < SelectableMax; ++k) {
        const auto* answer = Design::Find<DialogueDesign>(Format("{0}_{1}", key, k));
        if (!answer) break;
        answers.push_back(answer);
    }
    return answers;
}

const DialogueDesign* DialogueController::AnswerLeadingTo(int group) {
    if (group == 0) return nullptr;
    for (const DialogueDesign& line : Design::All<DialogueDesign>())
        if (line.SelectingGroup == group && line.Group != group) return &line;
    return nullptr;
}

bool DialogueController::IsTutorial(int group, int index) {
    return (group == LevelUpTutorialGroup && index == LevelUpTutorialIndex) ||
           (group == ChangeableTutorialGroup && index == ChangeableTutorialIndex);
}

Task<> DialogueController::StartDiaglogue(int group, bool force) {
    if (SceneGame::Instance->Test_DialogueOff) co_return;
    // Put off before the gate, which the repeated request must still find open.
    if (!ActiveInHierarchy()) {
        SceneGame::Instance->AddResetEvent([this, group, force] { StartDiaglogue(group, force); });
        co_return;
    }
    if (group == OpeningGroup) {
        AnalyticsController::ReportProgress(FirstProgress::First_Cutscene_Started);
        AnalyticsController::LogEvent_Tutorial_Finish("PlotStart");
    }
    if (!force && !PassGate(group)) {
        if (std::erase(_promised, group) > 0) RememberWaiting();
        co_return;
    }
    // A scene cut by the last game's end comes back first; what asks to play before then waits behind it.
    if (AwaitsResume()) {
        if ((!_cut || group != _cut->group) && std::ranges::count(_held, group) == 0) _held.push_back(group);
        RememberWaiting();
        co_return;
    }
    if (isProgress.Value() && !force) co_return Enqueue(group);

    isProgress = true;
    co_await UIViewController::Instance->WaitUntilHide(ViewDB::EventFortressReward);
    if (isProgress.Value()) co_await StartNextDialogue(group, FirstIndex);
}

/// A group counts as played from the moment it passes, even if it then waits in the queue.
bool DialogueController::PassGate(int group) {
    const DialogueRow first = GetDiaglogueData(group, FirstIndex);
    if (first.size() != 1) return true;

    DialogueDataLocal& played = *UserData::Instance->DialogueData;
    if (const int coolTime = first.front()->CoolTime; coolTime == DialogueDesign::OnceOnly) {
        if (played.IsCompletedOneTime(group)) return false;
        played.AddCompletedOneTime(group);
    } else if (coolTime > 0) {
        if (played.IsCompletedCoolTime(group, coolTime)) return false;
        played.AddCompletedCoolTime(group);
    }
    return true;
}

void DialogueController::Enqueue(int group) {
    if (std::ranges::count(_waitingDialogue, group) == 0) _waitingDialogue.push_back(group);
    RememberWaiting();
}

void DialogueController::Remember(int group, int index) {
    ReadCut();
    DialogueDataLocal& saved = *UserData::Instance->DialogueData;
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    const Vec2 looking = group != 0 ? camera.GetTarget()->Position() : Vec2{};
    const float size = group != 0 ? camera.Rig()->GoalSize() : 0;
    // Until the cut scene is taken up, another end brings it back at its row all the same, and what plays meanwhile
    // comes after it.
    const CutScene playing =
        _cut ? *_cut : CutScene{group, index, looking, size, group != 0 ? CastNow() : std::vector<CastPlace>{}};
    saved.PlayingGroup = playing.group;
    saved.PlayingIndex = playing.index;
    saved.PlayingX = playing.looked.x;
    saved.PlayingY = playing.looked.y;
    saved.PlayingSize = playing.size;
    saved.PlayingCast = playing.cast;
    RememberWaiting();
}

std::vector<CastPlace> DialogueController::CastNow() {
    std::vector<CastPlace> cast;
    for (const CharacterManager::Place& place : SceneGame::Instance->characterManager->Places())
        cast.push_back({place.key, place.feet.x, place.feet.y});
    return cast;
}

void DialogueController::NoteCast() {
    // Only for the row on screen: the cut scene that waits to be taken up keeps the places that it was cut in.
    if (!isProgress.Value() || _currentDialogueDatas.empty()) return;
    ReadCut();
    if (_cut) return;
    DialogueDataLocal& saved = *UserData::Instance->DialogueData;
    if (saved.PlayingGroup.Value() == 0) return;
    if (std::vector<CastPlace> cast = CastNow(); cast != saved.PlayingCast) saved.PlayingCast = std::move(cast);
}

void DialogueController::Promise(int group) {
    if (group == 0 || SceneGame::Instance->Test_DialogueOff || std::ranges::count(_promised, group) > 0) return;
    _promised.push_back(group);
    RememberWaiting();
}

void DialogueController::RememberWaiting() {
    ReadCut();
    std::vector<int> waiting;
    const auto wait = [&](int each) {
        if (each != 0 && (!_cut || each != _cut->group) && std::ranges::count(waiting, each) == 0)
            waiting.push_back(each);
    };
    if (_cut && !_currentDialogueDatas.empty()) wait(_currentDialogueDatas.front()->Group);
    for (const int each : _held) wait(each);
    for (const int each : _waitingDialogue) wait(each);
    for (const int each : _promised) wait(each);
    UserData::Instance->DialogueData->WaitingGroups.Assign(std::move(waiting));
}

void DialogueController::ReadCut() {
    // As the save stood when this town began, before it played anything.
    if (_awaitsResume) return;
    const DialogueDataLocal& saved = *UserData::Instance->DialogueData;
    const int group = saved.PlayingGroup.Value();
    _awaitsResume = group != 0 || !saved.WaitingGroups.empty();
    for (const int each : saved.WaitingGroups) {
        if (each != group && std::ranges::count(_held, each) == 0) _held.push_back(each);
    }
    if (group == 0) return;
    int index = std::max(saved.PlayingIndex.Value(), FirstIndex);
    // Answers taken up cold would answer nothing that the player has just heard: the line that they answer comes
    // first, with its speaker, and they follow it as they did.
    if (index > FirstIndex && GetDiaglogueData(group, index).size() > 1 &&
        GetDiaglogueData(group, index - 1).size() == 1)
        --index;
    _cut = CutScene{
        group, index, {saved.PlayingX.Value(), saved.PlayingY.Value()}, saved.PlayingSize.Value(), saved.PlayingCast};
}

bool DialogueController::AwaitsResume() {
    ReadCut();
    return *_awaitsResume;
}

bool DialogueController::ResumeCutScene() {
    const bool awaited = AwaitsResume();
    _awaitsResume = false;
    if (!awaited) return false;
    // Those that waited behind the cut scene, and those asked for since the start, which were noted after them.
    std::deque<int> waiting = std::exchange(_held, {});
    if (!_cut && waiting.empty()) return false;
    // Another has begun all the same: what waited plays after it, the cut scene first, from its row.
    if (isProgress.Value()) {
        if (_cut) Enqueue(_cut->group);
        for (const int each : waiting) Enqueue(each);
        return false;
    }
    _waitingDialogue = std::move(waiting);
    isProgress = true;
    if (!_cut) {
        EndGroup(0);
        return true;
    }
    TakeUpCut();
    return true;
}

void DialogueController::TakeUpCut() {
    const CutScene cut = *std::exchange(_cut, std::nullopt);
    // What showed before it is done with.
    _row.Clear();
    _currentDialogueDatas.clear();
    if (GetDiaglogueData(cut.group, cut.index).empty()) return EndGroup(cut.group);
    // The quests of the rows read before the cut open at the end, as they would have.
    for (int row = FirstIndex; row < cut.index; ++row) {
        for (const DialogueDesign* line : GetDiaglogueData(cut.group, row)) {
            _openQuests.insert(_openQuests.end(), line->OpenQuest.begin(), line->OpenQuest.end());
        }
    }
    // Where it was played, and as near, for the rows that stage nobody; those that do look at their own places again.
    // The town that opened meanwhile takes in all it can; the scene narrows it back, and the town goes on from there.
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    if (cut.size > 0 && cut.size != camera.Rig()->GoalSize()) camera.Rig()->ResizeTo(cut.size, 0, Ease::Linear);
    // The middle of the town is a place like any other: the first chapter's gate stands there. The size, noted with the
    // place, says that it is known; an older save noted the place alone.
    if (cut.size > 0 || cut.looked != Vec2{}) camera.Rig()->JumpTo(cut.looked);
    ResumeAt(cut.group, cut.index, cut.cast);
}

Task<> DialogueController::ResumeAt(int group, int index, std::vector<CastPlace> cast) {
    const SceneGame& city = *SceneGame::Instance;
    // Props too: the suitcase that Wren put down on the second row stands beside her on the fourth.
    MessageBus::Publish(DialogueResumed{group, index});
    // Everyone where they stood, in the camera's view as it was: the town that opened meanwhile put them elsewhere.
    const bool putBack = !cast.empty();
    if (putBack) {
        std::vector<CharacterManager::Place> places;
        for (const CastPlace& place : cast) places.push_back({place.Key, {place.X, place.Y}});
        co_await city.characterManager->PutBack(std::move(places));
    }
    for (int row = FirstIndex; row < index; ++row) {
        const DialogueRow lines = GetDiaglogueData(group, row);
        if (lines.size() != 1 || !IsStaged(*lines.front())) continue;
        const std::vector<StageMove> moves = co_await CollectMoves(lines.front());
        if (moves.empty()) continue;
        if (!putBack) {
            city.cameraManager->JumpTo(moves.front().spot);
            for (const StageMove& move : moves) {
                if (move.character)
                    city.characterManager->StartCharTeleport(move.character, move.spot, lines.front()->Mood());
            }
        }
        for (const StageMove& move : moves) {
            if (move.character && &move != &moves.front()) move.character->RotateTo(moves.front().spot->GetPos());
        }
    }
    // The game may have moved on meanwhile.
    if (isProgress.Value() && _currentDialogueDatas.empty()) co_await StartNextDialogue(group, index);
}

Task<> DialogueController::StartNextDialogue(int group, int index) {
    _row.Clear();
    _rowMoves.clear();
    _movingCharacter = false;
    _currentDialogueDatas = GetDiaglogueData(group, index);
    if (index == FirstIndex) UserData::Instance->DialogueData->RemoveSkippedDialogueArea(group);
    // On screen now: the row noted below keeps it in the save from here on.
    if (index == FirstIndex) std::erase(_promised, group);
    if (_currentDialogueDatas.empty()) co_return EndGroup(group);
    Remember(group, index);

    const DialogueDesign* line = _currentDialogueDatas.front();
    StartDialogue();
    if (!IsStaged(*line)) co_return CheckSpeechType();
    // The row before, skipped or read, would otherwise stay up while the camera travels and someone walks to this one.
    if (FullDialogueView::Instance) FullDialogueView::Instance->TryOffContent();
    // Whoever waits for this row goes on even when the next row, or the end, cuts its staging short.
    std::vector<Task<>> staging{Stage(line).CancelWith(_row)};
    co_await WhenAny(std::move(staging));
}

void DialogueController::SkipFrom(int group, int index) {
    for (DialogueRow row; MaySkipOver(row = GetDiaglogueData(group, index)); ++index)
        OpenQuests(row.front()->OpenQuest);
    StartNextDialogue(group, index);
}

/// Clears the screen for the current row, and notes its quests.
void DialogueController::StartDialogue() {
    const SceneGame& city = *SceneGame::Instance;
    isProgress = true;
    // Taps that go on from the end of the one before are meant for these lines.
    Input::TakeUpRun();
    UIViewController::Instance->HideAllExcept(ViewDB::FullDialogue);
    if (_currentDialogueDatas.front()->Group != LevelUpTutorialGroup && TopHudController::GetCount() == 0) {
        TopHudController::Push(HudKey, TopUIType::Empty);
    }
    LobbyUIController::Push(HudKey, LobbyBtnType::Default);
    // The task's signs go with the HUD: the scene is what the player looks at.
    city.cameraManager->PushQuestArrow(HudKey);
    city.characterManager->CheckCameraChange(false);
    city.cameraManager->SetLetterBox(LetterBoxDuration);
    city.cameraManager->AllowPanAndZoom(CameraLockKey, false);
    for (const DialogueDesign* line : _currentDialogueDatas) {
        _openQuests.insert(_openQuests.end(), line->OpenQuest.begin(), line->OpenQuest.end());
    }
}

/// The row appears when the first character has arrived; the others walk in while it is being read.
Task<> DialogueController::Stage(const DialogueDesign* line) {
    const std::vector<StageMove> moves = co_await CollectMoves(line);
    _rowMoves = moves;
    const DialogueExpressionType mood = line->Mood();
    if (moves.empty()) CheckSpeechType();
    for (const StageMove& move : moves) {
        const bool isFirst = &move == &moves.front();
        if (isFirst || !move.character) {
            SceneGame::Instance->cameraManager->MoveTo(move.spot);
            // Everyone of the scene in sight, those on their way too.
            FrameCast(line->Group);
        }
        if (move.character) co_await PlayMove(move, mood).CancelWith(_row);
        if (isFirst) CheckSpeechType();
        // Whoever joins turns to the one who came first.
        else if (move.character) move.character->RotateTo(moves.front().spot->GetPos());
    }
}

Task<std::vector<DialogueController::StageMove>> DialogueController::CollectMoves(const DialogueDesign* line) {
    const Ref<SceneGame> city = SceneGame::Instance;
    std::vector<StageMove> moves;
    std::string areaName;
    for (size_t i = 0; i < std::min(line->MoveCharacters.size(), line->AreaIndex.size()); ++i) {
        if (i < line->AreaName.size() && line->AreaName[i] != Blank) areaName = line->AreaName[i];
        const Ref<MapCharacterPos> spot = city->mapManager->GetMapCharPos(areaName, line->AreaIndex[i]);
        if (!spot) break;

        if (const std::string& key = line->MoveCharacters[i]; key == CameraOnly) {
            moves.push_back({nullptr, spot});
        } else if (const auto character = co_await city->characterManager->GetCharacterAsync(key)) {
            moves.push_back({character, spot});
        }
    }
    co_return moves;
}

Task<> DialogueController::PlayMove(StageMove move, DialogueExpressionType mood) {
    if (move.character->finalPos == move.spot->GetPos()) co_return;
    _movingCharacter = true;
    co_await SceneGame::Instance->characterManager->StartCharMove(move.character, move.spot, mood);
    _movingCharacter = false;
}

std::vector<std::string> DialogueController::SpeakersOf(int group) {
    std::vector<std::string> speakers;
    for (int index = FirstIndex;; ++index) {
        const DialogueRow row = GetDiaglogueData(group, index);
        if (row.empty()) return speakers;
        for (const DialogueDesign* line : row) {
            if (!line->Actor.empty() && std::ranges::count(speakers, line->Actor) == 0) speakers.push_back(line->Actor);
        }
    }
}

Task<> DialogueController::GatherCast(int group) {
    std::set<std::string> staged;
    for (int index = FirstIndex;; ++index) {
        const DialogueRow row = GetDiaglogueData(group, index);
        if (row.empty()) break;
        if (row.size() == 1 && IsStaged(*row.front()))
            staged.insert(row.front()->MoveCharacters.begin(), row.front()->MoveCharacters.end());
    }
    const Ref<SceneGame> city = SceneGame::Instance;
    std::vector<Ref<AICharacterFacade>> gathered;
    for (const std::string& key : SpeakersOf(group)) {
        if (staged.contains(key)) continue;
        const auto character = co_await city->characterManager->GetCharacterAsync(key);
        if (!isProgress.Value()) co_return;
        if (character) gathered.push_back(character);
    }
    // Each walks in to the stage where the camera looks; then the camera takes in whoever found no room there, and
    // those who still stand out of sight come nearer, beside someone there if no spot there is free.
    for (const Ref<AICharacterFacade>& character : gathered) city->characterManager->BringOnStage(character);
    FrameCast(group);
    for (const Ref<AICharacterFacade>& character : gathered) {
        city->characterManager->BringOnStage(character);
        city->characterManager->StandBeside(character);
    }
    FrameCast(group);
}

void DialogueController::KeepCastInSight() {
    if (!_currentDialogueDatas.empty()) FrameCast(_currentDialogueDatas.front()->Group);
}

void DialogueController::FrameCast(int group) {
    const SceneGame& city = *SceneGame::Instance;
    const auto& characters = city.characterManager->GetCharacters();
    // The one who speaks first (while answers wait, the one who spoke the line they answer, then those who answer),
    // then those whom the row walks in, then the others nearest them: those that the view cannot take in with them are
    // left out of its reckoning.
    std::vector<Vec2> feet;
    const bool answering = _currentDialogueDatas.size() > 1;
    // The answers leave the line that they answer on screen, and the one who spoke it.
    std::string speaker = _currentDialogueDatas.size() == 1 ? _currentDialogueDatas.front()->Actor : "";
    if (answering) {
        const DialogueRow answered =
            GetDiaglogueData(_currentDialogueDatas.front()->Group, _currentDialogueDatas.front()->Index - 1);
        if (answered.size() == 1) speaker = answered.front()->Actor;
    }
    std::set<const AICharacterFacade*> placed;
    const auto place = [&](const AICharacterFacade* who, Vec2 at) {
        if (placed.insert(who).second) feet.push_back(at);
    };
    for (const StageMove& move : _rowMoves) {
        if (move.character && move.character->Key() == speaker) place(move.character.Get(), move.spot->GetPos());
    }
    if (const Ref<AICharacterFacade> there = characters.GetOr(speaker); there && there->finalPos != Vec2{})
        place(there.Get(), there->finalPos);
    // Then whoever answers.
    for (const DialogueDesign* answer : answering ? _currentDialogueDatas : DialogueRow{}) {
        if (const Ref<AICharacterFacade> there = characters.GetOr(answer->Actor); there && there->finalPos != Vec2{})
            place(there.Get(), there->finalPos);
    }
    const size_t leading = feet.size();
    for (const StageMove& move : _rowMoves) {
        if (move.character) place(move.character.Get(), move.spot->GetPos());
    }
    std::vector<std::pair<const AICharacterFacade*, Vec2>> others;
    for (const std::string& key : SpeakersOf(group)) {
        const Ref<AICharacterFacade> there = characters.GetOr(key);
        if (there && !placed.contains(there.Get()) && there->finalPos != Vec2{})
            others.emplace_back(there.Get(), there->finalPos);
    }
    if (!feet.empty()) {
        std::ranges::sort(others, {}, [&](const auto& other) { return (other.second - feet.front()).SqrMagnitude(); });
    }
    for (const auto& [who, at] : others) place(who, at);
    CameraController& camera = *city.cameraManager;
    const CharacterManager::Frame looking{camera.GetTarget()->Position(), camera.Rig()->GoalSize()};
    // Where the scene itself last looked, unless this did.
    if (!_framed || looking.target != _framed->second) _framed = {looking.target, looking.target};
    CharacterManager::Frame framed;
    if (answering) {
        // The one who spoke, those who answer and what the line speaks of above all, beside the answers or under them.
        std::vector<Rect> boxes;
        for (const Vec2 each : feet) boxes.push_back(CharacterManager::FigureAt(each));
        if (_subject) boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(leading), *_subject);
        framed = CharacterManager::FrameBesideAnswers(boxes, leading + (_subject ? 1 : 0),
                                                      static_cast<int>(_currentDialogueDatas.size()), looking,
                                                      camera.CameraMaxSize());
    } else {
        framed = CharacterManager::FrameStage(feet, looking, camera.CameraMaxSize());
    }
    if (framed.size > looking.size) {
        // The view widens for the scene alone, and narrows again when it ends.
        if (!_sizeBefore) _sizeBefore = looking.size;
        camera.Rig()->ResizeTo(framed.size, camera.MoveDuration, Ease::InOutSine);
    }
    if (framed.target != looking.target) camera.MoveTo(framed.target - looking.target);
    _framed->second = framed.target;
}

void DialogueController::CheckSpeechType() {
    if (!_currentDialogueDatas.empty()) GatherCast(_currentDialogueDatas.front()->Group);
    if (_currentDialogueDatas.size() == 1 && _currentDialogueDatas.front()->IsSpeechBubble) StartSpeechBubble();
    ShowPopup().CancelWith(_row);
}

void DialogueController::StartSpeechBubble() {
    const DialogueDesign& line = *_currentDialogueDatas.front();
    if (const auto speaker = SceneGame::Instance->characterManager->GetCharacters().GetOr(line.Actor)) {
        speaker->DoAnimation(line.Mood());
    }
}

Task<> DialogueController::ShowPopup() {
    const auto view = UIViewController::GetView<FullDialogueView>(ViewDB::FullDialogue, false);
    if (!view) co_return FinishDialogue();
    if (view->IsShown()) co_return view->ResetView(0);

    co_await Delay(PopupDelay);
    co_await WaitUntil([view] { return view->GetView()->IsHidden(); });
    view->Open();
}

void DialogueController::EndGroup(int group) {
    if (_waitingDialogue.empty()) return FinishDialogue(group);
    const int next = _waitingDialogue.front();
    _waitingDialogue.pop_front();
    if (_cut && next == _cut->group) return TakeUpCut();
    StartNextDialogue(next, FirstIndex);
}

void DialogueController::FinishDialogue(int group) {
    RestoreCity();
    MessageBus::Publish(DialogueFinish{group});
    BecomeIdle();
    if (group == OpeningEndGroup || group == OpeningOtherEndGroup) {
        AnalyticsController::ReportProgress(FirstProgress::Intro_Cutscene_Ended);
    }
    if (group == OpeningEndGroup) AnalyticsController::LogEvent_Tutorial_Finish("PlotEnd");
    // A receiver of the message may have asked for the next dialogue while this one still counted as running.
    if (!_waitingDialogue.empty() && !isProgress.Value()) EndGroup(group);
}

void DialogueController::FinishDialogue() {
    if (!isProgress.Value()) return;
    RestoreCity();
    BecomeIdle();
}

void DialogueController::RestoreCity() {
    const SceneGame& city = *SceneGame::Instance;
    // The thumb that tapped through the lines still means them: what opens now is not pressed by its quick taps.
    Input::EndRun();
    _row.Clear();
    _rowMoves.clear();
    _movingCharacter = false;
    _currentDialogueDatas.clear();
    if (FullDialogueView::Instance) FullDialogueView::Instance->Close();

    TopHudController::Pop(HudKey);
    LobbyUIController::Pop(HudKey);
    city.cameraManager->PopQuestArrow(HudKey);
    city.characterManager->DespawnExceptMain();
    city.characterManager->CheckCameraChange(true);
    _subject.reset();
    if (const std::optional<float> size = std::exchange(_sizeBefore, std::nullopt))
        city.cameraManager->Rig()->ResizeTo(*size, city.cameraManager->MoveDuration, Ease::InOutSine);
    // The town goes on from where the scene looked, not from where its cast drew the camera.
    if (const auto framed = std::exchange(_framed, std::nullopt);
        framed && city.cameraManager->GetTarget()->Position() == framed->second)
        city.cameraManager->MoveTo(framed->first - framed->second);
    city.cameraManager->ResetLetterBox(LetterBoxDuration);
    city.cameraManager->AllowPanAndZoom(CameraLockKey, true);
}

void DialogueController::BecomeIdle() {
    Remember(0, 0);
    const std::vector<int> quests = std::exchange(_openQuests, {});
    isProgress = false;
    OpenQuests(quests);
}

}  // namespace orvale
