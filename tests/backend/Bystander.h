#pragma once

#include <map>

#include "backend/ServerSockets.h"

namespace orvale::backend {

/// Another player, who takes no part in an attack: five calls a second on new connections, five on a kept one and a
/// chat line a second in their guild, for as long as asked. What each took, and the status of each.
struct Bystander {
    Bystander(int port, const SessionPtr& player, const std::string& guild)
        : _port(port), _player(player), _guild(guild) {}

    /// Calls for that long, on the thread of the test (the chat connection lives on its event loop).
    void CallFor(int milliseconds) {
        ChannelClient line(_player->AuthToken);
        line.Ask(Json::Object({{"channel_join", Json::Object({{"group_id", _guild}})}}));
        int kept = Connect(_port);
        QElapsedTimer timer, tick;
        timer.start();
        for (int i = 0; timer.elapsed() < milliseconds; ++i) {
            tick.start();
            const auto [ms, status] = TimedCall(_port, _player->AuthToken);
            fresh.Add(ms);
            ++statuses[status];
            QElapsedTimer call;
            call.start();
            WriteAll(kept, "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                               _player->AuthToken + "\r\nContent-Length: 0\r\n\r\n");
            const std::string keptStatus = ReadAnswer(kept);
            this->kept.Add(static_cast<double>(call.nsecsElapsed()) / 1e6);
            ++statuses[keptStatus.empty() ? "no answer (kept)" : keptStatus];
            if (keptStatus.empty()) close(kept), kept = Connect(_port);
            if (i % 5 == 0) {
                call.start();
                const Json ack = line.Ask(Json::Object(
                    {{"channel_message_send",
                      Json::Object({{"group_id", _guild},
                                    {"content", Json::Object({{"MessageType", "CHAT_MESSAGE"},
                                                              {"MessageContent", "still here " + std::to_string(i)}})
                                                    .Dump()}})}}));
                chat.Add(static_cast<double>(call.nsecsElapsed()) / 1e6);
                ++statuses[ack.Find("channel_message_ack") ? "chat ack" : "chat " + ack.Dump().substr(0, 60)];
            }
            const qint64 left = 200 - tick.elapsed();
            if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
        }
        close(kept);
    }

    /// The share of the calls that were answered with success.
    double Answered() const {
        double good = 0, all = 0;
        for (const auto& [status, count] : statuses) {
            all += count;
            if (status == "HTTP/1.1 200 OK" || status == "chat ack") good += count;
        }
        return all > 0 ? good / all : 0;
    }

    void Print(const char* during) {
        std::printf(
            "%s: another player's new connections median %.1f ms, 95%% %.1f ms; kept %.1f / %.1f ms; chat %.1f "
            "/ %.1f ms; answered %.1f%% (",
            during, fresh.Median(), fresh.Percentile(0.95), kept.Median(), kept.Percentile(0.95), chat.Median(),
            chat.Percentile(0.95), 100 * Answered());
        for (const auto& [status, count] : statuses) std::printf(" %s: %d;", status.c_str(), count);
        std::printf(")\n");
    }

    /// The worst 95th percentile of the three kinds.
    double Slowest() { return std::max({fresh.Percentile(0.95), kept.Percentile(0.95), chat.Percentile(0.95)}); }

    Latencies fresh, kept, chat;
    std::map<std::string, int> statuses;

private:
    /// The status line of an answer on a kept connection, read whole; empty when the server closed it.
    static std::string ReadAnswer(int fd) {
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<size_t>(got));
            const size_t body = answer.find("\r\n\r\n");
            const size_t length = answer.find("Content-Length: ");
            if (body != std::string::npos && length != std::string::npos &&
                answer.size() >= body + 4 + std::stoul(answer.substr(length + 16)))
                return answer.substr(0, answer.find("\r\n"));
        }
        return "";
    }

    int _port;
    SessionPtr _player;
    std::string _guild;
};

}  // namespace orvale::backend
