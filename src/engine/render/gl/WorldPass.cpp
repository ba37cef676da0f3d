/*
 * Renders each camera in turn into one target, by gathering the visible visuals into a draw list
 * and drawing it layer by layer. `draw` sets `size` and `inPanel`, and `gather` refills `list` for
 * the camera; the layer methods and `useLit` read all three, so they work only after both. The
 * floors mark the stencil buffer and the shadows consume those marks, which ties the two passes
 * together. Each pass leaves the blending, culling and depth state that the next one counts on.
 */
#include "engine/render/gl/WorldPass.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/PostProfile.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/Visual.h"
#include "engine/time/GameTime.h"

namespace engine::gl {

namespace {

constexpr Color kWarmLight{1.04f, 1.0f, 0.93f, 1};
constexpr Color kCoolShade{0.72f, 0.70f, 0.86f, 1};
constexpr Color kRimLight{0.17f, 0.16f, 0.12f, 1};
constexpr Color kNight = Color::hex(0x1E2A44);
// Stands in when the atmosphere names no "_Fog", and for panels in any case.
constexpr Vec4 kNoFog{1e6f, 2e6f, 1e6f, 2e6f};
constexpr float kDefaultTile = 16;
constexpr float kCloudDrift = 0.004f;              ///< Tiles a second.
constexpr std::size_t kMostSolidsInPiece = 10000;  ///< Triangles handed to the rasteriser at once.

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// The sky's material also says how the things beneath it are lit.
const Material& atmosphere() {
    // Static, because a reference to it is returned. It serves while the stage has no sky.
    static const Material plain;
    const Material* sky = Stage::get().lighting().sky;
    return sky ? *sky : plain;
}

}  // namespace

void WorldPass::draw(std::span<const Camera* const> cameras, Device::Use use, const Target& output, int samples) {
    size = output.size();
    inPanel = use == Device::Use::Panel;
    // Without cameras there is nothing to smooth, so the output is cleared directly and the copy
    // at the end is skipped.
    const Target& canvas = samples > 0 && !cameras.empty() ? device.target(use, size, samples) : output;
    canvas.bind();
    const Vec4 ground = inPanel ? Vec4(0) : kNight.vec();
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);

    // Colour is cleared once, above, so later cameras draw over the picture of earlier ones. The
    // sky goes to the first camera alone, as it would otherwise paint over what is already there.
    for (const Camera* camera : cameras)
        drawCamera(*camera, !inPanel && camera == cameras.front() ? Stage::get().lighting().sky : nullptr);
    if (&canvas != &output)
        canvas.copyTo(output);
}

void WorldPass::drawCamera(const Camera& camera, const Material* sky) {
    gather(camera);
    // Each camera starts with its own depth, and with stencil marks at zero. The depth clear obeys
    // the depth mask, so writing must be on by now.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    drawFloors();
    if (sky)
        drawSky(*sky);  // After the floors: only the pixels that are still bare pay for it.
    // A software rasteriser's threads fill what they have been handed while this one sets up what comes next, so
    // each pass is handed over as soon as it is set up.
    glFlush();
    // Shadows come before the solids, so a solid simply covers the shadows behind it and none
    // darkens a solid.
    drawShadows();
    glFlush();
    drawSolids();
    drawTranslucent();
    glFlush();
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::gather(const Camera& camera) {
    // The casts keep the aspect ratio from being an integer division: 1920 by 1080 gives 1.78, not
    // 1.
    list.begin(camera.drawnView(float(size.width) / float(size.height)), Stage::get().lightDirection());
    for (Visual* visual : Stage::get().visuals)
        if (camera.shows(visual->node()))
            list.add(*visual);
    list.finish();
}

void WorldPass::drawFloors() {
    if (list.floorRuns.empty())
        return;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // Writes the 1 only where the depth test passes too, so the mark means that a floor is visible
    // at this pixel.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // All floors go up once; each run then draws its own stretch of them by `first` and `count`.
    device.upload(list.floors);
    for (const auto& [visual, material, origin, first, count] : list.floorRuns) {
        const Texture* drawing = material->texture();
        const Texture* lightmap = Stage::get().lightmapAt(visual->lightmapIndex);
        const Program& program = useLit(Shaders::Kind::Solid, Shaders::Floor | (drawing ? Shaders::Textured : 0u) |
                                                                  (lightmap ? Shaders::Lightmapped : 0u));
        // The last two numbers are the inverse tile size, so the default tile of 16 gives 0.0625.
        program.set("pattern", Vec4(origin.x, origin.z, Vec2(1 / material->getFloat("_Tile", kDefaultTile))));
        if (lightmap) {
            program.set("lightmap", 1);
            program.set("lightmapPlace", visual->lightmapScaleOffset);
            glActiveTexture(GL_TEXTURE1);
            lightmap->bind();
            // Back to unit 0, or the drawing bound next would replace the lightmap on unit 1.
            glActiveTexture(GL_TEXTURE0);
        }
        if (drawing)
            drawing->bind(Texture::Wrap::Repeat);
        device.drawTriangles(first, count);
    }
    glDisable(GL_STENCIL_TEST);
}

void WorldPass::drawShadows() {
    // The floors have marked their pixels. A shadow takes the mark away, so none falls twice, or off the island.
    const auto setShadowing = [](bool on) {
        enable(GL_STENCIL_TEST, on);
        enable(GL_BLEND, on);
        // Depth is tested but not written, so shadows lying on the same floor do not hide what
        // comes later.
        glDepthMask(!on);
    };
    if (list.floorRuns.empty())
        return;
    setShadowing(true);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    device.draw(list.shadows, list.view().toClip, &list.view().eye);
    // The solids need blending off and depth writing on again.
    setShadowing(false);
}

void WorldPass::drawSolids() {
    // Besides saving work, this keeps `pieces` above zero for the division below.
    if (list.solids.indices.empty())
        return;
    useLit(Shaders::Kind::Solid, 0);
    device.upload(list.solids);
    // Setting them up takes longest, so they are handed over in pieces of about the same size.
    const std::size_t triangles = list.solids.indices.size() / 3;
    // Rounds up twice. For 25000 triangles that is 3 pieces of 8334 triangles, or 25002 indices;
    // the last piece takes the 24996 that remain. Multiplying by 3 at the end keeps every piece on
    // whole triangles.
    const std::size_t pieces = (triangles + kMostSolidsInPiece - 1) / kMostSolidsInPiece;
    const std::size_t piece = (triangles + pieces - 1) / pieces * 3;
    for (std::size_t first = 0; first < triangles * 3; first += piece) {
        device.drawTriangles(first, std::min(piece, triangles * 3 - first));
        glFlush();
    }
}

void WorldPass::drawSky(const Material& sky) {
    const View& view = list.view();
    const Program& program = useLit(Shaders::Kind::Sky, sky.texture() ? Shaders::Textured : 0u);
    program.set("forward", view.forward);
    program.set("right", view.right * view.spread.x);
    program.set("up", view.up * view.spread.y);
    program.set("topColor", rgb(sky.getColor("_SkyTop")));
    program.set("horizonColor", rgb(sky.getColor("_Horizon")));
    program.set("bottomColor", rgb(sky.getColor("_SkyBottom")));
    if (sky.texture()) {
        const float tile = sky.getFloat("_Tile", kDefaultTile);
        // The clouds' offset in tiles: the eye's place plus the drift. After 900 seconds the drift
        // is 3.6 tiles, of which `fract` keeps 0.6. Whole tiles make no difference to a repeating
        // texture, and a small number keeps its precision.
        const Vec2 drift = Vec2(view.eye.x, view.eye.z) / tile + Vec2(kCloudDrift * float(GameTime::get().now()), 0);
        program.set("clouds", Vec4(sky.getFloat("_CloudDepth") / tile, 0, glm::fract(drift)));
        program.set("cloudColor", rgb(sky.color()));
        sky.texture()->bind(Texture::Wrap::Repeat);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Depth is still tested, so solids hide what is behind them, but translucent things do not hide
// one another through it. With culling off both sides show. Blending and culling stay as they are
// here until `drawCamera` sets them for the next camera.
void WorldPass::drawTranslucent() {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device.draw(list.translucent, list.view().toClip, &list.view().eye);
    // Must be on again before the next clear of the depth buffer, which would otherwise do
    // nothing.
    glDepthMask(GL_TRUE);
}

// Uniforms belong to a program and each variant is its own, so the shared ones are set on every
// use. Callers add what only their kind needs.
const Program& WorldPass::useLit(Shaders::Kind kind, unsigned features) {
    const Program& program = device.shaders.use(kind, features);
    program.set("toClip", list.view().toClip);
    program.set("eye", list.eye());
    // The list holds the way the light travels; the shader is given the way back to it.
    program.set("toLight", -list.light());

    const Material& air = atmosphere();
    program.set("lightColor", rgb(air.getColor("_LightColor", kWarmLight)));
    program.set("shadeColor", rgb(air.getColor("_ShadeColor", kCoolShade)));
    program.set("rimColor", rgb(air.getColor("_RimColor", kRimLight)));
    // Without a fog colour of its own the atmosphere uses its horizon, so distant things fade into
    // the sky.
    program.set("fogColor", rgb(air.getColor("_FogColor", air.getColor("_Horizon"))));
    program.set("fogRange", inPanel ? kNoFog : air.getVector("_Fog", kNoFog));

    const PostProfile& profile = Stage::get().postProfile();
    const Vec2 half = Vec2(size.width, size.height) / 2.0f;
    program.set("grade", profile.colorMatrix());
    // Half the picture in pixels, then a scale for each axis. A vignette of 0.5 at 800 by 600
    // gives 400, 300 and 0.5 / 400, 0.5 / 300. A panel gets a scale of zero.
    program.set("vignette", Vec4(half, std::sqrt(inPanel ? 0 : profile.vignette / 2) / half));
    return program;
}

}  // namespace engine::gl
