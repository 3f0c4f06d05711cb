#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"

namespace orvale::bench {

/// What the router's watch of the last tap costs in the restored town: the seconds after a tap, in which it looks
/// under the finger for what comes there, in each frame in which something that raycasts see has changed.
void TapsInTown() {
    constexpr int Taps = 10, Raycasts = 200;
    constexpr float WatchSeconds = 2;
    LateGame game;
    game.Frames(3);
    const Vec2 pixel = game.App().WindowSize() * Vec2{0.5f, 0.62f};
    const Vec2 point = Canvas::FromWindow(pixel);

    Samples raycasts, frames;
    int looked = 0, played = 0;
    for (int tap = 0; tap < Taps; ++tap) {
        game.Press(pixel);
        for (float seconds = 0; seconds < WatchSeconds; seconds += Application::FrameTime, ++played) {
            const uint64_t changes = Input::SceneChanges();
            frames.Add(game.Frame());
            looked += Input::SceneChanges() != changes;
        }
        raycasts.Add(TimeMs([&] {
                         for (int each = 0; each < Raycasts; ++each) Input::Raycast(point);
                     }) /
                     Raycasts);
        game.Back();
        game.Frames(1);
    }
    const double share = static_cast<double>(looked) / played;
    Report("a raycast under the last tap, which each frame after a tap made", raycasts.Median(), "ms");
    Report("  frames after a tap in which something raycasts see changed", 100 * share, "%");
    Report("  the router's look per frame after a tap, on average", share * raycasts.Median(), "ms");
    Report("  a frame after a tap, median", frames.Median(), "ms");
}

}  // namespace orvale::bench
