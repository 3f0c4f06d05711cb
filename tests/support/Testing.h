#pragma once

#include <gtest/gtest.h>

#include <string>

namespace orvale {

/// Any logged error fails the running test, unless it contains a text that was announced here.
/// The test also fails if no such error comes.
void ExpectError(std::string text);
/// For a test that breaks things on purpose: until it ends, logged errors do not fail it.
void AllowErrors();

/// Runs frames of a sixtieth of a second on the bare clock.
void RunFrames(int frames = 1);
void RunSeconds(double seconds);

}  // namespace orvale
