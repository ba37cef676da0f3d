/*
 * Looks up a sound's resource name in the CfgSound table and hands it to AudioManager. The combo
 * sounds take their audio from the CfgSkillMelee row instead.
 */
#include "core/audio/SoundManage.h"

#include "config/tables/GeneralTables.h"
#include "config/tables/SkillTables.h"
#include "core/audio/AudioManager.h"

const CfgSound& SoundManage::GetSoundItem(int id) {
    return CfgSound::byId(id);
}

void SoundManage::playSound(SoundId id) {
    AudioManager::Instance().PlayAudio(GetSoundItem(static_cast<int>(id)).resName);
}

int SoundManage::PlayDogSegAttackSound(int idx) {
    return AudioManager::Instance().PlayAudio(CfgSkillMelee::byId(idx).audio);
}

void SoundManage::playMusic(SoundId id, float volume) {
    AudioManager::Instance().PlayMusic(GetSoundItem(static_cast<int>(id)).resName, true);
    // Set with each tune, so that the main music's 1 replaces the fight music's 0.8.
    AudioManager::Instance().SetMusicVolume(volume);
}
