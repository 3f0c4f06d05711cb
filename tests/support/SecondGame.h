#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "game/foundation/AppUtils.h"
#include "support/Testing.h"

namespace orvale {

/// Another player's game on its own folder, against the same server: the drive tool plays each script to its end
/// and leaves the game's save behind for the next.
class SecondGame {
public:
    explicit SecondGame(std::string data) : _data(std::move(data)) {}
    ~SecondGame() {
        if (_running) Finish();
    }

    /// The lines the tool printed; the script failing fails the test.
    std::string Play(const std::string& script) {
        Begin(script);
        return Finish();
    }

    /// Starts a script that plays on while this game does.
    void Begin(const std::string& script) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
        const std::string input = _data + "-script.txt";
        _output = _data + "-output.txt";
        Files::Write(input, script);
        const std::string now = AppUtils::GetGameTime().ToString("yyyy-MM-ddTHH:mm:ss");
        // With caches of its own, as another player's game has.
        const std::string command = "XDG_CACHE_HOME='" + _data + "-cache' '" + program + "' --server '" +
                                    Settings::GetString("serverUrl") + "' --data '" + _data + "' --now " + now +
                                    " < '" + input + "' > '" + _output + "' 2>&1";
        _running = popen(command.c_str(), "r");
    }

    /// Waits for the script that Begin started, and gives what it printed.
    std::string Finish() {
        const int status = _running ? pclose(std::exchange(_running, nullptr)) : -1;
        const std::string output = Files::Read(_output).value_or("");
        EXPECT_EQ(status, 0) << output;
        return output;
    }

private:
    std::string _data;
    std::string _output;
    FILE* _running = nullptr;
};

}  // namespace orvale
