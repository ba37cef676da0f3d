#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

/// Where one baked surface finds its light among its template's own lightmaps. Terrain is a visual like any other.
struct RendererInfo {
    void describe(engine::Fields& fields);

    engine::Ref<engine::Visual> renderer;
    int lightmapIndex = 0;
    engine::Vec4 lightmapOffsetScale{1, 1, 0, 0};
};

/// Brings a template's baked light along: each copy adds the lightmaps to the scene's, and points its surfaces at them.
class PrefabLightmapsData : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex);

private:
    void onCreate() override;

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<const engine::Texture*> m_LightmapsColor;
    std::vector<const engine::Texture*> _lightmaps;  ///< directional, one for each colour map
};
