#pragma once

#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A bitmap that triangles can show; (0, 0) is its top left corner and (1, 1) its bottom right one.
/// It reaches the GPU when it is first drawn. As a resource it is an SVG drawing at its own size.
class Texture : public Resource {
public:
    /// Mipmaps keep a picture smooth when it is drawn small; an atlas that keeps changing is better off without.
    enum class Mipmaps { No, Yes };
    /// A fixed texture lets its pixels go once the GPU has them; one that is written to keeps them.
    enum class Use { Fixed, Written };
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Smooth, Nearest };

    static constexpr const char* kExtension = ".svg";
    static std::unique_ptr<Texture> load(const ResourceFile& file);

    explicit Texture(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::Yes, Use use = Use::Fixed);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize size() const { return extent; }

    /// Replaces the part whose top left corner is (x, y) of a texture that is written to. Only the changed rows are
    /// uploaded again.
    void write(const Bitmap& patch, int x, int y);

    /// For the renderer: brings the GPU's copy up to date and binds it to the active unit.
    void bind(Wrap wrap = Wrap::Clamp, Filter filter = Filter::Smooth) const;

private:
    void create() const;

    mutable Bitmap pixels;
    PixelSize extent;
    Mipmaps mipmaps;
    Use use;
    mutable unsigned handle = 0;
    mutable int staleBegin = 0;  ///< The rows that the GPU has not seen yet.
    mutable int staleEnd = 0;
};

}  // namespace engine
