/*
 * Formats, trims, splits and compares text, and turns a type into a readable name, with no state
 * kept between calls.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {

// Negative zero equals 0 as well, so it reads "0" and not "-0".
std::string toText(float value) {
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // After the last piece `end` is npos, and npos + 1 wraps to 0, so the final step removes
    // nothing. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`. It gives null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
