#pragma once

#include "engine/base/Text.h"
#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Words in a rectangle. `<color=#rrggbb>...</color>` colours a part of them. Unlike an image, it lets touches through.
class Text : public Graphic {
public:
    /// A rim around the letters. It fades with them.
    struct Outline {
        void describe(Fields& fields) { fields("width", width)("color", color)("drop", drop); }

        float width = 0;
        Color color{0, 0, 0, 1};
        float drop = 0;  ///< How far it also reaches down, as a shadow.
    };

    Text() { blocksTouches = false; }
    void describe(Fields& fields) override;
    void paint(Brush& brush) const override;

    void setText(std::string value) { markup = std::move(value); }
    /// As it was set, tags included.
    const std::string& text() const { return markup; }
    /// The letters as a player reads them.
    std::string plainText() const;

    /// The size of the letters after shrinking.
    float shownSize() const { return arranged().size; }
    /// The room that the words take at their full size; if they wrap, at the rectangle's width.
    Vec2 preferredSize() const { return arranged().preferred; }
    bool wraps() const { return wrap; }

    Outline outline;

private:
    /// The lines as they are shown, kept until the words or the rectangle change.
    struct Arrangement {
        std::string markup;
        Vec2 room{-1};
        TextBlock block;
        float size = 0;
        Vec2 preferred{0};
    };

    const Arrangement& arranged() const;
    void paintLetters(Brush& brush, float grownBy, float lowerBy, std::optional<Color> rimColor) const;

    std::string markup;
    Typeface typeface = Typeface::Body;
    float size = 36;
    float lineSpacing = 1.3f;
    Align align = Align::Center;
    bool wrap = false;
    bool shrink = true;
    mutable Arrangement arrangement;
};

}  // namespace engine
