#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/content/Resources.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// `Body` is for sentences; `Title` is the heavy, slanted face of titles, buttons and numbers.
enum class Typeface { Body, Title };

constexpr auto enumNames(Typeface) {
    return std::array{"body", "title"};
}

/// One character in white, with a clear margin. `left` and `top` lead from the pen to the picture's corner, y up.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// The shapes of one typeface. What any other face lacks, the body face supplies.
class Font : public Resource {
public:
    static constexpr const char* kExtension = ".ttf";
    /// How far the baseline lies below the middle of a line, in ems.
    static constexpr float kBaselineDrop = 0.36f;

    /// Opens the font on first use; throws if its file is not installed.
    static const Font& get(Typeface typeface);
    /// A font of the content, drawn as it comes.
    static std::unique_ptr<Font> load(const ResourceFile& file);
    ~Font() override;

    /// Where it is installed.
    static const char* file(Typeface typeface);

    bool has(char32_t character) const;
    /// How far the character moves the pen, in ems.
    float advance(char32_t character) const;
    /// The character with an em of `size` pixels, grown on all sides by `outline` pixels.
    GlyphPicture rasterise(char32_t character, float size, float outline) const;
    /// The character as SVG path data, with the pen at `pen` (y down).
    std::string path(char32_t character, Vec2 pen, float size) const;

private:
    struct Face;

    explicit Font(const Font* fallback);
    Font(Typeface typeface, const Font* fallback);
    Face& faceFor(char32_t character) const;

    std::unique_ptr<Face> face;
    const Font* fallback;
};

}  // namespace engine
