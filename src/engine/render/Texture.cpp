/*
 * Keeps a picture in memory and copies it to the GPU when it is bound. One range of stale rows
 * drives every upload: `create` marks all rows, `write` widens the range to take in its patch, and
 * `bind` sends the range and empties it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/content/ContentError.h"

namespace engine {

std::unique_ptr<Texture> Texture::load(const ResourceFile& file) {
    try {
        return std::make_unique<Texture>(Bitmap::fromSvg(file.read()));
    } catch (const std::runtime_error& error) {
        throw ContentError(file.name, error.what());
    }
}

Texture::Texture(Bitmap bitmap, Mipmaps mipmaps, Use use)
    : pixels(std::move(bitmap)), extent(pixels.size()), mipmaps(mipmaps), use(use) {}

Texture::~Texture() {
    // A texture that was never bound has no handle and makes no GL call here.
    if (handle)
        glDeleteTextures(1, &handle);
}

void Texture::write(const Bitmap& patch, int x, int y) {
    if (use != Use::Written)
        throw std::logic_error("a fixed texture cannot be written to");
    pixels.paste(patch, x, y);
    // The patch may hang over an edge: 5 rows at y = -2 mark rows 0 to 3, the end not included.
    const int begin = std::clamp(y, 0, pixels.height()), end = std::clamp(y + patch.height(), 0, pixels.height());
    // An empty range must not count, or its 0 would always win. Patches on rows 2 to 4 and 7 to 9
    // together send rows 2 to 9.
    staleBegin = staleBegin < staleEnd ? std::min(staleBegin, begin) : begin;
    staleEnd = std::max(staleEnd, end);
}

void Texture::bind(Wrap wrap, Filter filter) const {
    if (!handle)
        create();
    glBindTexture(GL_TEXTURE_2D, handle);
    // Wrap and filter belong to the texture object, so each bind sets them again in case the last
    // one chose others.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    const GLint enlarging = filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    // Blending between two levels would cost a software rasteriser a third more.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps == Mipmaps::Yes ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
    if (staleBegin < staleEnd && pixels.width() > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin, pixels.width(), staleEnd - staleBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &pixels.at(0, staleBegin));
        if (mipmaps == Mipmaps::Yes)
            glGenerateMipmap(GL_TEXTURE_2D);
        // The pixels can go because `write` refuses fixed textures, so no row turns stale again;
        // `size` reads `extent` instead.
        if (use == Use::Fixed)
            pixels = Bitmap();
    }
    staleBegin = staleEnd = 0;
}

void Texture::create() const {
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // This only reserves the storage; `bind` fills it through the stale rows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    staleBegin = 0;
    staleEnd = pixels.height();
}

}  // namespace engine
