#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CallbackEnd.h"

namespace engine {

struct EngineOptions {
    /// Folders whose files take the place of the same paths in the shipped content.
    std::vector<std::string> contentOverlays;
    std::uint64_t seed = 1;
};

/// Owns the services and runs them, frame by frame. It opens no window and no device by itself.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// Plays one frame of that length. `draw` is called at the point where the frame is ready to be shown. Its saves
    /// are committed at its end, all together. If an exception leaves it, it goes on up, and the saves of the callback
    /// that it cut short are put back; those of the callbacks before it stand.
    void frame(double seconds, const std::function<void()>& draw = {});

private:
    struct Services;

    void play(double seconds, const std::function<void()>& draw);

    std::unique_ptr<Services> services;
    /// An exception left a frame: the game is ending on it.
    bool cutShort = false;
    /// Settles the saves of each callback that is over, until the game ends on a fault.
    CallbackEnd::Listening callbackEnds;
};

}  // namespace engine
