/*
 * Sets the hero up, runs his physics step and switches him between running and standing.
 * `curAniState` is the state that the rest reads, and `lastStandPos` remembers where he last came
 * to a stand. The step walks him first, then corrects his state, then advances combo, buffs and
 * roll, and settles his height and life bar after all movement.
 */
#include "combat/hero/TufkaItem.h"

#include "config/NamedRows.h"
#include "config/tables/CreatureTables.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/anim/particles/ParticleEffect.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "profile/DamageManager.h"

using namespace engine;

void TufkaItem::onCreate() {
    constexpr float kBarAboveEars = 32;
    node().require<Collider>().setTrigger(true);
    prtCleObj = node().at("prtCle");
    for (size_t segment = 0; segment < attackEffObjs.size(); ++segment)
        attackEffObjs[segment] = node().at(fmt::format("tufka_attack_{}", segment + 1));
    // Needs `attackEffObjs` filled, as it goes through every entry.
    hideEffects();
    ring.attachTo(node());
    hpPosDeltaY = kBarAboveEars;

    const CfgCharacters& row = CfgCharacters::byId(NamedRows::kHero);
    takeStats(row);
    eyeView = row.view;
    // `oriMaxHp` keeps the life before buffs, from which later raises are worked out.
    oriMaxHp = maxHp = heldLife(DamageManager::CalTotalLife());
    attack = float(DamageManager::CalTotalAttack());
    Debugger::Log("hero maxhp..{}", maxHp);
}

void TufkaItem::hideEffects() {
    for (const char* effect : {"prtCle", "trail", "dieEff", "Tuowei"})
        node().at(effect).hide();
    for (const Ref<Node>& effect : attackEffObjs)
        effect->hide();
    for (const auto look : {BuffLook::Fire, BuffLook::Ice, BuffLook::Thunder, BuffLook::Heal, BuffLook::Invincible})
        SetBuffLook(look, false);
    showUltimateEffects(false);
    stopParticles(node().at("trailEff"));
}

void TufkaItem::onPhysicsStep() {
    MoveToTgtUpdate();
    standIfStuck();
    correctState();
    updateComboWindow();
    buffCdHelper.Update();
    updateRollAndDash();
    ResetPositonY();
    CorretEng();
    UpdateHpPos();
    updateStopRequest();
}

// Looks every 0.15 seconds whether a running hero is still within 0.1 of `lastStandPos`, and if so
// lets him stand, so that he doesn't run on the spot.
void TufkaItem::standIfStuck() {
    constexpr float kCheckInterval = 0.15f, kStuckWithin = 0.1f;
    if ((crtStdAccTm += deltaTime()) < kCheckInterval)
        return;
    crtStdAccTm = 0;
    if (curAniState == kRun && glm::distance(position(), lastStandPos) < kStuckWithin)
        PlayStand(false, true);
}

void TufkaItem::correctState() {
    // Late in the last segment he is put back on each step, at the current height of the map, so
    // nothing can push him away.
    if (curAniState == kCombo && curAtkSeg == kSegments - 1 && isCortAtk4) {
        lastStandPos.y = curMapPosY;
        node().setPosition(lastStandPos);
    } else if (curAniState == kRun) {
        // Another clip may have replaced the run while the state stayed; a hop is left to finish
        // its own.
        if (animator().clipName() != "run" && !isJumping)
            animator().play("run");
        isAtking = false;
    } else if (curAniState == kStand) {
        isAtking = isCortAtk4 = false;
        lastStandPos.y = curMapPosY;
    }
}

void TufkaItem::moveBy(Vec3 displacement) {
    node().require<CharacterMover>().move(displacement);
}

void TufkaItem::PlayRun() {
    // Comes before the early return, so that his body turns solid even if he is already running.
    // During a level change it is left as it is.
    if (!Fight::get().isGoNexting)
        node().require<Collider>().setTrigger(false);
    if (curAniState == kRun)
        return;
    node().at("trail").hide();
    curAniState = kRun;
    animator().setSpeed(1);
    animator().play("run");
}

// Refuses when he is dead, already standing or changing level, and in the middle of an attack
// unless the attack itself is ending. Otherwise it drops the running sequence and frees the close
// monsters' attack before the state changes.
void TufkaItem::PlayStand(bool isAtkEnd, bool isTri) {
    Fight& fight = Fight::get();
    if (isDead || curAniState == kStand || (IsAttacking() && !isAtkEnd) || fight.isGoNexting)
        return;
    fight.ResetCloseMonsAtk();
    fight.isCrtCloPos = true;

    ClearAcSeq();
    isAtking = false;
    // Reads the old state, so it must stay ahead of the assignment to `curAniState`.
    if (curAniState == kRoll && !isAtkEnd)
        isNorSprint = false;
    CorretEng();
    lastStandPos = position();
    curAniState = kStand;
    isTri ? animator().setTrigger("toStand") : animator().play("stand");
}
