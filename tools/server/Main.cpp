#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "backend/Api.h"
#include "backend/Listener.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

namespace {

using namespace orvale;

constexpr const char* Usage = R"(usage: tools/serve [OPTION VALUE]...
Runs the backend as a server that several games can share. Point their "serverUrl" setting at the address it prints.
Friends, guilds and the guild chat (a WebSocket at /ws) live on it, beside the townsfolk that every server has.
A server that strangers reach runs behind tools/proxy, whose address its "backendTrustedProxy" setting names.

  --data FOLDER        holds the database, in server/, and an optional settings.json (default: the folder of the
                       player on this computer, ~/.local/share/orvale or $XDG_DATA_HOME/orvale)
  --address ADDRESS    to listen on (default: 127.0.0.1)
  --port PORT          default: 8470; 0 takes any free port
  --now TIME           a clock that stands at this UTC time (2026-03-03T12:00:00), for tests of dated events
  --certificate FILE   with --key, serves HTTPS
  --key FILE
  --ban PLAYER_ID      bans the player and exits; a server running on the same folder closes the player's
                       sockets within a second
  --unban PLAYER_ID
  --add-mail FILE      adds the mail that the JSON file describes and exits (see tools/mail)
  --remove-mail ID     takes a mail away and exits
  --count-calls yes    writes, each minute, the calls of each kind that came in it, from how many players, and
                       their busiest second, and the same of all calls together
  --fault lose-acknowledged
                       for tests of tools/load only: at each start, forgets the last chat lines and presents that
                       it acknowledged, as a disk that lost its last writes would
)";

struct Options {
    backend::ListenOptions listen;
    std::string playerId;
    bool ban = false;
    std::string mailFile;
    int removedMail = 0;
    bool loseAcknowledged = false;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    if (args.size() % 2 != 0) return std::nullopt;
    Options options;
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        if (name == "--data") Paths::SetData(value);
        else if (name == "--address") options.listen.address = value;
        else if (name == "--port") options.listen.port = Strings::ParseInt(value);
        else if (name == "--now") Calendar::UseVirtual(DateTime::Parse(value));
        else if (name == "--certificate") options.listen.certificate = value;
        else if (name == "--key") options.listen.privateKey = value;
        else if (name == "--ban" || name == "--unban") options.playerId = value;
        else if (name == "--add-mail") options.mailFile = value;
        else if (name == "--remove-mail") options.removedMail = Strings::ParseInt(value);
        else if (name == "--count-calls") options.listen.countCalls = value == "yes";
        else if (name == "--fault" && value == "lose-acknowledged") options.loseAcknowledged = true;
        else return std::nullopt;
        options.ban |= name == "--ban";
    }
    return options;
}

/// Every connection holds a file: the soft limit, often 1,024, is raised as far as the system lets this process go.
void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Holds the data folder for as long as this server runs: two servers on one folder would both write its database,
/// and spoil it. The lock is a file's of its own (the database's files take locks of another kind, which a process
/// drops as it closes any descriptor of them); the operator's commands beside a running server take none. The
/// system lets go of it as the process ends, however it ends.
void HoldFolder(const std::string& folder) {
    Files::CreateFolder(folder);
    const std::string path = folder + "/server.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("Cannot open " + path + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        char pid[32] = {};
        ssize_t got = pread(fd, pid, sizeof pid - 1, 0);
        // A server that has just taken the lock writes its number a moment later: it is waited for a little.
        for (int look = 0; cause == EWOULDBLOCK && got <= 0 && look < 50; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            got = pread(fd, pid, sizeof pid - 1, 0);
        }
        close(fd);
        if (cause != EWOULDBLOCK) throw std::runtime_error("Cannot lock " + path + ": " + std::strerror(cause));
        const std::string holder = got > 0 ? std::string(pid, static_cast<size_t>(got)) : std::string();
        throw std::runtime_error(folder + " is already served by another server" +
                                 (holder.empty() ? std::string() : " (process " + holder + ")"));
    }
    const std::string own = std::to_string(getpid());
    // A second start names this process; one that cannot be written leaves the lock held all the same.
    [[maybe_unused]] const bool named =
        ftruncate(fd, 0) == 0 && pwrite(fd, own.data(), own.size(), 0) == static_cast<ssize_t>(own.size());
    // Kept open, and so held, until the process ends.
}

/// The backend on its folder. A disk that refuses the start is named, and so is the room that a start needs there:
/// the log's index, which grows with the log, and the next writes of the log.
std::unique_ptr<backend::Backend> Open(const backend::Config& config) {
    try {
        return std::make_unique<backend::Backend>(config);
    } catch (const backend::ApiError& refusal) {
        if (refusal.code != backend::Code::Unavailable) throw;
        const std::string folder = config.dataFolder;
        struct statvfs disk{};
        const uint64_t room = statvfs(folder.c_str(), &disk) == 0 ? uint64_t(disk.f_bavail) * disk.f_frsize : 0;
        if (std::string_view(refusal.what()).ends_with("read-only"))
            throw std::runtime_error(std::string(refusal.what()) + ": the server cannot start until it can write in " +
                                     folder);
        // The index keeps 32 kB for every 4,096 pages of the log, and the log takes 4 MB before it is folded back.
        std::error_code unknown;
        const uint64_t log = std::filesystem::file_size(folder + "/orvale.db-wal", unknown);
        const uint64_t needed = (unknown ? 0 : (log / (4096 * 4096) + 1) * 32 * 1024) + (4 << 20);
        throw std::runtime_error(std::string(refusal.what()) + ": the server cannot start in " + folder +
                                 ", which has " + std::to_string(room / 1024) + " kB free, and needs " +
                                 std::to_string((needed + 1023) / 1024) + " kB");
    }
}

void Run(Options options) {
    backend::Config config = backend::Config::FromSettings();
    config.loseAcknowledged = options.loseAcknowledged;
    // Behind a proxy, each connection of the proxy's names the client it carries.
    options.listen.trustedProxy = Settings::GetString("backendTrustedProxy");
    options.listen.proxyAgentPort = Settings::Get("backendProxyAgentPort").IntOr(0);
    // The calls that only read are answered on threads of their own, each over its own connection to the file.
    options.listen.readers = Settings::Get("backendReaders").IntOr(-1);
    options.listen.idleTimeoutMs = static_cast<int>(Settings::Get("backendIdleSeconds").DoubleOr(60) * 1000);
    // Players share this server: each has a budget of calls and frames.
    config.calls = {.burst = Settings::Get("backendCallBurst").DoubleOr(100),
                    .perSecond = Settings::Get("backendCallsPerSecond").DoubleOr(10)};
    // Each address makes a few new accounts at once, and a few more a minute.
    const double signUps = Settings::Get("backendSignUpsPerMinute").DoubleOr(3);
    config.signUps = {.burst = signUps, .perSecond = signUps / 60};
    // Each address asks a few calls without a session at once, and a few more a second: a household or a school
    // behind one address is some dozens of players.
    config.addressCalls = {.burst = Settings::Get("backendAddressCallBurst").DoubleOr(200),
                           .perSecond = Settings::Get("backendAddressCallsPerSecond").DoubleOr(20)};
    const bool serving = options.mailFile.empty() && !options.removedMail && options.playerId.empty();
    if (serving) HoldFolder(config.dataFolder);
    const std::unique_ptr<backend::Backend> opened = Open(config);
    backend::Backend& server = *opened;
    if (!options.mailFile.empty()) {
        const auto text = Files::Read(options.mailFile);
        if (!text) throw std::runtime_error("Cannot read " + options.mailFile);
        std::printf("mail %d\n", server.GetMail().Add(Json::Parse(*text)));
    } else if (options.removedMail) {
        if (!server.GetMail().Remove(options.removedMail)) throw std::runtime_error("There is no such mail");
    } else if (serving) {
        RaiseFileLimit();
        backend::Listen(server, options.listen, [](const std::string& url) {
            std::puts(url.c_str());
            std::fflush(stdout);
        });
    } else if (!server.GetAccounts().SetBanned(options.playerId, options.ban)) {
        throw std::runtime_error("There is no player " + options.playerId);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = ParseOptions({argv + 1, argv + argc})) {
            Run(*options);
            return 0;
        }
        std::fputs(Usage, stderr);
    } catch (const backend::ApiError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
