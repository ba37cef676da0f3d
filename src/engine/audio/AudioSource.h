#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. Sound runs in real time, whatever the time scale, and
/// has no position. A null clip is silent. Hiding the node or disabling the source stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip() const { return ownClip; }
    /// Cuts off the previous clip.
    void setClip(const AudioClip* clip);
    bool loop() const { return looping; }
    /// Holds from the next `play` on.
    void setLoop(bool loop) { looping = loop; }
    float volume() const { return level; }
    /// From 0 to 1.
    void setVolume(float volume);
    bool muted() const { return silenced; }
    /// A muted source goes on playing, unheard.
    void setMuted(bool muted);

    /// Plays the clip from its start.
    void play();
    /// Plays `clip` once, cutting nothing off.
    void playOneShot(const AudioClip* clip);
    /// These three act on the one-shots too.
    void stop();
    void pause();
    void resume();

    /// Whether the clip or a one-shot is under way and not paused. Tells the same with and without a sound device.
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }

    float gain() const { return silenced ? 0 : level; }
    template <class Action>
    void forEachVoice(Action action) const;

    const AudioClip* ownClip = nullptr;
    bool looping = false;
    float level = 1;
    bool silenced = false;
    VoiceId voice{};
    std::vector<VoiceId> oneShots;
};

}  // namespace engine
