#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// At most 7 significant digits and no trailing zeros: 0.1f * 3 reads "0.3", 12.0f reads "12".
std::string toText(float value);

/// Without the white space at either end.
std::string_view trimmed(std::string_view text);

/// The number that the whole text spells, whatever the locale; white space and a plus sign may surround it.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

bool equalIgnoringCase(std::string_view a, std::string_view b);

/// The class's name as it is written in the code.
std::string typeName(const std::type_info& type);

}  // namespace engine
