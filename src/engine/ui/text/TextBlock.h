#pragma once

#include <limits>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {

/// Letters broken into lines. Lengths are in ems, so one block serves every size and resolution.
class TextBlock {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    TextBlock() = default;
    /// Breaks at line feeds and where `maxWidth` is reached: between Chinese characters or at spaces, never before a
    /// closing mark, and inside a word or number only if it is wider than a whole line.
    TextBlock(const std::vector<Letter>& letters, const Font& font, float maxWidth = kUnlimited);

    const std::vector<Line>& lines() const { return brokenLines; }
    float width() const;
    /// From the top of the first line to the bottom of the last, with baselines `lineSpacing` apart.
    float height(float lineSpacing) const;

private:
    std::vector<Line> brokenLines;
};

}  // namespace engine
