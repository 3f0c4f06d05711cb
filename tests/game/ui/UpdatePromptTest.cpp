/*
 * Publishes a version one above the running build through a settings override and checks that
 * ViewUpdate follows: backendLatestVersion gives an offer that can be put off,
 * backendMinimumVersion one without later or close.
 */
#include "driver/Driver.h"
#include "engine/base/Settings.h"
#include "game/foundation/GlobalVars.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct UpdatePromptTest : testing::Test {
    // Overrides are set through static calls, so they would otherwise carry over into the next
    // test.
    ~UpdatePromptTest() override { Settings::ClearOverrides(); }

    static void PublishNewerVersion(const char* setting) {
        Settings::Override(setting, GlobalVars::VersionNumber() + 1);
    }

    UpdatePromptTest() { Instantiate("ViewUpdate", Scenes::Overlay()); }

    Driver game{{.firstScene = "Particle"}};
};

TEST_F(UpdatePromptTest, OfferCanBePutOff) {
    PublishNewerVersion("backendLatestVersion");
    game.Wait(4.9f);
    EXPECT_FALSE(game.Shown("ViewUpdate"));
    game.Until("ViewUpdate/later");
    game.Wait(0.5f);
    game.Tap("ViewUpdate/later");
    game.UntilGone("ViewUpdate");
}

TEST_F(UpdatePromptTest, DemandLeavesOnlyTheWayToTheStore) {
    PublishNewerVersion("backendMinimumVersion");
    game.Until("ViewUpdate/buttonUpdate");
    EXPECT_FALSE(game.Shown("ViewUpdate/later") || game.Shown("ViewUpdate/close"));
}

}  // namespace
}  // namespace orvale
