/*
 * Runs the test program with a listener that sets up the engine's surroundings as a test starts
 * and clears them as it ends. While a test runs, log lines pass through CheckError, which sets
 * them against the texts announced by ExpectError. Announced texts that never came are reported at
 * the end of that test.
 */
#include "support/Testing.h"

#include <filesystem>

#include "driver/LeakSuppressions.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/qt/Application.h"

namespace orvale {
namespace {

constexpr double FrameRate = 60;

/// For each announced error, whether it has come.
std::map<std::string, bool> expectedErrors;
bool errorsAllowed = false;

void CheckError(LogLevel level, const std::string& line) {
    if (level != LogLevel::Error || errorsAllowed) return;
    bool expected = false;
    for (auto& [text, seen] : expectedErrors) {
        // One line may answer several announced texts, and a text may be answered many times.
        if (line.find(text) != std::string::npos) expected = seen = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << line;
}

/// Gives every test a fresh engine, an empty data folder and the same date and dice, and holds it to its logged errors.
class EngineListener final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Log::Listen(_test, &CheckError);
        _dataFolder = std::filesystem::temp_directory_path() / ("orvale-test-" + Guid::New());
        Paths::SetData(_dataFolder);
        Calendar::UseVirtual(DateTime(2026, 3, 1, 12));
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The reset comes while the listener and the announced texts still stand, so an error
        // logged during teardown counts too.
        ResetEngine();
        _test.Clear();
        errorsAllowed = false;
        Settings::ClearOverrides();
        Files::Remove(_dataFolder);
        for (const auto& [text, seen] : std::exchange(expectedErrors, {})) {
            EXPECT_TRUE(seen) << "No error was logged with: " << text;
        }
    }

    Lifetime _test;
    std::string _dataFolder;
};

}  // namespace

void ExpectError(std::string text) { expectedErrors.emplace(std::move(text), false); }

void AllowErrors() { errorsAllowed = true; }

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Clock::Frame(1 / FrameRate);
}

// Part of a frame counts as a whole one: 0.51 seconds is 30.6 frames, so 31 run. The tiny
// subtraction keeps a rounding error just above a whole number from adding a frame.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds * FrameRate - 1e-6))); }

}  // namespace orvale

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener from here and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new orvale::EngineListener);
    const int status = RUN_ALL_TESTS();
    orvale::Application::ReleaseTemplates();
    return status;
}
