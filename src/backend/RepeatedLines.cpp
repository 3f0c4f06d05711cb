#include "backend/RepeatedLines.h"

#include <QTimer>

#include <map>

#include "engine/base/Format.h"

namespace orvale::backend {
namespace {

/// A count with its thousands apart, as a person reads it: "7,698".
std::string Grouped(long long count) {
    std::string digits = std::to_string(count), text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

struct Repeats {
    LogLevel level = LogLevel::Error;
    long long more = 0;
};

/// The kinds logged lately, and how many more of each have come since their last line.
std::map<std::string, Repeats>& Kinds() {
    static std::map<std::string, Repeats> kinds;
    return kinds;
}

void Tell() {
    auto& kinds = Kinds();
    for (auto it = kinds.begin(); it != kinds.end();) {
        if (it->second.more == 0) {
            it = kinds.erase(it);
            continue;
        }
        Log::Write(it->second.level, Format("{0}: {1} more in the last {2} s", it->first, Grouped(it->second.more),
                                            RepeatedLinesMs / 1000));
        it->second.more = 0;
        ++it;
    }
    if (!kinds.empty()) QTimer::singleShot(RepeatedLinesMs, Tell);
}

}  // namespace

void LogRepeated(LogLevel level, const std::string& kind, const std::string& line) {
    auto& kinds = Kinds();
    const bool first = kinds.empty();
    const auto [it, fresh] = kinds.try_emplace(kind, Repeats{.level = level});
    if (!fresh) {
        ++it->second.more;
        return;
    }
    Log::Write(level, line);
    if (first) QTimer::singleShot(RepeatedLinesMs, Tell);
}

}  // namespace orvale::backend
