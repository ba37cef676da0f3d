#pragma once

#include "engine/ui/Image.h"
#include "guide/prototypes/GuideShapes.h"

enum class GuideType { Rect, Circle };

/// An earlier design of the overlay, which no shipped scene uses: a full-screen image whose material cuts the hole.
/// Its node also needs a `RectGuide` and a `CircleGuide`.
class GuideController : public engine::Component, public engine::TouchFilter {
public:
    void describe(engine::Fields& fields) override { fields("rectMat", rectMat)("circleMat", circleMat); }

    void Guide(const engine::Node& canvas, const engine::Node& control, GuideType type) {
        aim(control, type).Guide(canvas, control);
    }
    void Guide(const engine::Node& canvas, const engine::Node& control, GuideType type, float scale, float time) {
        aim(control, type).Guide(canvas, control, scale, time);
    }
    /// Closes the hole.
    void InitGuide() { mask->material.reset(); }

    bool acceptsTouch(engine::Vec2 point) const override {
        return !target || !target->rect().containsScreenPoint(point);
    }

private:
    void onCreate() override;
    GuideBase& aim(const engine::Node& control, GuideType type);

    const engine::Material* rectMat = nullptr;
    const engine::Material* circleMat = nullptr;
    engine::Ref<engine::Image> mask;
    engine::Ref<const engine::Node> target;
};

/// A demonstration for the node of a `GuideController`: it walks the hole from "GuideUI" over "Button (1)" to (4).
class GuidePanel : public engine::Component {
    void onStart() override;
};
