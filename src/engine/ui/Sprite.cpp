/*
 * Reads an SVG text into a sprite and draws it at any pixel size. The root's attributes and its
 * content are kept as text, which rasterise() wraps in a new root element. Checks happen while
 * parsing: the helpers throw an XmlError that knows its place in the text, and parse() turns it
 * into a ContentError with file and line.
 */
#include "engine/ui/Sprite.h"

#include <span>

#include "engine/content/ContentError.h"
#include "engine/ui/sprites/Lettering.h"
#include "engine/ui/sprites/XmlReader.h"

namespace engine {
namespace {

constexpr std::array kDrawable{"g",    "path",           "rect",           "circle", "ellipse",
                               "line", "polyline",       "polygon",        "text",   "defs",
                               "stop", "linearGradient", "radialGradient", "title",  "desc"};

Vec2 readSize(const XmlElement& root) {
    const std::vector<float> viewBox = root.numbers("viewBox");
    // Width and height each fall back on the viewBox by themselves: a viewBox of 0 0 64 32 and a
    // width of 128 give 128 by 32.
    const Vec2 fallback = viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2(0);
    const Vec2 size{root.number("width", fallback.x), root.number("height", fallback.y)};
    // Put this way round, the test also refuses a size that is not a number.
    if (root.name != "svg" || !(size.x > 0 && size.y > 0))
        throw XmlError(root.begin, "expected <svg> with a width and a height");
    return size;
}

Sprite::Borders readBorders(const XmlElement& root, Vec2 size) {
    std::vector<float> widths = root.numbers("data-slice");
    // Without the attribute this gives four zeros; a single 12 becomes 12 on all four sides.
    if (widths.size() <= 1)
        widths.resize(4, root.number("data-slice", 0));
    if (widths.size() != 4 || std::ranges::min(widths) < 0)
        throw XmlError(root.begin, "data-slice takes one width, or four: left, bottom, right, top");
    const Sprite::Borders borders{{widths[0], widths[1]}, {widths[2], widths[3]}};
    // The middle must be wider than nothing: 20 on the left and 44 on the right are refused for a
    // width of 64.
    if (glm::any(glm::greaterThanEqual(borders.low + borders.high, size)))
        throw XmlError(root.begin, "data-slice leaves no middle to stretch");
    return borders;
}

std::string attributesButSize(const XmlElement& root, Vec2 size) {
    // Without a viewBox the drawing would keep its original scale whatever the pixel size, so the
    // native size serves as one.
    std::string text =
        root.attributes.contains("viewBox") ? "" : fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    for (const auto& [key, value] : root.attributes)
        if (key != "width" && key != "height")
            text += fmt::format(R"( {}="{}")", key, value);
    return text;
}

void checkGradient(const XmlElement& user, std::string_view paint, const std::vector<XmlElement>& elements) {
    constexpr std::string_view kPrefix = "url(#";
    if (!paint.starts_with(kPrefix))
        return;
    // From url(#sky) this takes the 3 characters after the prefix, sky. If the bracket is missing,
    // the length is huge and substr() stops at the end of the text.
    const std::string_view id = paint.substr(kPrefix.size(), paint.find(')') - kPrefix.size());
    if (std::ranges::none_of(elements, [&](const XmlElement& element) { return element.attribute("id") == id; }))
        throw XmlError(user.begin, fmt::format("there is no gradient \"{}\"", id));
}

/// All that is inside the root, in terms that the rasteriser knows.
std::string readDrawing(std::string_view svg, const std::vector<XmlElement>& elements) {
    const std::string_view content = elements.front().content;
    if (content.empty())
        return {};
    std::string drawing;
    // Marks how far the content has been copied. At each text element, the stretch before it and
    // the paths that replace it are appended, and the mark jumps behind it; the remainder follows
    // at the end. This needs the elements in document order, and content to be a view into svg,
    // because pointers into both are combined.
    const char* copiedTo = content.begin();
    for (const XmlElement& element : std::span(elements).subspan(1)) {
        if (std::ranges::find(kDrawable, element.name) == kDrawable.end())
            throw XmlError(element.begin, fmt::format("<{}> cannot be drawn", element.name));
        checkGradient(element, element.attribute("fill"), elements);
        checkGradient(element, element.attribute("stroke"), elements);
        if (element.name == "text") {
            drawing.append(copiedTo, svg.data() + element.begin).append(letteringToPaths(element));
            copiedTo = svg.data() + element.end;
        }
    }
    return drawing.append(copiedTo, content.end());
}

}  // namespace

std::unique_ptr<Sprite> Sprite::load(const ResourceFile& file) {
    return parse(file.read(), file.name);
}

std::unique_ptr<Sprite> Sprite::parse(std::string_view svg, const std::string& file) {
    try {
        const std::vector<XmlElement> elements = readXml(svg);
        const XmlElement& root = elements.front();
        auto sprite = std::make_unique<Sprite>();
        // The size comes first, as the borders are checked against it and the viewBox may be made
        // from it.
        sprite->nativeSize = readSize(root);
        sprite->slices = readBorders(root, sprite->nativeSize);
        sprite->rootAttributes = attributesButSize(root, sprite->nativeSize);
        sprite->drawing = readDrawing(svg, elements);
        return sprite;
    } catch (const XmlError& error) {
        const auto line = 1 + std::ranges::count(svg.substr(0, error.offset), '\n');
        throw ContentError(fmt::format("{}, line {}", file, line), error.what());
    }
}

Bitmap Sprite::rasterise(PixelSize pixels) const {
    // rootAttributes has a viewBox in every case, so the same drawing text serves for each pixel
    // size.
    return Bitmap::fromSvg(
        fmt::format(R"(<svg width="{}" height="{}"{}>{}</svg>)", pixels.width, pixels.height, rootAttributes, drawing));
}

}  // namespace engine
