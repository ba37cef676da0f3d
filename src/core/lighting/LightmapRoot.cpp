/*
 * Copies lightmap places from the surfaces into a list, and from the list back to the surfaces.
 */
#include "core/lighting/LightmapRoot.h"

using namespace engine;

void CustomLightmapData::describe(Fields& fields) {
    fields("_renderer", _renderer)("_lightmapIndex", _lightmapIndex)("_lightmapScaleOffset", _lightmapScaleOffset);
}

void LightmapRoot::SetAllLightmapData() {
    for (const CustomLightmapData& data : _datas) {
        data._renderer->lightmapIndex = data._lightmapIndex;
        data._renderer->lightmapScaleOffset = data._lightmapScaleOffset;
    }
}

void LightmapRoot::GetAllLightmapData() {
    // Without this, recording twice would list each surface twice.
    _datas.clear();
    GetChildData(node());
}

void LightmapRoot::GetChildData(const Node& parent) {
    // A node without the tag ends the descent, so static nodes below it are not recorded either.
    // An untagged root leaves the list empty.
    if (parent.tag != kStaticTag)
        return;
    if (Visual* surface = parent.get<Visual>())
        _datas.push_back({surface, surface->lightmapIndex, surface->lightmapScaleOffset});
    for (const Node& child : parent.children())
        GetChildData(child);
}
