#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Base of the components that show something in the world. A camera asks those that are active, enabled and on one
/// of its layers for their triangles. A subclass that overrides onEnable, onDisable or describe calls this class's.
class Visual : public Component {
public:
    void describe(Fields& fields) override;
    virtual void draw(DrawList& list) = 0;

    Material material;       ///< This instance's own.
    int sortingOrder = 0;    ///< Among translucent things a higher order draws later, whatever the distance.
    int lightmapIndex = -1;  ///< In Lighting::lightmaps.
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
