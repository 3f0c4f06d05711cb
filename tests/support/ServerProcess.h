#pragma once

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <utility>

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
    explicit ServerProcess(const std::string& options = {}) : _options(options) {
        AllowManySignUps();
        Launch("0");
        Calendar::UseVirtual(DateTimeOffset::FromUnixTimeSeconds(time(nullptr)).DateTime());
    }

    ~ServerProcess() {
        if (!_output) return;
        Wake();
        kill(_pid, SIGTERM);
        pclose(_output);
    }

    /// Ends the server at once, as a power cut or `kill -9` does: it says nothing to its connections.
    void Kill() {
        if (!_output) return;
        kill(_pid, SIGKILL);
        _asleep = false;
        pclose(std::exchange(_output, nullptr));
    }
    /// Runs it again on the same address and folder, after a `Kill`.
    void Restart() {
        const std::string url = Settings::GetString("serverUrl");
        Launch(url.substr(url.rfind(':') + 1));
    }

    pid_t Pid() const { return _pid; }

    /// Stops the server, as a machine that sleeps: it keeps its connections and answers nothing until it wakes.
    void Sleep() {
        kill(_pid, SIGSTOP);
        _asleep = true;
    }
    /// Wakes a server that sleeps; from any thread.
    void Wake() {
        if (_asleep.exchange(false)) kill(_pid, SIGCONT);
    }

    /// The setting that paces each address's new accounts, for a test that makes a crowd of players from the loopback
    /// address. A test of the pace itself names the setting in its folder's settings, and that stands.
    static constexpr const char* SignUpPace = "backendSignUpsPerMinute";
    static constexpr const char* AddressCallBurst = "backendAddressCallBurst";
    static constexpr const char* AddressCallPace = "backendAddressCallsPerSecond";

private:
    static void AllowManySignUps() {
        const std::string path = Paths::Data("host") + "/settings.json";
        Json settings = Json::TryParse(Files::Read(path).value_or("{}")).value_or(Json::Object());
        if (!settings.IsObject()) settings = Json::Object();
        // So are each address's calls without a session, which its crowd's sign-ins take from.
        for (const char* pace : {SignUpPace, AddressCallBurst, AddressCallPace}) {
            if (!settings.Find(pace)) settings.Set(pace, 100000);
        }
        Files::CreateFolder(Paths::Data("host"));
        Files::Write(path, settings.Dump());
    }

    void Launch(const std::string& port) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-serve");
        const std::string command =
            "echo $$; exec '" + program + "' --port " + port + " --data '" + Paths::Data("host") + "' " + _options;
        _output = popen(command.c_str(), "r");
        _pid = Strings::ParseInt(ReadLine());
        Settings::Override("serverUrl", ReadLine());
    }

    std::string ReadLine() {
        char line[256] = {};
        return std::string(Strings::Trim(fgets(line, sizeof line, _output) ? line : ""));
    }

    std::string _options;
    FILE* _output = nullptr;
    pid_t _pid = 0;
    std::atomic<bool> _asleep = false;
};

}  // namespace orvale
