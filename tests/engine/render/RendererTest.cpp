/*
 * Draws small scenes and overlays with the real renderer and compares single pixels with expected
 * colours. A test builds nodes from JSON or sets an overlay, calls shoot() to keep a picture, and
 * reads it with inWorld() for world points or onScreen() for screen points. The camera member is
 * created along with the fixture, so it is there before a test adds anything. Lookups read the
 * picture kept last, so a change to the scene needs another shoot() before it can be seen.
 */
#include "engine/render/Camera.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/shapes/Model.h"
#include "engine/render/shapes/Shape.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

/// Looks straight down on the origin, with +z at the top of the picture.
class RendererTest : public EngineTest {
protected:
    // The picture of 270 by 480 is a quarter of the screen each way; the two must change together.
    static constexpr float kShrink = 0.25f;

    void shoot() { picture = Renderer::get().capture({270, 480}); }
    Vec3 onScreen(Vec2 point) const {
        return fromPixel(picture.at(int(point.x * kShrink), int((kScreenSize.y - point.y) * kShrink)));
    }
    Vec3 inWorld(Vec3 point) const { return onScreen(camera.worldToScreen(point)); }
    // The tolerance of 0.03 is about 7 steps of 255, enough for rounding and blending.
    static void expectColor(Vec3 actual, Color expected) { expectNear(actual, rgb(expected), 0.03f); }

    // A white disc of radius 9 at height 0; beyond it the background shows.
    static void addFloor() {
        make(R"({"Shape": {"material": {"shader": "ground"}, "parts": [{"lathe": [[9, 0], [0, 0]], "glow": true}]}})");
    }
    static void fill(Painter& painter, const Paint& paint, ScreenArea area, Color color) {
        const auto corner = [&](float x, float y) {
            // The second texture coordinate is turned over, so that the top row of a bitmap comes
            // out at the top of the area.
            return Vertex{{glm::mix(area.min, area.max, Vec2(x, y)), 0}, {x, 1 - y}, color};
        };
        painter.quad(paint, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

    Camera& camera = make(R"({"position": [0, 40, 0], "rotation": [90, 0, 0], "Camera": {}})").require<Camera>();
    Bitmap picture;
};

TEST_F(RendererTest, ThingsShowWhereTheCameraSaysAndOnlyOnItsLayers) {
    make(R"({"position": [6, 0, 12], "Shape": {"parts": [{"sphere": 1, "color": "#ff0000", "glow": true}]}})");
    make(R"({"layer": 3, "Shape": {"parts": [{"sphere": 1, "color": "#ff0000", "glow": true}]}})");
    make(R"({"position": [-14, 0, 0], "Shape": {"parts": [{"sphere": 3, "color": "#0000ff", "glow": true}]}})");
    shoot();

    const Vec3 shown = camera.worldToScreen({6, 0, 12});
    EXPECT_TRUE(shown.x > 540 && shown.y > 960);
    expectNear(camera.screenToWorld(shown), {6, 0, 12});
    expectColor(onScreen(shown), kRed);
    // The sphere on layer 3 stands at the origin, yet the pixel there equals the empty background
    // near the corner.
    EXPECT_EQ(inWorld(kZero), onScreen({10, 10}));
    expectColor(inWorld({-12.5f, 0, 0}), kBlue);  // Its centre is out of view, yet it is not culled.
}

TEST_F(RendererTest, AFlashLightsAllOfOneModelAndNoOther) {
    const char* creature = R"({"children": [
        {"name": "skin", "Model": {"bones": "../bones"}},
        {"name": "bones", "children": [
            {"name": "limb", "Shape": {"parts": [{"sphere": 2, "color": "#0000ff", "glow": true}]}}]}]})";
    make(creature).at<Model>("skin").material.setColor({1.4f, 1.4f, 1.4f});
    make(creature).setPosition({6, 0, 0});
    shoot();

    // The part of the tint above 1 is added as light: blue gains 0.4 in red and green, while its
    // own channel stays at 1.
    expectColor(inWorld(kZero), {0.4f, 0.4f, 1});
    expectColor(inWorld({6, 0, 0}), kBlue);
}

TEST_F(RendererTest, ShadowsFallAlongTheLightOnceAndOnlyOnFloors) {
    addFloor();
    // The light falls at 45 degrees towards +z, so a box 4 high throws a shadow 4 long behind it.
    make(R"({"rotation": [45, 0, 0], "Light": {}})");
    make(R"({"Model": {}, "Shape": {"parts": [{"box": [2, 4, 1], "at": [-4, 2, 0]},
        {"box": [2, 4, 1], "at": [4, 2, 0], "repeat": 2}, {"box": [2, 4, 1], "at": [0, 2, 9]}]}})");
    shoot();

    expectColor(inWorld({-4, 0, -3}), kWhite);
    EXPECT_LT(inWorld({-4, 0, 3}).r, 0.85f);
    // The repeated part puts two boxes in one place; their shadows must not darken the floor
    // twice.
    EXPECT_EQ(inWorld({4, 0, 3}), inWorld({-4, 0, 3}));
    // The third box's shadow reaches this point, but the floor ends at 9 and a shadow needs a
    // floor to show on.
    EXPECT_EQ(inWorld({0, 0, 12}), onScreen({10, 10}));
}

TEST_F(RendererTest, WarningsCoverExactlyTheirFigureOnAFloorOfTheSameHeight) {
    // The node's scale of 2 doubles the figures. A radius of 3 reaches 6, so 5.5 is in and 6.3
    // out; the quarter sector ends 45 degrees either side of +z, so {3, 3.6} at 40 degrees is in
    // and {3.6, 3} at 50 is out; the bar runs from the node to x = 6, and half filled to x = 3.
    const struct {
        const char* figure;
        Vec3 inside, outside;
    } cases[] = {
        {R"("radius": 3)", {-5.5f, 0, 0}, {-6.3f, 0, 0}},
        {R"("radius": 3, "innerRadius": 2)", {0, 0, -5}, {0, 0, -3.7f}},
        {R"("radius": 3, "angle": 90)", {3, 0, 3.6f}, {3.6f, 0, 3}},
        {R"("bar": [3, 1])", {5.7f, 0, 0.7f}, {-0.3f, 0, 0}},
        {R"("bar": [3, 1], "material": {"floats": {"_FillAmount": 0.5}})", {2.7f, 0, 0.7f}, {3.3f, 0, 0}},
    };
    addFloor();
    for (const auto& [figure, inside, outside] : cases) {
        SCOPED_TRACE(figure);
        // The doubled braces are fmt's way of writing a plain brace; the innermost pair takes the
        // figure.
        Node& warning = make(fmt::format(R"({{"scale": [2, 0, 2], "GroundShape": {{{}}}}})", figure));
        shoot();
        EXPECT_LT(inWorld(inside).g, 0.9f);
        expectColor(inWorld(outside), kWhite);
        // Removed at once, so that the next figure is drawn on a bare floor.
        warning.destroyNow();
    }
}

TEST_F(RendererTest, TranslucentThingsSortByOrderThenDistance) {
    const auto sheet = [](float height, Color color) -> Visual& {
        Visual& visual = make(R"({"Quad": {"size": 4}})").require<Visual>();
        visual.node().setPosition({0, height, 0});
        visual.material.setColor(color);
        return visual;
    };
    sheet(5, kRed);
    Visual& far = sheet(1, kBlue);
    shoot();
    // With equal order the farther sheet is drawn first and the nearer red one covers it.
    expectColor(inWorld(kZero), kRed);

    // A higher order is drawn later whatever the distance, so the lower sheet now covers the
    // nearer one.
    far.sortingOrder = 1;
    shoot();
    expectColor(inWorld(kZero), kBlue);
}

TEST_F(RendererTest, ALightmapDarkensItsFloorUntilTheSceneEnds) {
    addFloor();
    const Texture baked(Bitmap({1, 1}, {0, 255, 0, 255}));
    // The stage keeps a pointer to the texture, not a copy, so the texture must live until the
    // lightmaps are dropped. Entry 0 stays empty to show that the index of the shape is used.
    Stage::get().lighting().lightmaps = {{}, {&baked}};
    scene().find<Shape>()->lightmapIndex = 1;
    shoot();
    expectColor(inWorld(kZero), kGreen);

    scene().replace(*Template::parse("{}", "Empty.json"));
    EXPECT_TRUE(Stage::get().lighting().lightmaps.empty());
}

TEST_F(RendererTest, ThePainterBlendsClipsAndShowsTextureChanges) {
    Texture atlas(Bitmap({2, 2}, {0, 0, 255, 255}), Texture::Mipmaps::No, Texture::Use::Written);
    Renderer::get().setOverlay([&](Painter& painter) {
        fill(painter, {}, {}, kRed);
        fill(painter, {.blend = Blend::Additive}, {{0, 0}, {100, 100}}, kGreen);
        fill(painter, {}, {{100, 0}, {200, 100}}, kBlue.withAlpha(0.5f));
        fill(painter, {.texture = &atlas}, {{0, 1000}, {400, 1400}}, kWhite);
        painter.pushClip({{500, 500}, {700, 700}});
        // A second clip narrows the first: only x from 600 to 700 and y from 500 to 700 is left.
        painter.pushClip({{600, 0}, kScreenSize});
        fill(painter, {}, {}, kWhite);
        painter.popClip();
        painter.popClip();
    });
    // The first picture puts the atlas to use as it was, so the second proves that a later write
    // reaches the screen.
    shoot();
    atlas.write(Bitmap({1, 1}, {0, 255, 0, 255}), 1, 0);
    shoot();

    expectColor(onScreen({50, 50}), {1, 1, 0});
    expectColor(onScreen({150, 50}), {0.5f, 0, 0.5f});
    // The written pixel is in the right column of the top row, so only the upper right of the area
    // turns green.
    expectColor(onScreen({380, 1380}), kGreen);
    expectColor(onScreen({380, 1020}), kBlue);
    expectColor(onScreen({650, 600}), kWhite);
    expectColor(onScreen({550, 600}), kRed);
    expectColor(onScreen({750, 600}), kRed);
}

TEST_F(RendererTest, AHoleMaterialLeavesItsHoleUncovered) {
    addFloor();
    Material hole;
    // The centre is counted from the middle of the screen, which puts the hole at {640, 960}.
    hole.setVector("_Center", {100, 0, 0, 0});
    for (const char* size : {"_Slider", "_SliderX", "_SliderY"})
        hole.setFloat(size, 100);
    Renderer::get().setOverlay([&](Painter& painter) { fill(painter, {.material = &hole}, {}, kRed); });

    for (const auto shape : {Material::Shader::CircleHole, Material::Shader::RectHole}) {
        hole.shader = shape;
        shoot();
        expectColor(onScreen({720, 960}), kWhite);
        expectColor(onScreen({520, 960}), kRed);
        // 85 away on both axes is within the rectangle's 100, but 120 from the centre and so
        // outside the circle.
        expectColor(onScreen({725, 1045}), shape == Material::Shader::RectHole ? kWhite : kRed);
    }
}

TEST_F(RendererTest, ACameraViewLiesInPaintOrderOnAClearGround) {
    // The camera now draws for the panel, where cameraView() places it among the other quads.
    camera.inPanel = true;
    make(R"({"Shape": {"parts": [{"box": [20, 1, 10], "at": [0, 0, 10], "color": "#00ff00", "glow": true}]}})");
    Renderer::get().setOverlay([&](Painter& painter) {
        fill(painter, {}, {}, kRed);
        painter.cameraView(camera, {{0, 0}, {800, 800}}, kWhite);
        fill(painter, {}, {{420, 0}, {800, 800}}, kBlue);
    });
    shoot();

    expectColor(onScreen({350, 570}), kGreen);
    // The box fills only the upper part of the view; below it the view is clear and the red
    // painted earlier shows through.
    expectColor(onScreen({350, 230}), kRed);
    expectColor(onScreen({450, 570}), kBlue);
}

TEST(Letterbox, WindowPixelsMapToTheScreen) {
    // At a height of 960 the picture is 540 wide, which leaves bars of (1000 - 540) / 2 = 230 at
    // the sides. Window y runs downwards, so 960 is the bottom edge.
    expectNear({Renderer::windowToScreen({230, 960}, {1000, 960}), 0}, kZero);
    // Here the bars are above and below, (1000 - 960) / 2 = 20 each.
    expectNear({Renderer::windowToScreen({540, 20}, {540, 1000}), 0}, {kScreenSize, 0});
}

}  // namespace
