#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>

#include "driver/LeakSuppressions.h"
#include "driver/Script.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"

using namespace orvale;

namespace {

constexpr const char* Usage = R"(usage: tools/drive [OPTION...] < SCRIPT
  --data DIR              the player's folder (default: a fresh temporary one)
  --now 2026-03-01T12:00:00   --seed N   --size 540x960   --offline   --server URL
                          the clock starts at --now, the local time of the zone that TZ names (UTC without it),
                          and runs as the game's does, summer time and all
                          --server: the bot's clock runs many times faster than a player's, so a server that it
                          plays against needs its operator's budgets raised, in settings.json in the server's
                          folder: {"backendCallBurst": 100000, "backendCallsPerSecond": 100000,
                          "backendChatBurst": 100000, "backendChatLinesPerSecond": 100000}
  --screen 1280x800       the screen that the window opens on: a window that it holds, down to 540x720, stands at
                          its size there, as a player may leave it; without one a window grows to 540x960's shape
  --scene TEMPLATE        show this template instead of the game
  --keep-going            do not stop at a logged error
  --window                draw in a real window on the display, as a player sees it
  --evidence NAME         when a command fails, leave the screen in NAME.png, what is on it in NAME.txt and the
                          save in NAME.json

One command a line. A TARGET is a node's name, names along its path (ViewShop/close; name#1 is the
second match), a board cell 3,4 or window pixels @270,480.
)";

struct Options {
    GameOptions game;
    std::string data;
    std::string evidence;
    DateTime now{2026, 3, 1, 12};
    int seed = 1;
    bool keepGoing = false;
    Driver::Window window = Driver::Window::Offscreen;
};

Options ReadOptions(std::vector<std::string> words) {
    Options options;
    for (size_t at = 0; at < words.size(); ++at) {
        const std::string name = words[at];
        const auto value = [&] { return words.at(++at); };
        if (name == "--data") options.data = value();
        else if (name == "--now") options.now = DateTime::Parse(value());
        else if (name == "--seed") options.seed = std::stoi(value());
        else if (name == "--size") std::sscanf(value().c_str(), "%dx%d", &options.game.width, &options.game.height);
        else if (name == "--screen")
            std::sscanf(value().c_str(), "%dx%d", &options.game.screenWidth, &options.game.screenHeight);
        else if (name == "--offline") Settings::Override("offline", true);
        else if (name == "--server") Settings::Override("serverUrl", value());
        else if (name == "--scene") options.game.firstScene = value();
        else if (name == "--evidence") options.evidence = value();
        else if (name == "--keep-going") options.keepGoing = true;
        else if (name == "--window") options.window = Driver::Window::Real;
        else throw std::invalid_argument(name);
    }
    return options;
}

// The sanitizers report a crash better themselves.
#if !__has_feature(address_sanitizer)
/// A script that crashes the game says where, on the error stream that the caller keeps, before it ends as it
/// would have.
void ReportCrash(int signal) {
    constexpr char Heading[] = "The game crashed here:\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, Heading, sizeof Heading - 1);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

/// What can be left of the failure: a line that failed before the game had a screen or a save leaves what there is.
void LeaveEvidence(Driver& driver, const std::string& name) {
    const std::pair<std::string, std::function<void()>> pieces[] = {
        {"screen", [&] { Script::RunLine(driver, "shot " + name + ".png"); }},
        {"tree",
         [&] {
             if (!Canvas::Root()) throw std::runtime_error("There is no screen");
             Files::Write(name + ".txt", Targets::Describe(*Canvas::Root()));
         }},
        {"save", [&] { Script::RunLine(driver, "save " + name + ".json"); }},
    };
    for (const auto& [what, leave] : pieces) {
        try {
            leave();
        } catch (const std::exception& failure) {
            std::cerr << "No " << what << " was left: " << failure.what() << "\n";
        }
    }
}

int Play(const Options& options) {
    int errors = 0;
    const Lifetime listening;
    Log::Listen(listening, [&](LogLevel level, const std::string& line) { errors += Driver::IsFault(level, line); });

    Driver driver(ResizedByThePlayer(options.game), options.window);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            Script::RunLine(driver, line);
            if (errors > 0 && !options.keepGoing) throw std::runtime_error("An error was logged");
        } catch (const std::exception& failure) {
            std::cerr << "line " << number << ": " << line << ": " << failure.what() << "\n";
            if (!options.evidence.empty()) LeaveEvidence(driver, options.evidence);
            return 1;
        }
    }
    // The end of the script is the player's leaving the game, which saves: the game's clock runs many times faster
    // than the wall here, and the save's looks for changes wait for the wall's too, so that what the last moments of
    // the script changed would otherwise be lost, as to a kill.
    driver.App().InjectQuit();
    return errors > 0;
}

/// The game writes its save to the disk, synced, within half a second of each change, and the bot changes something
/// in nearly every half second of the game's time, many times a second of its own. A fresh folder is removed at the
/// end, so it lies in memory where the machine keeps a folder there, unless TMPDIR names another: syncing it to a disk
/// that it never outlives made the bot wait on the disk for a third of its time.
std::filesystem::path ScratchFolder() {
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = ReadOptions({argv + 1, argv + argc});
    } catch (const std::exception&) {
        std::cerr << Usage << Script::Help();
        return 2;
    }
    const std::string scratch = ScratchFolder() / ("orvale-drive-" + Guid::New());
    const Finally cleanUp([&] { Files::Remove(scratch); });
    Paths::SetData(options.data.empty() ? scratch : options.data);
    // The clock is the local time of TZ, whose summer time comes and goes as it would on a device there; without
    // TZ it is UTC, so that a script plays the same on any machine.
    if (const char* zone = std::getenv("TZ"); zone && *zone) Calendar::UseVirtualInZone(options.now);
    else Calendar::UseVirtual(options.now);
    Random::Seed(options.seed);
#if !__has_feature(address_sanitizer)
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, &ReportCrash);
#endif
    const int status = Play(options);
    // The QML engine and its loading thread go before the runtime that they use is taken down at the exit.
    Application::ReleaseTemplates();
    return status;
}
