#pragma once

#include "engine/ui/PointerHandlers.h"
#include "hub/home/ChapterStrip.h"

/// Lets the finger drag the `ChapterStrip` on its node.
class DragImage : public engine::Component, public engine::DragHandler {
private:
    void onDragBegin(const engine::PointerEvent& event) override {
        offPos = strip().isTurning() ? std::nullopt : std::optional(node().position().x - event.position.x);
    }
    void onDrag(const engine::PointerEvent& event) override {
        if (offPos)
            strip().dragTo(*offPos + event.position.x);
    }
    void onDragEnd(const engine::PointerEvent&) override {
        if (std::exchange(offPos, std::nullopt))
            strip().DragOver();
    }

    ChapterStrip& strip() const { return node().require<ChapterStrip>(); }

    std::optional<float> offPos;  ///< From the finger to the strip's middle, while the finger has hold of it.
};
