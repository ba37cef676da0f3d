#pragma once

#include <exception>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/base/CallbackEnd.h"
#include "engine/base/Fatal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception, Off };

/// The system log. It may be written from any thread, and outlives the engine.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    /// Hears every line, on the thread that logged it, for as long as it exists.
    class Tap {
    public:
        explicit Tap(Listener listener);
        Tap(const Tap&) = delete;
        Tap& operator=(const Tap&) = delete;
        ~Tap();

    private:
        friend Log;
        Listener listener;
    };

    static void write(LogLevel level, const std::string& line);

    /// Lines below this level are not printed to standard error. Warning by default.
    static void printFrom(LogLevel level);
    /// Whether a line of that level would reach anyone.
    static bool wanted(LogLevel level);
    /// The calls that led here, innermost first and one a line.
    static std::string stackTrace();

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        print(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        print(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        print(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Writes the line unless it is among the last `kOnceRemembers` lines that came this way, for what could come
    /// again every frame, such as an exception that a guard stopped. A line that comes again counts as the latest, so
    /// one that keeps coming is never told twice; one that comes only now and then is told again after that many
    /// others. Unbounded, the memory would grow all session long under a hook that throws a new line each time.
    static void once(LogLevel level, const std::string& line);
    /// Enough for what a few broken hooks throw each frame, and few enough to search at every line.
    static constexpr std::size_t kOnceRemembers = 32;

private:
    static void print(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs a hook or callback so that an exception ends only that call. False if it threw. A `Fatal` one goes on up. Every
/// callback that the engine runs comes this way, and its end is told here; only the steps that set a scene up go
/// through `settingUp`, which tells their end as well.
template <class Function>
bool guarded(Function&& function) {
    const CallbackEnd callback;
    try {
        function();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        Log::once(LogLevel::Exception, error.what());
        callback.over();
        return false;
    }
    callback.over();
    return true;
}

}  // namespace engine
