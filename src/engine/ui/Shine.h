#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Brush;
class Patch;
class Texture;

/// While it is enabled, a slanted band of light sweeps over the image on its node, again and again.
class Shine : public Component {
public:
    void describe(Fields& fields) override { fields("period", period); }

private:
    friend class Image;

    void onEnable() override { since = GameTime::get().realNow(); }
    void paintOver(Brush& brush, const Box2& area, std::span<const Patch> patches, const Texture* texture) const;

    float period = 2;  // seconds from one sweep to the next
    double since = 0;
};

}  // namespace engine
