#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include <QElapsedTimer>

#include "backend/ServerSockets.h"

namespace orvale::backend {

/// Another player, who takes no part in an attack, calling the server as a game does: 5 calls a second on a new
/// connection each, 5 on a connection that it keeps, and on its chat connection a line a second and 4 other frames
/// (a leave of no channel), so that the chat's times are judged on as many answers as the calls'. Each call carries a
/// small body, as the game's calls do. Every answer is timed and its status kept.
///
/// A call's time is the server's own: what the bystander's thread, or the server's busiest thread (once `Watch` named
/// the server), spent ready to run but waiting for a core meanwhile, on a busy machine or beside the attack's own
/// threads, is kept apart (`waited`) and not counted in it. The larger of the two is taken: what a server slow at its
/// work takes is counted in full.
///
/// At the game's own pace (`GamePaceMs`), a round of one of each comes every 1.5 s instead, each frame a line: the
/// kept connection and the chat connection are idle between them, as a game's are.
class Bystander {
public:
    static constexpr int GamePaceMs = 1500;

    /// From the loopback's 127.0.0.1, or from the address `from`.
    Bystander(int port, std::string token, std::string guild, int roundMs = 200, std::string from = {})
        : _port(port), _token(std::move(token)), _guild(std::move(guild)), _roundMs(roundMs), _from(std::move(from)) {}
    ~Bystander() { Close(); }

    struct Kind {
        Latencies times;
        /// Of each call, how long the bystander's thread or the server's waited for a core meanwhile.
        Latencies waited;
        std::map<std::string, int> statuses;
        /// The connections that it made: a kept connection or a chat connection that stays makes one.
        int asked = 0, answered = 0, opened = 0;

        double Answered() const { return asked == 0 ? 0 : static_cast<double>(answered) / asked; }
        std::string Statuses() const {
            std::string text;
            for (const auto& [status, count] : statuses)
                text += (text.empty() ? "" : ", ") + status + " x" + std::to_string(count);
            return text;
        }
    };
    Kind fresh, kept, chat;

    /// The server's process, whose threads' waits for a core are left out of the calls' times.
    void Watch(pid_t server) { _server = server; }

    const std::string& Token() const { return _token; }
    const std::string& Guild() const { return _guild; }

    /// Calls for that long, in rounds.
    void Run(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; timer.elapsed() < milliseconds; ++round) {
            const qint64 due = static_cast<qint64>(round) * _roundMs;
            if (const qint64 early = due - timer.elapsed(); early > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(early));
            Call(fresh, false);
            Call(kept, true);
            if (!_guild.empty()) Line(round, _roundMs >= GamePaceMs || round % 5 == 0);
        }
    }

    /// What the report of a test says of each kind of call.
    void Print(const char* during) {
        for (auto [name, kind] : {std::pair{"new connections", &fresh}, {"a kept one", &kept}, {"chat", &chat}}) {
            std::printf(
                "%s: another player's calls on %s: %d of %d answered, median %.1f ms, 95%% %.1f ms, slowest %.1f ms "
                "(%s), %d connections; the caller or the server waited for a core 95%% %.1f ms, at most %.1f ms\n",
                during, name, kind->answered, kind->asked, kind->times.Median(), kind->times.Percentile(0.95),
                kind->times.Percentile(1), kind->Statuses().c_str(), kind->opened, kind->waited.Percentile(0.95),
                kind->waited.Percentile(1));
        }
    }

    /// At least 98% of every kind answered, and 95% of them within 100 ms.
    void Expect() {
        for (auto [name, kind] : {std::pair{"new connections", &fresh}, {"a kept one", &kept}, {"chat", &chat}}) {
            if (kind->asked == 0) continue;
            EXPECT_GE(kind->Answered(), 0.98) << name << ": " << kind->Statuses();
            EXPECT_LT(kind->times.Percentile(0.95), 100) << name;
        }
    }

private:
    /// How long a thread has been ready to run but waiting for a core, in ms, as the kernel counts it.
    static double Waited(const std::string& task) {
        std::ifstream stat(task + "/schedstat");
        long long ran = 0, waited = 0;
        stat >> ran >> waited;
        return static_cast<double>(waited) / 1e6;
    }
    /// The waits of the calling thread (as -1) and of each of the server's.
    std::map<long, double> Waits() const {
        std::map<long, double> waits = {{-1, Waited("/proc/self/task/" + std::to_string(syscall(SYS_gettid)))}};
        if (_server <= 0) return waits;
        std::error_code unknown;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(_server) + "/task", unknown)) {
            waits[std::stol(task.path().filename().string())] = Waited(task.path().string());
        }
        return waits;
    }
    /// The time of a call that began at `timer` with the waits `before`, less the longest wait for a core since.
    void Time(Kind& kind, const QElapsedTimer& timer, const std::map<long, double>& before) const {
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        double waited = 0;
        for (const auto& [task, now] : Waits())
            if (const auto was = before.find(task); was != before.end()) waited = std::max(waited, now - was->second);
        waited = std::min(elapsed, waited);
        kind.waited.Add(waited);
        kind.times.Add(elapsed - waited);
    }

    /// The status line; of a refusal, also what it says of itself, so that a failure tells which of the server's
    /// refusals it was: when to come back, and the body's message (none for a connection turned away at the door).
    static std::string Status(const std::string& answer) {
        std::string status = answer.substr(0, answer.find("\r\n"));
        if (status == "HTTP/1.1 200 OK") return status;
        const size_t head = answer.find("\r\n\r\n");
        std::string said;
        if (const size_t at = answer.find("\r\nRetry-After: "); at != std::string::npos && at < head)
            said = "Retry-After " + answer.substr(at + 15, answer.find("\r\n", at + 2) - at - 15);
        if (const size_t at = answer.find("\"message\":\"", head); head != std::string::npos && at != std::string::npos)
            said += (said.empty() ? "\"" : ", \"") + answer.substr(at + 11, answer.find('"', at + 11) - at - 11) + "\"";
        else if (head != std::string::npos && answer.size() == head + 4)
            // The door's own refusal, before any request is read, says nothing of its content either.
            said += std::string(said.empty() ? "" : ", ") +
                    (answer.find("\r\nContent-Type: ") < head ? "no body" : "no body, no Content-Type");
        return said.empty() ? status : status + " (" + said + ")";
    }

    void Call(Kind& kind, bool keep) {
        const std::map<long, double> waited = Waits();
        QElapsedTimer timer;
        timer.start();
        ++kind.asked;
        std::string answer;
        try {
            int& fd = keep ? _kept : _fresh;
            if (fd < 0) fd = Connect(_port, 0, From()), ++kind.opened;
            WriteAll(fd, "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + _token +
                             "\r\nContent-Length: 2\r\n\r\n{}");
            answer = ReadAnswer(fd);
            // A kept connection that the server closed is opened again for the next call, as a game's would be.
            if (!keep || answer.empty()) close(std::exchange(fd, -1));
        } catch (const std::runtime_error&) {
            answer = "no connection";
        }
        const std::string status = answer.empty() ? "closed" : Status(answer);
        ++kind.statuses[status];
        if (status == "HTTP/1.1 200 OK") {
            ++kind.answered;
            Time(kind, timer, waited);
        }
    }

    /// A chat line, or another frame, and its answer.
    void Line(int round, bool line) {
        const std::map<long, double> waited = Waits();
        QElapsedTimer timer;
        timer.start();
        ++chat.asked;
        if (!_line || _line->Ended()) {
            try {
                _line = std::make_unique<SilentSocket>(_port, _token, 4096, From());
                ++chat.opened;
            } catch (const std::runtime_error&) {
                ++chat.statuses["no connection"];
                _line.reset();
                return;
            }
            if (!_line->upgraded) {
                ++chat.statuses["not upgraded"];
                _line.reset();
                return;
            }
            _line->Send(Json::Object({{"channel_join", Json::Object({{"group_id", _guild}})}}));
        }
        const std::string cid = "line" + std::to_string(round);
        const Json text = Json::Object({{"MessageType", "CHAT_MESSAGE"}, {"MessageContent", "hello " + cid}});
        _line->Send(line ? Json::Object({{"cid", cid},
                                         {"channel_message_send",
                                          Json::Object({{"group_id", _guild}, {"content", text.Dump()}})}})
                         : Json::Object({{"cid", cid}, {"channel_leave", Json::Object({{"group_id", "none"}})}}));
        std::string heard;
        while (timer.elapsed() < 2000 && heard.find("\"cid\":\"" + cid + "\"") == std::string::npos &&
               !_line->Ended()) {
            heard += _line->Take();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const size_t at = heard.find("\"cid\":\"" + cid + "\"");
        if (at == std::string::npos) {
            ++chat.statuses[_line->Ended() ? "closed" : "unanswered"];
            return;
        }
        const bool acked = line ? heard.find("channel_message_ack") != std::string::npos
                                : heard.find("\"error\"") == std::string::npos;
        ++chat.statuses[acked ? "ack" : "refused"];
        if (!acked) return;
        ++chat.answered;
        Time(chat, timer, waited);
    }

    void Close() {
        if (_fresh >= 0) close(std::exchange(_fresh, -1));
        if (_kept >= 0) close(std::exchange(_kept, -1));
        _line.reset();
    }

    const char* From() const { return _from.empty() ? nullptr : _from.c_str(); }

    int _port;
    std::string _token, _guild;
    int _roundMs;
    std::string _from;
    int _fresh = -1, _kept = -1;
    pid_t _server = 0;
    std::unique_ptr<SilentSocket> _line;
};

/// The threads of an attack, which run until told to stop: they are stopped and joined once another player has been
/// measured beside them, or when the attack goes.
struct Attack {
    std::atomic<bool> done = false;
    std::vector<std::thread> threads;

    ~Attack() { Stop(); }
    /// Measures `bystander` for that long while the threads run, then stops them.
    void Beside(Bystander& bystander, int milliseconds) {
        bystander.Run(milliseconds);
        Stop();
    }
    /// Starts a thread that makes `call` again and again, until stopped or for 30 s at most.
    template <typename Call>
    void Repeat(Call call) {
        threads.emplace_back([this, call = std::move(call)] {
            QElapsedTimer timer;
            timer.start();
            while (!done && timer.elapsed() < 30'000) call();
        });
    }
    void Stop() {
        done = true;
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
};

}  // namespace orvale::backend
