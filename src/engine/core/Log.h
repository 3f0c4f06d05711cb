#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"

namespace orvale {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Lines go to standard error and to every listener; an error fails any test that
/// did not expect it. Main thread only.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }
    static void Exception(const std::exception& error) { Error(error.what()); }
    static void Exception(const std::exception_ptr& error);
    static void Write(LogLevel level, const std::string& line);

    static Subscription Listen(Owner owner, Listener listener);
    /// Lines below this level are not printed. Listeners get them all the same.
    static void SetPrintLevel(LogLevel level);
};

/// Runs a callback so that its failure is logged and the game goes on.
template <class F>
void Guarded(F&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace orvale
