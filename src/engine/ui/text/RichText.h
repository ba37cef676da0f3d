#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A character, and the colour that a tag gives it.
struct Letter {
    char32_t character;
    std::optional<Color> color;
};

/// Decodes UTF-8; each broken byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// Resolves `<color=#rrggbb>...</color>` tags, which may nest. Anything else in angle brackets is plain text.
std::vector<Letter> parseRichText(std::string_view markup);
std::string withoutTags(std::string_view markup);

}  // namespace engine
