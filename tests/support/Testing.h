#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvale {

/// Any logged error fails the running test, unless it contains a text that was announced here.
/// The test also fails if no such error comes.
void ExpectError(std::string text);
/// For a test that breaks things on purpose: until it ends, logged errors do not fail it.
void AllowErrors();

/// A row of a table of cases, named by its name wherever the test's report shows a case.
struct NamedCase {
    constexpr NamedCase(const char* name = "") : name(name) {}
    const char* name;
};
inline std::ostream& operator<<(std::ostream& out, const NamedCase& row) { return out << row.name; }

/// Runs frames of a sixtieth of a second on the bare clock.
void RunFrames(int frames = 1);
void RunSeconds(double seconds);

}  // namespace orvale
