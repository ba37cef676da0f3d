// Every file is of a known kind, and loads as that kind.

#include "checker/Topics.h"
#include "engine/anim/ClipSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Parameters.h"
#include "engine/render/Material.h"
#include "engine/render/PostProfile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace checker {
namespace {

// A file is of this kind if its path starts with `prefix` and its extension is the same. `load`
// tells of a bad file by throwing, which checkFile turns into a fault.
struct Kind {
    std::string_view prefix;
    std::string_view extension;
    void (*load)(const std::string& path);
};

template <class T>
constexpr Kind kind(std::string_view prefix) {
    // The lambda captures nothing, so it converts to the plain function pointer that Kind holds.
    // The extension comes from the type itself and cannot drift from it.
    return {prefix, T::kExtension, [](const std::string& path) { Resources::get().load<T>(path); }};
}

/// A sprite is only parsed when it is loaded; drawing it finds the rest.
void drawSprite(const std::string& path) {
    // Small, because the picture is thrown away and only a failure to draw it matters.
    constexpr PixelSize kThumbnail{32, 32};
    Resources::get().load<Sprite>(path)->rasterise(kThumbnail);
}

// A prefix that ends in a slash covers a folder with all below it; "Palette" and "Servers" match
// names at the top. The first match wins.
constexpr Kind kKinds[] = {
    kind<JsonDocument>("Palette"),      kind<JsonDocument>("Servers"),
    kind<Template>("Prefabs/"),         kind<Template>("Scenes/"),
    kind<ClipSet>("Animations/"),       kind<Material>("Material/"),
    kind<PostProfile>("PostProfiles/"), kind<Texture>("Textures/"),
    kind<AudioClip>("Audios/"),         {"UIImgs/", Sprite::kExtension, drawSprite},
};

void checkFile(Report& report, const std::string& path, std::string_view extension) {
    const std::string file = path + std::string(extension);
    const Kind* match = std::ranges::find_if(
        kKinds, [&](const Kind& kind) { return path.starts_with(kind.prefix) && extension == kind.extension; });
    // Without a match there is no entry to call, so a file such as "Music/a.wav" gets this one
    // fault and is not loaded.
    if (report.require(match != std::end(kKinds), file, "the checker knows no such files in this folder"))
        report.attempt(file, [&] { match->load(path); });
}

}  // namespace

// Only files with these three extensions are listed, so one with any other is not seen here.
void checkFiles(Report& report) {
    for (const char* extension : {".json", ".svg", ".wav"})
        for (const std::string& path : Resources::get().list("", extension))
            checkFile(report, path, extension);
}

}  // namespace checker
