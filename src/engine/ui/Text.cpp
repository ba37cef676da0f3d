#include "engine/ui/Text.h"

#include "engine/ui/Brush.h"
#include "engine/ui/sprites/Atlas.h"
#include "engine/ui/sprites/Patch.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 2;
/// Words that do not fit at this share of their size spill over instead.
constexpr float kSmallestShare = 0.5f;
constexpr float kSlack = 0.1f;

}  // namespace

void Text::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("text", markup)("font", typeface)("size", size)("align", align)("outline", outline);
    fields("wrap", wrap)("shrink", shrink)("lineSpacing", lineSpacing);
    if (size <= 0)
        fields.fail("the size has to be above 0");
}

std::string Text::plainText() const {
    return withoutTags(markup);
}

const Text::Arrangement& Text::arranged() const {
    const Vec2 room = node().rect().size();
    if (arrangement.room == room && arrangement.markup == markup)
        return arrangement;

    const std::vector<Letter> letters = parseRichText(markup);
    const auto tryWith = [&](float letterSize) {
        arrangement.size = letterSize;
        arrangement.block = {letters, Font::get(typeface),
                             wrap && room.x > 0 ? room.x / letterSize : TextBlock::kUnlimited};
        return Vec2(arrangement.block.width(), arrangement.block.height(lineSpacing)) * letterSize;
    };
    const int tightAxis = wrap ? 1 : 0;
    const auto fits = [&](Vec2 needed) {
        return room[tightAxis] <= 0 || needed[tightAxis] <= room[tightAxis] + kSlack;
    };

    arrangement.markup = markup;
    arrangement.room = room;
    Vec2 needed = arrangement.preferred = tryWith(size);
    while (shrink && !fits(needed) && arrangement.size - kShrinkStep >= size * kSmallestShare)
        needed = tryWith(arrangement.size - kShrinkStep);
    return arrangement;
}

void Text::paint(Brush& brush) const {
    if (outline.width > 0 || outline.drop > 0) {
        const Color rim = outline.color.withAlpha(outline.color.a * color.a);
        const float shrunk = shownSize() / size;
        if (outline.drop > 0)
            paintLetters(brush, outline.width * shrunk, outline.drop * shrunk, rim);
        if (outline.width > 0)
            paintLetters(brush, outline.width * shrunk, 0, rim);
    }
    paintLetters(brush, 0, 0, std::nullopt);
}

void Text::paintLetters(Brush& brush, float grownBy, float lowerBy, std::optional<Color> rimColor) const {
    const TextBlock& block = arranged().block;
    const Font& font = Font::get(typeface);
    const float em = arrangement.size, detail = brush.detail();
    const auto wholePixels = [&](float length) { return std::round(length * detail) / detail; };

    float lineTop = 0;
    for (const TextBlock::Line& line : block.lines()) {
        const Box2 box = aligned(Vec2(line.width, block.height(lineSpacing)) * em, node().rect().bounds(), align);
        const Vec2 start = brush.snapped({box.min.x, box.max.y - (lineTop + 0.5f + Font::kBaselineDrop) * em});
        float advance = 0;
        for (const auto& [character, tagColor] : line.letters) {
            const Picture& glyph = brush.atlas().glyph(typeface, character, em * detail, grownBy * detail);
            const Vec2 corner = start + Vec2(wholePixels(advance), -wholePixels(lowerBy)) + glyph.fromPen / detail;
            const Color ink = rimColor.value_or(tagColor ? tagColor->withAlpha(tagColor->a * color.a) : color);
            const Patch patch({corner, corner + glyph.pixels / detail}, glyph.uvBottomLeft, glyph.uvTopRight, ink);
            if (glyph.texture)
                brush.polygon({.texture = glyph.texture}, patch.corners());
            advance += font.advance(character) * em;
        }
        lineTop += lineSpacing;
    }
}

}  // namespace engine
