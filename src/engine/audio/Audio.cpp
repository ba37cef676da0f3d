/*
 * Keeps a fixed table of voices, counts down their remaining seconds, and passes each change on to
 * the sound device if one is open. A voice's index is also its device channel, so both must change
 * together. Ids come from a rising counter, so the id of a replaced voice matches nothing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDevice.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!device)
        device = SoundDevice::open(kVoices);
    return device != nullptr;
}

void Audio::advance(float seconds) {
    for (Voice& voice : voices) {
        if (voice.paused)
            continue;
        voice.secondsLeft -= seconds;
        if (voice.secondsLeft <= 0)
            voice = {};  // the device plays the last samples out by itself
    }
}

VoiceId Audio::start(const AudioClip& clip, bool loop, float gain) {
    // Free voices have no seconds left, so they are taken before sounding ones. If even the least
    // is infinite, all voices are loops and the new clip is refused with the default id.
    const auto voice = std::ranges::min_element(voices, {}, &Voice::secondsLeft);
    if (clip.seconds() <= 0 || std::isinf(voice->secondsLeft))
        return {};
    *voice = {VoiceId{++started}, &clip, loop ? std::numeric_limits<float>::infinity() : clip.seconds()};
    if (device)
        device->play(static_cast<int>(voice - voices.begin()), clip, loop, gain);
    return voice->id;
}

void Audio::stop(VoiceId id) {
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    voices[channel] = {};
    if (device)
        device->stop(channel);
}

void Audio::setPaused(VoiceId id, bool paused) {
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    voices[channel].paused = paused;
    if (device)
        device->setPaused(channel, paused);
}

void Audio::setGain(VoiceId id, float gain) {
    if (const int channel = channelOf(id); channel >= 0 && device)
        device->setGain(channel, gain);
}

bool Audio::isPlaying(VoiceId id) const {
    const int channel = channelOf(id);
    // A paused voice is not playing, yet it has not ended either.
    return channel >= 0 && !voices[channel].paused;
}

bool Audio::isPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.clip == &clip && !voice.paused; });
}

int Audio::channelOf(VoiceId id) const {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    // Free voices carry the default id, so that id does find an entry; the check for a clip turns
    // it away.
    return voice != voices.end() && voice->clip ? static_cast<int>(voice - voices.begin()) : -1;
}

}  // namespace engine
