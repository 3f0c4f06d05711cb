#pragma once

#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

namespace orvale {

/// The server program, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& options = {}) {
        AllowManySignUps();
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

    /// The setting that paces each address's new accounts, for a test that makes a crowd of players from the loopback
    /// address. A test of the pace itself names the setting in its folder's settings, and that stands.
    static constexpr const char* SignUpPace = "backendSignUpsPerMinute";

private:
    static void AllowManySignUps() {
        const std::string path = Paths::Data("host") + "/settings.json";
        Json settings = Json::TryParse(Files::Read(path).value_or("{}")).value_or(Json::Object());
        if (!settings.IsObject()) settings = Json::Object();
        if (settings.Find(SignUpPace)) return;
        settings.Set(SignUpPace, 100000);
        Files::CreateFolder(Paths::Data("host"));
        Files::Write(path, settings.Dump());
    }

    std::string ReadLine() {
        char line[256] = {};
        return std::string(Strings::Trim(fgets(line, sizeof line, _output) ? line : ""));
    }

    FILE* _output;
    pid_t _pid;
};

}  // namespace orvale
