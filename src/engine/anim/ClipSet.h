#pragma once

#include <map>

#include "engine/anim/Clip.h"
#include "engine/content/Resources.h"

namespace engine {

/// The clips and triggers that the animators of one kind of thing share. See docs/content/animation.md.
struct ClipSet : Resource {
    static constexpr const char* kExtension = ".json";
    static std::unique_ptr<ClipSet> load(const ResourceFile& file);

    /// Null if there is no clip of that name.
    const Clip* find(std::string_view name) const;

    /// The names of the nodes that the clips move.
    std::vector<std::string> bones;
    std::map<std::string, Clip, std::less<>> clips;
    /// The clip that each trigger leads to.
    std::map<std::string, std::string, std::less<>> triggers;
    /// The clip that plays on activation.
    std::string start;
};

}  // namespace engine
