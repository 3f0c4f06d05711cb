/*
 * Checks that a label's localised text follows a change of language, that text set by hand
 * afterwards is left alone, and that new text ends a typing effect. The fixture builds the label
 * from a template naming a term. Translate redefines that term and relocalises, so the tests
 * compare the label before and after.
 */
#include "game/foundation/LocText.h"

#include "engine/base/Localization.h"
#include "engine/qt/Application.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct LocText : testing::Test {
    LocText() {
        Localization::Define("Apples", "{0} apples");
        DefineTemplate("Caption", "import Orvale\nLabel { term: \"Apples\" }");
        label = Instantiate<Label>("Caption");
    }

    static void Translate() {
        Localization::Define("Apples", "{0} pommes");
        Localization::LocalizeAll();
    }

    // Declared before the label, so it exists when the constructor instantiates the template and
    // outlives the label's reference.
    Application application;
    Ref<Label> label;
};

TEST_F(LocText, LabelKeepsItsArgumentsThroughAChangeOfLanguage) {
    AppUtils::LocFormatSetParams(label, 3);
    AppUtils::LocFormatSetParams(label, 4);
    EXPECT_EQ(label->Text(), "4 apples");
    Translate();
    EXPECT_EQ(label->Text(), "4 pommes");
}

TEST_F(LocText, TextSetAfterwardsIsLeftAlone) {
    AppUtils::LocFormat(label, "Apples", 3);
    label->SetText("sold out");
    Translate();
    EXPECT_EQ(label->Text(), "sold out");
}

TEST_F(LocText, TypingRevealsTheTextAndANewTextEndsIt) {
    AppUtils::LocFormatAnimation(label, "Apples", 100);
    application.Advance(0.18f);
    EXPECT_NEAR(label->VisibleCharacters(), 5, 1);
    AppUtils::LocFormat(label, "Apples", 2);
    application.Step();
    EXPECT_LT(label->VisibleCharacters(), 0);
}

}  // namespace
}  // namespace orvale
