#pragma once

#include "engine/core/Lifetime.h"

namespace orvale {

/// A screen that nobody has touched, and on which nothing but decoration has moved (see Clock::NoteLiveMotion), for
/// a while comes to rest, if something on it allows that: looping decoration (tweens and clips that loop for ever)
/// plays its round to the end and holds its first pose, and steady streams of particles stop, until a touch or any
/// live motion wakes it. One-off decoration still plays.
class Rest {
public:
    static constexpr double AfterSeconds = 6;

    /// Called by input that a player gives: a press, a move, a wheel or a key.
    static void NoteTouch();
    /// Real seconds since the player last gave any input (or since the engine started).
    static double SinceTouch();
    /// While `owner` lives, the screen may come to rest.
    static void Allow(Owner owner);
    static bool Now();

    /// Decoration that many things play now and then, by turns: awake, each may play whenever it likes; at rest,
    /// only one of them in each `gap` seconds, so that a still screen keeps a little life.
    class Turns {
    public:
        explicit Turns(double gap) : _gap(gap) {}
        /// Whether the caller may play now; at rest, a yes starts the next gap.
        bool Take();

    private:
        double _gap;
        double _last = -1;
    };
};

}  // namespace orvale
