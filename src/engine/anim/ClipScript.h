#pragma once

#include "engine/anim/Clip.h"
#include "engine/content/Fields.h"

namespace engine {

/// One file of a clip set as it is written, before names are looked up.
struct ClipScript {
    /// Values by channel: "armL" (its turn), "armL.move", "armL.size".
    using Channels = std::map<std::string, Vec3>;

    struct PoseEntry {
        void describe(Fields& fields);

        std::string like;
        Channels channels;
    };

    struct KeyEntry {
        void describe(Fields& fields);

        float at = 0;
        Clip::Approach ease = Clip::Approach::Smooth;
        PoseEntry pose;
    };

    struct WaveEntry {
        void describe(Fields& fields) { fields("by", by)("cycles", cycles)("lag", lag); }

        Vec3 by{0};
        float cycles = 1;
        float lag = 0;
    };

    struct ClipEntry {
        void describe(Fields& fields);

        std::string like;
        std::optional<float> length, fade, hold, blow;
        std::optional<bool> loop;
        std::optional<std::string> next;
        std::vector<KeyEntry> keys;
        std::map<std::string, WaveEntry> waves;
    };

    void describe(Fields& fields);

    std::string file;
    std::string extends;
    std::string start;
    std::vector<std::string> bones;
    std::map<std::string, std::string> triggers;
    std::map<std::string, PoseEntry> poses;
    std::map<std::string, ClipEntry> clips;
};

}  // namespace engine
