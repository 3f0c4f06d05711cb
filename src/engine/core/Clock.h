#pragma once

#include <cstdint>

#include "engine/core/Stream.h"

namespace orvale {

/// The parts of a frame, in order. Posted actions run before Start, timers just before Update.
enum class Phase { Start, FixedUpdate, Update, Animate, LateUpdate, EndOfFrame, CleanUp };

/// The one clock of the game. The host calls Frame; a test calls it as fast as it likes.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame (a stall, or a return from the background) counts as this much scaled time.
    static constexpr float MaxDeltaTime = 1 / 3.f;

    /// Runs one frame that comes `realSeconds` after the last.
    static void Frame(double realSeconds);

    static double Time();
    static double RealTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// The real time that the current fixed step stands for: FixedStep, or the whole gap after a suspension.
    static float FixedUnscaledDeltaTime();
    static int64_t FrameCount();
    /// The frame that is drawn next: this one while it runs, the one to come between frames.
    static int64_t FrameDrawnNext();
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Called in each frame by motion that is more than idle decoration: while there is none and nobody touches the
    /// screen, the window runs and draws fewer frames.
    static void NoteLiveMotion();
    /// Whether the frame that ran last had any.
    static bool HadLiveMotion();

    /// Whether each frame is drawn as it ends. Without a window a frame is drawn only when asked (for a picture), and
    /// what merely sets how things look may wait for `BeforeAskedDrawing`.
    static bool FramesDrawn();
    static void SetFramesDrawn(bool drawn);
    /// Called by the host before it draws on request.
    static void NoteAskedDrawing();
    static Stream<> BeforeAskedDrawing();

    static Stream<> Every(Phase phase);
    static Stream<> EveryUpdate() { return Every(Phase::Update); }
    static Stream<> EveryFixedUpdate() { return Every(Phase::FixedUpdate); }
    static Stream<> EveryLateUpdate() { return Every(Phase::LateUpdate); }
    /// Emits once and completes.
    static Stream<> Timer(double seconds, TimeKind kind = TimeKind::Scaled);
    /// Emits every `seconds`, first after `seconds`. Beats that a long frame skips are not made up.
    static Stream<> Interval(double seconds, TimeKind kind = TimeKind::Scaled);

    static Subscription After(Owner owner, double seconds, std::function<void()> action,
                              TimeKind kind = TimeKind::Scaled);
    /// Never sooner than the next frame.
    static Subscription AfterFrames(Owner owner, int frames, std::function<void()> action);
    static Subscription AtEndOfFrame(Owner owner, std::function<void()> action);
    /// Runs an action on the main thread at the start of the next frame. The only call that other threads may make.
    static void Post(std::function<void()> action);
};

/// The scope of one run of the application, for work that belongs to no scene.
Lifetime& AppScope();
/// Registers how to put a static back to its first state. Returns true, to initialise a static with.
bool OnEngineReset(std::function<void()> reset);
/// Ends AppScope, drops what is pending, zeroes the clock and runs the registered resets.
void ResetEngine();

}  // namespace orvale
