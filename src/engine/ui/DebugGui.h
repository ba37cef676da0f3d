#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

namespace engine {

class Painter;

/// Dear ImGui above everything else, for developers' windows. Its screen is 1080 x 1920 with y down.
/// It costs nothing while nobody listens.
class DebugGui : public Service<DebugGui> {
public:
    DebugGui();
    ~DebugGui();

    /// Emitted once a frame, between ImGui's NewFrame and Render. Connect only while there is something to show.
    Signal<> gui;

    /// Whether one of its windows takes a touch at that point of the game's screen.
    bool covers(Vec2 point) const;

    void update();
    void paint(Painter& painter) const;

private:
    struct Context;
    std::unique_ptr<Context> context;
};

}  // namespace engine
