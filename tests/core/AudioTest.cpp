/*
 * Checks how music and sound effects start, stop, pause and keep their settings, by looking at the
 * audio sources below the manager's node. Sounds go in through AudioManager or SoundManage, and
 * the helpers read back which clip a source plays, to be compared with the file named in the
 * CfgSound table. Music has one source, while effects share a ring of others. The tests begin by
 * turning the manager's MusicSwitch on, since nothing new starts without it.
 */
#include "config/tables/GeneralTables.h"
#include "core/CoreTest.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"

using namespace engine;

namespace {

class Sound : public CoreTest {
protected:
    static AudioManager& switchedOn() {
        manager().MusicSwitch = true;
        return AudioManager::Instance();
    }
    static AudioSource& music() { return manager().node().require<AudioSource>(); }
    // The music's source comes first in the list, so effect 0 is entry 1 and effect 7 is entry 8.
    static AudioSource& effect(int audioId) { return *manager().node().getAllBelow<AudioSource>().at(audioId + 1); }
    static std::string fileOf(SoundId id) { return CfgSound::byId(static_cast<int>(id)).resName; }
    static std::string playing(const AudioSource& source) {
        return source.isPlaying() ? source.clip()->path().substr(std::string("Audios/").size()) : "";
    }
};

TEST_F(Sound, EffectsTakeTheEightSourcesInTurnAndStopOneByOne) {
    AudioManager& audio = switchedOn();
    for (int audioId = 0; audioId < AudioManager::MAX_AUDIOS; ++audioId)
        EXPECT_EQ(audio.PlayAudio(fileOf(SoundId::Bomb)), audioId);
    // Each source has had one turn by now, so the ninth sound comes round to source 0 and replaces
    // the bomb still playing there.
    SoundManage::PlayButtonSound();
    EXPECT_EQ(playing(effect(0)), fileOf(SoundId::Button));

    // Index 3 is a real source, while -1 and 8 lie outside the ring and must be put up with.
    for (const int audioId : {3, -1, 8})
        audio.StopAudio(audioId);
    EXPECT_EQ(effect(3).clip(), nullptr);
    EXPECT_EQ(playing(effect(4)), fileOf(SoundId::Bomb));
}

TEST_F(Sound, TheSwitchKeepsAnythingNewFromStarting) {
    AudioManager& audio = switchedOn();
    SoundManage::PlayMainMusic();
    SoundManage::PlayButtonSound();
    manager().MusicSwitch = false;
    SoundManage::PlayFightMusic();
    EXPECT_EQ(playing(music()), fileOf(SoundId::MainMusic));
    // A refused sound answers 0 and uses up no turn: the button took source 0, so the next call
    // with the switch on gets 1, even for a clip that does not exist.
    EXPECT_EQ(audio.PlayAudio(fileOf(SoundId::Bomb)), 0);
    EXPECT_EQ(switchedOn().PlayAudio("no such clip"), 1);
}

TEST_F(Sound, ResumingGoesOnWithThePausedTuneOrStartsTheHubs) {
    AudioManager& audio = switchedOn();
    SoundManage::PlayFightMusic();
    audio.PauseOrUnpauseMusic(false);
    EXPECT_EQ(playing(music()), "");
    audio.PauseOrUnpauseMusic(true);
    EXPECT_EQ(playing(music()), fileOf(SoundId::FightMusic));
    EXPECT_EQ(music().volume(), 0.8f);

    // A stopped tune, unlike a paused one, leaves nothing to resume, so the same call now starts
    // the main music, looped and at volume 1 instead of 0.8.
    audio.StopMusic();
    audio.PauseOrUnpauseMusic(true);
    EXPECT_EQ(playing(music()), fileOf(SoundId::MainMusic));
    EXPECT_TRUE(music().loop());
    EXPECT_EQ(music().volume(), 1);
}

TEST_F(Sound, VolumesAndMutesComeBackFromThePreferences) {
    AudioManager& audio = switchedOn();
    audio.SetMusicVolume(0.25f);
    // A volume above 1 is ignored and not clamped, which is why 0.25 is what comes back below.
    audio.SetMusicVolume(1.5f);
    audio.SetAudioMute(true);
    EXPECT_EQ(Preferences::get().load("audioMuted", 0), 1);

    // The sources go with the node; the next manager() call makes new ones, which can know the
    // volume and mute from the preferences alone.
    manager().node().destroyNow();
    EXPECT_EQ(music().volume(), 0.25f);
    EXPECT_FALSE(music().muted());
    EXPECT_EQ(effect(7).volume(), 1);
    EXPECT_TRUE(effect(7).muted());
}

}  // namespace
