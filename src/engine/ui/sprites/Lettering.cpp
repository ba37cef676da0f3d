#include "engine/ui/sprites/Lettering.h"

#include <fmt/format.h>

#include "engine/ui/sprites/XmlReader.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {
namespace {

constexpr float kDefaultSize = 64;

/// The share of the text's width that lies left of its x.
float anchorShare(const XmlElement& text) {
    const std::string_view anchor = text.attribute("text-anchor");
    return anchor == "middle" ? 0.5f : anchor == "end" ? 1.f : 0.f;
}

std::string pathData(const XmlElement& text) {
    const Font& font = Font::get(text.attribute("font-family") == "body" ? Typeface::Body : Typeface::Title);
    const float size = text.number("font-size", kDefaultSize);
    const float spacing = text.number("letter-spacing", 0);
    const std::u32string characters = decodeUtf8(text.content);

    float width = -spacing;
    for (const char32_t character : characters) {
        if (character == '<' || !font.has(character))
            throw XmlError(text.begin, "<text> holds one line of characters that the fonts have, and no elements");
        width += font.advance(character) * size + spacing;
    }

    Vec2 pen{text.number("x", 0) - width * anchorShare(text), text.number("y", 0)};
    std::string data;
    for (const char32_t character : characters) {
        data += font.path(character, pen, size);
        pen.x += font.advance(character) * size + spacing;
    }
    return data;
}

}  // namespace

std::string letteringToPaths(const XmlElement& text) {
    std::string style;
    for (const auto& [key, value] : text.attributes)
        style += fmt::format(R"( {}="{}")", key, value);
    return fmt::format(R"(<g stroke-linejoin="round"{0}><path fill="none" d="{1}"/><path stroke="none" d="{1}"/></g>)",
                       style, pathData(text));
}

}  // namespace engine
