#pragma once

#include "bench/Measure.h"
#include "driver/Driver.h"

namespace orvale::bench {

/// The game in the city of a player near the end of the story, who has found every item and whose board is full.
class LateGame : public Driver {
public:
    explicit LateGame(Window window = Window::Offscreen);

    /// Runs and draws one frame, and gives the milliseconds that it took.
    double Frame();
    void Frames(float seconds);
    /// Plays frames at the window's pace, as the real window does, for `seconds` of the wall clock: the time a player
    /// spends looking before a tap, which the game's background work may use.
    void Look(double seconds);
    /// Holds the pointer down at `start` and leads it round `area`, both in window pixels.
    Samples DragAround(Vec2 start, const Rect& area, int laps, int framesPerLap);
};

}  // namespace orvale::bench
