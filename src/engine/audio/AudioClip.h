#pragma once

#include "engine/content/Resources.h"

namespace engine {

/// A sound or a tune. Loading reads only its length; the samples are read when a sound device first plays it.
class AudioClip : public Resource {
public:
    static constexpr const char* kExtension = ".wav";
    static std::unique_ptr<AudioClip> load(const ResourceFile& file);

    float seconds() const { return length; }
    /// Where the file is on disk.
    const std::string& location() const { return file; }

private:
    float length = 0;
    std::string file;
};

}  // namespace engine
