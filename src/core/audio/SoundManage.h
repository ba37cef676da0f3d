/*
 * Lets game code start a tune or sound with one static call, without knowing its id or file. The
 * shortcuts pass a SoundId to playSound or playMusic, which find the table row through
 * GetSoundItem and give its resource name to AudioManager. Only music takes a volume here. The
 * class holds no data of its own.
 */
#pragma once

#include "config/SoundId.h"
#include "core/Singleton.h"

// A forward declaration is enough, since this header only returns a reference to the row.
struct CfgSound;

/// One shortcut for each of the game's tunes and sounds; CfgSound says which file it is.
class SoundManage : public Singleton<SoundManage> {
public:
    /// Throws ConfigError if there is no such row.
    static const CfgSound& GetSoundItem(int id);

    static void PlayMainMusic() { playMusic(SoundId::MainMusic, 1); }
    static void PlayFightMusic() { playMusic(SoundId::FightMusic, kFightMusicVolume); }
    static void PlayPauseMusic() { playMusic(SoundId::PauseMusic, 1); }

    // An id without a row ends in the exception of GetSoundItem, before anything is played.
    static void playSound(SoundId id);
    static void PlayMonsOnHitSound() { playSound(SoundId::MonsOnHit); }
    static void PlayNorMonsDieSound() { playSound(SoundId::NorMonsDie); }
    static void PlayBossDieSound() { playSound(SoundId::BossDie); }
    static void PlayBossComingSound() { playSound(SoundId::BossComing); }
    static void PlayDogRollSound() { playSound(SoundId::DogRoll); }
    static void PlayDogAttackSound() { playSound(SoundId::DogAttack); }
    static void PlayDogCriSound() { playSound(SoundId::DogCri); }
    static void PlayFallRollSound() { playSound(SoundId::FallRoll); }
    static void PlayLevelFinishSound() { playSound(SoundId::LevelFinish); }
    static void PlayButtonSound() { playSound(SoundId::Button); }
    static void PlayChapterFinishSound() { playSound(SoundId::ChapterFinish); }
    static void PlaySkillPickSound() { playSound(SoundId::SkillPick); }
    static void PlayHeroHurtSound() { playSound(SoundId::HeroHurt); }
    static void PlayPlayerDeadSound() { playSound(SoundId::PlayerDead); }
    static void PlayCircleHitSound() { playSound(SoundId::CircleHit); }
    static void PlayMonsCloAtkSound() { playSound(SoundId::MonsCloAtk); }
    static void PlayBombSound() { playSound(SoundId::Bomb); }
    static void PlayBombThrowSound() { playSound(SoundId::BombThrow); }
    static void PlayArrowLaunchSound() { playSound(SoundId::ArrowLaunch); }
    static void PlayXiniuDashSound() { playSound(SoundId::XiniuDash); }
    static void PlayGetItemSound() { playSound(SoundId::GetItem); }
    static void PlayCoinOpenSound() { playSound(SoundId::CoinOpen); }
    // The cast does not check the number, so an id that has no enumerator is still looked up as a
    // row.
    static void PlaySkillHintSound(int id) { playSound(static_cast<SoundId>(id)); }

    /// The sound of the hero's combo segment `idx`, from 1. Gives the number of its source, for `StopAudio`.
    static int PlayDogSegAttackSound(int idx);

private:
    // Fight music is the one tune that plays below full volume; the main and pause music pass 1.
    static constexpr float kFightMusicVolume = 0.8f;

    static void playMusic(SoundId id, float volume);
};
