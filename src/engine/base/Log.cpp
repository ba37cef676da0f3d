/*
 * Sends each log line to standard error, if its level is high enough, and to every tap, whatever
 * the level. The formatted calls pass through `print`, which drops a line that nobody wants, and
 * then `write`; `once` filters out recent repeats before it calls `write`. One recursive mutex
 * guards the taps and the remembered lines, and is held while listeners run, so a slow listener
 * holds up other threads that write.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include <execinfo.h>

#include "engine/base/Shutdown.h"

namespace engine {
namespace {

struct Listeners {
    std::recursive_mutex mutex;  // a listener may log
    std::vector<Log::Tap*> taps;
    std::deque<std::pair<LogLevel, std::string>> toldOnce;  ///< The latest last.
};

/// Never destroyed: a tap held by a static object may outlast every other static.
Listeners& listeners() {
    static auto& instance = *new Listeners;
    return instance;
}

void forgetToldOnce() {
    const std::scoped_lock lock(listeners().mutex);
    listeners().toldOnce.clear();
}

// Both are atomic so that `wanted` can read them without taking the mutex.
std::atomic<int> tapCount = 0;
std::atomic<LogLevel> lowestPrinted = LogLevel::Warning;

}  // namespace

Log::Tap::Tap(Listener listener) : listener(std::move(listener)) {
    const std::scoped_lock lock(listeners().mutex);
    listeners().taps.push_back(this);
    ++tapCount;
}

Log::Tap::~Tap() {
    const std::scoped_lock lock(listeners().mutex);
    std::erase(listeners().taps, this);
    --tapCount;
}

void Log::write(LogLevel level, const std::string& line) {
    // The level is the index, so the labels keep the order of `LogLevel`.
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    const std::scoped_lock lock(listeners().mutex);
    if (level >= lowestPrinted)
        std::fprintf(stderr, "%s: %s\n", kLabels[int(level)], line.c_str());
    const auto& taps = listeners().taps;
    // The size is read afresh each round, so a tap added by a listener hears this same line too.
    for (size_t i = 0; i < taps.size(); ++i)  // NOLINT(modernize-loop-convert): a listener may add a tap
        taps[i]->listener(level, line);
}

void Log::once(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(listeners().mutex);
    auto& recent = listeners().toldOnce;
    // The clean-up empties the list, so the first line after it signs up again for the next
    // shutdown.
    if (recent.empty())
        atShutdown(forgetToldOnce);
    // A line that comes again goes to the back, so that one which keeps coming is never forgotten.
    const auto told = std::ranges::find(recent, std::pair(level, line));
    const bool isNew = told == recent.end();
    if (!isNew)
        recent.erase(told);
    else if (recent.size() == Log::kOnceRemembers)
        recent.pop_front();
    // Remembered before it is written, so that a listener which logs the same line through `once`
    // does not set off an endless recursion.
    recent.emplace_back(level, line);
    if (isNew)
        write(level, line);
}

void Log::printFrom(LogLevel level) {
    lowestPrinted = level;
}

bool Log::wanted(LogLevel level) {
    return level >= lowestPrinted || tapCount > 0;
}

std::string Log::stackTrace() {
    constexpr int kDeepest = 32;
    void* addresses[kDeepest];
    const int depth = backtrace(addresses, kDeepest);
    // `backtrace_symbols` allocates one block for all the strings, so a single `free` releases
    // them; it gives null on failure, which becomes an empty text.
    const std::unique_ptr<char*[], void (*)(void*)> calls(backtrace_symbols(addresses, depth), std::free);
    return calls ? fmt::to_string(fmt::join(calls.get(), calls.get() + depth, "\n")) : "";
}

void Log::print(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Checked before formatting, so an unwanted line costs no string.
    if (wanted(level))
        write(level, fmt::vformat(format, args));
}

}  // namespace engine
