#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun: it shines the way that its node faces. Its colour comes from the sky's material. A scene has one at most.
class Light : public Component {
public:
    Vec3 direction() const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
