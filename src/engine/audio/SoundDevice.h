#pragma once

#include <map>
#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioClip;

/// The machine's loudspeaker, as a row of numbered channels that SDL2_mixer mixes on a thread of its own.
class SoundDevice {
public:
    /// Gives nothing on a machine without sound.
    static std::unique_ptr<SoundDevice> open(int channels);
    ~SoundDevice();

    void play(int channel, const AudioClip& clip, bool loop, float gain);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setGain(int channel, float gain);

private:
    SoundDevice() = default;
    /// Decodes the clip on its first use; null if that fails.
    Mix_Chunk* samplesOf(const AudioClip& clip);
    /// Forgets the samples of a tune that the channel has stopped playing, unless another channel plays it too.
    void releaseTuneOf(int channel);

    std::map<const AudioClip*, Mix_Chunk*> samples;
    /// Tunes take megabytes once decoded, so each is kept only while a channel plays it; short sounds are kept for
    /// good.
    std::map<int, const AudioClip*> tunes;
};

}  // namespace engine
