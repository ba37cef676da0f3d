#pragma once

#include <string>

namespace engine {

struct XmlElement;

/// Turns an SVG `<text>` element, which the rasteriser cannot draw, into paths: the stroke first, the fill over it.
/// Throws XmlError if a number is bad or the fonts lack a character.
std::string letteringToPaths(const XmlElement& text);

}  // namespace engine
