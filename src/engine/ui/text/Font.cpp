#include "engine/ui/text/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

struct Design {
    const char* file;
    float extraWeight;  ///< added to every stroke, in ems
    float widening;
};

/// By typeface. As they come, both are too slender beside the chunky art.
constexpr Design kDesigns[] = {{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.022f, 1},
                               {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", 0.014f, 1.15f}};
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;

/// Collects an outline as SVG path data.
struct PathWriter {
    Vec2 pen;
    float scale;
    std::string data;

    template <char Command, class... Points>
    static int add(const Points*... points, void* self) {
        auto& writer = *static_cast<PathWriter*>(self);
        if (Command == 'M' && !writer.data.empty())
            writer.data += 'Z';
        writer.data += Command;
        (writer.addPoint(*points), ...);
        return 0;
    }
    void addPoint(const FT_Vector& point) {
        data += fmt::format("{:.2f} {:.2f} ", pen.x + point.x * scale, pen.y - point.y * scale);
    }
};

GlyphPicture whitePicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const int width = coverage.width;
    const int height = coverage.rows;
    GlyphPicture picture{Bitmap({width + 2, height + 2}), glyph.left - 1, glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = coverage.buffer[y * coverage.pitch + x];
            picture.bitmap.at(x + 1, y + 1) = {ink, ink, ink, ink};
        }
    }
    return picture;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    Design design{nullptr, 0, 1};
    std::unordered_map<char32_t, float> advances;

    ~Face() { FT_Done_FreeType(library); }

    bool open(const char* file) {
        return FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file, 0, &handle) == 0;
    }

    float unitsPerEm() const { return handle->units_per_EM; }

    /// The character's outline in font units, good until the next call.
    FT_Outline& load(char32_t character) {
        FT_Load_Char(handle, character, FT_LOAD_NO_SCALE);
        FT_Outline& outline = handle->glyph->outline;
        const FT_Matrix widen{std::lround(design.widening * kFixedOne), 0, 0, std::lround(kFixedOne)};
        FT_Outline_Transform(&outline, &widen);
        const FT_Pos weight = std::lround(design.extraWeight * unitsPerEm());
        FT_Outline_Embolden(&outline, weight);
        FT_Outline_Translate(&outline, -weight / 2, -weight / 2);
        return outline;
    }

    void grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library, &stroker);
        FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
};

const Font& Font::get(Typeface typeface) {
    static const Font body(Typeface::Body, nullptr);
    if (typeface == Typeface::Body)
        return body;
    static const Font title(Typeface::Title, &body);
    return title;
}

std::unique_ptr<Font> Font::load(const ResourceFile& file) {
    std::unique_ptr<Font> font(new Font(&get(Typeface::Body)));
    if (!font->face->open(file.location.c_str()))
        throw ContentError(file.name, "this is not a font");
    return font;
}

Font::Font(const Font* fallback) : face(std::make_unique<Face>()), fallback(fallback) {}

Font::Font(Typeface typeface, const Font* fallback) : Font(fallback) {
    face->design = kDesigns[int(typeface)];
    if (!face->open(file(typeface)))
        throw std::runtime_error(fmt::format("cannot open the font {}; ./play installs it", file(typeface)));
}

Font::~Font() = default;

const char* Font::file(Typeface typeface) {
    return kDesigns[int(typeface)].file;
}

Font::Face& Font::faceFor(char32_t character) const {
    return fallback && FT_Get_Char_Index(face->handle, character) == 0 ? fallback->faceFor(character) : *face;
}

bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(faceFor(character).handle, character) != 0;
}

float Font::advance(char32_t character) const {
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew) {
        Face& source = faceFor(character);
        source.load(character);
        const float plain = source.handle->glyph->metrics.horiAdvance / source.unitsPerEm();
        entry->second = plain * source.design.widening + source.design.extraWeight;
    }
    return entry->second;
}

GlyphPicture Font::rasterise(char32_t character, float size, float outline) const {
    Face& source = faceFor(character);
    FT_Outline& shape = source.load(character);
    const FT_Fixed scale = std::lround(size * kSubpixels / source.unitsPerEm() * kFixedOne);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&shape, &toPixels);

    FT_Glyph glyph = nullptr;
    if (shape.n_points == 0 || FT_Get_Glyph(source.handle->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        source.grow(glyph, outline);
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0)
        picture = whitePicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return picture;
}

std::string Font::path(char32_t character, Vec2 pen, float size) const {
    Face& source = faceFor(character);
    PathWriter writer{pen, size / source.unitsPerEm(), {}};
    const FT_Outline_Funcs steps{PathWriter::add<'M', FT_Vector>,
                                 PathWriter::add<'L', FT_Vector>,
                                 PathWriter::add<'Q', FT_Vector, FT_Vector>,
                                 PathWriter::add<'C', FT_Vector, FT_Vector, FT_Vector>,
                                 0,
                                 0};
    FT_Outline_Decompose(&source.load(character), &steps, &writer);
    return writer.data.empty() ? "" : writer.data + 'Z';
}

}  // namespace engine
