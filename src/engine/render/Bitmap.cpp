/*
 * Makes pictures from SVG text, combines them and writes them to PNG files through SDL. Pixels lie
 * in one vector, row after row without padding, and a drawing has its colours premultiplied as it
 * is copied in.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill) : extent(size), pixels(std::size_t(size.width) * size.height, fill) {}

Bitmap Bitmap::fromSvg(std::string_view svg, PixelSize size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    // The loader leaves the stream open, so it is closed here, before a failed drawing throws.
    const Surface drawn(stream ? IMG_LoadSizedSVG_RW(stream, size.width, size.height) : nullptr, SDL_FreeSurface);
    if (stream)
        SDL_RWclose(stream);
    if (!drawn)
        throw std::runtime_error("not an SVG drawing with a width and a height");

    Bitmap bitmap({drawn->w, drawn->h});
    for (int y = 0; y < drawn->h; ++y) {
        // The pitch counts bytes and may exceed the row's width: with a pitch of 16, row 2 starts
        // 32 / 4 = 8 pixels in.
        const auto* row = static_cast<const Pixel*>(drawn->pixels) + y * drawn->pitch / sizeof(Pixel);
        std::transform(row, row + drawn->w, &bitmap.at(0, y), [](Pixel p) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto scaled = [&](int channel) { return std::uint8_t((channel * p.a + 127) / 255); };
            return Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
        });
    }
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::paste(const Bitmap& patch, int x, int y) {
    // Both loops are clipped to the two pictures: with x = -2, column 0 takes the patch's column
    // 2.
    for (int row = std::max(y, 0); row < std::min(y + patch.height(), height()); ++row)
        for (int column = std::max(x, 0); column < std::min(x + patch.width(), width()); ++column)
            at(column, row) = patch.at(column - x, row - y);
}

void Bitmap::savePng(const std::string& path) const {
    // The surface only borrows the pixels, so freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width(), height(), 32,
                                                             width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace engine
