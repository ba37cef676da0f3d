#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/NamedRows.h"
#include "config/tables/SkillTables.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/anim/particles/ParticleEffect.h"
#include "engine/base/Fatal.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

/// A roll or dash covers this many times its distance in a second.
constexpr float kBurstRate = 4;

Vec3 burstStep(Vec3 direction, float distance) {
    return flat(normalized(direction) * distance * kPhysicsStep * kBurstRate);
}

}  // namespace

void TufkaItem::SetConfigData(float pSprintTm, float pSprintDis) {
    sprintTm = pSprintTm;
    sprintDis = pSprintDis;
}

void TufkaItem::updateRollAndDash() {
    if (!Fight::get().isPaused) {
        if (isNorSprint || curAniState == kFallRoll) {
            moveBy(sprintSpd);
        } else if (isViewDash) {
            moveBy(indashSpd);
            lastStandPos = position();
        }
    }
    // Counted in steps, as he moves in them: a timer would end the roll on a frame, a step or more late at a low rate.
    // A pause stops him but not the count, and a blow that stops him early leaves the end still to come.
    if (sprintStepsLeft > 0 && --sprintStepsLeft == 0)
        endRoll();
}

void TufkaItem::PlaySprint() {
    const Fight& fight = Fight::get();
    if (fight.isSlowCme || fight.isBornEffing || fight.isGoNexting || isCriing() || isDead || IsSprinting())
        return;
    try {
        startRoll();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        Debugger::LogError("TufkaItem--PlaySprint--error msg:{}-stackTrace:", error.what());
    }
}

void TufkaItem::startRoll() {
    constexpr float kNearestWall = 2;
    Fight& fight = Fight::get();
    if (curAtkSeg >= 0)
        attackEff(curAtkSeg).hide();
    SetTkColliderTrigger(true);
    fight.isCrtCloPos = isFindAm = false;
    ClearGoDashSeq();  // a lunge that he rolls out of must not strike at its end, wherever he is then
    isNorSprint = true;
    prtCleObj->hide();
    restartParticles(node().at("trailEff"));

    ClearAcSeq();
    ClearStopAtkEndTmr();  // the end of a combo that he rolls out of never comes
    if (curSegSdId > 0)
        AudioManager::Instance().StopAudio(curSegSdId);
    curAniState = kRoll;
    animator().play("roll");
    SoundManage::PlayDogRollSound();
    sprintStepsLeft = std::max(1, int(std::lround(sprintTm / kPhysicsStep)));

    BuffManage::ExplosionSprint(buffList, position());
    BuffManage::InvincibleSprint(buffCdHelper, buffList);

    const float longest = sprintDis * (1 + BuffManage::GetSptDisAddRate(fight.combid()));
    const float distance = CalRayDistance(facing(), longest, kNearestWall);
    sprintSpd = burstStep(facing(), distance);
    Debugger::Log("roll ({}, {}) for {} s of {}", sprintSpd.x, sprintSpd.z, sprintTm, distance);
}

void TufkaItem::endRoll() {
    Fight& fight = Fight::get();
    if (!fight.isGoNexting)
        SetTkColliderTrigger(false);
    fight.isCrtCloPos = true;
    isNorSprint = false;
    PlayStand(false, true);
    isViewDash = false;
    for (const Ref<Collider>& crossed : std::exchange(crossColder, {}))
        if (crossed)
            crossed->setEnabled(true);

    // He rolled out of a combo and the level ended meanwhile: no end of that combo will send him on.
    if (fight.isGoNexting && IsSprinting()) {
        isAtking = false;
        fight.ResumeGoNextPlace();
    }
}

void TufkaItem::QuitSprintState() {
    if (!IsSprinting())
        return;
    isNorSprint = false;
    PlayStand(false, true);
}

void TufkaItem::CorrectCollsion() {
    if (IsSprinting())
        ClearAcSeq();
}

// From near by he slides in while the combo begins; from further off he lunges, and strikes once.
void TufkaItem::InViewDashDeal(ArmyItem& monster, float distance) {
    constexpr float kDashSeconds = 0.4f / kSprintTmScl, kLungeGap = 4;
    const float gap = distance - attackRange;
    const bool lunge = gap >= kLungeGap;
    isViewDash = true;
    node().lookAt(monster.position());
    indashSpd = burstStep(facing(), gap);

    if (!lunge)
        AttackArmyInRange(monster.position(), false);
    else if (curAniState != kCombo)
        animator().play("sprint1");
    dashAtkSeq.replace(sequence().wait(kDashSeconds).call([this, lunge, target = Ref(monster)] {
        if (lunge && target)
            AttackArmyInRange(target->position(), true);
        isViewDash = false;
    }));
}

void TufkaItem::ClearGoDashSeq() {
    dashAtkSeq.kill();
    isViewDash = false;
}

void TufkaItem::ThunderSprintDeal() {
    constexpr float kEffectScale = 0.6f;
    const float factor = BuffManage::GetThudrSprintParam(buffList, &CfgBuffExplosionSprint::dmg_times);
    if (factor == 0)
        return;
    GroundEffManage::Instance().PlayGroundEff("hitThunder", position(), Vec3(kEffectScale));
    const float radius = BuffManage::GetThudrSprintParam(buffList, &CfgBuffExplosionSprint::radius);
    for (ArmyItem* monster : Fight::get().monstersWithin(radius, position()))
        monster->OnAttack({.amount = -factor * CalCritHuntVal()});
}

void TufkaItem::PlayCriAtk() {
    constexpr float kWindUpSeconds = 1.3f;
    if (curAniState == kUltimate)
        return;
    ClearAcSeq();
    ClearStopAtkEndTmr();
    curAniState = kUltimate;
    isAtking = true;
    animator().play("cri");
    showUltimateEffects(true);
    acSeq = sequence()
                .wait(kWindUpSeconds)
                .call([this] { CriAttackHurt(); })
                .call(SoundManage::PlayDogCriSound)
                .wait(Fight::get().playerCriTm - kWindUpSeconds)
                .call([this] { endUltimate(); });
}

void TufkaItem::CriAttackHurt() {
    const CfgAceSkill& row = CfgAceSkill::byId(NamedRows::kUltimate);
    Sequence hits = sequence();
    for (int hit = 0; hit < std::max(row.times, 1); ++hit)
        hits.call([this, &row] { Fight::get().AllArmyGetHurtOnce(CalCritHuntVal() * row.damage); }).wait(row.rate);
    criHurtSeq.replace(hits);
}

void TufkaItem::endUltimate() {
    isAtking = false;
    showUltimateEffects(false);
    animator().resetTrigger("toCri");
    PlayStand(true, false);
    Fight::get().ResumeGoNextPlace();
    Fight::get().ResumeNextWave();
}

void TufkaItem::showUltimateEffects(bool flag) {
    node().at("criEff").setActive(flag);
    swordEffObj->setActive(flag);
}
