/*
 * Turns the state of one component into calls on `Audio`, keeping one voice for its own clip and a
 * list of voices for one-shots. Changes of gain, pauses and stops reach them all through
 * `forEachVoice`, while `setClip` and `play` cut off only the clip's own voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

template <class Action>
void AudioSource::forEachVoice(Action action) const {
    action(voice);
    std::ranges::for_each(oneShots, action);
}

void AudioSource::setClip(const AudioClip* clip) {
    Audio::get().stop(voice);
    ownClip = clip;
}

void AudioSource::setVolume(float volume) {
    level = std::clamp(volume, 0.f, 1.f);
    forEachVoice([this](VoiceId id) { Audio::get().setGain(id, gain()); });
}

void AudioSource::setMuted(bool muted) {
    silenced = muted;
    // Passes the unchanged level on, so that voices already under way take the new gain and
    // unmuting brings the old volume back.
    setVolume(level);
}

void AudioSource::play() {
    Audio::get().stop(voice);
    if (ownClip && active())
        voice = Audio::get().start(*ownClip, looping, gain());
}

void AudioSource::playOneShot(const AudioClip* clip) {
    // Ended voices leave the list only here, which keeps it from growing with each one-shot.
    std::erase_if(oneShots, [](VoiceId id) { return Audio::get().hasEnded(id); });
    if (clip && active())
        oneShots.push_back(Audio::get().start(*clip, false, gain()));
}

void AudioSource::stop() {
    forEachVoice([](VoiceId id) { Audio::get().stop(id); });
}

void AudioSource::pause() {
    forEachVoice([](VoiceId id) { Audio::get().setPaused(id, true); });
}

void AudioSource::resume() {
    forEachVoice([](VoiceId id) { Audio::get().setPaused(id, false); });
}

bool AudioSource::isPlaying() const {
    bool playing = false;
    forEachVoice([&](VoiceId id) { playing |= Audio::get().isPlaying(id); });
    return playing;
}

}  // namespace engine
