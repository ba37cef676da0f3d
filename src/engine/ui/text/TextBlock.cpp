/*
 * Breaks letters into lines by summing the font's advances. The constructor repeatedly asks
 * `lineLength` how many letters fit, lets `measure` copy them without trailing spaces, and then
 * skips the spaces and the line feed at the break. The remaining letters are a view into the
 * caller's vector, while the finished lines own their copies.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》】」”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《【「“‘(";
constexpr char32_t kFirstIdeograph = 0x2E80;
/// Keeps a line that fits exactly from being broken by rounding.
constexpr float kSlack = 1e-3f;

using Letters = std::span<const Letter>;

bool canBreakBetween(char32_t before, char32_t after) {
    // The bans come first, so they win even beside a space or an ideograph.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == ' ' || after == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many of the letters go on the next line; at least one, unless a line feed comes first.
std::size_t lineLength(Letters letters, const Font& font, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n')
            return i;
        // Noted before the width is tested, so a break right before the overflowing letter counts.
        // With 0.5 em per character and a limit of 2, "ab cd" overflows at "d" and breaks at 3,
        // before "c".
        if (i > 0 && canBreakBetween(letters[i - 1].character, character))
            lastBreak = i;
        width += font.advance(character);
        if (i > 0 && width > maxWidth + kSlack)
            return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

TextBlock::Line measure(Letters letters, const Font& font) {
    // Trailing spaces must not count towards the width, or they would shift centred or
    // right-aligned text.
    while (!letters.empty() && letters.back().character == ' ')
        letters = letters.first(letters.size() - 1);
    TextBlock::Line line{{letters.begin(), letters.end()}};
    for (const Letter& letter : letters)
        line.width += font.advance(letter.character);
    return line;
}

}  // namespace

TextBlock::TextBlock(const std::vector<Letter>& letters, const Font& font, float maxWidth) {
    for (Letters rest = letters; !rest.empty();) {
        const std::size_t length = lineLength(rest, font, maxWidth);
        brokenLines.push_back(measure(rest.first(length), font));
        rest = rest.subspan(length);
        // Spaces go before the line feed is looked for, so a feed behind them ends this line and
        // adds no empty one. One feed is taken per round: "a\n\nb" gives three lines, the middle
        // one empty. Taking it also keeps the loop moving when `length` is 0.
        while (!rest.empty() && rest.front().character == ' ')
            rest = rest.subspan(1);
        if (!rest.empty() && rest.front().character == '\n')
            rest = rest.subspan(1);
    }
}

float TextBlock::width() const {
    return brokenLines.empty() ? 0 : std::ranges::max_element(brokenLines, {}, &Line::width)->width;
}

float TextBlock::height(float lineSpacing) const {
    // The first line counts as one em: three lines at a spacing of 1.2 give 1 + 2 * 1.2 = 3.4.
    return brokenLines.empty() ? 0 : 1 + static_cast<float>(brokenLines.size() - 1) * lineSpacing;
}

}  // namespace engine
