/*
 * Checks how sources start, pause, overlap and end clips, first without an audio device and in the
 * last test against SDL_mixer on SDL's dummy driver. clip() writes a silent WAV of a given length
 * into the scratch folder and loads it as a resource, so timing can be tested with exact
 * durations. Sources share the voices of one Audio object, which is asked directly whether a clip
 * still sounds.
 */
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_timer.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentError.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

// ScratchFolder comes first among the bases, so the folder exists before EngineTest takes its path
// and outlives the engine on the way down.
class AudioTest : protected ScratchFolder, public EngineTest {
protected:
    AudioTest() : EngineTest({.contentOverlays = {path()}}) {}

    /// 8-bit mono at 8 kHz, with a chunk of odd size before the samples.
    const AudioClip* clip(const std::string& name, float seconds) {
        const auto number = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
        // The stored size covers the body alone. The three bytes of the odd chunk are therefore
        // followed by a padding byte that its size leaves out, and a reader has to skip that byte
        // to find the samples.
        const auto chunk = [&](const char* tag, const std::string& body) { return tag + number(body.size()) + body; };
        const std::string format = number(0x10001) + number(8000) + number(8000) + number(0x80001);
        write(name + ".wav", chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("note", "odd") + '\0' +
                                               chunk("data", std::string(size_t(seconds * 8000), '\x80'))));
        return Resources::get().load<AudioClip>(name);
    }

    AudioSource& source = scene().create("Speaker").add<AudioSource>();
};

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeNotCountingPauses) {
    // A slowed game must not stretch the clip: its second is counted in real time.
    GameTime::get().setScale(0.3f);
    source.setClip(clip("second", 1));
    source.play();
    play(0.5);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    play(3);
    source.resume();
    // 0.5 + 0.46 = 0.96 s have sounded, as the 3 s of pause do not count; the next 0.08 s pass the
    // end.
    play(0.46);
    EXPECT_TRUE(source.isPlaying());
    play(0.08);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AClipCutsOffTheLastOneButOneShotsOverlap) {
    const AudioClip *first = clip("first", 1), *second = clip("second", 1), *shot = clip("shot", 1);
    source.setClip(first);
    source.play();
    source.playOneShot(shot);
    source.setClip(second);
    source.play();
    EXPECT_FALSE(Audio::get().isPlaying(*first));
    EXPECT_TRUE(Audio::get().isPlaying(*second) && Audio::get().isPlaying(*shot));

    source.node().destroyNow();
    EXPECT_FALSE(Audio::get().isPlaying(*second) || Audio::get().isPlaying(*shot));
}

TEST_F(AudioTest, MusicOutlastsAFloodOfEffects) {
    const AudioClip *tune = clip("tune", 0.1f), *hit = clip("hit", 1);
    AudioSource& effects = source.node().add<AudioSource>();
    source.setClip(tune);
    source.setLoop(true);
    source.play();
    // Asks for three times as many voices as there are, so effects must give way to each other
    // while the looping tune keeps its voice.
    for (int i = 0; i < 3 * Audio::kVoices; ++i)
        effects.playOneShot(hit);
    play(2);
    EXPECT_FALSE(effects.isPlaying());
    effects.stop();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, UnknownAndEmptyClipsAreSilentAndAMalformedOneIsNamed) {
    // Looping is on because a clip without samples, started over and over, would never come to an
    // end.
    source.setLoop(true);
    for (const AudioClip* nothing : {clip("empty", 0), Resources::get().tryLoad<AudioClip>("unknown")}) {
        source.setClip(nothing);
        source.play();
        source.playOneShot(nothing);
        EXPECT_FALSE(source.isPlaying());
    }
    write("cut.wav", "RIFF....WAVEfmt ");
    EXPECT_THAT([] { Resources::get().load<AudioClip>("cut"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("cut.wav")));
}

TEST_F(AudioTest, TheMixerFollowsTheSourceWhenThereIsADevice) {
    // SDL reads the variable when the device is opened, so it is set before each attempt. A failed
    // attempt must not spoil the next one.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Audio::get().openDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::get().openDevice());

    source.setClip(clip("tune", 0.1f));
    source.setLoop(true);
    source.setVolume(0.5f);
    source.play();
    EXPECT_TRUE(Mix_Playing(0));
    // A volume of -1 only asks the mixer for the channel's volume and changes nothing.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    source.setMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    while (SDL_GetTicks() == 0) {
    }  // the mixer notes a pause by its tick, and takes tick 0 for none
    source.pause();
    EXPECT_TRUE(Mix_Paused(0));
    // Playing a paused source has to lift the pause on its channel too.
    source.play();
    EXPECT_FALSE(Mix_Paused(0));
    source.stop();
    // Mix_Playing also counts paused channels, so only a real stop makes this false.
    EXPECT_FALSE(Mix_Playing(0));
}

}  // namespace
