// Takes a picture of one template, for those who sculpt models and lay out islands or panels.

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProfile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

struct Options {
    std::vector<std::string> templates;
    std::string picture = "preview.png";
    std::vector<std::string> overlays;
    std::string sky = "Material/tiankonghe1";
    std::string profile = "PostProfiles/bamboo";
    std::array<float, 3> at{0, 0, 0};
    std::array<float, 3> offset{0, 45, -51};
    std::array<int, 2> size{540, 960};
    float fieldOfView = 60;
    float yaw = 0;
    // The braces make one element of value 0, not an empty list, so by default one picture is
    // taken, after the first frame.
    std::vector<double> seconds{0};
    std::string clip;
    std::vector<std::string> shown;
};

// Turns a null from the loader into an exception, which ends the run with exit code 2 in main.
template <class T>
const T& need(const std::string& path) {
    if (const T* resource = Resources::get().load<T>(path))
        return *resource;
    throw std::runtime_error("there is no " + path + T::kExtension);
}

void placeCamera(const Options& options) {
    const auto vector = [](const std::array<float, 3>& v) { return Vec3(v[0], v[1], v[2]); };
    Node& node = Scene::get().create("Camera");
    // The offset is relative: looking at 10,0,0 with the default offset puts the camera at
    // 10,45,-51. The position must be set before lookAt, since the direction depends on it.
    node.setPosition(vector(options.at) + vector(options.offset));
    node.lookAt(vector(options.at));
    Camera& camera = node.add<Camera>();
    camera.fieldOfView = options.fieldOfView;
    camera.layers.resize(32);
    // Fills in 0 to 31, so templates on any of these layers are drawn.
    std::iota(camera.layers.begin(), camera.layers.end(), 0);
    node.add<PostVolume>().profile = &need<PostProfile>(options.profile);
    Stage::get().lighting().sky = &need<Material>(options.sky);
}

/// A piece of the UI shows only on a canvas, so it is given one.
Node& place(const Template& source) {
    // Decided on the template's root before anything is created, so a world template gets no
    // canvas, while each UI template gets its own.
    if (!source.root().rect)
        return instantiate(source);
    return instantiate(source, &Scene::get().create("Canvas").add<Canvas>().node());
}

void takePicture(const Options& options) {
    constexpr double kFrame = 1.0 / 60;
    // Built before the camera and templates, so that the overlays are in place when the first
    // resource is loaded.
    Engine runner({.contentOverlays = options.overlays});
    placeCamera(options);
    Node* last = nullptr;
    for (const std::string& path : options.templates)
        last = &place(need<Template>(path));
    // The options guarantee at least one template, so last is set here. Multiplying from the left
    // adds the yaw to the template's own rotation instead of replacing it.
    last->setRotation(fromYaw(options.yaw) * last->rotation());
    if (!options.clip.empty())
        last->require<Animator>().play(options.clip);
    for (const std::string& child : options.shown)
        last->at(child).show();

    const auto [width, height] = options.size;
    // One column per moment: two moments at 540x960 give a strip of 1080x960, the second pasted at
    // x = 540.
    Bitmap strip({width * int(options.seconds.size()), height});
    for (int column = 0; const double moment : options.seconds) {
        // Runs at least one frame, even for moment 0, then stops within half a frame of the
        // moment, so rounding in the clock adds no extra frame. Time carries on between columns,
        // so moments should ascend; one already past is taken a single frame later.
        do
            runner.frame(kFrame);
        while (GameTime::get().now() + kFrame / 2 < moment);
        strip.paste(Renderer::get().capture({width, height}), width * column++, 0);
    }
    strip.savePng(options.picture);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only a fault in the options themselves
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Takes a picture of templates, as the fight camera would see them unless told otherwise.");
    // Must precede the add_option calls, as it only affects options added later; it puts the
    // defaults above into the help.
    app.option_defaults()->always_capture_default();
    app.add_option("templates", options.templates, "such as Prefabs/Map/Islands/BambooArena")->required();
    app.add_option("-o,--out", options.picture, "the PNG file");
    // Takes one folder per flag, so a template path after it is not swallowed; repeat the flag for
    // more folders.
    app.add_option("--content", options.overlays, "a folder whose files take the place of the shipped ones")
        ->allow_extra_args(false);
    app.add_option("--sky", options.sky, "the sky's material");
    app.add_option("--profile", options.profile, "the grade and vignette");
    app.add_option("--at", options.at, "the point to look at")->delimiter(',');
    app.add_option("--offset", options.offset, "of the camera from that point")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "vertical, in degrees")->check(CLI::Range(1, 170));
    app.add_option("--yaw", options.yaw, "turns the last template");
    app.add_option("--seconds", options.seconds, "to play first; several moments give a film strip")->delimiter(',');
    app.add_option("--clip", options.clip, "for the last template's animator to play");
    app.add_option("--show", options.shown, "hidden children of the last template")->delimiter(',');
    app.add_option("--size", options.size, "of the picture")->delimiter('x')->check(CLI::Range(1, 8192));
    // Returns from main on bad options or a request for help, before the engine starts.
    CLI11_PARSE(app, argc, argv);
    try {
        takePicture(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 2;
    }
}
