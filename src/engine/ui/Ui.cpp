#include "engine/ui/Ui.h"

#include "engine/render/Painter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/sprites/Atlas.h"

namespace engine {
namespace {

/// A change travels one layout outward with each pass.
constexpr int kMostLayoutPasses = 8;
/// How far a badge or a glow may stick out of a list's cell and still be drawn when the cell itself is out of view.
constexpr float kCellOverhang = 64;

struct Placed {
    Graphic* graphic;
    Surroundings surroundings;
};

bool isScrolledOutOfView(const Node& cell, const Box2& clip) {
    const Box2 bounds = cell.rect().worldBounds();
    return glm::any(glm::lessThan(bounds.max + kCellOverhang, clip.min)) ||
           glm::any(glm::greaterThan(bounds.min - kCellOverhang, clip.max));
}

void collect(const Node& node, Surroundings surroundings, std::vector<Placed>& placed) {
    for (const Component& component : node.components())
        if (const auto* group = dynamic_cast<const Group*>(&component); group && group->active())
            group->affect(surroundings);
    for (Component& component : node.components())
        if (auto* graphic = dynamic_cast<Graphic*>(&component); graphic && graphic->active())
            placed.push_back({graphic, surroundings});

    const bool isList = surroundings.clip && node.get<Layout>();
    for (const Node& child : node.children())
        if (child.active() && !(isList && isScrolledOutOfView(child, *surroundings.clip)))
            collect(child, surroundings, placed);
}

/// Every graphic in view, from the bottom one to the top one.
std::vector<Placed> stack(const std::vector<Canvas*>& canvases) {
    std::vector<Placed> placed;
    for (const Canvas* canvas : canvases)
        if (canvas->isOutermost())
            collect(canvas->node(), {}, placed);
    std::ranges::stable_sort(placed, {}, [](const Placed& each) { return each.surroundings.order; });
    return placed;
}

}  // namespace

Ui::Ui() : atlas(std::make_unique<Atlas>()) {
    ComponentTypes::get()
        .add<Canvas, Mask, GroupAlpha, Image, Shine, Text, CameraView, Button, Slider, ScrollView, RowLayout,
             ColumnLayout, GridLayout, FitToText>();
}

Ui::~Ui() = default;

void Ui::settle() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostLayoutPasses; ++pass) {
        changed = false;
        for (Layout* layout : layouts)
            changed |= layout->settle();
    }
}

Graphic* Ui::hit(Vec2 point, const Node* ignored) {
    settle();
    const std::vector<Placed> placed = stack(canvases);
    for (const auto& [graphic, surroundings] : std::views::reverse(placed)) {
        const bool isClipped = surroundings.clip && !surroundings.clip->contains(point);
        if (!isClipped && graphic->takesTouchAt(point) && !(ignored && graphic->node().isWithin(*ignored)))
            return graphic;
    }
    return nullptr;
}

void Ui::paint(Painter& painter) {
    settle();
    atlas->beginFrame(painter.pixelsPerUnit());
    Brush brush(painter, *atlas);
    for (const auto& [graphic, surroundings] : stack(canvases))
        if (graphic->color.a > 0 && brush.moveTo(graphic->node(), surroundings))
            guarded([&, graphic = graphic] { graphic->paint(brush); });
}

}  // namespace engine
