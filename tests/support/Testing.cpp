#include "support/Testing.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace orvale {
namespace {

constexpr double FrameRate = 60;

/// For each announced error, whether it has come.
std::map<std::string, bool> expectedErrors;

void CheckError(LogLevel level, const std::string& line) {
    if (level != LogLevel::Error) return;
    bool expected = false;
    for (auto& [text, seen] : expectedErrors) {
        if (line.find(text) != std::string::npos) expected = seen = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << line;
}

/// Gives every test a fresh engine and holds it to its logged errors.
class EngineListener final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Log::Listen(_test, &CheckError); }

    void OnTestEnd(const testing::TestInfo&) override {
        ResetEngine();
        _test.Clear();
        for (const auto& [text, seen] : std::exchange(expectedErrors, {})) {
            EXPECT_TRUE(seen) << "No error was logged with: " << text;
        }
    }

    Lifetime _test;
};

}  // namespace

void ExpectError(std::string text) { expectedErrors.emplace(std::move(text), false); }

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Clock::Frame(1 / FrameRate);
}

void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds * FrameRate - 1e-6))); }

}  // namespace orvale

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new orvale::EngineListener);
    return RUN_ALL_TESTS();
}
