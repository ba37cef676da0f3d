#pragma once

#include "core/UnitySingleton.h"

namespace engine {
class AudioSource;
}

/// Plays clips of Audios/ by name, on one source for music and eight for effects, which are used in turn. Nothing new
/// starts while the player's `MusicSwitch` is off. Mutes and volumes are kept in the preferences.
class AudioManager : public UnitySingleton<AudioManager> {
public:
    static constexpr int MAX_AUDIOS = 8;

    /// Reads the preferences and adds the sources; only the first call does anything.
    void Init();

    void PlayMusic(std::string_view url, bool loop);
    /// True resumes the music, or starts the hub's tune if there is none; false pauses it.
    void PauseOrUnpauseMusic(bool on);
    void StopMusic();

    /// Cuts off whatever the next source was playing, and gives that source's number.
    int PlayAudio(std::string_view url, bool loop = false);
    /// The same, but over what the source is playing, and whatever the switch says.
    int PlayOnShot(std::string_view url, bool loop = false);
    void StopAudio(int audioId);
    void StopAllAudios();

    /// A volume outside 0..1 is ignored.
    void SetMusicVolume(float volume) { music.setVolume(volume); }
    void SetAudioVolume(float volume) { effects.setVolume(volume); }
    void SetMusicMute(bool mute) { music.setMuted(mute); }
    void SetAudioMute(bool mute) { effects.setMuted(mute); }
    float MusicVolume() const { return music.volume; }
    float AudioVolume() const { return effects.volume; }
    bool MusicMuted() const { return music.muted; }
    bool AudioMuted() const { return effects.muted; }

private:
    /// Sources that share a mute and a volume.
    struct Channel {
        void open(engine::Node& node, int sourceCount);
        void setVolume(float value);
        void setMuted(bool value);
        void apply() const;

        const char* mutedKey;
        const char* volumeKey;
        bool muted = false;
        float volume = 1;
        std::vector<engine::Ref<engine::AudioSource>> sources = {};
    };

    void onCreate() override;
    engine::AudioSource& musicSource() const { return *music.sources.front(); }
    int nextAudioId() { return std::exchange(nowAudioId, (nowAudioId + 1) % MAX_AUDIOS); }

    Channel music{"musicMuted", "musicVolume"};
    Channel effects{"audioMuted", "audioVolume"};
    int nowAudioId = 0;
    bool isInited = false;
};
