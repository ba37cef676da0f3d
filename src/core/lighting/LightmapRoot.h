#pragma once

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

/// Where one surface finds its light among the scene's lightmaps.
struct CustomLightmapData {
    void describe(engine::Fields& fields);

    engine::Ref<engine::Visual> _renderer;
    int _lightmapIndex = 0;
    engine::Vec4 _lightmapScaleOffset{1, 1, 0, 0};
};

/// Gives the surfaces below it their recorded places in the lightmaps back, on its first frame.
class LightmapRoot : public engine::Component {
public:
    /// The tag of nodes that never move, and so can have baked light.
    static constexpr std::string_view kStaticTag = "Static";

    void describe(engine::Fields& fields) override { fields("_datas", _datas); }

    void SetAllLightmapData();
    /// For authoring: records the places that the static surfaces have now.
    void GetAllLightmapData();
    const std::vector<CustomLightmapData>& GetCurLightMap() const { return _datas; }

private:
    void onStart() override { SetAllLightmapData(); }
    void GetChildData(const engine::Node& parent);

    std::vector<CustomLightmapData> _datas;
};
