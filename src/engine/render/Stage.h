#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

class Camera;
class Light;
class Material;
class PostVolume;
class Texture;
class Visual;
struct PostProfile;

/// Baked light. Floors are multiplied by `color`.
struct Lightmap {
    const Texture* color = nullptr;
    const Texture* direction = nullptr;
};

struct Lighting {
    /// The sky's material, which also sets the fog and the colours of light and shade. None gives a plain night blue.
    const Material* sky = nullptr;
    std::vector<Lightmap> lightmaps;
};

/// Everything that the current scene offers the renderer.
class Stage : public Service<Stage> {
public:
    /// A new scene starts with none.
    Lighting& lighting();

    /// The way that the light travels.
    Vec3 lightDirection() const;
    const PostProfile& postProfile() const;
    /// The colour map of that index, or none.
    const Texture* lightmapAt(int index);
    /// The cameras that draw straight to the screen, in their order.
    std::vector<const Camera*> screenCameras() const;

    // Components list themselves here for as long as they are enabled.
    std::vector<Visual*> visuals;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<PostVolume*> volumes;

private:
    Lighting sceneLighting;
    std::optional<Claim> litScene;
};

}  // namespace engine
