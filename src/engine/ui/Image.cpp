/*
 * Draws a sprite, or a plain coloured rectangle without one, as a list of patches. `paint` finds
 * the area, asks the atlas for a picture of fitting resolution, has `patches` split a sliced
 * sprite into up to nine parts and `filledPatches` trim them to the fill amount, then draws the
 * pieces. An active `Shine` on the node is painted over those same pieces.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Brush.h"
#include "engine/ui/Shine.h"
#include "engine/ui/sprites/Atlas.h"
#include "engine/ui/sprites/Patch.h"

namespace engine {
namespace {

constexpr float kLargestRaster = 2048;

PixelSize wholePixels(Vec2 size) {
    // Both sides shrink by one factor, which keeps the proportions: 4096 x 1024 becomes 2048 x
    // 512. The lower bound of 1 avoids an empty raster.
    const Vec2 limited = size * std::min(1.0f, kLargestRaster / std::max(size.x, size.y));
    return {std::max(1, int(std::lround(limited.x))), std::max(1, int(std::lround(limited.y)))};
}

/// The part between two hands of a clock that are at most half a turn apart.
Patch sector(const Patch& patch, Vec2 center, float fromTurns, float toTurns) {
    // Gives the direction at right angles to a hand, on its clockwise side: (1, 0) for the hand
    // pointing up at 0 turns, (0, -1) after a quarter turn.
    const auto clockwiseOf = [](float turns) {
        const float angle = turns * glm::two_pi<float>();
        return Vec2(std::cos(angle), -std::sin(angle));
    };
    return patch.cut(center, clockwiseOf(fromTurns)).cut(center, -clockwiseOf(toTurns));
}

}  // namespace

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("sprite", sprite)("keepAspect", keepAspect)("borderScale", borderScale)("fill", fill)("fillAmount", amount);
    // The value just read may be out of range, and the setter clamps it.
    setFillAmount(amount);
}

void Image::setNativeSize() {
    if (sprite)
        node().rect().setSize(sprite->size());
}

void Image::setFillAmount(float value) {
    amount = value > 0 ? std::min(value, 1.0f) : 0;  // also for 0 / 0
}

Tween Image::fillTo(float end, float seconds) {
    return tweenValue(
        *this, [this] { return amount; }, [this](float value) { setFillAmount(value); }, end, seconds);
}

void Image::paint(Brush& brush) const {
    const Box2 area = drawnArea();
    // Written as a negated comparison so that a NaN size is refused too.
    if (amount == 0 || !(area.size().x > 0 && area.size().y > 0))
        return;
    Picture picture;
    if (sprite) {
        // The larger scale decides the resolution, so that neither axis is short of pixels.
        const Vec2 scale = drawnScale(area.size());
        picture =
            brush.atlas().sprite(*sprite, wholePixels(sprite->size() * std::max(scale.x, scale.y) * brush.detail()));
    }

    const std::vector<Patch> pieces = filledPatches(area, picture);
    const Paint paint{.texture = picture.texture,
                      .material = material ? &*material : nullptr,
                      .verbatim = picture.opaque && isPlainBackdrop(brush, area)};
    for (const Patch& piece : pieces)
        brush.polygon(paint, piece.corners());
    if (const Shine* shine = node().get<Shine>(); shine && shine->active())
        shine->paintOver(brush, area, pieces, picture.texture);
}

// Needs a sprite. The comparisons are exact: any shift, zoom, tint or material that would alter
// the picture makes it false.
bool Image::isPlainBackdrop(const Brush& brush, const Box2& area) const {
    return Box2{brush.toScreen(area.min), brush.toScreen(area.max)} == Box2{Vec2(0), kScreenSize} &&
           sprite->size() == kScreenSize && brush.tinted(color).vec() == Vec4(1) && !material;
}

Box2 Image::drawnArea() const {
    const Box2 bounds = node().rect().bounds();
    if (!sprite || !keepAspect)
        return bounds;
    const Vec2 room = bounds.size() / sprite->size();
    // The smaller ratio fits both ways: a sprite of 100 x 50 in a room of 300 x 100 is drawn at
    // 200 x 100, centred.
    const Vec2 half = sprite->size() * std::min(room.x, room.y) / 2.0f;
    return {bounds.center() - half, bounds.center() + half};
}

// Borders shrink alike on both axes, so that round corners stay round. A sprite that is sliced one way only, such as
// a ribbon, scales with its other side.
Vec2 Image::drawnScale(Vec2 areaSize) const {
    const Vec2 stretch = areaSize / sprite->size();
    if (!sprite->isSliced())
        return stretch;
    const Vec2 rigid = sprite->borders().low + sprite->borders().high;
    float scale = rigid.x == 0 ? stretch.x : rigid.y == 0 ? stretch.y : borderScale;
    // Opposite borders must not overlap: 60 units of borders in a width of 30 limit the scale to
    // 0.5.
    for (int axis : {0, 1})
        if (rigid[axis] > 0)
            scale = std::min(scale, areaSize[axis] / rigid[axis]);
    return Vec2(scale);
}

std::vector<Patch> Image::patches(const Box2& area, const Picture& picture) const {
    if (!sprite || !sprite->isSliced())
        return {Patch(area, picture.uvBottomLeft, picture.uvTopRight, color)};

    const auto [low, high] = sprite->borders();
    const Vec2 scale = drawnScale(area.size());
    // Four lines on each axis bound three spans. The lines move in by the scaled borders and the
    // texture coordinates by the borders' share of the sprite, so only the middle stretches
    // freely.
    const std::array lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{picture.uvBottomLeft, picture.uv(low / sprite->size()),
                         picture.uv(1.0f - high / sprite->size()), picture.uvTopRight};
    std::vector<Patch> result;
    // Spans without width or height are left out, as happens on an axis that has no borders.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (lines[x].x < lines[x + 1].x && lines[y].y < lines[y + 1].y)
                result.emplace_back(Box2{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                                    Vec2(uvs[x].x, uvs[y].y), Vec2(uvs[x + 1].x, uvs[y + 1].y), color);
    return result;
}

std::vector<Patch> Image::filledPatches(const Box2& area, const Picture& picture) const {
    // Equality is enough because the setter clamps to exactly 1.
    if (amount == 1)
        return patches(area, picture);

    std::vector<Patch> result;
    if (fill == Fill::Radial) {
        // Goes in steps of half a turn, the most that two cuts can bound: 0.7 gives the sectors 0
        // to 0.5 and 0.5 to 0.7.
        for (const Patch& patch : patches(area, picture))
            for (float from = 0; from < amount; from += 0.5f)
                result.push_back(sector(patch, area.center(), from, std::min(amount, from + 0.5f)));
        return result;
    }

    // A sliced bar is drawn shorter rather than cut off, and so keeps its rounded end for as long as that fits.
    const Vec2 end{blend(area.min.x, area.max.x, amount), 0};
    Box2 bar = area;
    if (sprite && sprite->isSliced()) {
        // With a width of 100 and ends of 30, an amount of 0.5 draws a whole bar of 50. At 0.1 the
        // bar stays 30 wide, and the cut below trims it to 10.
        const float ends = (sprite->borders().low.x + sprite->borders().high.x) * drawnScale(area.size()).x;
        bar.max.x = std::max(end.x, area.min.x + ends);
    }
    for (const Patch& patch : patches(bar, picture))
        result.push_back(patch.cut(end, {-1, 0}));
    return result;
}

}  // namespace engine
