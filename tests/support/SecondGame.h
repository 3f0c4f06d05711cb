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

    /// The lines the tool printed; the script failing fails the test.
    std::string Play(const std::string& script) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
        const std::string input = _data + "-script.txt";
        Files::Write(input, script);
        const std::string now = AppUtils::GetGameTime().ToString("yyyy-MM-ddTHH:mm:ss");
        const std::string command = "'" + program + "' --server '" + Settings::GetString("serverUrl") + "' --data '" +
                                    _data + "' --now " + now + " < '" + input + "' 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char line[512];
        while (pipe && fgets(line, sizeof line, pipe)) output += line;
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(status, 0) << output;
        return output;
    }

private:
    std::string _data;
};

}  // namespace orvale
