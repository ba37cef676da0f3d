/*
 * Turns UTF-8 into characters and resolves colour tags. `readMarkup` walks the markup and hands
 * each letter with its source bytes to a callback, from which `parseRichText` keeps the letters
 * and `withoutTags` the bytes. The helpers that take something shorten the view passed to them, so
 * its front is the reading position.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length. E4 B8 AD has three, so the lead yields 4,
    // then 0x138, then U+4E2D. `text` must not be empty on entry.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and is read next as a lead: E4 B8 41 gives one
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> takeOpenTag(std::string_view& text) {
    if (!text.starts_with(kOpenTag))
        return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<Color> color = Color::parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // An unreadable colour leaves `text` untouched, so the reader takes the "<" as a plain letter
    // and moves on.
    if (color)
        text.remove_prefix(end + 1);
    return color;
}

/// Calls `visit` with each letter and its bytes.
template <class Visit>
void readMarkup(std::string_view markup, Visit visit) {
    std::vector<Color> openColors;
    while (!markup.empty()) {
        if (const std::optional<Color> color = takeOpenTag(markup)) {
            openColors.push_back(*color);
        } else if (!openColors.empty() && markup.starts_with(kCloseTag)) {
            openColors.pop_back();
            markup.remove_prefix(kCloseTag.size());
        } else {
            const char* begin = markup.data();
            const Letter letter{takeCharacter(markup), openColors.empty() ? std::optional<Color>() : openColors.back()};
            visit(letter, std::string_view(begin, markup.data()));  // NOLINT(bugprone-suspicious-stringview-data-usage)
        }
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::vector<Letter> parseRichText(std::string_view markup) {
    std::vector<Letter> letters;
    readMarkup(markup, [&](const Letter& letter, std::string_view) { letters.push_back(letter); });
    return letters;
}

std::string withoutTags(std::string_view markup) {
    std::string text;
    // The source bytes are copied, so broken UTF-8 passes through unchanged here.
    readMarkup(markup, [&](const Letter&, std::string_view bytes) { text += bytes; });
    return text;
}

}  // namespace engine
