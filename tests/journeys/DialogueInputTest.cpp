#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/qt/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// The scene that the first task's end plays: four lines, then two answers.
constexpr int Group = 100;
constexpr int ChoiceIndex = 5;

class DialogueInputJourney : public testing::Test {
protected:
    explicit DialogueInputJourney(Window window) : _window(window), game(WindowOf(window.width, window.height)) {}

    static const DialogueRow& Shown() { return DialogueController::Instance->GetDatas(); }
    static bool IsChoice() { return Shown().size() > 1; }
    static int Index() { return Shown().empty() ? 0 : Shown().front()->Index; }

    static Ref<Label> Line() {
        const Ref<Node> line = Targets::Find("ViewFullDialogue/defaultView/line");
        return line ? line->GetComponent<Label>() : nullptr;
    }
    /// The line's text is on screen only in part: it is still being typed.
    static bool Typing() {
        const Ref<Label> line = Line();
        return line && line->VisibleCharacters() >= 0 && line->VisibleCharacters() < line->CharacterCount();
    }
    static bool Whole() {
        const Ref<Label> line = Line();
        return line && line->VisibleCharacters() < 0;
    }

    /// Plays the scene from its first line, in the window's language.
    void Begin() {
        LanguageChoice::Apply(_window.language);
        const auto save = Saves::After();
        save->Settings->SelectedLanguage = _window.language;
        game.StartOn(*save);
        DialogueController::Instance->StartDiaglogue(Group, true);
        game.Until([] { return FullDialogueView::CheckCurrentDialogue(Group, DialogueController::FirstIndex); },
                   "the scene's first line");
    }

    /// Waits for the next line to begin typing, its speaker in place.
    void UntilTypingAt(int index) {
        game.Until([&] { return Index() == index && !IsChoice() && Typing() && Line()->VisibleCharacters() > 0; },
                   Format("the line {0} typing", index));
    }

    void UntilWholeAt(int index) {
        game.Until([&] { return Index() == index && Whole(); }, Format("the line {0} whole", index));
    }

    /// A mouse click there: the button held that long, the mouse drifting by `drift` pixels to and fro meanwhile.
    void Click(Vec2 pixel, float hold, float drift = 0) {
        Application& app = game.App();
        app.MouseDown(pixel);
        app.Step();
        float held = 0;
        for (int frame = 0; held < hold; ++frame, held += Application::FrameTime) {
            if (drift > 0) app.MouseMove(pixel + Vec2{frame % 2 ? drift : -drift, drift / 2});
            app.Step();
        }
        app.MouseUp(pixel + Vec2{drift, 0});
        app.Step();
    }

    Vec2 LinePixel() { return game.Locate("ViewFullDialogue/defaultView/line"); }

    Window _window;
    Driver game;
};

struct Press : NamedCase {
    float hold;
    float drift;
    Window window;
};

const Press Presses[] = {
    {"Quick", 0, 0, {540, 960, "English"}},
    {"Short", 0.15f, 0, {800, 1261, "English"}},
    {"ShortDrifting", 0.15f, 3, {800, 1261, "English"}},
    {"Held", 0.4f, 0, {800, 1261, "English"}},
    {"HeldDrifting", 0.6f, 6, {800, 1261, "English"}},
    {"HeldLong", 1.2f, 0, {800, 1261, "English"}},
    {"HeldInSpanish", 0.3f, 4, {442, 786, "Spanish"}},
    {"HeldLongInSpanish", 2.5f, 2, {442, 786, "Spanish"}},
};

/// A scene played in the window that each case names.
template <class Case>
class InItsWindow : public DialogueInputJourney, public testing::WithParamInterface<Case> {
protected:
    InItsWindow() : DialogueInputJourney(testing::WithParamInterface<Case>::GetParam().window) {}
};

class ClickOnATypingLine : public InItsWindow<Press> {};

// One click does one thing, however long the button is held and however the mouse drifts: on a line that is still
// being typed it shows the whole line and stays there; the next one goes on to the next line.
TEST_P(ClickOnATypingLine, ShowsTheWholeLineAndStays) {
    const Press press = GetParam();
    Begin();
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilTypingAt(index);
        Click(LinePixel(), press.hold, press.drift);
        game.Wait(0.5f);
        ASSERT_EQ(Index(), index) << "a click on the typing line " << index << " went on";
        EXPECT_TRUE(Whole()) << "the line " << index << " is not shown whole after the click";
        EXPECT_TRUE(game.Shown("nextMark"));
        Click(LinePixel(), press.hold, press.drift);
        game.Until([&] { return Index() != index; }, "the next line");
        EXPECT_EQ(Index(), index + 1) << "a click on the whole line " << index << " went past the next one";
    }
}

INSTANTIATE_TEST_SUITE_P(, ClickOnATypingLine, testing::ValuesIn(Presses),
                         [](const auto& info) { return std::string(info.param.name); });

struct DoubleClick : NamedCase {
    /// From the first click's release to the second's press.
    float gap;
    Window window;
    float hold = 0.05f;
};

class DoubleClickOnATypingLine : public InItsWindow<DoubleClick> {};

// A player who double-clicks a line that is still being typed sees it whole: the first click shows the rest, the
// second, within the double-click time, does nothing more. A click after that goes on.
TEST_P(DoubleClickOnATypingLine, ShowsTheWholeLineAndStays) {
    const DoubleClick twice = GetParam();
    Begin();
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilTypingAt(index);
        Click(LinePixel(), twice.hold);
        game.Wait(twice.gap);
        Click(LinePixel(), twice.hold);
        game.Wait(0.5f);
        ASSERT_EQ(Index(), index) << "a double-click on the typing line " << index << " went on";
        EXPECT_TRUE(Whole()) << "the line " << index << " is not shown whole after the double-click";
        Click(LinePixel(), 0);
        game.Until([&] { return Index() != index; }, "the next line");
        EXPECT_EQ(Index(), index + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, DoubleClickOnATypingLine,
                         testing::Values(DoubleClick{"Fast", 0.05f, {1024, 600, "Spanish"}},
                                         DoubleClick{"Slow", 0.3f, {1024, 600, "Spanish"}},
                                         DoubleClick{"SlowHabit", 0.3f, {1366, 768, "English"}, 0.12f},
                                         DoubleClick{"InEnglish", 0.15f, {800, 1261, "English"}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A press that begins this long after something came on screen, the button held that long.
struct Late : NamedCase {
    float after;
    float hold;
    /// Whether it is taken as meant for what came: the line goes on, or the answer is picked.
    bool taken;
};

class DialogueReadOn : public DialogueInputJourney {
protected:
    using DialogueInputJourney::DialogueInputJourney;

    /// Reads on to the line before the answers, and waits there as it types, until its last letter is in.
    void ReadOnAsTheLastLineEnds() {
        ReadOnToTheLastLine();
        UntilTypingAt(ChoiceIndex - 1);
        game.Until([&] { return Whole(); }, "the line typed whole");
    }

    /// Reads on to the line before the answers, whole.
    void ReadToTheLastLine() {
        ReadOnToTheLastLine();
        UntilWholeAt(ChoiceIndex - 1);
        game.Wait(0.5f);
    }

private:
    /// Reads each line whole and clicks on, up to the line before the answers.
    void ReadOnToTheLastLine() {
        for (int index = DialogueController::FirstIndex; index < ChoiceIndex - 1; ++index) {
            UntilWholeAt(index);
            game.Wait(0.5f);
            Click(LinePixel(), 0);
        }
    }
};

class ClickAsTheLineEnds : public DialogueReadOn, public testing::WithParamInterface<Late> {
protected:
    ClickAsTheLineEnds() : DialogueReadOn(Window{800, 1261, "English"}) {}
};

// A player who sees the line still typing and clicks to read the rest may be a moment too late: the line has just
// finished by itself. That click shows the line, as it would have done a moment before, and brings no answers where
// the player clicks on; a later one goes on.
TEST_P(ClickAsTheLineEnds, GoesOnOnlyOnceTheWholeLineHasBeenInSight) {
    const Late late = GetParam();
    constexpr int Last = ChoiceIndex - 1;
    Begin();
    ReadOnAsTheLastLineEnds();
    game.Wait(late.after);
    Click(LinePixel(), late.hold);
    game.Wait(0.5f);
    if (!late.taken) {
        EXPECT_EQ(Index(), Last) << "the click as the line ended went on";
        EXPECT_FALSE(IsChoice()) << "the click as the line ended brought the answers";
        Click(LinePixel(), late.hold);
    }
    game.Until([&] { return IsChoice(); }, "the answers");
}

INSTANTIATE_TEST_SUITE_P(, ClickAsTheLineEnds,
                         testing::Values(Late{"AtOnce", 0, 0, false}, Late{"AFifthLater", 0.2f, 0.15f, false},
                                         Late{"Later", 0.6f, 0, true}, Late{"LaterHeld", 0.8f, 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DoubleClickAsTheLineEnds : public DialogueReadOn, public testing::WithParamInterface<float> {
protected:
    DoubleClickAsTheLineEnds() : DialogueReadOn(Window{1280, 1024, "Spanish"}) {}
};

// A player who double-clicks a typing line just as it finishes by itself sees it whole: the first click seems to have
// shown the rest, and the second, within the double-click time, does not go past it either.
TEST_P(DoubleClickAsTheLineEnds, StaysOnTheLine) {
    constexpr int Last = ChoiceIndex - 1;
    Begin();
    ReadOnAsTheLastLineEnds();
    game.Wait(GetParam());
    Click(LinePixel(), 0.05f);
    game.Wait(0.12f);
    Click(LinePixel(), 0.05f);
    game.Wait(0.5f);
    EXPECT_EQ(Index(), Last) << "the double-click as the line ended went past it";
    EXPECT_FALSE(IsChoice()) << "the double-click as the line ended brought the answers";
    Click(LinePixel(), 0);
    game.Until([&] { return IsChoice(); }, "the answers");
}

INSTANTIATE_TEST_SUITE_P(, DoubleClickAsTheLineEnds, testing::Values(0.0f, 0.15f, 0.3f));

class DoubleClickAcrossARowChange : public DialogueReadOn {
protected:
    DoubleClickAcrossARowChange() : DialogueReadOn(Window{900, 980, "Spanish"}) {}
};

// A press that begins while the last row is put away (the camera going to the next speaker) and ends on the new row
// shows it whole; the second click of that double-click does not go past it.
TEST_F(DoubleClickAcrossARowChange, StaysOnTheNewRow) {
    constexpr int Next = DialogueController::FirstIndex + 1;
    Begin();
    UntilWholeAt(DialogueController::FirstIndex);
    game.Wait(0.5f);
    Application& app = game.App();
    const Vec2 line = LinePixel();
    FullDialogueView::Instance->TryOffContent();
    app.MouseDown(line);
    app.Step();
    DialogueController::Instance->StartNextDialogue(Group, Next);
    app.Step();
    ASSERT_TRUE(Typing()) << "the next row is not typing";
    app.MouseUp(line);
    app.Step();
    EXPECT_TRUE(Whole()) << "the release on the new row did not show it whole";
    game.Wait(0.1f);
    Click(line, 0.05f);
    game.Wait(0.5f);
    EXPECT_EQ(Index(), Next) << "the double-click's second click went past the new row";
    Click(line, 0);
    game.Until([&] { return Index() != Next; }, "the row after");
    EXPECT_EQ(Index(), Next + 1);
}

class Answers : public DialogueReadOn {
protected:
    using DialogueReadOn::DialogueReadOn;

    static Vec2 AnswerPixel(int answer) {
        return Canvas::ToWindow(Targets::ScreenRect(*Targets::Find(Format("answerButton#{0}", answer))).Center());
    }
    /// How long the answers take no click after they came.
    static float Moment() { return Targets::Find("answerButton")->Get("settle").AsFloat(); }
};

/// The answer just picked: the player's own words, which they read on its button.
class PickedAnswer : public Answers {
protected:
    PickedAnswer() : Answers(Window{540, 960, "English"}) {}
};

// It shows whole at once, and the click after goes on, once or as the first of two quick ones: the first of two
// quick clicks only finished typing it again, and the second was taken for a double-click's.
TEST_F(PickedAnswer, ShowsWholeAndTheNextClickGoesOn) {
    for (const int clicks : {1, 2}) {
        Begin();
        ReadToTheLastLine();
        Click(LinePixel(), 0);
        game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
        game.Wait(Moment() + 0.2f);
        Click(AnswerPixel(1), 0.1f);
        game.Wait(0.3f);
        ASSERT_FALSE(IsChoice()) << "no answer was picked";
        EXPECT_TRUE(Whole()) << "the answer is typed again";
        game.Wait(0.3f);
        for (int click = 0; click < clicks; ++click) {
            Click(LinePixel(), 0.08f);
            game.Wait(0.15f);
        }
        game.Wait(0.5f);
        EXPECT_FALSE(Shown().empty() || (Shown().front()->Group == Group && Index() == ChoiceIndex))
            << clicks << " clicks did not go on from the answer";
        DialogueController::Instance->FinishDialogue();
        game.Wait(1);
    }
}

struct Reader : NamedCase {
    /// From one click to the next, once the line is whole: the players' reading pace was 0.4 to 1.5 s.
    float pace;
    /// Where on the line's box the player clicks to read on.
    const char* spot;
    Window window;
};

class ReadOnAtTheirPace : public Answers, public testing::WithParamInterface<Reader> {
protected:
    ReadOnAtTheirPace() : Answers(GetParam().window) {}
};

// A player who reads on by clicking on the line's box goes on clicking there at the same pace for a while after the
// line that asks, before looking up. The answers come away from the box, with that line still in it, and none of
// those clicks picks one; a click on an answer, once it is in sight, does.
TEST_P(ReadOnAtTheirPace, PicksNoAnswerWithAClickMeantToReadOn) {
    const Reader reader = GetParam();
    Begin();
    UntilWholeAt(DialogueController::FirstIndex);
    game.Until("nextMark");
    const Vec2 spot = game.Locate(reader.spot);
    std::string asking;
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilWholeAt(index);
        asking = Line()->Text();
        game.Wait(reader.pace);
        Click(spot, 0.08f);
    }
    game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
    const Rect box = Targets::ScreenRect(*Targets::Find("ViewFullDialogue/questBox"));
    EXPECT_TRUE(box.Contains(Canvas::FromWindow(spot)));
    for (int answer = 0; answer < 2; ++answer) {
        const Rect button = Targets::ScreenRect(*Targets::Find(Format("answerButton#{0}", answer)));
        EXPECT_FALSE(button.Overlaps(box)) << "the answer " << answer << " stands over the line's box";
        EXPECT_TRUE(
            (Rect{{0, 0}, Canvas::Size()}.Contains(button.min) && Rect{{0, 0}, Canvas::Size()}.Contains(button.max)))
            << "the answer " << answer << " is cut by the window's edge";
    }
    EXPECT_EQ(game.Text("ViewFullDialogue/questLine"), asking) << "the line that asks is not in its box";
    for (int click = 0; click < 4; ++click) {
        game.Wait(reader.pace);
        Click(spot, 0.08f);
        ASSERT_TRUE(IsChoice()) << "the click " << click + 1 << " to read on after the answers came picked one";
    }
    game.Tap("answerButton#1");
    game.Wait(0.3f);
    EXPECT_FALSE(IsChoice()) << "a click on an answer in sight picked nothing";
}

INSTANTIATE_TEST_SUITE_P(
    , ReadOnAtTheirPace,
    testing::Values(Reader{"Quick", 0.4f, "ViewFullDialogue/defaultView/line", {1366, 768, "English"}},
                    Reader{"AtReadingPace", 0.7f, "ViewFullDialogue/defaultView/line", {1366, 768, "English"}},
                    Reader{"OnTheMark", 1, "nextMark", {1366, 768, "English"}},
                    Reader{"SlowInSpanish", 1.5f, "ViewFullDialogue/defaultView/line", {1366, 768, "Spanish"}},
                    Reader{"OnAPhone", 0.7f, "ViewFullDialogue/defaultView/line", {540, 960, "English"}},
                    Reader{"OnAPhoneInSpanish", 1, "nextMark", {540, 960, "Spanish"}},
                    Reader{"OnASmallPhone", 0.5f, "nextMark", {320, 568, "English"}},
                    Reader{"OnASmallPhoneInSpanish", 1.2f, "ViewFullDialogue/defaultView/line", {320, 568, "Spanish"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Pick : NamedCase {
    Late late;
    Window window;
};

class ClickAsTheAnswersCome : public Answers, public testing::WithParamInterface<Pick> {
protected:
    ClickAsTheAnswersCome() : Answers(GetParam().window) {}
};

// A click on an answer picks it only if it began once the answers had been in sight for a moment, long enough to read
// them; one that began sooner picks nothing, however long it is held, and the answers still wait for a click.
TEST_P(ClickAsTheAnswersCome, PickOnlyOnceSeen) {
    const Pick pick = GetParam();
    Begin();
    ReadToTheLastLine();
    Click(LinePixel(), 0);
    game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
    const Vec2 answer = AnswerPixel(1);
    game.Wait(pick.late.after);
    Click(answer, pick.late.hold);
    game.Wait(0.3f);
    EXPECT_EQ(!IsChoice(), pick.late.taken) << (IsChoice() ? "no answer was picked" : "an answer was picked");
    if (pick.late.taken) return;
    game.Wait(Moment());
    Click(answer, 0);
    game.Until([&] { return !IsChoice(); }, "the answer picked");
}

// The click that brings the answers, held until they are there and beyond.
TEST_P(ClickAsTheAnswersCome, HeldAcrossTheirComing) {
    const Pick pick = GetParam();
    if (pick.late.after > 0) GTEST_SKIP() << "only for presses that begin before the answers";
    Begin();
    ReadToTheLastLine();
    Application& app = game.App();
    const Vec2 line = LinePixel();
    app.MouseDown(line);
    app.Step();
    app.MouseUp(line);
    app.Step();
    game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
    const Vec2 answer = AnswerPixel(1);
    app.MouseDown(answer);
    game.Wait(0.1f);
    // It began before they had been seen: held on after they have been, it still picks nothing.
    game.Wait(pick.late.hold);
    app.MouseUp(answer);
    app.Step();
    game.Wait(0.3f);
    EXPECT_TRUE(IsChoice()) << "an answer was picked by a press that began as the answers came";
}

INSTANTIATE_TEST_SUITE_P(, ClickAsTheAnswersCome,
                         testing::Values(Pick{"AtOnce", {"", 0, 0, false}, {800, 1261, "English"}},
                                         Pick{"AtOnceHeldLong", {"", 0, 1.2f, false}, {800, 1261, "English"}},
                                         Pick{"AFifthLater", {"", 0.2f, 0.15f, false}, {800, 1261, "English"}},
                                         Pick{"AtReadingPace", {"", 0.6f, 0.1f, false}, {1366, 768, "English"}},
                                         Pick{
                                             "AtReadingPaceInSpanish", {"", 0.85f, 0.1f, false}, {442, 786, "Spanish"}},
                                         Pick{"Seen", {"", 1.2f, 0.15f, true}, {1366, 768, "English"}},
                                         Pick{"SeenInSpanish", {"", 1.4f, 0.3f, true}, {442, 786, "Spanish"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Shape {
    Window window;
};

class PortraitsInAScene : public InItsWindow<Shape> {};

// The speakers' portraits come in and stand whole inside the window, as they come in too: none is ever drawn cut by
// its edge, at any of its shapes.
TEST_P(PortraitsInAScene, NeverCrossTheWindowsEdge) {
    Begin();
    const Rect window{{0, 0}, Canvas::Size()};
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilTypingAt(index);
        for (float played = 0; played < 1.5f; played += Application::FrameTime) {
            for (const char* talker : {"leftTalker", "centerTalker", "rightTalker"}) {
                const Ref<Node> portrait = Targets::Find(Format("ViewFullDialogue/{0}/portrait", talker));
                if (!portrait) continue;
                const Rect drawn = Targets::ScreenRect(*portrait);
                ASSERT_TRUE(window.Contains(drawn.min) && window.Contains(drawn.max))
                    << talker << " is cut by the window's edge on the line " << index << ", " << played
                    << " s after it came: " << drawn.min.x << ".." << drawn.max.x << " of " << window.max.x;
            }
            game.App().Step();
        }
        game.Until([] { return Whole(); }, "the line whole");
        game.Wait(0.6f);
        Click(LinePixel(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, PortraitsInAScene,
                         testing::Values(Shape{{900, 980, "Spanish"}}, Shape{{540, 960, "English"}},
                                         Shape{{320, 568, "English"}}, Shape{{1920, 1080, "English"}},
                                         Shape{{1024, 600, "Spanish"}}),
                         [](const auto& info) {
                             return Format("{0}x{1}", info.param.window.width, info.param.window.height);
                         });

struct Key : NamedCase {
    /// As typed: a space, or '\n' for Enter.
    const char* key;
    Window window;
};

class KeysInAScene : public InItsWindow<Key> {};

// On a computer, Space and Enter do what a click on the line does: the first shows a typing line whole, the next
// goes on. The answers are picked by a click, not by a key that was meant to go on.
TEST_P(KeysInAScene, GoOnAsAClickOnTheLineDoes) {
    const Key key = GetParam();
    Begin();
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilTypingAt(index);
        game.Type(key.key);
        game.Wait(0.3f);
        ASSERT_EQ(Index(), index) << "the key on the typing line " << index << " went on";
        EXPECT_TRUE(Whole()) << "the line " << index << " is not shown whole after the key";
        game.Wait(0.3f);
        game.Type(key.key);
        game.Until([&] { return Index() != index; }, "the next line");
        EXPECT_EQ(Index(), index + 1);
    }
    game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
    game.Wait(1);
    game.Type(key.key);
    game.Wait(0.5f);
    EXPECT_TRUE(IsChoice()) << "the key picked an answer";
}

INSTANTIATE_TEST_SUITE_P(, KeysInAScene,
                         testing::Values(Key{"Space", " ", {800, 1261, "English"}},
                                         Key{"EnterInSpanish", "\n", {442, 786, "Spanish"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class EscInAScene : public DialogueInputJourney {
protected:
    EscInAScene() : DialogueInputJourney(Window{1366, 768, "English"}) {}
};

// Esc, the back key, lets a scene play on: on a typing line, a whole one or the answers, it neither reads on nor
// shows the rest, closes nothing and asks nothing; a click then does what it would have done.
TEST_F(EscInAScene, LetsTheScenePlayOn) {
    Begin();
    UntilTypingAt(DialogueController::FirstIndex);
    game.Back();
    game.Wait(0.1f);
    EXPECT_EQ(Index(), DialogueController::FirstIndex);
    EXPECT_TRUE(Typing()) << "Esc showed the rest of the line";
    UntilWholeAt(DialogueController::FirstIndex);
    game.Wait(0.5f);
    game.Back();
    game.Wait(0.5f);
    EXPECT_EQ(Index(), DialogueController::FirstIndex) << "Esc read on";
    for (int index = DialogueController::FirstIndex; index < ChoiceIndex; ++index) {
        UntilWholeAt(index);
        game.Wait(0.5f);
        Click(LinePixel(), 0);
    }
    game.Until([&] { return IsChoice() && game.Shown("answerButton"); }, "the answers");
    game.Wait(1.5f);
    game.Back();
    game.Wait(0.5f);
    EXPECT_TRUE(IsChoice() && game.Shown("answerButton")) << "Esc took the answers away";
    EXPECT_FALSE(game.Shown("ViewExitGame"));
    EXPECT_TRUE(DialogueController::IsProgress());
    game.Tap("answerButton#0");
    game.Until([&] { return !IsChoice(); }, "the answer picked");
}

}  // namespace
}  // namespace orvale
