#pragma once

#include "engine/base/Math.h"
#include "engine/content/Resources.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// An SVG drawing for the UI, rasterised at whatever size it is shown. See docs/content/ui.md.
class Sprite : public Resource {
public:
    static constexpr const char* kExtension = ".svg";
    static std::unique_ptr<Sprite> load(const ResourceFile& file);
    /// From text; `file` names it in messages.
    static std::unique_ptr<Sprite> parse(std::string_view svg, const std::string& file);

    /// The edges that keep their size when the rest is stretched.
    struct Borders {
        Vec2 low{0};   ///< left, bottom
        Vec2 high{0};  ///< right, top
    };

    /// Its native size, in screen units.
    Vec2 size() const { return nativeSize; }
    const Borders& borders() const { return slices; }
    bool isSliced() const { return slices.low + slices.high != Vec2(0); }

    Bitmap rasterise(PixelSize pixels) const;

private:
    Vec2 nativeSize{0};
    Borders slices;
    std::string rootAttributes;  // all but the size
    std::string drawing;
};

}  // namespace engine
