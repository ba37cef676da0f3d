#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/Service.h"

namespace engine {

class AudioClip;
class SoundDevice;

/// Names one playing of a clip. Once that has ended the id is harmless, as is the default one.
enum class VoiceId : std::uint64_t {};

/// The voices that are sounding. It keeps their time itself, so the game behaves alike with and without a sound device.
/// Game code plays sound through `AudioSource`.
class Audio : public Service<Audio> {
public:
    static constexpr int kVoices = 32;

    Audio();
    ~Audio();

    /// Makes the voices heard from now on. A machine without a sound device stays silent, and gives false.
    bool openDevice();
    /// Lets real time pass. The engine does this once a frame.
    void advance(float seconds);

    /// When all voices are taken, the one nearest to its end gives way; loops never do.
    VoiceId start(const AudioClip& clip, bool loop, float gain);
    void stop(VoiceId id);
    void setPaused(VoiceId id, bool paused);
    void setGain(VoiceId id, float gain);

    bool hasEnded(VoiceId id) const { return channelOf(id) < 0; }
    bool isPlaying(VoiceId id) const;
    /// Whether any source is playing this clip.
    bool isPlaying(const AudioClip& clip) const;

private:
    struct Voice {
        VoiceId id{};
        const AudioClip* clip = nullptr;  ///< Null while the channel is free.
        float secondsLeft = 0;            ///< Infinite for a loop.
        bool paused = false;
    };

    /// -1 if the voice has ended.
    int channelOf(VoiceId id) const;

    std::array<Voice, kVoices> voices;
    std::uint64_t started = 0;
    std::unique_ptr<SoundDevice> device;
};

}  // namespace engine
