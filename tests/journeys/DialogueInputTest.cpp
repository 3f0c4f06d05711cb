#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/qt/Application.h"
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

struct Press {
    const char* name;
    float hold;
    float drift;
    Window window;
};

void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }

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

class ClickOnATypingLine : public DialogueInputJourney, public testing::WithParamInterface<Press> {
protected:
    ClickOnATypingLine() : DialogueInputJourney(GetParam().window) {}
};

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

}  // namespace
}  // namespace orvale
