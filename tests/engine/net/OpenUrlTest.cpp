/*
 * Checks what the game is told after it asks the desktop to open an address, with shell scripts in
 * the opener's place. OpenUrlWith starts a script, the application is stepped until the callback
 * comes, and both the answer and the time it took are compared. A replaced opener is tested
 * without any process.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/Paths.h"
#include "engine/net/System.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The desktop's opener as a script: one that finds a browser, one that finds none, one that runs the browser in
/// front and so stays.
struct OpenUrlTest : testing::Test {
    std::string Opener(const std::string& name, const std::string& body) {
        const std::filesystem::path path = Paths::Data("openers") + "/" + name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and started.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }

    /// What the opener answered for the address, and after how many seconds of the wall.
    std::pair<std::optional<bool>, double> Answer(const std::string& program) {
        // Empty until the callback comes, which keeps "no answer" apart from "not taken".
        std::optional<bool> taken;
        const auto start = std::chrono::steady_clock::now();
        OpenUrlWith(program, "https://example.org/page", [&](bool answer) { taken = answer; });
        // Waits a little longer than the opener's patience, so a callback that never comes gives
        // an empty answer and not an endless loop.
        while (!taken && std::chrono::steady_clock::now() - start < std::chrono::seconds(OpenerPatience + 5)) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {taken, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }

    Application app;
};

TEST_F(OpenUrlTest, TheOpenersOwnAnswerSaysWhetherTheAddressWasTaken) {
    struct Case {
        const char* what;
        std::string program;
        bool taken;
        double atLeast, atMost;
    };
    // An opener that exits answers by its code, 0 for taken and 3 for not, well before the
    // patience is over. One still running when the patience ends counts as taken, so its sleep of
    // 8 seconds must stay longer than OpenerPatience.
    const Case cases[] = {
        {"a browser took it", Opener("found", "exit 0"), true, 0, OpenerPatience - 1},
        {"no browser on the computer", Opener("none", "echo 'no method available' >&2; exit 3"), false, 0,
         OpenerPatience - 1},
        {"the browser runs in front of the opener", Opener("front", "sleep 8"), true, OpenerPatience - 0.5,
         OpenerPatience + 2},
        {"no opener at all", Paths::Data("openers/missing"), false, 0, OpenerPatience - 1},
    };
    for (const Case& test : cases) {
        const auto [taken, seconds] = Answer(test.program);
        // Has to stop the test here, since the next line reads the value.
        ASSERT_TRUE(taken.has_value()) << test.what;
        EXPECT_EQ(*taken, test.taken) << test.what;
        EXPECT_GE(seconds, test.atLeast) << test.what;
        EXPECT_LE(seconds, test.atMost) << test.what;
    }
}

TEST_F(OpenUrlTest, AReplacedOpenerAnswersAtOnce) {
    std::vector<bool> answers;
    ReplaceUrlOpener([](const std::string& url) { return url.starts_with("https://"); });
    OpenUrl("https://example.org", [&](bool taken) { answers.push_back(taken); });
    OpenUrl("gopher://example.org", [&](bool taken) { answers.push_back(taken); });
    // An empty function removes the replacement, which would have accepted the third address.
    ReplaceUrlOpener({});
    // Without a window nothing opens.
    OpenUrl("https://example.org", [&](bool taken) { answers.push_back(taken); });
    // No step was run in between, so each answer came before its call returned.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace orvale
