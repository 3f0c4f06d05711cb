#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/ServerSockets.h"

namespace orvale::backend {

/// A setting of the environment's for measuring a crowd beyond what a test run takes, or `otherwise`.
inline int CrowdSetting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

/// Players on kept connections of their own, from one thread, so that a crowd of any size costs the machine one core
/// besides the server: each sends `request(i, turn)` from `firstAt(i)` ms on, once its last call is answered and at
/// least `intervalMs` after its last, from the address `from(i)`, and counts the answers by their status line.
struct Crowd {
    std::map<std::string, long> statuses;
    Latencies times;

    void Play(int port, size_t count, qint64 intervalMs, const std::function<qint64(size_t)>& firstAt,
              const std::function<std::string(size_t)>& from, const std::function<std::string(size_t, int)>& request,
              const std::atomic<bool>& done) {
        struct Member {
            int fd = -1, turn = 0;
            std::string answer;
            bool asking = false;
            qint64 next = 0, sent = 0;
        };
        std::vector<Member> members(count);
        for (size_t i = 0; i < count; ++i) members[i].next = firstAt(i);
        QElapsedTimer clock;
        clock.start();
        while (!done) {
            const qint64 now = clock.elapsed();
            std::vector<pollfd> polled;
            std::vector<size_t> whose;
            for (size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                if (!member.asking && now >= member.next) {
                    try {
                        if (member.fd < 0) member.fd = Connect(port, 0, from(i).c_str());
                    } catch (const std::runtime_error&) {
                        ++statuses["no connection"];
                        member.next = now + intervalMs;
                        continue;
                    }
                    WriteAll(member.fd, request(i, member.turn++));
                    member.asking = true, member.answer.clear(), member.sent = now;
                    member.next = std::max(member.next + intervalMs, now);
                }
                if (member.asking)
                    polled.push_back({.fd = member.fd, .events = POLLIN, .revents = 0}), whose.push_back(i);
            }
            if (poll(polled.data(), polled.size(), 5) <= 0) continue;
            for (size_t p = 0; p < polled.size(); ++p) {
                if (!polled[p].revents) continue;
                Member& member = members[whose[p]];
                char buffer[4096];
                const ssize_t got = recv(member.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got <= 0) {
                    ++statuses["closed"];
                    close(std::exchange(member.fd, -1));
                    member.asking = false;
                    continue;
                }
                member.answer.append(buffer, static_cast<size_t>(got));
                const size_t end = member.answer.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                // The server names its headers in capitals, the proxy in small letters.
                std::string head = member.answer.substr(0, end);
                std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
                const size_t length = head.find("content-length: ");
                if (length == std::string::npos ||
                    member.answer.size() < end + 4 + std::stoul(head.substr(length + 16)))
                    continue;
                ++statuses[member.answer.substr(0, member.answer.find("\r\n"))];
                times.Add(static_cast<double>(clock.elapsed() - member.sent));
                member.asking = false;
            }
        }
        for (Member& member : members)
            if (member.fd >= 0) close(member.fd);
    }
};

}  // namespace orvale::backend
