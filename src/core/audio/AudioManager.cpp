/*
 * Keeps the music source and the effect sources on the manager's node and sets their clips, loops,
 * mutes and volumes. Each of the two channels reads its settings from the preferences when it
 * opens, applies a change to all its sources at once and then saves it. Init has to run before any
 * source is used, which onCreate sees to.
 */
#include "core/audio/AudioManager.h"

#include "core/GameSwitches.h"
#include "core/ResManager.h"
#include "core/audio/SoundManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"

using namespace engine;

namespace {

void play(AudioSource& source, std::string_view url, bool loop) {
    source.setClip(ResManager::LoadAudioClip(url));
    source.setLoop(loop);
    source.play();
}

void silence(AudioSource& source) {
    source.stop();
    source.setClip(nullptr);
}

}  // namespace

void AudioManager::onCreate() {
    UnitySingleton::onCreate();
    Init();
}

void AudioManager::Init() {
    // attachCoreManagers calls Init again after onCreate has; without this guard the sources would
    // be added twice.
    if (std::exchange(isInited, true))
        return;
    music.open(node(), 1);
    effects.open(node(), MAX_AUDIOS);
}

void AudioManager::PlayMusic(std::string_view url, bool loop) {
    if (GameSwitches::get().MusicSwitch)
        play(musicSource(), url, loop);
}

void AudioManager::PauseOrUnpauseMusic(bool on) {
    if (!on)
        musicSource().pause();
    else if (musicSource().clip())
        musicSource().resume();
    else
        SoundManage::PlayMainMusic();
}

void AudioManager::StopMusic() {
    silence(musicSource());
}

int AudioManager::PlayAudio(std::string_view url, bool loop) {
    if (!GameSwitches::get().MusicSwitch)
        return 0;
    // The number names a source, not a sound: after eight further starts it belongs to a newer
    // one, which StopAudio would then cut off.
    const int audioId = nextAudioId();
    play(*effects.sources[audioId], url, loop);
    return audioId;
}

int AudioManager::PlayOnShot(std::string_view url, bool loop) {
    const int audioId = nextAudioId();
    effects.sources[audioId]->setLoop(loop);
    effects.sources[audioId]->playOneShot(ResManager::LoadAudioClip(url));
    return audioId;
}

void AudioManager::StopAudio(int audioId) {
    if (audioId >= 0 && audioId < MAX_AUDIOS)
        silence(*effects.sources[audioId]);
}

void AudioManager::StopAllAudios() {
    for (const Ref<AudioSource>& source : effects.sources)
        silence(*source);
}

void AudioManager::Channel::open(Node& node, int sourceCount) {
    muted = Preferences::get().load(mutedKey, 0) == 1;
    volume = Preferences::get().load(volumeKey, 1.0f);
    for (int i = 0; i < sourceCount; ++i)
        sources.emplace_back(node.add<AudioSource>());
    apply();
}

void AudioManager::Channel::setVolume(float value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= 1))
        return;
    volume = value;
    apply();
    Preferences::get().save(volumeKey, volume);
}

void AudioManager::Channel::setMuted(bool value) {
    // An unchanged value returns here, so nothing is applied or saved again.
    if (std::exchange(muted, value) == value)
        return;
    apply();
    Preferences::get().save(mutedKey, muted ? 1 : 0);
}

void AudioManager::Channel::apply() const {
    for (const Ref<AudioSource>& source : sources) {
        source->setMuted(muted);
        source->setVolume(volume);
    }
}
