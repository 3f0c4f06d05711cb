#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// A window opened and left untouched is kept at the size it had, and opens at that size again: on a screen too short
// for the smallest readable window its height is bounded by the screen, less the frame that the window manager puts
// on a moment after it opens, and its width must not grow with a height that the screen never gave it.
TEST(WindowOpeningTest, AWindowLeftUntouchedOpensAtTheSameSizeAtEveryStart) {
    struct Case {
        const char* screen;
        Vec2 available, frame, first, kept;
    };
    const Case cases[] = {
        {"short laptop, title bar and borders", {1024, 768}, {2, 25}, {540, 960}, {540, 743}},
        {"short laptop, a panel as well", {1024, 740}, {8, 30}, {540, 960}, {540, 710}},
        {"tall screen", {1920, 1080}, {2, 25}, {540, 960}, {540, 960}},
        {"a size the player chose", {1920, 1080}, {2, 25}, {700, 1000}, {700, 1000}},
        {"a wide size on the short laptop", {1024, 768}, {2, 25}, {900, 743}, {900, 743}},
        {"shrunk to the shortest canvas", {1440, 900}, {2, 25}, {540, 720}, {540, 720}},
        {"shrunk to the shortest canvas, wider", {1920, 1080}, {2, 25}, {800, 720}, {800, 720}},
    };
    const auto pixels = [](Vec2 size) { return std::pair{static_cast<int>(size.x), static_cast<int>(size.y)}; };
    for (const Case& c : cases) {
        Vec2 size = Application::FramedSize(c.first, c.available, c.frame);
        EXPECT_EQ(pixels(size), pixels(c.kept)) << c.screen << ": the first start";
        for (int start = 2; start <= 4; ++start) {
            size = Application::FramedSize(size, c.available, c.frame);
            EXPECT_EQ(pixels(size), pixels(c.kept)) << c.screen << ": start " << start;
        }
    }
}

}  // namespace
}  // namespace orvale
