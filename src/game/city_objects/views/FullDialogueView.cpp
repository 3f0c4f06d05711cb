#include "game/city_objects/views/FullDialogueView.h"

#include <limits>
#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/DialogueCharacterView.h"
#include "game/city_objects/views/DialogueItemView.h"
#include "game/economy/LevelController.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/InjectId.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/tutorial/steps/CitySteps.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr int Left = static_cast<int>(DialoguePosType::Left);
constexpr int Center = static_cast<int>(DialoguePosType::Center);
constexpr int Right = static_cast<int>(DialoguePosType::Right);

/// The rows whose speakers are on screen from a dialogue's start.
constexpr int LastCastRow = 10;
constexpr int AppearsOnFirstSpeech = 1;

constexpr double LevelUpHandDelay = 1;
/// Keeps the slot clear of the hand and of the portraits.
constexpr Vec2 ChangeableTutorialOffset{-0.8f, -0.5f};

bool OpensPlantBook(const DialogueDesign& line) {
    return line.DescriptionKey == "Dialogue/DialogueTalk_202205120_1" ||
           line.DescriptionKey == "Dialogue/DialogueTalk_2022081003_1";
}

void Announce(const DialogueDesign& line, bool isStart) {
    MessageBus::Publish(DialoguePassed{line.Group, line.Index, isStart});
}

}  // namespace

ORVALE_COMPONENT(FullDialogueView)

void FullDialogueView::Bind(Refs& refs) {
    refs("talkers", _talkers);
    refs("dialogue", _dialogue);
    refs("defaultView", _defaultView);
    refs("line", _text);
    refs("questLine", _questLine);
    refs("nextMark", _nextMark);
    refs("selectableView", _selectableView);
    refs("answerList", _answerList);
    refs("touchBG", _touchBG);
    refs("skip", _skip);
    refs("backdrop", _imgBG);
}

void FullDialogueView::Construct() {
    Instance = this;
    GetView()->OnShowStarted().Subscribe(this, [this] { OnStartShow(); });
    GetView()->OnHideStarted().Subscribe(this, [this] { OnStartHide(); });
    _touchBG->GetNode()->OnPointerDown().Subscribe(this, [this] { OnPressDialogue(); });
    _touchBG->OnClick().Subscribe(this, [this] { OnClickDialogue(); });
    Input::OnConfirm().Subscribe(this, [this] { OnConfirmKey(); });
    _skip->OnClick().Subscribe(this, [this] { OnSkipButtonClicked(); });
}

bool FullDialogueView::CheckCurrentDialogue(int group, int index) {
    if (!Instance || Instance->_datas.size() != 1) return false;
    const DialogueDesign& line = *Instance->_datas.front();
    return line.Group == group && line.Index == index;
}

bool FullDialogueView::WaitsForLevelUp() {
    return CheckCurrentDialogue(DialogueController::LevelUpTutorialGroup, DialogueController::LevelUpTutorialIndex);
}

void FullDialogueView::Open() {
    _active = true;
    _opened = true;
    Show();
    _questLine->SetText("");
    HideCast();
    for (const auto& talker : _talkers) talker->Reset();
    ResetView(0);
}

void FullDialogueView::Close() {
    _active = false;
    if (IsShown()) Hide();
}

void FullDialogueView::OnStartShow() {
    GetNode()->SetAsLastSibling();
    BasePopup::OnStartShow();
    _mapLock = InteractableController::Instance->LockUI();
    _startTime = Clock::Time();
    MessageBus::Publish(UIViewPush{GetView()});
}

void FullDialogueView::OnStartHide() {
    if (!IsShown()) return;
    BasePopup::OnStartHide();
    _mapLock.Run();
    _row.Clear();
    _datas.clear();
    _textWriter.Skip();
    AnalyticsController::LogEvent_SessionTime("Lobby_Cutscene", static_cast<int>(Clock::Time() - _startTime));
    if (std::exchange(_active, false) && DialogueController::Instance) DialogueController::Instance->FinishDialogue();
    MessageBus::Publish(UIViewPop{GetView()});
    SetSmallGarden();
}

void FullDialogueView::SetSmallGarden() {
    if (!std::exchange(_textInfo, false)) return;
    if (PeriodicalEventController::Instance)
        UIViewController::ShowView(PeriodicalEventController::Instance->GetViewDBName());
}

void FullDialogueView::ResetView(int selectingGroup) {
    const DialogueRow rows = DialogueController::Instance->GetDatas();
    if (rows.empty()) return AppUtils::Error("DialogueController no dialog data!");
    const DialogueDesign& first = *rows.front();
    const bool isLine = rows.size() == 1;

    _row.Clear();
    _nextGroup = selectingGroup;
    _forceTutorial = false;
    // A scene taken up again after the game stopped opens at the row it had reached, with its cast in place: also at
    // the first row of what an answer led on to, beside those who spoke before the answer.
    if (isLine && std::exchange(_opened, false)) SeatCastBefore(first);
    else if (isLine && first.Index == DialogueController::FirstIndex) SetDialogueDefault(first);
    _opened = false;
    // A row whose errand cannot be done any more is an ordinary one, or the player could never leave it.
    if (isLine && DialogueController::IsTutorial(first.Group, first.Index)) {
        const bool isLevelUp = first.Group == DialogueController::LevelUpTutorialGroup;
        _forceTutorial = isLevelUp ? StartLevelUpTutorial() : StartChangeableTutorial();
    }
    _touchBG->SetActive(!_forceTutorial);
    SetView(rows);
}

/// Seats, as listeners, those who are going to speak.
void FullDialogueView::SetDialogueDefault(const DialogueDesign& first) {
    std::set<int> taken{first.CharacterPos};
    for (int index = first.Index + 1; index <= LastCastRow; ++index) {
        const DialogueRow row = DialogueController::GetDiaglogueData(first.Group, index);
        if (row.empty()) break;
        const DialogueDesign& line = *row.front();
        if (line.Actor.empty() || !taken.insert(line.CharacterPos).second) continue;
        if (line.CharacterStartType != AppearsOnFirstSpeech) Seat(line.CharacterPos, line);
    }
}

void FullDialogueView::SeatCastBefore(const DialogueDesign& line, int depth) {
    // What an answer led on to follows the rows before it and the answer itself, spoken as it was picked: their
    // speakers stood beside this group's own. Answers lead on only a few steps.
    constexpr int LongestChain = 8;
    if (const DialogueDesign* answer = DialogueController::AnswerLeadingTo(line.Group);
        answer && depth < LongestChain) {
        SeatCastBefore(*answer, depth + 1);
        if (!answer->Actor.empty()) SeatAlone(*answer);
    }
    const DialogueRow opening = DialogueController::GetDiaglogueData(line.Group, DialogueController::FirstIndex);
    if (opening.size() == 1) SetDialogueDefault(*opening.front());
    for (int index = DialogueController::FirstIndex; index < line.Index; ++index) {
        const DialogueRow row = DialogueController::GetDiaglogueData(line.Group, index);
        if (row.size() != 1 || row.front()->Actor.empty()) continue;
        SeatAlone(*row.front());
    }
}

/// Seats the line's speaker in their place, and nowhere else.
void FullDialogueView::SeatAlone(const DialogueDesign& line) {
    for (int position = Left; position <= Right; ++position) {
        DialogueCharacterView& talker = *_talkers[position];
        if (position != line.CharacterPos && talker.GetCurrentTarget() == line.Actor) talker.SetActive(false);
    }
    Seat(line.CharacterPos, line);
}

void FullDialogueView::SetView(const DialogueRow& rows) {
    const DialogueDesign& first = *rows.front();
    const bool isChoice = rows.size() > 1;
    _datas = rows;
    SetBG(first);
    _dialogue->SetActive(true);
    _defaultView->SetActive(!isChoice);
    _selectableView->SetActive(isChoice);
    _skip->SetActive(first.CanSkip && !isChoice && !_forceTutorial);
    _nextMark->SetActive(false);
    isChoice ? ShowAnswers() : ShowLine(first);
}

void FullDialogueView::SetBG(const DialogueDesign& line) {
    _imgBG->SetActive(!line.BG.empty());
    _imgBG->SetSprite(line.BG.empty() ? "" : "event_BG_baolei");
}

void FullDialogueView::ShowAnswers() {
    ReportChoice(_datas.front()->Group, false);
    ShowQuestion(*_datas.front());
    _answers.DespawnAll();
    for (size_t k = 0; k < _datas.size(); ++k) {
        _answers.Spawn<DialogueItemView>(_answerList)->SetView(*_datas[k], [this, k] { OnClickSelectable(k); });
    }
}

/// The answers answer the row just before them, which Skip may have passed over: that line stays over them, with its
/// speaker, as it was read or would have been. Its start is not announced again, nor for the first time after a Skip,
/// which passes over rows without a word to the town.
void FullDialogueView::ShowQuestion(const DialogueDesign& answers) {
    const DialogueRow before = DialogueController::GetDiaglogueData(answers.Group, answers.Index - 1);
    if (before.size() != 1) return;
    const DialogueDesign& question = *before.front();
    _defaultView->Set("narrating", question.Actor.empty());
    _questLine->SetText(AppUtils::LocSpoken(question.DescriptionKey));
    Speak(question);
}

void FullDialogueView::ShowLine(const DialogueDesign& line) {
    if (!line.VoiceKey.empty() && AppUtils::CheckLocKey(line.VoiceKey)) {
        GameSoundController::PlayVoice(AppUtils::LocFormat(line.VoiceKey));
    }
    _textInfo = _textInfo || OpensPlantBook(line);
    _defaultView->Set("narrating", line.Actor.empty());
    _typedAt = std::numeric_limits<double>::lowest();
    _finishedByItself = false;
    const std::string text = AppUtils::LocSpoken(line.DescriptionKey);
    _textWriter.StartWriter(_text, text, DialogueController::Instance->TextSpeed, [this] {
        // A press in the moment after only shows the line (see OnPressDialogue).
        MadeWhole(Input::QuickTapTime);
    });
    _questLine->SetText(text);
    SetDialogue(line);
}

void FullDialogueView::SetDialogue(const DialogueDesign& line) {
    if (line.Actor.empty()) return HideCast();
    Speak(line);
    Announce(line, true);
}

void FullDialogueView::Speak(const DialogueDesign& line) {
    if (line.Actor.empty()) return HideCast();
    for (int position = Left; position <= Right; ++position) {
        DialogueCharacterView& talker = *_talkers[position];
        const bool speaks = position == line.CharacterPos;
        if (!speaks && talker.GetCurrentTarget() == line.Actor) talker.SetActive(false);
        talker.SetColor(speaks);
    }
    Seat(line.CharacterPos, line);
}

void FullDialogueView::Seat(int position, const DialogueDesign& line) {
    if (position < Left || position > Right) return;
    // There is no room for both.
    if (position != Right) _talkers[position == Left ? Center : Left]->SetActive(false);
    _talkers[position]->SetActive(true);
    try {
        _talkers[position]->SetView(line.Actor, line.Mood());
    } catch (const std::exception& error) {
        AppUtils::Error("Dialog lock " + line.Key + ": " + error.what());
    }
}

void FullDialogueView::HideCast() {
    for (const auto& talker : _talkers) {
        talker->SetActive(false);
        talker->SetColor(false);
    }
}

/// The level-up popup goes on with the dialogue.
bool FullDialogueView::StartLevelUpTutorial() {
    if (!LevelController::Instance->PossibleLevelUp().Value()) return false;
    TopHudController::Pop(ViewDB::FullDialogue);
    TopHudController::Pop(DialogueController::HudKey);
    Clock::After(_row, LevelUpHandDelay, &GuideStepLevelUp::ShowClickPoint);
    return true;
}

/// The slot's long press goes on with the dialogue.
bool FullDialogueView::StartChangeableTutorial() {
    const SceneGame& city = *SceneGame::Instance;
    const Ref<Node> slot = city.mapManager->GetChangeableTransform(DialogueController::ChangeableTutorialMapArea,
                                                                   DialogueController::ChangeableTutorialObjIndex);
    if (!slot) return false;
    GuideHandClick::Spawn(slot, {.Offset = ChangeableTutorialOffset});
    city.cameraManager->MoveTo(slot, ChangeableTutorialOffset);
    return true;
}

void FullDialogueView::OnPressDialogue() {
    _pressShowedLine = false;
    if (_datas.size() != 1 || _forceTutorial || !_dialogue->ActiveSelf()) return;
    // A press that comes as the line finishes typing by itself was meant to show the rest, and so is the second click
    // of a double-click whose first showed it: it does no more.
    if (!_textWriter.CanSkip()) {
        _pressShowedLine = Clock::RealTime() < _typedAt + _wholeFor;
        // To the player this press showed the line, which finished typing under it: the second click of the
        // double-click is no more meant to go on than after a press that showed the rest. Only once, so that quick
        // taps go on all the same.
        if (_pressShowedLine && std::exchange(_finishedByItself, false)) ArmDoubleClick();
        return;
    }
    // The player sees the whole line while still holding the button, and the release is no second tap: a line that
    // would have finished typing meanwhile, or a row that changed under the finger, is not gone past unread. Nor is the
    // second click of a double-click.
    _pressShowedLine = true;
    GameSoundController::PlayClick();
    _textWriter.Skip();
    MadeWhole(DoubleClickTime);
}

void FullDialogueView::ArmDoubleClick() {
    _typedAt = Clock::RealTime();
    _wholeFor = DoubleClickTime;
}

void FullDialogueView::MadeWhole(double onlyShownFor) {
    _typedAt = Clock::RealTime();
    _wholeFor = onlyShownFor;
    _finishedByItself = onlyShownFor < DoubleClickTime;
    // The mark that says a tap goes on comes once one does.
    Clock::After(_row, onlyShownFor, [this] { _nextMark->SetActive(!_forceTutorial); }, TimeKind::Real);
}

void FullDialogueView::OnClickDialogue() {
    if (std::exchange(_pressShowedLine, false)) return;
    // A choice waits for its answer: a tap on its line, where the player's eye is, shows where the answers stand, which
    // in a tall window is far above it.
    if (_datas.size() > 1 && !_forceTutorial && _dialogue->ActiveSelf() && _selectableView->ActiveSelf())
        return PointToTheAnswers();
    if (_datas.size() != 1 || _forceTutorial || !_dialogue->ActiveSelf()) return;
    GameSoundController::PlayClick();
    ClickDialogue();
}

void FullDialogueView::OnConfirmKey() {
    if (!_active || !IsShown() || !_touchBG->ActiveInHierarchy()) return;
    // Only where a tap on the line would reach it, not through a popup that a row opened over the dialogue.
    const Vec2 line = _defaultView->WorldRect().Center();
    if (Input::Raycast<Button>(line) != _touchBG) return;
    // A press and its release at once.
    OnPressDialogue();
    OnClickDialogue();
}

void FullDialogueView::PointToTheAnswers() {
    constexpr float Strength = 0.08f, Seconds = 0.45f;
    _answersNod.Clear();
    _answerList->SetScale(1);
    Tweens::PunchScale(_answerList, Strength, Seconds).KillWith(_answersNod);
}

void FullDialogueView::ClickDialogue() {
    if (_datas.size() != 1) return;
    // What a tutorial row waits for happens only once, so it must not be spent on completing the text.
    if (_textWriter.CanSkip() && !_forceTutorial) {
        _textWriter.Skip();
        // A release that came as the row did (a press that began before it, while the last one was put away) showed
        // it: the double-click's second click, still to come, does not go past it.
        ArmDoubleClick();
        _finishedByItself = false;
        return _nextMark->SetActive(true);
    }
    DialogueController& dialogues = *DialogueController::Instance;
    if (dialogues.MovingCharacter()) return;

    const DialogueDesign& line = *_datas.front();
    Announce(line, false);
    _nextGroup != 0 ? dialogues.StartDiaglogue(_nextGroup, true)
                    : dialogues.StartNextDialogue(line.Group, line.Index + 1);
}

void FullDialogueView::TryOffContent() { _dialogue->SetActive(false); }

void FullDialogueView::Resume(int group, int index) {
    if (_dialogue->ActiveSelf()) return;
    _dialogue->SetActive(true);
    // A later row comes back to be read where the moment left the camera, with its cast in sight.
    if (!CheckCurrentDialogue(group, index)) return DialogueController::Instance->KeepCastInSight();
    _textWriter.Skip();
    ClickDialogue();
}

void FullDialogueView::OnClickSelectable(size_t index) {
    if (index >= _datas.size()) return;
    const DialogueDesign& answer = *_datas[index];
    DialogueController::Instance->SetDialogueData(answer);
    ResetView(std::max(answer.SelectingGroup, 0));
    // The player has just read it on its button and picked it: it shows whole, and their next tap goes on, not only
    // the second of two quick ones.
    if (_datas.size() == 1 && _textWriter.CanSkip() && !_forceTutorial) {
        _textWriter.Skip();
        MadeWhole(0);
    }
}

void FullDialogueView::OnSkipButtonClicked() {
    if (_datas.empty()) return;
    const DialogueDesign& line = *_datas.front();
    Announce(line, false);
    GameSoundController::PlayClick();

    DialogueController& dialogues = *DialogueController::Instance;
    _nextGroup != 0 ? dialogues.SkipFrom(_nextGroup, DialogueController::FirstIndex)
                    : dialogues.SkipFrom(line.Group, line.Index + 1);
}

}  // namespace orvale
