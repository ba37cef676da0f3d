/*
 * Keeps the energy meter between zero and its maximum and mirrors each change in the ring, the
 * button and the effects. Unleashing spends energy, starts the hero's attack and runs a timed
 * sequence that darkens the screen and clears it again. His invincibility starts before the show
 * and outlasts it a little.
 */
#include "level/director/Ultimate.h"

#include "combat/hero/TufkaItem.h"
#include "level/LevelManger.h"
#include "level/UILevelMgr.h"
#include "level/director/FightCamera.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kCost = 100;
constexpr float kCoverAlpha = 0.5f, kFadeSeconds = 0.8f;
constexpr float kSafeAfterwardsSeconds = 0.5f;

}  // namespace

// Changes the numbers only; the ring and the button are redrawn by the next AddSkillEnergy.
void Ultimate::reset() {
    energy = 0;
    armyMaxEnergy = LevelManger::GetCommonCfgVal(CommonId::UltimateFullCharge);
    armyAddEnergy = LevelManger::GetCommonCfgVal(CommonId::UltimateChargePerHit) *
                    (1 + MyGameMgr::Instance().talentUpItem.upuniqueskill);
}

void Ultimate::AddSkillEnergy(float subVal) {
    // The size of a positive value is ignored: 0 and 5 both add armyAddEnergy. The clamp returns
    // the maximum itself, so the exact comparisons below hold when the meter is full.
    energy = std::clamp(energy + (subVal < 0 ? subVal : armyAddEnergy), 0.0f, armyMaxEnergy);
    UILevelMgr& ui = *UILevelMgr::instance;
    ui.sklEgyImg->setFillAmount(energy / armyMaxEnergy);
    ui.SetSkillBtnEnable(energy == armyMaxEnergy);
    ui.SetFullEffVis(energy == armyMaxEnergy);
}

void Ultimate::unleash() {
    AddSkillEnergy(-kCost);
    TufkaItem& hero = *director.tkItem;
    hero.SetInvincible(TufkaItem::Guard::Ultimate, true);
    setStaged(true);
    hero.PlayCriAtk();

    Image& cover = *UILevelMgr::instance->blackBg;
    cover.color.a = 0;
    // The wait leaves room for both fades: an attack of 3 s waits 3 - 1.6 = 1.4 s. One shorter
    // than 1.6 s gets no wait, and the show then outlasts it.
    criAtkSeq.replace(director.sequence()
                          .then(cover.fadeTo(kCoverAlpha, kFadeSeconds))
                          .wait(std::max(director.playerCriTm - 2 * kFadeSeconds, 0.0f))
                          .then(cover.fadeTo(0, kFadeSeconds))
                          .call([this] { setStaged(false); })
                          .wait(kSafeAfterwardsSeconds)
                          .call([&hero] { hero.SetInvincible(TufkaItem::Guard::Ultimate, false); }));
    GoodsCenterManager::Instance().addAchieveActivity(TaskType::UseUniqueSkills);
}

void Ultimate::setStaged(bool flag) const {
    UILevelMgr::instance->setCoverVisible(flag);
    director.camera().SetUpCameraActive(flag);
    director.tkItem->GetHpItem()->setActive(!flag);
}
