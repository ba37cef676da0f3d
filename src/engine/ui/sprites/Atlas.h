#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {

class Sprite;

/// A sprite or a glyph, rasterised and lying in a texture.
struct Picture {
    const Texture* texture = nullptr;  ///< None for a glyph without ink.
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
    Vec2 pixels{0};
    Vec2 fromPen{0};      ///< For a glyph: from the pen to the bottom left corner, in pixels.
    bool opaque = false;  ///< Known only of pictures that are too large to share a texture.

    /// The texture coordinate at a share of the picture, counted from its bottom left.
    Vec2 uv(Vec2 share) const { return glm::mix(uvBottomLeft, uvTopRight, share); }
};

/// Rasterises sprites and glyphs when they are first drawn at a size, and packs them into a few shared textures, so
/// that a whole panel takes a handful of draw calls. Pictures are good until the next `beginFrame`.
class Atlas {
public:
    /// Starts afresh if the resolution has changed or too much has piled up.
    void beginFrame(float pixelsPerUnit);

    const Picture& sprite(const Sprite& sprite, PixelSize size);
    /// `size` and `outline` are in pixels.
    const Picture& glyph(Typeface typeface, char32_t character, float size, float outline);

private:
    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int usedWidth = 0;
    };

    Picture add(const Bitmap& bitmap);
    Shelf& shelfFor(PixelSize size);
    Texture& addTexture(Bitmap bitmap, Texture::Use use = Texture::Use::Fixed);
    int pageSide() const;

    float resolution = 0;
    std::size_t pixelCount = 0;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<Shelf> shelves;
    std::map<std::tuple<const Sprite*, int, int>, Picture> sprites;
    std::map<std::tuple<char32_t, Typeface, int, int>, Picture> glyphs;
};

}  // namespace engine
