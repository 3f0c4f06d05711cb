/*
 * Plays dialogue groups from a small table of its own and checks what they leave behind in the
 * city. SetUp installs that table and collects the groups announced by DialogueFinish. Play()
 * requests a group and waits for its first row, ReadRow() goes on from a row, and
 * ExpectCityIsFree() checks the end state. Some tests call StartDiaglogue directly instead, to
 * queue requests, try the gates or break a dialogue off.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuietTown.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/economy/LevelData.h"
#include "game/economy/TopHudController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

constexpr int Chat = 1, Choice = 2, Branch = 3, Once = 4, Daily = 5, Staged = 6, Broken = 7, Walk = 8;
/// Quests that nothing has opened yet.
constexpr int FirstQuest = 7000, SecondQuest = 8000;

// The two rows at group 2, index 3 are the answers of a choice: SelectingGroup 3 leads to group 3,
// and -1 goes on to index 4 of the same group. CoolTime -1 lets a group play once, and 24 lets it
// play again after 24 hours.
constexpr const char* Rows =
    "Key|Group|Index|Actor|CharacterPos|CanSkip|OpenQuest|SelectingGroup|CoolTime|Expression|MoveCharacters|AreaName|"
    "AreaIndex\n"
    "Talk_1_1|1|1|Zidozu|0|true|7000\n"
    "Talk_1_2|1|2|Hob|2|true\n"
    "Talk_2_1|2|1|Zidozu|0|true\n"
    "Talk_2_2|2|2|Hob|2|true|8000\n"
    "Talk_2_3_0|2|3|Zidozu|0|false||3\n"
    "Talk_2_3_1|2|3|Zidozu|0|false||-1\n"
    "Talk_2_4|2|4|Hob|2\n"
    "Talk_3_1|3|1|Hob|2\n"
    "Talk_4_1|4|1|Hob|2||||-1\n"
    "Talk_5_1|5|1|Hob|2||||24\n"
    "Talk_6_1|6|1|Hob|2|true|7000||||Zidozu;Hob;Camera|CH_Hall;0;0|0;1;2\n"
    "Talk_7_1|7|1|Nobody|2|||||SMUG|Hob|CH_Hall|0\n"
    "Talk_8_1|8|1|Hob|2|true|||||Hob|CH_Hall|1\n"
    "Talk_300_1|300|1|Hob|2|true\n"
    "Talk_300_2|300|2|Hob|2|true\n"
    "Talk_300_3|300|3|Hob|2|true";

class Dialogue : public QuietTown {
protected:
    void SetUp() override {
        QuietTown::SetUp();
        // Every row gets the same text, of 29 characters.
        std::string table;
        // Adds a DescriptionKey column behind the key; the still empty table marks the header.
        // "Talk_1_2|1|2|Hob" becomes "Talk_1_2|Dialogue/DialogueTalk_300_3|1|2|Hob".
        for (const std::string_view row : Strings::SplitViews(Rows, '\n')) {
            const size_t keyEnd = row.find('|');
            const char* term = table.empty() ? "|DescriptionKey" : "|Dialogue/DialogueTalk_300_3";
            table += std::string(row.substr(0, keyEnd)) + term + std::string(row.substr(keyEnd)) + "\n";
        }
        Design::Install("DialogueDesign", table);
        MessageBus::Receive<DialogueFinish>().Subscribe(_test,
                                                        [this](DialogueFinish end) { finished.push_back(end.Group); });
    }

    static DialogueController& Dialogues() { return *DialogueController::Instance; }
    static bool IsAt(int group, int index) { return FullDialogueView::CheckCurrentDialogue(group, index); }

    void Play(int group) {
        Dialogues().StartDiaglogue(group);
        game.Until([=] { return IsAt(group, 1); }, "the first row");
        // The row is still being typed after this half second: at 20 characters per second, about
        // 10 of its 29 are visible.
        game.Wait(0.5f);
    }

    void ReadRow() {
        // The mark appears once a tap will go on. Tapping sooner could merely complete the line
        // and leave the same row standing.
        game.Until("nextMark");
        game.Tap("touchBG");
    }

    // The counts, the letterbox, the camera's "Dialogue" pan entry and the input are checked one
    // by one, since the view can be gone while one of them is still held.
    void ExpectCityIsFree() {
        game.Wait(1);
        EXPECT_FALSE(DialogueController::IsProgress());
        EXPECT_FALSE(game.Shown("ViewFullDialogue"));
        EXPECT_EQ(TopHudController::GetCount(), 0);
        EXPECT_EQ(LobbyUIController::GetCount(), 0);
        EXPECT_FALSE(Camera().IsLetterBox());
        EXPECT_FALSE(Camera().HasPanStack("Dialogue"));
        EXPECT_TRUE(InteractableController::Instance->IsInteractableUI());
    }

    std::vector<int> finished;

private:
    // Declared after `finished` and therefore destroyed before it: the subscription tied to this
    // lifetime writes into that vector.
    Lifetime _test;
};

TEST_F(Dialogue, OneTapCompletesARowTheNextGoesOnAndTheEndOpensItsQuests) {
    Play(Chat);
    EXPECT_NEAR(Targets::Find("line")->GetComponent<Label>()->VisibleCharacters(), 10, 1);
    EXPECT_EQ(game.Text("speaker"), "Wren");
    EXPECT_FALSE(game.Shown("coinBar"));

    game.Tap("touchBG");
    EXPECT_TRUE(IsAt(Chat, 1));
    // A negative count stands for the whole line.
    EXPECT_LT(Targets::Find("line")->GetComponent<Label>()->VisibleCharacters(), 0) << "the line is not whole";
    // Not as the second click of a double-click, which only shows the line: the mark that says a tap goes on comes
    // once one does.
    EXPECT_FALSE(game.Shown("nextMark"));
    game.Wait(static_cast<float>(FullDialogueView::DoubleClickTime));
    EXPECT_TRUE(game.Shown("nextMark"));
    game.Tap("touchBG");
    game.Wait(1.1f);
    EXPECT_EQ(game.Text("speaker"), "Hob");
    EXPECT_NEAR(Targets::Find("leftTalker/portrait")->GetComponent<Sprite>()->GetColor().r, 0.86f, 0.01f);
    EXPECT_EQ(Targets::Find("rightTalker/portrait")->GetComponent<Sprite>()->GetColor(), Color::White());
    // The first row carries this quest, but it is opened when the dialogue ends, not when the row
    // is passed.
    EXPECT_FALSE(User().Quest->Opened.Contains(FirstQuest));

    ReadRow();
    EXPECT_EQ(finished.at(0), Chat);
    EXPECT_TRUE(User().Quest->Opened.Contains(FirstQuest));
    ExpectCityIsFree();
}

TEST_F(Dialogue, SkipStopsAtAChoiceAndTheAnswerLeadsOn) {
    for (const auto& [answer, group, index] :
         {std::tuple("answerButton#0", Branch, 1), {"answerButton#1", Choice, 4}}) {
        Play(Choice);
        // Skipping passes rows 1 and 2 and stops at 3, where an answer is needed. The quest of row
        // 2 is open by then, although the dialogue is not over.
        game.Tap("skip");
        game.Wait(0.1f);
        EXPECT_TRUE(User().Quest->Opened.Contains(SecondQuest));
        EXPECT_FALSE(game.Shown("skip"));
        game.Tap(answer);
        // The answer alone does not leave row 3; the next tap leads to row 1 of group 3 or to row
        // 4 of this group.
        EXPECT_TRUE(IsAt(Choice, 3));
        ReadRow();
        EXPECT_TRUE(IsAt(group, index));
        ReadRow();
        ExpectCityIsFree();
    }
}

TEST_F(Dialogue, RequestsWaitTheirTurnOnceEachAndOnlyTheLastIsAnnounced) {
    Play(Branch);
    // Branch is playing, yet it may wait for one more turn; a further request while that one waits
    // is dropped. The five requests thus play as Branch, Daily, Branch, Once.
    for (const int group : {Daily, Branch, Once, Branch}) Dialogues().StartDiaglogue(group);
    for (const int group : {Branch, Daily, Branch, Once}) {
        EXPECT_TRUE(IsAt(group, 1)) << group;
        ReadRow();
    }
    EXPECT_EQ(finished, std::vector{Once});
    ExpectCityIsFree();
}

TEST_F(Dialogue, GatesLetAGroupThroughOnceOrOnceInItsHours) {
    const auto plays = [&](int group) {
        Dialogues().StartDiaglogue(group);
        const bool started = DialogueController::IsProgress();
        // Finishing at once keeps the next call from having to wait behind this group. The start
        // has already used up the gate.
        Dialogues().FinishDialogue();
        return started;
    };
    EXPECT_TRUE(plays(Once) && plays(Daily));
    // The two jumps lead to 23:59 and then 24:01 hours after the first playing. The refused try in
    // between must not start the 24 hours afresh.
    Calendar::Jump(TimeSpan::FromMinutes(24 * 60 - 1));
    EXPECT_FALSE(plays(Once) || plays(Daily));
    Calendar::Jump(TimeSpan::FromMinutes(2));
    EXPECT_FALSE(plays(Once));
    EXPECT_TRUE(plays(Daily));
}

TEST_F(Dialogue, ARequestFromTheBoardWaitsForTheCityWithItsGateUnspent) {
    game.OpenBoard();
    Dialogues().StartDiaglogue(Once);
    game.Wait(2);
    // Once can play a single time, so its playing after Back() shows that the waiting request had
    // not used it up.
    EXPECT_FALSE(DialogueController::IsProgress());
    game.Back();
    ReadRow();
    EXPECT_EQ(finished, std::vector{Once});
    ExpectCityIsFree();
}

TEST_F(Dialogue, BrokenOffAtAnyMomentItFreesTheCityAndOpensItsQuests) {
    const auto viaTheBoard = [&] {
        ScreenController::Instance->Transition(ScreenState::MissionGame);
        game.Wait(2);
        ScreenController::Instance->Transition(ScreenState::Lobby);
        game.Wait(2);
    };
    const std::function<void()> hideAll = [] { UIViewController::Instance->HideAll(); };
    const std::tuple<int, float, std::function<void()>> cases[] = {
        {Staged, 0.3f, viaTheBoard}, {Chat, 0.1f, viaTheBoard}, {Chat, 2, viaTheBoard}, {Chat, 2, hideAll}};
    for (const auto& [group, seconds, breakOff] : cases) {
        // Without this, the quest opened by an earlier case would satisfy the check below.
        User().Quest->Opened.Remove(FirstQuest);
        const Task<> request = Dialogues().StartDiaglogue(group);
        game.Wait(seconds);
        breakOff();
        ExpectCityIsFree();
        EXPECT_TRUE(request.IsDone());
        EXPECT_NO_THROW(request.Result());
        EXPECT_TRUE(User().Quest->Opened.Contains(FirstQuest));
        // A dialogue that is broken off completes its request and opens its quest, but is not
        // announced as finished.
        EXPECT_EQ(std::ranges::count(finished, group), 0);
    }
}

TEST_F(Dialogue, StagingThatEndsWithTheCameraTakesTapsAgain) {
    Play(Staged);
    EXPECT_FALSE(City().characterManager->GetMainChar()->CheckMoving());
    game.Wait(6);
    EXPECT_TRUE(City().characterManager->GetCharacters().Contains("Hob"));
    ReadRow();
    EXPECT_FALSE(City().characterManager->GetCharacters().Contains("Hob"));
    ExpectCityIsFree();
}

TEST_F(Dialogue, WhileTheNextRowIsStagedTheLastOneIsNoLongerShown) {
    Play(Chat);
    // Chat is still running, so Walk has to wait. Its staging then follows Chat's last row
    // directly, when a leftover line could still be on the screen.
    Dialogues().StartDiaglogue(Walk);
    ReadRow();
    game.Until([] { return IsAt(Chat, 2); }, "the second row");
    ReadRow();
    bool walked = false, staleRowShown = false;
    game.Until(
        [&] {
            if (!Dialogues().MovingCharacter()) return IsAt(Walk, 1);
            // Proves that the staging was seen at all; otherwise the check for a stale row could
            // pass without having looked once.
            walked = true;
            staleRowShown = staleRowShown || game.Shown("line") || game.Shown("skip");
            return false;
        },
        "the staged row");
    EXPECT_TRUE(walked);
    EXPECT_FALSE(staleRowShown);
    EXPECT_TRUE(game.Shown("line"));
    ReadRow();
    ExpectCityIsFree();
}

TEST_F(Dialogue, ARowWithBrokenContentIsShownAndCanBeLeft) {
    ExpectError("Talk_7_1 has the unknown expression SMUG");
    ExpectError("Dialog lock Talk_7_1");
    Play(Broken);
    ReadRow();
    ExpectCityIsFree();
}

TEST_F(Dialogue, TheLevelUpRowWaitsForTheLevelOnlyWhenThereIsOneToTake) {
    Play(300);
    game.Tap("skip");
    EXPECT_TRUE(IsAt(300, 2));
    ReadRow();
    ReadRow();
    ExpectCityIsFree();

    // Exactly the Exp of the next level, so that there is one to take. Skipping then leaves
    // neither touchBG nor skip on the screen, and the level-up button brings on row 3.
    User().Exp = LevelData::GetData(User().Level.Value() + 1)->Exp;
    Play(300);
    game.Tap("skip");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("touchBG") || game.Shown("skip"));
    game.Tap("levelBar");
    game.Wait(1);
    game.Tap("buttonLevelUp");
    game.Wait(1);
    EXPECT_TRUE(IsAt(300, 3));
    ReadRow();
    // The new level may bring an offer of its own once the dialogue is over; it is not the dialogue's to clear.
    game.Settle();
    ExpectCityIsFree();
}

}  // namespace

}  // namespace orvale
