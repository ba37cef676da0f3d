#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The grade and the vignette of the solid world and its sky. Effects, warnings and the UI keep their own colours.
struct PostProfile : Resource {
    static constexpr const char* kExtension = ".json";
    static std::unique_ptr<PostProfile> load(const ResourceFile& file);
    void describe(Fields& fields);

    /// The whole grade as one transform of (r, g, b, 1).
    Mat4 colorMatrix() const;

    Color tint{1, 1, 1, 1};
    float saturation = 1;
    float contrast = 1;
    float vignette = 0;  ///< How much darker the corners are, from 0 to 1.
};

/// Applies a profile for as long as it is enabled. A scene has one at most.
class PostVolume : public Component {
public:
    void describe(Fields& fields) override;

    const PostProfile* profile = nullptr;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
