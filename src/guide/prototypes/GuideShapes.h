#pragma once

#include "engine/scene/Node.h"

/// Cuts a hole over a target into the image on its node, by setting the values of that image's material.
class GuideBase : public engine::Component {
public:
    void Guide(const engine::Node& canvas, const engine::Node& target);
    /// The hole starts `scale` times as large, and closes in on the target within `time` seconds.
    void Guide(const engine::Node& canvas, const engine::Node& target, float scale, float time);

protected:
    /// Sizes the hole for a target that reaches `halfSize` from its centre.
    virtual void cut(engine::Vec2 halfSize) = 0;
    void setSlider(std::string_view name, float value);

private:
    engine::Vec2 targetHalfSize{0};
    engine::Tween scaling;
};

/// A round hole through the target's corners.
class CircleGuide : public GuideBase {
    void cut(engine::Vec2 halfSize) override { setSlider("_Slider", glm::length(halfSize)); }
};

/// A hole of the target's own shape.
class RectGuide : public GuideBase {
    void cut(engine::Vec2 halfSize) override {
        setSlider("_SliderX", halfSize.x);
        setSlider("_SliderY", halfSize.y);
    }
};
