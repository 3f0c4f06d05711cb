#pragma once

#include "engine/scene/Templates.h"
#include "game/city_objects/DialogueDesign.h"
#include "game/city_objects/TextWriter.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class DialogueCharacterView;
class Sprite;

/// Shows the rows of a dialogue over the city: portraits, typed text, answers and the skip button.
/// It stays off the view stack, so that a popup which a row asks for opens over it without closing it.
class FullDialogueView final : public BasePopup {
public:
    static inline Ref<FullDialogueView> Instance;
    /// Two clicks this close are a double-click on the systems that players use, as they come set: the second of two
    /// on a typing line does not read on.
    static constexpr double DoubleClickTime = 0.5;

    /// Whether exactly that line is on screen.
    static bool CheckCurrentDialogue(int group, int index);
    /// The tutorial's row that points at the level star is on screen.
    static bool WaitsForLevelUp();

    void Construct();

    /// For the controller. If anyone else hides the popup, the dialogue is broken off.
    void Open();
    void Close();
    /// Puts the controller's current row on screen. A tap on it starts `selectingGroup`, unless that is 0.
    void ResetView(int selectingGroup);

    /// Completes the text or, when it is complete, goes on.
    void ClickDialogue();
    /// Clears the view of the map, and takes no taps, until the next row.
    void TryOffContent();
    /// Ends that. If the hidden row is the given one it has had its turn, and the dialogue goes on; a later row,
    /// which the player may not have read, comes back.
    void Resume(int group, int index);

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;

    void SetDialogueDefault(const DialogueDesign& first);
    /// Seats those whom the scene's earlier rows left on screen, as they sat when this row came, the rows before the
    /// answer that led to its group among them.
    void SeatCastBefore(const DialogueDesign& line, int depth = 0);
    void SeatAlone(const DialogueDesign& line);
    void SetView(const DialogueRow& rows);
    void SetBG(const DialogueDesign& line);
    void ShowAnswers();
    void ShowQuestion(const DialogueDesign& answers);
    void ShowLine(const DialogueDesign& line);
    void SetDialogue(const DialogueDesign& line);
    /// The row's speaker highlighted in their seat, the others dimmed; narration clears the seats.
    void Speak(const DialogueDesign& line);
    void Seat(int position, const DialogueDesign& line);
    void HideCast();

    bool StartLevelUpTutorial();
    bool StartChangeableTutorial();

    /// A press on a line that is still being typed shows it whole, and that is all its click does.
    void OnPressDialogue();
    /// The line is whole: a press in the time after only shows it, and the next mark comes once a tap goes on.
    void MadeWhole(double onlyShownFor);
    /// A press from now on, for a double-click's time, only shows the line.
    void ArmDoubleClick();
    void OnClickDialogue();
    /// The answers nod where they stand, for a tap on the line that they answer.
    void PointToTheAnswers();
    /// Space or Enter: what a tap on the line does.
    void OnConfirmKey();
    void OnClickSelectable(size_t index);
    void OnSkipButtonClicked();
    void SetSmallGarden();

    /// By DialoguePosType.
    std::vector<Ref<DialogueCharacterView>> _talkers;
    Ref<Node> _dialogue;
    Ref<Node> _defaultView;
    Ref<Label> _text;
    /// The line that a choice's answers answer, kept in its box.
    Ref<Label> _questLine;
    Ref<Node> _nextMark;
    Ref<Node> _selectableView;
    Ref<Node> _answerList;
    NodePool _answers{"DialogueItemView"};
    Ref<Button> _touchBG;
    Ref<Button> _skip;
    Ref<Sprite> _imgBG;

    DialogueRow _datas;
    TextWriter _textWriter;
    int _nextGroup = 0;
    /// Between Open and Close.
    bool _active = false;
    /// The view has just opened, and its first row may be one from the middle of a scene.
    bool _opened = false;
    /// The row waits for something else than a tap.
    bool _forceTutorial = false;
    /// The plant book opens after this dialogue.
    bool _textInfo = false;
    /// The press that is down, or the last one, showed the rest of a typing line.
    bool _pressShowedLine = false;
    /// When the line on screen was made whole, and for how long after a press only shows it: a moment when it finished
    /// typing by itself, a double-click's time when a press showed the rest.
    double _typedAt = 0;
    double _wholeFor = 0;
    /// The line finished typing by itself, and no press has yet been taken as meant to show it.
    bool _finishedByItself = false;
    double _startTime = 0;
    Finally _mapLock;
    Lifetime _row{this};
    Lifetime _answersNod{this};
};

}  // namespace orvale
