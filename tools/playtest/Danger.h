#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class GroundShape;
}

namespace playtest {

/// The red warnings on the ground, as a player takes them in: each only a moment after it has appeared.
class Danger {
public:
    void look();
    /// Whether a warning that has been noticed comes near that point.
    bool threatens(engine::Vec3 point) const;

private:
    struct Sighting {
        engine::Ref<engine::GroundShape> shape;
        double since;
    };

    std::vector<Sighting> sightings;
};

}  // namespace playtest
