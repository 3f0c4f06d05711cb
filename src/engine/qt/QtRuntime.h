#pragma once

namespace orvale {

/// Starts Qt once for the whole process: the platform, the renderer, and its warnings as logged errors.
void StartQt(bool offscreen);
/// Moves QML animations and timers on, which otherwise stand still.
void AdvanceQmlAnimations(double seconds);

}  // namespace orvale
