/*
 * Types texts into a label and follows how many characters are visible while the application's
 * time is advanced by hand. The fixture counts the completion callbacks, which tells a text that
 * ran to its end from one that was skipped.
 */
#include "game/city_objects/TextWriter.h"

#include "engine/qt/Application.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "support/Testing.h"

namespace orvale {
namespace {

constexpr float Speed = 20;

struct Typewriter : testing::Test {
    Typewriter() {
        DefineTemplate("TypedLine", "import Orvale\nLabel { width: 400; height: 200 }");
        label = Instantiate<Label>("TypedLine");
    }

    void Type(const std::string& text) {
        writer.StartWriter(label, text, Speed, [this] { ++completions; });
    }

    // Declared first, so it exists before the constructor body makes the label, and outlives both
    // label and writer.
    Application application;
    Ref<Label> label;
    TextWriter writer;
    int completions = 0;
};

TEST_F(Typewriter, TypesOnlyTheLettersOfRepeatedAndNestedSpansAndEndsOnce) {
    // The letters are what remains without the tags, spaces and line breaks included: "big and", a
    // break and "small" make 7 + 1 + 5 = 13.
    const struct {
        const char* text;
        int letters;
    } cases[] = {
        {"<b>One</b> and <b>two</b>", 11},
        {"<color=red>red <color=#00ff00>green</color> red</color>!", 14},
        {"<size=40><b>big</b></size> and\nsmall", 13},
    };
    for (const auto& [text, letters] : cases) {
        SCOPED_TRACE(text);
        completions = 0;
        Type(text);
        EXPECT_EQ(label->CharacterCount(), letters) << "a tag would be typed out";
        EXPECT_TRUE(writer.CanSkip());

        // For 11 letters at 20 per second this is 0.275 s, when 5 of them, give or take one,
        // should be visible.
        application.Advance(letters / Speed / 2);
        EXPECT_NEAR(label->VisibleCharacters(), letters / 2, 1);
        EXPECT_EQ(completions, 0);

        application.Advance(letters / Speed / 2 + 0.1f);
        EXPECT_LT(label->VisibleCharacters(), 0) << "all of it";
        EXPECT_FALSE(writer.CanSkip());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Typewriter, ASkipShowsItAllWithoutTheEndAndAnEmptyTextChangesNothing) {
    Type("<b>Hello</b> there");
    application.Advance(0.1f);
    writer.Skip();
    EXPECT_LT(label->VisibleCharacters(), 0);
    EXPECT_FALSE(writer.CanSkip());
    application.Advance(2);
    EXPECT_EQ(completions, 0);

    Type("Again and again");
    application.Advance(0.1f);
    // An empty text neither stops the line being typed nor replaces it as the last string.
    Type("");
    EXPECT_TRUE(writer.CanSkip());
    EXPECT_TRUE(writer.IsEqualLastString("Again and again"));
    writer.ClearLastString();
    EXPECT_FALSE(writer.IsEqualLastString("Again and again") || writer.IsEqualLastString(""));
}

}  // namespace
}  // namespace orvale
