/*
 * Plays clips on numbered SDL2_mixer channels and looks after their decoded samples. `play` stops
 * the channel, sets its gain, fetches the samples through `samplesOf` and starts them. Two maps
 * work together: `samples` holds what is decoded, and `tunes` tells which channels hold on to a
 * large one, so that `releaseTuneOf` can free it with its last channel.
 */
#include "engine/audio/SoundDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

/// The rate that the build renders at, so that no clip has to be resampled when it is first played.
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kStereo = 2;
constexpr int kEndless = -1;
/// Decoded samples beyond this size, some six seconds, make a tune.
constexpr Uint32 kTuneBytes = 1 << 20;

/// Mutes standard error while it lives: on a machine without sound, the system's drivers print a page of complaints.
class Hush {
public:
    // `original` is set before this body runs, so it still points at the real standard error.
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open(int channels) {
    std::optional<Hush> hush(std::in_place);
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(channels);
        return std::unique_ptr<SoundDevice>(new SoundDevice);
    }
    // Standard error has to be back before the next line logs, or the message would be lost.
    hush.reset();
    Log::info("no sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

SoundDevice::~SoundDevice() {
    for (const auto& [clip, chunk] : samples)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::play(int channel, const AudioClip& clip, bool loop, float gain) {
    // Stopping also frees a tune that no other channel holds, so starting the same tune again on
    // its only channel decodes it anew.
    stop(channel);
    setGain(channel, gain);
    Mix_Chunk* chunk = samplesOf(clip);
    if (!chunk)
        return;
    // A tune that ends by itself keeps its entry, and its samples, until the channel is stopped or
    // played on again.
    if (chunk->alen > kTuneBytes)
        tunes[channel] = &clip;
    Mix_PlayChannel(channel, chunk, loop ? kEndless : 0);
}

void SoundDevice::stop(int channel) {
    Mix_HaltChannel(channel);
    releaseTuneOf(channel);
}

void SoundDevice::releaseTuneOf(int channel) {
    const auto playing = tunes.find(channel);
    if (playing == tunes.end())
        return;
    const AudioClip* clip = playing->second;
    // The channel's own entry goes first, so that the search below finds only other channels with
    // the same tune.
    tunes.erase(playing);
    if (std::ranges::any_of(tunes, [clip](const auto& tune) { return tune.second == clip; }))
        return;
    const auto entry = samples.find(clip);
    Mix_FreeChunk(entry->second);
    samples.erase(entry);
}

void SoundDevice::setPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SoundDevice::setGain(int channel, float gain) {
    // A gain of 0.5 gives 64 of SDL_mixer's 128 steps.
    Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
}

Mix_Chunk* SoundDevice::samplesOf(const AudioClip& clip) {
    // A clip that fails to decode stays in the map as null, so the error is logged once and the
    // file is not tried again.
    const auto [entry, isNew] = samples.try_emplace(&clip);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.location().c_str());
        if (!entry->second)
            Log::error("{}: {}", clip.location(), Mix_GetError());
    }
    return entry->second;
}

}  // namespace engine
