/*
 * Write prints a line if its level is high enough and passes it to the listeners through a static
 * Subject. Exceptions are turned into error lines on the same path, except cancellations, which
 * are dropped.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Stream.h"
#include "engine/core/Task.h"

namespace orvale {
namespace {

LogLevel printLevel = LogLevel::Warning;

// Built on first use, so code that logs during static initialisation finds it ready.
Subject<std::pair<LogLevel, std::string>>& Lines() {
    static Subject<std::pair<LogLevel, std::string>> lines;
    return lines;
}

}  // namespace

// Rethrowing is the way to learn the type behind an exception_ptr; it must not be null.
void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // Being cancelled is not a failure.
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Error("Unknown exception");
    }
}

void Log::Write(LogLevel level, const std::string& line) {
    constexpr const char* Tags[] = {"info", "warning", "error"};
    if (level >= printLevel) std::fprintf(stderr, "%s: %s\n", Tags[static_cast<int>(level)], line.c_str());

    // A listener that logs must not hear itself.
    static bool notifying = false;
    // A line logged by a listener is still printed above, but reaches no listener.
    if (std::exchange(notifying, true)) return;
    Lines().OnNext({level, line});
    notifying = false;
}

Subscription Log::Listen(Owner owner, Listener listener) {
    return Lines().Subscribe(owner, [listener](const auto& line) { listener(line.first, line.second); });
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

}  // namespace orvale
