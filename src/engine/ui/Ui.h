#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Atlas;
class Canvas;
class Graphic;
class Layout;
class Painter;

/// Looks after every canvas: settles the layouts, finds what a touch hits, and paints.
class Ui : public Service<Ui> {
public:
    Ui();
    ~Ui();

    /// Brings every layout up to date. It runs before each hit test and each picture; call it to read a size sooner.
    void settle();

    /// The topmost graphic that takes a touch at that point of the screen, leaving out the sub-tree `ignored`; or null.
    Graphic* hit(Vec2 point, const Node* ignored = nullptr);

    void paint(Painter& painter);

private:
    friend class Canvas;
    friend class Layout;

    std::vector<Canvas*> canvases;
    std::vector<Layout*> layouts;
    std::unique_ptr<Atlas> atlas;
};

}  // namespace engine
