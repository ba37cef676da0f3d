#include "engine/ui/sprites/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int kSmallPage = 1024;
constexpr int kLargePage = 2048;
constexpr float kLargePagesFrom = 0.7f;  // pixels per unit
constexpr std::size_t kBudgetInPages = 6;
constexpr int kShelfStep = 8;
/// Glyph sizes are told apart to a quarter of a pixel.
constexpr float kGlyphSteps = 4;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Bitmap withGutter(const Bitmap& bitmap) {
    Bitmap padded({bitmap.width() + 2, bitmap.height() + 2});
    for (int y = 0; y < padded.height(); ++y)
        for (int x = 0; x < padded.width(); ++x)
            padded.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width() - 1), std::clamp(y - 1, 0, bitmap.height() - 1));
    return padded;
}

}  // namespace

void Atlas::beginFrame(float pixelsPerUnit) {
    if (pixelsPerUnit != resolution || pixelCount > kBudgetInPages * pageSide() * pageSide()) {
        *this = {};
        resolution = pixelsPerUnit;
    }
}

const Picture& Atlas::sprite(const Sprite& sprite, PixelSize size) {
    const auto [entry, isNew] = sprites.try_emplace({&sprite, size.width, size.height});
    if (isNew)
        entry->second = add(sprite.rasterise(size));
    return entry->second;
}

const Picture& Atlas::glyph(Typeface typeface, char32_t character, float size, float outline) {
    const int sizeSteps = std::lround(size * kGlyphSteps);
    const int outlineSteps = std::lround(outline * kGlyphSteps);
    const auto [entry, isNew] = glyphs.try_emplace({character, typeface, sizeSteps, outlineSteps});
    if (isNew) {
        const GlyphPicture glyph =
            Font::get(typeface).rasterise(character, sizeSteps / kGlyphSteps, outlineSteps / kGlyphSteps);
        entry->second = add(glyph.bitmap);
        entry->second.fromPen = Vec2(glyph.left, glyph.top - glyph.bitmap.height());
    }
    return entry->second;
}

Picture Atlas::add(const Bitmap& bitmap) {
    const Vec2 pixels(bitmap.width(), bitmap.height());
    if (bitmap.width() == 0)
        return {};
    if (std::max(bitmap.width(), bitmap.height()) > pageSide() / 3)
        return {&addTexture(bitmap), {0, 1}, {1, 0}, pixels, {}, bitmap.isOpaque()};

    const Bitmap padded = withGutter(bitmap);
    Shelf& shelf = shelfFor(padded.size());
    shelf.page->write(padded, shelf.usedWidth, shelf.top);
    const Vec2 topLeft(shelf.usedWidth + 1, shelf.top + 1);
    shelf.usedWidth += padded.width();
    const float side = pageSide();
    return {shelf.page, (topLeft + Vec2(0, pixels.y)) / side, (topLeft + Vec2(pixels.x, 0)) / side, pixels};
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.usedWidth + size.width <= pageSide())
            return shelf;

    const int top = shelves.empty() ? pageSide() : shelves.back().top + shelves.back().height;
    if (top + height <= pageSide())
        return shelves.emplace_back(Shelf{shelves.back().page, top, height});
    return shelves.emplace_back(Shelf{&addTexture(Bitmap({pageSide(), pageSide()}), Texture::Use::Written), 0, height});
}

Texture& Atlas::addTexture(Bitmap bitmap, Texture::Use use) {
    pixelCount += bitmap.width() * bitmap.height();
    return *textures.emplace_back(std::make_unique<Texture>(std::move(bitmap), Texture::Mipmaps::No, use));
}

int Atlas::pageSide() const {
    return resolution < kLargePagesFrom ? kSmallPage : kLargePage;
}

}  // namespace engine
