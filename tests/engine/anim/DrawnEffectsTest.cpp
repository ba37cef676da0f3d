/*
 * Renders trails, idle motion and particles to a small picture and checks the colour at chosen
 * places. World points go through the camera to screen points and then to pixels, and each lookup
 * captures a new picture, so a change to a node shows without a frame in between.
 */
#include "engine/render/Camera.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Looks straight down on the origin.
class DrawnEffectsTest : public EngineTest {
protected:
    static Vec3 onScreen(Vec2 point) {
        const Bitmap picture = Renderer::get().capture({108, 192});
        // The picture is a tenth of the screen in size, and its rows count from the top while
        // screen y counts from the bottom.
        return fromPixel(picture.at(int(point.x / 10), int((kScreenSize.y - point.y) / 10)));
    }
    bool isRedAt(Vec3 point) const { return glm::distance(onScreen(camera.worldToScreen(point)), {1, 0, 0}) < 0.05f; }

    Camera& camera = make(R"({"position": [0, 40, 0], "rotation": [90, 0, 0], "Camera": {}})").require<Camera>();
};

TEST_F(DrawnEffectsTest, ATrailMarksTheRecentWayAndIsWipedByHiding) {
    Node& comet = make(R"({"position": [0, 0, -15],
        "Trail": {"life": 0.5, "width": 2, "widths": [1], "alphas": [1], "color": "#ff0000"}})");
    comet.moveTo({0, 0, 15}, 1).ease(Ease::Linear);
    play(1);
    // The comet moves 30 units a second and the trail lives 0.5 s, so at the end it reaches from z
    // 15 back to 0.
    EXPECT_TRUE(isRedAt({0, 0, 5}));
    EXPECT_FALSE(isRedAt({2, 0, 5}));
    EXPECT_FALSE(isRedAt({0, 0, -5}));

    comet.hide();
    comet.show();
    frames();
    EXPECT_FALSE(isRedAt({0, 0, 5}));
}

TEST_F(DrawnEffectsTest, IdleMotionCarriesAnEffectRoundOnlyWhenItIsSeen) {
    const Node& pivot = make(R"({"IdleMotion": {"spin": [0, 90, 0]}, "children": [{"name": "orb", "position": [0, 0, 8],
        "Particles": {"burst": 1, "lasting": true, "size": 2, "alphas": [1], "color": "#ff0000"}}]})");
    play(1);
    // The spin shows only in what is drawn; the node's own rotation stays as it was.
    expectNear(pivot.forward(), kForward);
    EXPECT_TRUE(isRedAt({8, 0, 0}));
    EXPECT_FALSE(isRedAt({0, 0, 8}));
}

TEST_F(DrawnEffectsTest, ParticlesOnACanvasAreDrawnInSiblingOrder) {
    Node& canvas = make(R"({"Canvas": {}, "children": [
        {"name": "effect", "position": [200, 0, 0], "UiParticles": {"burst": 1, "size": 100, "color": "#ff0000"}},
        {"name": "popup", "rect": {"anchor": "stretch"}, "Image": {"color": "#0000ff"}}]})");
    frames();
    const Vec2 place = canvas.at("effect").position();
    expectNear(onScreen(place), {0, 0, 1});
    canvas.at("effect").makeLast();
    expectNear(onScreen(place), {1, 0, 0});
    // 80 lies outside the particle, whose size of 100 reaches about 50 from its centre, so the
    // popup still shows there.
    expectNear(onScreen(place + Vec2(80, 0)), {0, 0, 1});
}

}  // namespace
