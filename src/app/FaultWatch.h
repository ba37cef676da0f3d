#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

/// Hears what goes wrong while the game runs on: an exception that ended one hook (it is logged), and a resource that
/// the game asked for and that is missing, with the table that names it where one does. `tufka` reports the misses,
/// and `playtest` fails on the first of either. What the game cannot run past (an `engine::Fatal`) is no concern of
/// this: no guard stops it, and it ends the game where it arises.
class FaultWatch : engine::Object {
public:
    enum class Heed { Misses, Everything };
    using Listener = std::function<void(const std::string& fault)>;

    /// Hears `heed` from now on, and tells each missing file once. The engine has to be running.
    FaultWatch(Heed heed, Listener listener);

private:
    Listener listener;
    std::optional<engine::Log::Tap> exceptions;
    std::set<std::string, std::less<>> toldMisses;
};
