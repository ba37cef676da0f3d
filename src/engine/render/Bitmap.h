#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A colour of eight bits a channel, with alpha premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the top one.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    /// Rasterises a drawing, at its own size unless one is given. Throws std::runtime_error if it is malformed.
    static Bitmap fromSvg(std::string_view svg, PixelSize size = {});

    PixelSize size() const { return extent; }
    int width() const { return extent.width; }
    int height() const { return extent.height; }

    Pixel& at(int x, int y) { return pixels[y * extent.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * extent.width + x]; }

    bool isOpaque() const;

    /// Copies `patch` in with its top left corner at (x, y). What falls outside is dropped.
    void paste(const Bitmap& patch, int x, int y);
    /// Throws std::runtime_error if the file cannot be written.
    void savePng(const std::string& path) const;

private:
    PixelSize extent;
    std::vector<Pixel> pixels;
};

}  // namespace engine
