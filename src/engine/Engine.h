#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    /// Plays one frame of that length. `draw` is called at the point where the frame is ready to be shown.
    void frame(double seconds, const std::function<void()>& draw = {});

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace engine
