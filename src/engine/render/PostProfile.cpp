/*
 * Reads a colour grade from content and folds it into one matrix, and lists the volumes that apply
 * a profile on the stage while they are enabled.
 */
#include "engine/render/PostProfile.h"

#include "engine/content/Json.h"
#include "engine/render/Stage.h"

namespace engine {

std::unique_ptr<PostProfile> PostProfile::load(const ResourceFile& file) {
    auto profile = std::make_unique<PostProfile>();
    readContent(file, *profile);
    return profile;
}

void PostProfile::describe(Fields& fields) {
    fields("tint", tint)("saturation", saturation)("contrast", contrast)("vignette", vignette);
}

Mat4 PostProfile::colorMatrix() const {
    constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
    const Vec3 gain(tint.r, tint.g, tint.b);
    Mat4 matrix(1);
    for (int channel = 0; channel < 3; ++channel) {
        // Each column is what one input channel adds to the output. At saturation 0.5, red's is
        // (0.65, 0.15, 0.15). The weights add up to 1, so greys stay put.
        const Vec3 saturated = glm::mix(Vec3(kLuminance[channel]), Vec3(matrix[channel]), saturation);
        matrix[channel] = Vec4(saturated * contrast * gain, 0);
    }
    // Contrast turns about mid-grey: at 1.2 the offset is -0.1, and 0.5 stays 0.5 before the tint.
    matrix[3] = Vec4((1 - contrast) / 2 * gain, 1);
    return matrix;
}

void PostVolume::describe(Fields& fields) {
    fields("profile", profile);
}

void PostVolume::onEnable() {
    Stage::get().volumes.push_back(this);
}

void PostVolume::onDisable() {
    std::erase(Stage::get().volumes, this);
}

}  // namespace engine
