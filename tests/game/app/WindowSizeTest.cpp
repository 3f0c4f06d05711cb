#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "game/app/Game.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The window a player resized opens at that size the next time; a window of tests, offscreen, at the size asked.
TEST(WindowSize, TheSizeThePlayerLeftTheWindowAtIsTheNextStartsOwn) {
    Files::Write(Paths::Data("settings.json"), R"({"serverUrl":"http://a"})");
    const GameOptions window{.offscreen = false, .width = 540, .height = 960};
    EXPECT_EQ(WindowSize::Opening(window).width, 540) << "nothing kept yet";

    WindowSize::Keep({.normalSize = {700, 900}});
    EXPECT_EQ(WindowSize::Opening(window).width, 700);
    EXPECT_EQ(WindowSize::Opening(window).height, 900);
    const GameOptions offscreen{.offscreen = true, .width = 320, .height = 568};
    EXPECT_EQ(WindowSize::Opening(offscreen).width, 320);

    // Kept in the player's file, beside what they wrote there.
    const Json file = Json::Parse(*Files::Read(Paths::Data("settings.json")));
    EXPECT_EQ(file["serverUrl"].StringOr(), "http://a");
    EXPECT_EQ(file[WindowSize::Setting]["width"].IntOr(), 700);
}

/// A window left maximised or full screen opens so again, asked for at the size it had before, which it goes back to
/// when the player restores it; a file kept before the game kept that opens a plain window.
TEST(WindowSize, AMaximisedOrFullScreenWindowOpensSoWithTheSizeItHadBefore) {
    Files::Write(Paths::Data("settings.json"), R"({"windowSize":{"width":700,"height":900}})");
    const GameOptions window{.offscreen = false, .width = 540, .height = 960};
    EXPECT_FALSE(WindowSize::Opening(window).maximized);
    EXPECT_FALSE(WindowSize::Opening(window).fullScreen);

    for (const auto& [maximized, fullScreen] : {std::pair{true, false}, {false, true}, {true, true}, {false, false}}) {
        WindowSize::Keep({.normalSize = {640, 880}, .maximized = maximized, .fullScreen = fullScreen});
        const WindowSize::Pixels opening = WindowSize::Opening(window);
        EXPECT_EQ(opening.width, 640);
        EXPECT_EQ(opening.height, 880);
        EXPECT_EQ(opening.maximized, maximized);
        EXPECT_EQ(opening.fullScreen, fullScreen);
        const Json kept = Json::Parse(*Files::Read(Paths::Data("settings.json")))[WindowSize::Setting];
        EXPECT_EQ(kept["maximized"].BoolOr(), maximized) << "written at once, for a kill to find";
    }
    // Tests' windows are never maximised.
    WindowSize::Keep({.normalSize = {640, 880}, .maximized = true});
    EXPECT_FALSE(WindowSize::Opening({.offscreen = true}).maximized);
}

}  // namespace
}  // namespace orvale
