/*
 * Appends the template's lightmaps to the scene's list on creation, and shifts the surfaces'
 * indices to match.
 */
#include "core/lighting/PrefabLightmapsData.h"

#include "engine/render/Stage.h"

using namespace engine;

void RendererInfo::describe(Fields& fields) {
    fields("renderer", renderer)("lightmapIndex", lightmapIndex)("lightmapOffsetScale", lightmapOffsetScale);
}

void PrefabLightmapsData::describe(Fields& fields) {
    fields("m_RendererInfo", m_RendererInfo)("m_LightmapsColor", m_LightmapsColor)("_lightmaps", _lightmaps);
}

void PrefabLightmapsData::ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex) {
    for (const RendererInfo& info : infos) {
        // A surface that is gone is passed over, and the others still get their light.
        if (info.renderer) {
            info.renderer->lightmapIndex = info.lightmapIndex + lightmapOffsetIndex;
            info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

void PrefabLightmapsData::onCreate() {
    if (m_RendererInfo.empty())
        return;
    std::vector<Lightmap>& sceneMaps = Stage::get().lighting().lightmaps;
    // The size must be read before the maps are added, since it is the index of the first new one.
    // With 3 maps in the scene, a surface's index 1 becomes 4.
    ApplyRendererInfo(m_RendererInfo, static_cast<int>(sceneMaps.size()));
    // A colour map without a directional partner is added with null in its place.
    for (std::size_t i = 0; i < m_LightmapsColor.size(); ++i)
        sceneMaps.push_back({m_LightmapsColor[i], i < _lightmaps.size() ? _lightmaps[i] : nullptr});
}
