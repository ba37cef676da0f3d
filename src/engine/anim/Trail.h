#pragma once

#include <deque>

#include "engine/render/Visual.h"

namespace engine {

/// A ribbon that faces the camera and follows the way its node has come. Hiding the node wipes it.
class Trail : public Visual {
public:
    void describe(Fields& fields) override;
    void draw(DrawList& list) override;

    /// Forgets the way so far, after a leap that should leave no streak.
    void clear() { points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void onDisable() override;
    void onLateFrame() override;

    float life = 0.3f;
    float width = 1;
    const Texture* sprite = nullptr;
    Blend blend = Blend::Alpha;
    Color color;
    std::vector<float> widths{1, 0};  ///< The three curves: evenly spaced values from the head to the tail.
    std::vector<float> alphas{1, 0};
    std::vector<Color> colors{Color{}};
    std::deque<Point> points;  ///< Newest first.
};

}  // namespace engine
