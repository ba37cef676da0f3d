#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace GameDevTools {

/// The gate that all game code logs through: silent in release mode, and on a phone it also feeds the debug overlay.
/// Each operation takes a finished text or a format with its values, and is safe on any thread.
class Debugger {
public:
    static void Log(std::string_view message) { Log("{}", message); }
    static void LogWarning(std::string_view message) { LogWarning("{}", message); }
    static void LogError(std::string_view message) { LogError("{}", message); }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        write(engine::LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        write(engine::LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        write(engine::LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void write(engine::LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace GameDevTools

using GameDevTools::Debugger;
