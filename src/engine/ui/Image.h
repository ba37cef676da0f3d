#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Patch;
struct Picture;

/// Which way a part-filled image grows: from the left, or clockwise from the top.
enum class Fill { Horizontal, Radial };

constexpr auto enumNames(Fill) {
    return std::array{"horizontal", "radial"};
}

/// A sprite stretched over its node's rectangle, times its colour; without a sprite, the plain colour.
class Image : public Graphic {
public:
    void describe(Fields& fields) override;
    void paint(Brush& brush) const override;

    /// Gives the node the size of the sprite, if there is one.
    void setNativeSize();

    /// Clamped to 0..1; otherwise it reads back exactly.
    void setFillAmount(float value);
    float fillAmount() const { return amount; }
    Tween fillTo(float end, float seconds);

    const Sprite* sprite = nullptr;
    Fill fill = Fill::Horizontal;
    bool keepAspect = false;           ///< Fits the sprite into the rectangle without distorting it.
    float borderScale = 1;             ///< For a sliced sprite.
    std::optional<Material> material;  ///< Its own copy of one that cuts a hole.

private:
    Box2 drawnArea() const;
    /// Whether its whole sprite, unchanged, covers exactly the screen, as the ground of a page does.
    bool isPlainBackdrop(const Brush& brush, const Box2& area) const;
    Vec2 drawnScale(Vec2 areaSize) const;
    std::vector<Patch> patches(const Box2& area, const Picture& picture) const;
    std::vector<Patch> filledPatches(const Box2& area, const Picture& picture) const;

    float amount = 1;
};

}  // namespace engine
