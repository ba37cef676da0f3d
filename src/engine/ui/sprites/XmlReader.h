#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault at a place in an XML text.
struct XmlError : std::runtime_error {
    XmlError(std::size_t offset, const std::string& problem) : std::runtime_error(problem), offset(offset) {}
    std::size_t offset;
};

/// One element. The views point into the text that it was read from.
struct XmlElement {
    std::string_view name;
    std::map<std::string_view, std::string_view> attributes;
    std::string_view content;  ///< All between the opening and the closing tag.
    std::size_t begin = 0;     ///< Where the whole element lies in the text.
    std::size_t end = 0;

    std::string_view attribute(std::string_view key, std::string_view fallback = {}) const;
    /// The attribute as numbers apart by spaces or commas; none if it is absent. Throws XmlError on anything else.
    std::vector<float> numbers(std::string_view key) const;
    float number(std::string_view key, float fallback) const;
};

/// Every element of the text in the order they open, so the root comes first. Throws XmlError unless it is well formed.
/// (The rasteriser draws what it can of a broken file and says nothing, so drawings go through here first.)
std::vector<XmlElement> readXml(std::string_view text);

}  // namespace engine
