#pragma once

#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Calendar.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

namespace orvale {

/// The server program, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& options = {}) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
        const std::string command =
            "echo $$; exec '" + program + "' --port 0 --data '" + Paths::Data("host") + "' " + options;
        _output = popen(command.c_str(), "r");
        _pid = Strings::ParseInt(ReadLine());
        Settings::Override("serverUrl", ReadLine());
        Calendar::UseVirtual(DateTimeOffset::FromUnixTimeSeconds(time(nullptr)).DateTime());
    }

    ~ServerProcess() {
        kill(_pid, SIGTERM);
        pclose(_output);
    }

    pid_t Pid() const { return _pid; }

private:
    std::string ReadLine() {
        char line[256] = {};
        return std::string(Strings::Trim(fgets(line, sizeof line, _output) ? line : ""));
    }

    FILE* _output;
    pid_t _pid;
};

}  // namespace orvale
