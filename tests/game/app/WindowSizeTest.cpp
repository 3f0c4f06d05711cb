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

    WindowSize::Keep({700, 900});
    EXPECT_EQ(WindowSize::Opening(window).width, 700);
    EXPECT_EQ(WindowSize::Opening(window).height, 900);
    const GameOptions offscreen{.offscreen = true, .width = 320, .height = 568};
    EXPECT_EQ(WindowSize::Opening(offscreen).width, 320);

    // Kept in the player's file, beside what they wrote there.
    const Json file = Json::Parse(*Files::Read(Paths::Data("settings.json")));
    EXPECT_EQ(file["serverUrl"].StringOr(), "http://a");
    EXPECT_EQ(file[WindowSize::Setting]["width"].IntOr(), 700);
}

}  // namespace
}  // namespace orvale
