/*
 * Checks how baked light and drawing order get from components in a template onto the visuals of
 * the scene. Lightmap indices are followed as copies add maps to the stage's shared list, and as a
 * root records them and puts them back. UIDepth is checked both on a part of the UI and on
 * ordinary visuals.
 */
#include "core/CoreTest.h"
#include "core/lighting/LightmapRoot.h"
#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

using BakedLight = CoreTest;

TEST_F(BakedLight, EachCopyOfATemplateAddsItsOwnMapsToTheScenes) {
    write("Baked.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    // With two maps already in the scene, the first copy's map 0 becomes 2 and the second copy's
    // becomes 3.
    Stage::get().lighting().lightmaps.resize(2);
    for (const int index : {2, 3}) {
        const Visual& floor = make(R"({"Shape": {}, "PrefabLightmapsData": {"m_LightmapsColor": ["Baked"],
            "m_RendererInfo": [{}, {"renderer": ".", "lightmapOffsetScale": [2, 2, 0, 1]}]}})")
                                  .require<Visual>();
        EXPECT_EQ(floor.lightmapIndex, index);
        EXPECT_EQ(floor.lightmapScaleOffset, Vec4(2, 2, 0, 1));
        EXPECT_NE(Stage::get().lightmapAt(index), nullptr);
    }
}

TEST_F(BakedLight, ARootRecordsOnlyWhatIsStaticAndRestoresItOnItsFirstFrame) {
    Node& map = make(R"({"tag": "Static", "LightmapRoot": {}, "children": [
        {"name": "Floor", "tag": "Static", "Shape": {"lightmapIndex": 4}},
        {"name": "Cart", "children": [{"name": "Load", "tag": "Static", "Shape": {}}]}]})");
    map.require<LightmapRoot>().GetAllLightmapData();
    // Floor is the one record. Load is tagged Static too, but hangs below Cart, which is not, and
    // is left out.
    EXPECT_EQ(map.require<LightmapRoot>().GetCurLightMap().size(), 1);

    // Spoils the index after it was recorded, so that the 4 seen later can come from the restoring
    // alone.
    map.at<Visual>("Floor").lightmapIndex = -1;
    frames();
    EXPECT_EQ(map.at<Visual>("Floor").lightmapIndex, 4);
}

TEST_F(BakedLight, UIDepthOrdersAPartOfTheUIOrTheVisualsBelowIt) {
    const Node& canvas = make(R"({"Canvas": {}, "children": [
        {"name": "Badge", "rect": {}, "UIDepth": {"order": 3}},
        {"name": "Glow", "UIDepth": {"order": 5, "isUI": false}, "children": [{"name": "Ray", "Shape": {}}]}]})");
    frames();
    // Badge had no canvas in its template; UIDepth gives it one to carry the order, while Glow
    // passes its order to the visual below it.
    EXPECT_EQ(canvas.at<Canvas>("Badge").order, 3);
    EXPECT_EQ(canvas.at<Visual>("Glow/Ray").sortingOrder, 5);
}

}  // namespace
